/*
 * Draws on small canvases and compares the result with pictures written as rows of letters.
 * WhitePenBlueBrush supplies a canvas whose border and fill differ in colour, and Picture turns
 * its surface into text, so a mismatch shows which pixel is wrong. Where a test draws several
 * shapes before one comparison, they share a canvas and later ones paint over earlier ones.
 */
#include "Canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr PixelSurface::Pixel Ground = PixelSurface::FromRgb(1, 2, 3);
constexpr PixelSurface::Pixel White = PixelSurface::FromRgb(255, 255, 255);
constexpr PixelSurface::Pixel Blue = PixelSurface::FromRgb(0, 0, 255);
constexpr PixelSurface::Pixel Red = PixelSurface::FromRgb(255, 0, 0);

// The surface as rows of letters: '.' ground, 'W' white, 'B' blue, 'R' red.
std::string Picture(const TCanvas& canvas)
{
    std::string rows;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const PixelSurface::Pixel p = canvas.Surface().At(x, y);
            // A pixel of some other colour becomes '?', which no expected picture contains, so it
            // fails the comparison.
            rows += p == Ground ? '.' : p == White ? 'W' : p == Blue ? 'B' : p == Red ? 'R' : '?';
        }
        rows += '\n';
    }
    return rows;
}

TCanvas WhitePenBlueBrush(int width, int height)
{
    TCanvas canvas(width, height, Ground);
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clBlue;
    return canvas;
}

TEST(Canvas, ColoursKeepRedInTheLowByte)
{
    TCanvas canvas(1, 1, Ground);
    canvas.SetPixel(0, 0, clRed);
    EXPECT_EQ(canvas.Surface().At(0, 0), Red);
    canvas.SetPixel(0, 0, clBlue);
    EXPECT_EQ(canvas.Surface().At(0, 0), Blue);
}

TEST(Canvas, RectangleExcludesRightAndBottomEdge)
{
    TCanvas canvas = WhitePenBlueBrush(6, 5);
    canvas.Rectangle(1, 1, 5, 4);
    EXPECT_EQ(Picture(canvas),
              "......\n"
              ".WWWW.\n"
              ".WBBW.\n"
              ".WWWW.\n"
              "......\n");
}

TEST(Canvas, SmallAndEmptyRectangles)
{
    TCanvas canvas = WhitePenBlueBrush(5, 3);
    canvas.Rectangle(0, 0, 2, 2); // all border
    canvas.Rectangle(3, 0, 4, 1); // one pixel
    canvas.Rectangle(4, 2, 4, 3); // no width: nothing
    canvas.Rectangle(3, 2, 2, 3); // reversed: nothing
    EXPECT_EQ(Picture(canvas),
              "WW.W.\n"
              "WW...\n"
              ".....\n");
}

TEST(Canvas, ClearBrushLeavesTheInside)
{
    TCanvas canvas = WhitePenBlueBrush(4, 4);
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(Picture(canvas),
              "WWWW\n"
              "W..W\n"
              "W..W\n"
              "WWWW\n");
}

TEST(Canvas, ClipsEverythingOutside)
{
    TCanvas canvas = WhitePenBlueBrush(4, 3);
    // Covers x -2 to 2 and y -2 to 1, so only its right border (x = 2), its bottom border (y = 1)
    // and two blue pixels show. The next one starts at (3, 1) and shows just its left border,
    // since its far edges lie beyond 32 bits.
    canvas.Rectangle(-2, -2, 3, 2);
    canvas.Rectangle(3, 1, 1000000000000, 9000000000000);
    canvas.SetPixel(-1, 0, clRed);
    canvas.SetPixel(4, 0, clRed);
    canvas.SetPixel(0, 3, clRed);
    canvas.SetPixel(INT64_MAX, INT64_MIN, clRed);
    EXPECT_EQ(Picture(canvas),
              "BBW.\n"
              "WWWW\n"
              "...W\n");
}

TEST(Canvas, ResizeKeepsThePictureInPlace)
{
    TCanvas canvas = WhitePenBlueBrush(3, 2);
    canvas.Rectangle(0, 0, 3, 2);
    canvas.Resize(4, 3, Ground);
    EXPECT_EQ(Picture(canvas),
              "WWW.\n"
              "WWW.\n"
              "....\n");
    canvas.Resize(2, 1, Ground);
    EXPECT_EQ(Picture(canvas), "WW\n");
    canvas.Resize(0, 0, Ground);
    EXPECT_EQ(Picture(canvas), "");
}

} // namespace
