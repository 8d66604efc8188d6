// The PNG files as an independent reader sees them: Python's zlib decodes each
// one (tests/lib/png-decode.py), checking every CRC and the Adler-32 on the way.

#include "PngFile.h"
#include "ScratchFolder.h"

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

// A stored deflate block holds at most 65535 bytes; each row is a filter byte and
// three bytes a pixel.
INSTANTIATE_TEST_SUITE_P(Sizes, PngPixels,
                         testing::Values(Size{"one_pixel", 1, 1}, Size{"one_row", 5, 1}, Size{"one_column", 1, 6},
                                         Size{"exactly_one_block", 28, 771}, // 771 * (1 + 84) = 65535
                                         Size{"one_byte_into_a_second_block", 85, 256}, // 256 * 256 = 65536
                                         Size{"several_blocks", 640, 150}),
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
