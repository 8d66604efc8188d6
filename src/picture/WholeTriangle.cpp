/*
 * Draws a run's whole triangle in bands and writes it as one PNG: a single band canvas is filled,
 * passed on row by row, and reused for the next band. The size check and the file name need only
 * the facts. Apart from HasWholeTriangle(), whatever reads the run here takes facts.Run.value(),
 * which throws when there is none, so that question comes first.
 */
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
    // With a limit of 1000 and 100 rows, say, the start is 2000 / 201 + 1 = 10, so marker size 9
    // is tried first, then smaller ones until both sides fit.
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
    // "Teiler 14.png" becomes "Teiler 14 ganz.png"; a name without a dot gets " ganz" at its end.
    const std::size_t dot = facts.FileName.rfind('.');
    const std::size_t stem = dot == std::string::npos ? facts.FileName.size() : dot;
    return facts.FileName.substr(0, stem) + " ganz" + facts.FileName.substr(stem);
}

struct WholeTriangleWriter::State {
    // Members are initialised in the order declared below: triangle first, for the sizes, and sink
    // before png, which must be given the member because `out` has been moved from.
    State(const PictureFacts& facts, int rows, ByteSink out)
        : triangle(facts.Run.value())
        , bandRows(rows)
        , band(triangle.Width(), rows, 0)
        , sink(std::move(out))
        , png(triangle.Width(), triangle.Height(), Palette(), PngTextsOf(facts), sink)
    {
        PrepareBildCanvas(band);
    }

    static std::vector<PixelSurface::Pixel> Palette()
    {
        return {TCanvas::ToPixel(clBlack), TCanvas::ToPixel(clWhite), TCanvas::ToPixel(clGray),
                TCanvas::ToPixel(clBlue)};
    }

    TriangleBands triangle;
    int bandRows;
    TCanvas band;
    ByteSink sink;
    PngWriter png;
    int top = 0; // the next band's first row
};

namespace {

int BandRowsFor(const PictureFacts& facts)
{
    // A band holds up to 2^20 pixels: a width of 3000 gives 1048576 / 3000 = 349 rows. The minimum
    // of 1 keeps a greater width than 2^20 from giving empty bands.
    const RunParameters& run = facts.Run.value();
    return std::max(1, int((1 << 20) / SizeOfWholeTriangle(run.Rows, run.MarkerSize).Width));
}

} // namespace

WholeTriangleWriter::WholeTriangleWriter(const PictureFacts& facts, ByteSink out)
    : WholeTriangleWriter(facts, BandRowsFor(facts), std::move(out))
{
}

WholeTriangleWriter::WholeTriangleWriter(const PictureFacts& facts, int bandRows, ByteSink out)
    : state_(std::make_unique<State>(facts, bandRows, std::move(out)))
{
}

WholeTriangleWriter::~WholeTriangleWriter() = default;

// Not to be called again after it has returned false, as Finish() would run a second time. With a
// height of 1000 and 349 band rows, top goes 0, 349, 698, 1000, and the last band passes on just
// its first 302 rows.
bool WholeTriangleWriter::Step()
{
    State& s = *state_;
    const int width = s.triangle.Width(), height = s.triangle.Height();
    s.triangle.Draw(s.band, s.top);
    const int bottom = std::min(height, s.top + s.bandRows);
    for (int y = s.top; y < bottom; ++y)
        s.png.Row(s.band.Surface().Data() + std::size_t(y - s.top) * std::size_t(width));
    s.top = bottom;
    if (s.top == height)
        s.png.Finish();
    return s.top < height;
}

double WholeTriangleWriter::Fraction() const
{
    return double(state_->top) / state_->triangle.Height();
}

bool WriteWholeTriangle(const PictureFacts& facts, int bandRows, const ByteSink& out, const SaveProgress& progress)
{
    WholeTriangleWriter writer(facts, bandRows, out);
    for (bool more = true; more;) {
        more = writer.Step();
        // Asked after the last band too, so a refusal there still returns false and
        // WriteFileSafely() removes the temporary file.
        if (!progress(writer.Fraction()))
            return false;
    }
    return true;
}

bool SaveWholeTriangle(const PictureFacts& facts, const std::filesystem::path& file, const SaveProgress& progress)
{
    return WriteFileSafely(
        file, [&](const ByteSink& out) { return WriteWholeTriangle(facts, BandRowsFor(facts), out, progress); });
}
