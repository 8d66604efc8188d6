#pragma once

#include "Colors.h"
#include "PixelSurface.h"

#include <cstdint>

// The pen outlines rectangles: always one pixel wide and solid.
struct TPen {
    TColor Color = clBlack;
};

enum TBrushStyle { bsSolid, bsClear };

// The brush fills the inside of rectangles.
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// Drawing on a pixel surface the way the triangle run expects it. Coordinates are
// pixels from the top left corner; they are 64-bit so that cells far beyond the
// surface are clipped instead of wrapping, and everything outside is clipped.
class TCanvas {
public:
    TPen Pen;
    TBrush Brush;

    TCanvas(int width, int height, PixelSurface::Pixel fill) : surface_(width, height, fill) {}

    int Width() const { return surface_.Width(); }
    int Height() const { return surface_.Height(); }

    const PixelSurface& Surface() const { return surface_; }

    // New size; the picture keeps its place and new area takes the fill.
    void Resize(int width, int height, PixelSurface::Pixel fill) { surface_.Resize(width, height, fill); }

    // Covers x1 … x2 − 1 by y1 … y2 − 1: the one-pixel border in the pen's
    // colour, the inside in the brush's colour. Nothing when x2 <= x1 or y2 <= y1.
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

    // Inline: the run sets one pixel per cell, close to a million per run.
    void SetPixel(std::int64_t x, std::int64_t y, TColor color)
    {
        if (x >= 0 && y >= 0 && x < Width() && y < Height())
            surface_.Set(int(x), int(y), ToPixel(color));
    }

    static constexpr PixelSurface::Pixel ToPixel(TColor c)
    {
        return PixelSurface::FromRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }

private:
    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, PixelSurface::Pixel p);

    PixelSurface surface_;
};
