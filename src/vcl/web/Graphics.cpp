/*
 * Copies a surface's top left part into a gapless buffer, row by row.
 */
#include "Graphics.h"

#include <cstddef>

void ToCanvasPixels(const PixelSurface& surface, int width, int height, std::vector<std::uint32_t>& pixels)
{
    pixels.resize(std::size_t(width) * std::size_t(height));
    std::uint32_t* to = pixels.data();
    for (int y = 0; y < height; ++y) {
        // Rows lie a whole surface width apart, even when fewer pixels are copied.
        const PixelSurface::Pixel* from = surface.Data() + std::size_t(y) * std::size_t(surface.Width());
        // Red and blue change places; WebAssembly's memory is little-endian.
        for (int x = 0; x < width; ++x) {
            // 0xFF112233 becomes 0xFF332211.
            const PixelSurface::Pixel p = from[x];
            *to++ = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
        }
    }
}
