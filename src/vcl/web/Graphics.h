#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

// The surface's pixels in a canvas's byte order, R, G, B, A: the page hands them
// to the canvas as they lie, rather than taking each apart in JavaScript. Only its
// top left width × height, each at most the surface's, for a box that shows no more.
void ToCanvasPixels(const PixelSurface& surface, int width, int height, std::vector<std::uint32_t>& pixels);

inline void ToCanvasPixels(const PixelSurface& surface, std::vector<std::uint32_t>& pixels)
{
    ToCanvasPixels(surface, surface.Width(), surface.Height(), pixels);
}
