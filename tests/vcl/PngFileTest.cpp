// The PNG files as an independent reader sees them: Python's zlib decodes each
// one (tests/lib/png-decode.py), checking every CRC and the Adler-32 on the way.

#include "ExpectedPicture.h"
#include "OffscreenWindow.h"
#include "PngFile.h"
#include "ScratchFolder.h"
#include "TriangleRun.h"
#include "WholeTriangle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    std::vector<std::string> texts; // "keyword=text"
};

// What the independent reader makes of `png`; a file it refuses fails the test.
Decoded Decode(const std::vector<std::uint8_t>& png)
{
    const ScratchFolder folder;
    WriteBytes(folder.Path() / "in.png", png);
    const std::string command = std::string("python3 ") + KOLBRIN_PNG_DECODE + " '" + (folder.Path() / "in.png").string()
                                + "' '" + (folder.Path() / "out.ppm").string() + "'";
    Decoded decoded;
    FILE* reader = popen(command.c_str(), "r");
    char line[4096];
    while (reader && fgets(line, sizeof line, reader))
        decoded.texts.emplace_back(line, std::strlen(line) - 1);
    EXPECT_EQ(reader ? pclose(reader) : -1, 0) << "png-decode.py refused the file";

    const std::vector<std::uint8_t> ppm = ReadBytes(folder.Path() / "out.ppm");
    std::istringstream header(std::string(ppm.begin(), ppm.end()));
    std::string magic;
    int maxValue = 0;
    header >> magic >> decoded.width >> decoded.height >> maxValue;
    decoded.rgb.assign(ppm.begin() + std::ptrdiff_t(header.tellg()) + 1, ppm.end());
    return decoded;
}

std::vector<std::uint8_t> Rgb(const PixelSurface& picture)
{
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            rgb.insert(rgb.end(), {std::uint8_t(picture.At(x, y) >> 16), std::uint8_t(picture.At(x, y) >> 8),
                                   std::uint8_t(picture.At(x, y))});
    return rgb;
}

// Every channel of every pixel different from its neighbours', so that a byte
// out of place shows.
PixelSurface Pattern(int width, int height)
{
    PixelSurface picture(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Set(x, y, PixelSurface::FromRgb(std::uint8_t(x * 7 + y), std::uint8_t(x ^ (y * 3)), std::uint8_t(255 - x - y * 11)));
    return picture;
}

struct Size {
    const char* name;
    int width, height;
};

class PngPixels : public testing::TestWithParam<Size> {};

// Pictures of many colours, in RGB; the largest fills several of the encoder's
// 256 KiB IDAT chunks.
INSTANTIATE_TEST_SUITE_P(Sizes, PngPixels,
                         testing::Values(Size{"one_pixel", 1, 1}, Size{"one_row", 5, 1}, Size{"one_column", 1, 6},
                                         Size{"several_rows", 85, 256}, Size{"several_chunks", 640, 1500}),
                         [](const testing::TestParamInfo<Size>& row) { return std::string(row.param.name); });

TEST_P(PngPixels, DecodeToThePicture)
{
    const PixelSurface picture = Pattern(GetParam().width, GetParam().height);
    const Decoded decoded = Decode(EncodePng(picture, {}));
    EXPECT_EQ(decoded.width, picture.Width());
    EXPECT_EQ(decoded.height, picture.Height());
    EXPECT_TRUE(decoded.rgb == Rgb(picture));
    EXPECT_TRUE(decoded.texts.empty());
}

// The byte of IHDR that names the colour type (2 RGB, 3 indexed) and the one
// before it, the bits a pixel or a channel.
std::pair<int, int> DepthAndColourType(const std::vector<std::uint8_t>& png)
{
    return {png.at(24), png.at(25)};
}

struct Colours {
    const char* name;
    int count;
    int width;
    int depth;
    int colourType;
};

class PngPalette : public testing::TestWithParam<Colours> {};

// As few bits a pixel as the colours need, a row's pixels packed into its bytes
// from the highest bit on, also where the row ends within a byte.
INSTANTIATE_TEST_SUITE_P(Counts, PngPalette,
                         testing::Values(Colours{"one", 1, 9, 1, 3}, Colours{"two", 2, 13, 1, 3},
                                         Colours{"three", 3, 7, 2, 3}, Colours{"four", 4, 6, 2, 3},
                                         Colours{"five", 5, 5, 4, 3}, Colours{"sixteen", 16, 17, 4, 3},
                                         Colours{"seventeen", 17, 19, 8, 3}, Colours{"all_256", 256, 41, 8, 3},
                                         Colours{"257_in_rgb", 257, 41, 8, 2}),
                         [](const testing::TestParamInfo<Colours>& row) { return std::string(row.param.name); });

TEST_P(PngPalette, DecodeToThePictureWithTheFewestBits)
{
    const Colours& c = GetParam();
    PixelSurface picture(c.width, 23, 0);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const int colour = (y * c.width + x * 3) % c.count;
            picture.Set(x, y, PixelSurface::FromRgb(std::uint8_t(colour), std::uint8_t(colour >> 8), std::uint8_t(colour * 7)));
        }
    const std::vector<std::uint8_t> png = EncodePng(picture, {});
    EXPECT_EQ(DepthAndColourType(png), std::make_pair(c.depth, c.colourType));
    const Decoded decoded = Decode(png);
    EXPECT_TRUE(decoded.rgb == Rgb(picture));
}

// A run's picture in a maximised window's paint box is a few kilobytes: stored
// (uncompressed) data would be three bytes a pixel, 3.5 MB.
TEST(PngSize, RunPictureInAMaximisedWindowIsSmall)
{
    OffscreenWindow window(1400, 844);
    RunTriangle(window);
    const std::vector<std::uint8_t> png = EncodePng(window.Canvas.Surface(), {});
    EXPECT_LT(png.size(), 32u * 1024);
    EXPECT_EQ(DepthAndColourType(png), std::make_pair(2, 3)) << "four colours, two bits a pixel";
    EXPECT_TRUE(Decode(png).rgb == Rgb(window.Canvas.Surface()));
}

struct Whole {
    const char* name;
    std::int32_t rows, divisor, size;
};

class WholeTrianglePng : public testing::TestWithParam<Whole> {};

INSTANTIATE_TEST_SUITE_P(Runs, WholeTrianglePng,
                         testing::Values(Whole{"defaults", 100, 14, 5}, Whole{"one_row", 1, 3, 1},
                                         Whole{"odd_pitch", 40, 2, 4}, Whole{"large_marker", 9, 3, 40},
                                         Whole{"many_rows_small_marker", 400, 7, 1}),
                         [](const testing::TestParamInfo<Whole>& row) { return std::string(row.param.name); });

// The saved file holds, pixel for pixel, what a run leaves on a paint box of the
// triangle's size.
TEST_P(WholeTrianglePng, DecodesToTheRunsPictureAtItsSize)
{
    const Whole& c = GetParam();
    PictureFacts facts;
    facts.Title = "Ganz";
    facts.Software = "Kolbrin";
    facts.Rows = c.rows;
    facts.Divisor = c.divisor;
    facts.MarkerSize = c.size;
    const ScratchFolder folder;
    ASSERT_TRUE(SaveWholeTriangle(facts, folder.Path() / "ganz.png", [](double) { return true; }));
    const Decoded decoded = Decode(ReadBytes(folder.Path() / "ganz.png"));

    const WholeTriangleSize size = SizeOfWholeTriangle(c.rows, c.size);
    ASSERT_EQ(decoded.width, size.Width);
    ASSERT_EQ(decoded.height, size.Height);
    PixelSurface expected(int(size.Width), int(size.Height), 0);
    const std::vector<PixelSurface::Pixel> pixels = ExpectedPicture(c.rows, c.divisor, c.size, int(size.Width), int(size.Height));
    std::copy(pixels.begin(), pixels.end(), expected.Row(0));
    EXPECT_TRUE(decoded.rgb == Rgb(expected));
    EXPECT_EQ(decoded.texts, (std::vector<std::string>{"Title=Ganz", "Software=Kolbrin"}));
}

TEST(PngText, TextChunksInTheirOrderWithGermanLetters)
{
    const std::vector<PngText> texts = {{"Title", "Größe: 5 Pixel, Maß für Maß"}, {"Software", "Kolbrin 1.0"}};
    const Decoded decoded = Decode(EncodePng(Pattern(2, 2), texts));
    EXPECT_EQ(decoded.texts, (std::vector<std::string>{"Title=Größe: 5 Pixel, Maß für Maß", "Software=Kolbrin 1.0"}));
}

TEST(PngText, RefusesWhatThePngStandardDoesNot)
{
    const PixelSurface picture = Pattern(2, 2);
    const std::vector<std::vector<PngText>> refused = {
        {{"", "no keyword"}},
        {{std::string(80, 'k'), "keyword too long"}},
        {{"Title", "beyond Latin-1: 5 €"}},
    };
    for (const auto& texts : refused)
        EXPECT_THROW(EncodePng(picture, texts), std::invalid_argument) << texts.front().Text;
    EXPECT_NO_THROW(EncodePng(picture, {{std::string(79, 'k'), ""}}));
}

TEST(PngPicture, NeedsAPixel)
{
    EXPECT_THROW(EncodePng(PixelSurface(0, 5, 0), {}), std::invalid_argument);
    EXPECT_THROW(EncodePng(PixelSurface(5, 0, 0), {}), std::invalid_argument);
}

} // namespace
