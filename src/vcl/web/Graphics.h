#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

// The surface's pixels in a canvas's byte order, R, G, B, A: the page hands them
// to the canvas as they lie, rather than taking each apart in JavaScript.
void ToCanvasPixels(const PixelSurface& surface, std::vector<std::uint32_t>& pixels);
