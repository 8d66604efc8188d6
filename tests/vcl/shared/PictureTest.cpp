// A glyph's picture at another size: each pixel the nearest of the original, so
// that a glyph stays crisp blocks; an empty picture stays transparent.

#include "Picture.h"

#include <gtest/gtest.h>

namespace {

constexpr PixelSurface::Pixel Red = 0xFFFF0000u;
constexpr PixelSurface::Pixel Blue = 0xFF0000FFu;

TEST(Picture, ScaledTakesTheNearestPixel)
{
    PixelSurface surface(2, 1, Red);
    surface.Set(1, 0, Blue);
    const TPicture scaled = TPicture(surface).Scaled(4, 2);
    ASSERT_EQ(scaled.Surface().Width(), 4);
    ASSERT_EQ(scaled.Surface().Height(), 2);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(scaled.Surface().At(0, y), Red);
        EXPECT_EQ(scaled.Surface().At(1, y), Red);
        EXPECT_EQ(scaled.Surface().At(2, y), Blue);
        EXPECT_EQ(scaled.Surface().At(3, y), Blue);
    }
}

TEST(Picture, AnEmptyPictureScalesToTransparency)
{
    const TPicture empty;
    EXPECT_TRUE(empty.Empty());
    const TPicture scaled = empty.Scaled(3, 2);
    EXPECT_FALSE(scaled.Empty());
    EXPECT_EQ(scaled.Surface().At(2, 1), 0u);
}

} // namespace
