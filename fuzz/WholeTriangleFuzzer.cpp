// The whole triangle of a random finished run, written in bands of a random
// height: the PNG file, read back apart from the encoder, holds exactly the
// picture of an independent divisibility check, with the run's texts, and the
// progress climbs to the end.

#include "ExpectedPicture.h"
#include "PngReader.h"
#include "Require.h"
#include "TriangleRun.h"
#include "WholeTriangle.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Pictures of up to a quarter of a million pixels keep one input fast: the oracle
// holds the whole picture, and so does the reader.
constexpr std::int64_t MaxPixels = 1 << 18;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    RunParameters run;
    run.Rows = in.ConsumeIntegralInRange<std::int32_t>(1, MaxRows);
    run.Divisor = in.ConsumeIntegral<std::int32_t>();
    run.MarkerSize = in.ConsumeIntegralInRange<std::int32_t>(1, LargestMarkerForWholeTriangle(run.Rows));
    // A finished run never had a divisor of 0: that run fails at its first cell.
    if (run.Divisor == 0)
        return -1;
    const WholeTriangleSize picture = SizeOfWholeTriangle(run.Rows, run.MarkerSize);
    if (picture.Width * picture.Height > MaxPixels)
        return -1;
    const int bandRows = in.ConsumeIntegralInRange<int>(1, int(picture.Height) + 2);

    const PictureFacts facts = FactsOfRun(run);
    Require(HasWholeTriangle(facts) && WholeTriangleRefusal(facts).empty(), "a triangle within the limit refused");
    std::vector<std::uint8_t> file;
    std::vector<double> reported;
    const bool written = WriteWholeTriangle(
        facts, bandRows, [&](const std::uint8_t* bytes, std::size_t count) { file.insert(file.end(), bytes, bytes + count); },
        [&](double fraction) {
            reported.push_back(fraction);
            return true;
        });
    Require(written, "a save that nothing cancelled reports it cancelled");
    Require(!reported.empty() && std::is_sorted(reported.begin(), reported.end()) && reported.back() == 1.0,
            "progress that does not climb to the end");

    PngPicture png;
    try {
        png = ReadPng(file);
    } catch (const PngRefused& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Require(false, "the reader refuses the file");
    }
    Require(png.Width == picture.Width && png.Height == picture.Height, "the file's size is not the triangle's");
    Require(png.BitDepth == 2 && png.ColourType == 3, "four colours not at two bits a pixel");
    const std::vector<PixelSurface::Pixel> expected =
        ExpectedPicture(run.Rows, run.Divisor, run.MarkerSize, png.Width, png.Height);
    if (png.Pixels != expected) {
        std::fprintf(stderr, "%s\n", FirstDifference(png.Pixels, expected, png.Width).c_str());
        Require(false, "the file's picture differs from the divisibility check");
    }
    const std::vector<PngText> texts = PngTextsOf(facts);
    Require(png.Texts.size() == texts.size() && png.Texts[0].first == texts[0].Keyword
                && png.Texts[0].second == texts[0].Text && png.Texts[1].first == texts[1].Keyword
                && png.Texts[1].second == texts[1].Text,
            "the file's texts are not the run's");
    return 0;
}
