/*
 * Draws rectangles into the pixel surface: Rectangle splits the shape into four one-pixel edges
 * and an optional interior, and Fill clips each piece to the canvas. Bounds are half-open, so x2
 * and y2 lie just outside.
 */
#include "Canvas.h"

#include <algorithm>

void TCanvas::Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const PixelSurface::Pixel pen = ToPixel(Pen.Color);
    Fill(x1, y1, x2, y1 + 1, pen);
    Fill(x1, y2 - 1, x2, y2, pen);
    Fill(x1, y1, x1 + 1, y2, pen);
    Fill(x2 - 1, y1, x2, y2, pen);
    // At x1 = 0, x2 = 1 the interior would run from 1 to 0, which Fill drops as empty.
    if (Brush.Style == bsSolid)
        Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, ToPixel(Brush.Color));
}

void TCanvas::Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, PixelSurface::Pixel p)
{
    // Clamping before the cast keeps large 64-bit coordinates intact: at width 100, -5 to 250
    // becomes 0 to 100.
    const int left = int(std::clamp<std::int64_t>(x1, 0, Width()));
    const int right = int(std::clamp<std::int64_t>(x2, 0, Width()));
    const int top = int(std::clamp<std::int64_t>(y1, 0, Height()));
    const int bottom = int(std::clamp<std::int64_t>(y2, 0, Height()));
    if (left >= right || top >= bottom)
        return;
    // One row pixel by pixel, the others copied from it: the library's block copy
    // clears a window-sized canvas several times faster.
    PixelSurface::Pixel* const first = surface_.Row(top) + left;
    std::fill(first, first + (right - left), p);
    for (int y = top + 1; y < bottom; ++y)
        std::copy(first, first + (right - left), surface_.Row(y) + left);
}
