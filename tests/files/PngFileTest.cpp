// The PNG files as a reader apart from the encoder sees them (tests/lib/PngReader),
// which checks every CRC, the zlib stream and each row's length on the way.

#include "OffscreenWindow.h"
#include "PngFile.h"
#include "PngPixels.h"
#include "TriangleRun.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Size {
    const char* name;
    int width, height;
};

class PngPixels : public testing::TestWithParam<Size> {};

// Pictures of many colours, the larger ones in RGB; the largest fills several of
// the encoder's 256 KiB IDAT chunks.
INSTANTIATE_TEST_SUITE_P(Sizes, PngPixels,
                         testing::Values(Size{"one_pixel", 1, 1}, Size{"one_row", 5, 1}, Size{"one_column", 1, 6},
                                         Size{"several_rows", 85, 256}, Size{"several_chunks", 640, 1500}),
                         [](const testing::TestParamInfo<Size>& row) { return std::string(row.param.name); });

TEST_P(PngPixels, DecodeToThePicture)
{
    const PixelSurface picture = Pattern(GetParam().width, GetParam().height);
    const PngPicture png = ReadPng(EncodePng(picture, {}));
    EXPECT_EQ(png.Width, picture.Width());
    EXPECT_EQ(png.Height, picture.Height());
    EXPECT_TRUE(png.Pixels == PixelsOf(picture));
    EXPECT_TRUE(png.Texts.empty());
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
    const PixelSurface picture = Palette(c.count, c.width, 23);
    const PngPicture png = ReadPng(EncodePng(picture, {}));
    EXPECT_EQ(std::make_pair(png.BitDepth, png.ColourType), std::make_pair(c.depth, c.colourType));
    EXPECT_TRUE(png.Pixels == PixelsOf(picture));
}

struct NextRow {
    const char* name;
    int changed; // the pixel of the second row that differs from the first, or -1
};

class PngRows : public testing::TestWithParam<NextRow> {};

// The encoder packs a row again only where it differs from the one above: any
// pixel of it, the first and the last included, makes it differ.
INSTANTIATE_TEST_SUITE_P(Rows, PngRows,
                         testing::Values(NextRow{"repeated", -1}, NextRow{"differs_in_its_first_pixel", 0},
                                         NextRow{"differs_in_its_middle", 5}, NextRow{"differs_in_its_last_pixel", 10}),
                         [](const testing::TestParamInfo<NextRow>& row) { return std::string(row.param.name); });

TEST_P(PngRows, RowIsItsOwnPixels)
{
    // Two bits a pixel, the row ending within a byte; and RGB.
    for (const int colourType : {3, 2}) {
        SCOPED_TRACE(colourType);
        PixelSurface picture = colourType == 3 ? Palette(4, 11, 30) : Pattern(11, 30);
        for (int x = 0; x < picture.Width(); ++x)
            picture.Set(x, 1, picture.At(x, 0));
        if (const int x = GetParam().changed; x >= 0)
            picture.Set(x, 1, picture.At(x, 2));
        const PngPicture png = ReadPng(EncodePng(picture, {}));
        EXPECT_EQ(png.ColourType, colourType);
        EXPECT_TRUE(png.Pixels == PixelsOf(picture));
    }
}

// A run's picture in a maximised window's paint box is a few kilobytes: stored
// (uncompressed) data would be three bytes a pixel, 3.5 MB.
TEST(PngSize, RunPictureInAMaximisedWindowIsSmall)
{
    OffscreenWindow window(1400, 844);
    RunTriangle(window);
    const std::vector<std::uint8_t> file = EncodePng(window.Canvas.Surface(), {});
    EXPECT_LT(file.size(), 32u * 1024);
    const PngPicture png = ReadPng(file);
    EXPECT_EQ(std::make_pair(png.BitDepth, png.ColourType), std::make_pair(2, 3)) << "four colours, two bits a pixel";
    EXPECT_TRUE(png.Pixels == PixelsOf(window.Canvas.Surface()));
}

TEST(PngText, TextChunksInTheirOrderInLatin1)
{
    const std::vector<PngText> texts = {{"Title", "Größe: 5 Pixel, Maß für Maß"}, {"Software", "Kolbrin 1.0"}};
    EXPECT_EQ(ReadPng(EncodePng(Pattern(2, 2), texts)).Texts,
              (std::vector<std::pair<std::string, std::string>>{{"Title", "Gr\xF6\xDF" "e: 5 Pixel, Ma\xDF f\xFCr Ma\xDF"},
                                                               {"Software", "Kolbrin 1.0"}}));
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
