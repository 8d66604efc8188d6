#include "WholeTriangle.h"

#include "PngFile.h"
#include "SafeWrite.h"
#include "TriangleBands.h"
#include "TriangleWindow.h"

#include <algorithm>

WholeTriangleSize SizeOfWholeTriangle(std::int32_t rows, std::int32_t markerSize)
{
    return {TriangleBands::WidthFor(rows, markerSize), TriangleBands::HeightFor(rows, markerSize)};
}

bool HasWholeTriangle(const PictureFacts& facts)
{
    return facts.Run && facts.Run->Rows > 0 && facts.Run->MarkerSize > 0;
}

namespace {

bool Fits(WholeTriangleSize size)
{
    return size.Width <= MaxWholeTriangleSide && size.Height <= MaxWholeTriangleSide;
}

} // namespace

std::int32_t LargestMarkerForWholeTriangle(std::int32_t rows)
{
    // The width, the larger side, is about (rows + ½) pitches; an odd pitch rounds
    // its half down, so one more may still fit.
    std::int64_t pitch = 2 * MaxWholeTriangleSide / (2 * std::int64_t{rows} + 1) + 1;
    while (!Fits(SizeOfWholeTriangle(rows, std::int32_t(pitch - 1))))
        --pitch;
    return std::int32_t(pitch - 1);
}

std::string WholeTriangleRefusal(const PictureFacts& facts)
{
    const RunParameters& run = facts.Run.value();
    if (Fits(SizeOfWholeTriangle(run.Rows, run.MarkerSize)))
        return "";
    return "Zu groß: Bei " + std::to_string(run.Rows) + " Zeilen passt höchstens Größe " +
           std::to_string(LargestMarkerForWholeTriangle(run.Rows)) + ".";
}

std::string WholeTriangleFileName(const PictureFacts& facts)
{
    const std::size_t dot = facts.FileName.rfind('.');
    const std::size_t stem = dot == std::string::npos ? facts.FileName.size() : dot;
    return facts.FileName.substr(0, stem) + " ganz" + facts.FileName.substr(stem);
}

bool WriteWholeTriangle(const PictureFacts& facts, int bandRows, const ByteSink& out, const SaveProgress& progress)
{
    const TriangleBands triangle(facts.Run.value());
    const int width = triangle.Width(), height = triangle.Height();
    TCanvas band(width, bandRows, 0);
    PrepareBildCanvas(band);
    const std::vector<PixelSurface::Pixel> palette = {TCanvas::ToPixel(clBlack), TCanvas::ToPixel(clWhite),
                                                      TCanvas::ToPixel(clGray), TCanvas::ToPixel(clBlue)};
    PngWriter png(width, height, palette, PngTextsOf(facts), out);
    for (int top = 0; top < height; top += bandRows) {
        triangle.Draw(band, top);
        const int bottom = std::min(height, top + bandRows);
        for (int y = top; y < bottom; ++y)
            png.Row(band.Surface().Data() + std::size_t(y - top) * std::size_t(width));
        if (!progress(double(bottom) / height))
            return false;
    }
    png.Finish();
    return true;
}

bool SaveWholeTriangle(const PictureFacts& facts, const std::filesystem::path& file, const SaveProgress& progress)
{
    const RunParameters& run = facts.Run.value();
    // Bands of about four megabytes: a few milliseconds of work between two
    // reports of progress.
    const int bandRows = std::max(1, int((1 << 20) / SizeOfWholeTriangle(run.Rows, run.MarkerSize).Width));
    return WriteFileSafely(file, [&](const ByteSink& out) { return WriteWholeTriangle(facts, bandRows, out, progress); });
}
