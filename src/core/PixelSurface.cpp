/*
 * Holds the surface's size handling: a negative size becomes 0, and resizing copies the
 * overlapping top left part into a new array.
 */
#include "PixelSurface.h"

#include <algorithm>

PixelSurface::PixelSurface(int width, int height, Pixel fill)
    : width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , pixels_(std::size_t(width_) * std::size_t(height_), fill)
{
}

void PixelSurface::Resize(int width, int height, Pixel fill)
{
    PixelSurface resized(width, height, fill);
    const int keptWidth = std::min(width_, resized.width_);
    const int keptHeight = std::min(height_, resized.height_);
    // Row by row, since a new width moves every later row's start.
    for (int y = 0; y < keptHeight; ++y)
        std::copy_n(&pixels_[Index(0, y)], keptWidth, &resized.pixels_[resized.Index(0, y)]);
    *this = std::move(resized);
}
