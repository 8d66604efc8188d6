#include "Graphics.h"

void ToCanvasPixels(const PixelSurface& surface, std::vector<std::uint32_t>& pixels)
{
    const std::size_t count = std::size_t(surface.Width()) * std::size_t(surface.Height());
    pixels.resize(count);
    const PixelSurface::Pixel* from = surface.Data();
    // Red and blue change places; WebAssembly's memory is little-endian.
    for (std::size_t i = 0; i < count; ++i) {
        const PixelSurface::Pixel p = from[i];
        pixels[i] = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
    }
}
