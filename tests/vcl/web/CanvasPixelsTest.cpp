// The pixels as the page hands them to a canvas: bytes R, G, B, A, alpha kept, the
// buffer taking each surface's size when reused, or the size of the part a smaller
// box shows.

#include "Graphics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::vector<std::uint32_t>& pixels)
{
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    std::memcpy(bytes.data(), pixels.data(), bytes.size());
    return bytes;
}

TEST(CanvasPixelsTest, EachPixelBecomesRedGreenBlueAlphaBytes)
{
    PixelSurface surface(3, 1, 0);
    surface.Set(0, 0, 0xFF112233u); // opaque, every channel different
    surface.Set(1, 0, 0x80FF0001u); // half transparent
    surface.Set(2, 0, 0x00000000u); // transparent, as XPM's None
    std::vector<std::uint32_t> pixels;
    ToCanvasPixels(surface, pixels);
    EXPECT_EQ(Bytes(pixels), (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0xFF, 0xFF, 0x00, 0x01, 0x80, 0, 0, 0, 0}));

    ToCanvasPixels(PixelSurface(1, 1, 0xFF0000FFu), pixels);
    EXPECT_EQ(Bytes(pixels), (std::vector<std::uint8_t>{0x00, 0x00, 0xFF, 0xFF}));
}

TEST(CanvasPixelsTest, APartIsTheSurfacesTopLeftRowByRow)
{
    PixelSurface surface(3, 2, 0xFF000000u);
    surface.Set(0, 0, 0xFF010203u);
    surface.Set(1, 0, 0xFF040506u);
    surface.Set(0, 1, 0xFF070809u);
    surface.Set(2, 1, 0xFFFFFFFFu); // beyond the part
    std::vector<std::uint32_t> pixels;
    ToCanvasPixels(surface, 2, 2, pixels);
    EXPECT_EQ(Bytes(pixels), (std::vector<std::uint8_t>{1, 2, 3, 0xFF, 4, 5, 6, 0xFF, 7, 8, 9, 0xFF, 0, 0, 0, 0xFF}));

    ToCanvasPixels(surface, 0, 2, pixels);
    EXPECT_TRUE(pixels.empty());
}

} // namespace
