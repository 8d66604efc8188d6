#pragma once

// Pictures for the PNG encoder's tests, and a PNG file as its reader decodes it.

#include "PixelSurface.h"
#include "PngReader.h"

#include <cstdint>
#include <vector>

inline std::vector<PixelSurface::Pixel> PixelsOf(const PixelSurface& picture)
{
    return {picture.Data(), picture.Data() + std::size_t(picture.Width()) * std::size_t(picture.Height())};
}

// Every channel of every pixel different from its neighbours', so that a byte
// out of place shows.
inline PixelSurface Pattern(int width, int height)
{
    PixelSurface picture(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Set(x, y, PixelSurface::FromRgb(std::uint8_t(x * 7 + y), std::uint8_t(x ^ (y * 3)), std::uint8_t(255 - x - y * 11)));
    return picture;
}

// A picture of exactly `count` colours (at most width x height), each row shifted
// against the one above.
inline PixelSurface Palette(int count, int width, int height)
{
    PixelSurface picture(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int colour = (y * width + x * 3) % count;
            picture.Set(x, y, PixelSurface::FromRgb(std::uint8_t(colour), std::uint8_t(colour >> 8), std::uint8_t(colour * 7)));
        }
    return picture;
}
