#pragma once

#include "PixelSurface.h"

#include <cstdint>
#include <utility>
#include <vector>

// A picture: the window's icon or a button's glyph. Transparent pixels have
// alpha 0 (see ReadXpm).
class TPicture {
public:
    TPicture() : surface_(0, 0, 0) {}
    explicit TPicture(PixelSurface surface) : surface_(std::move(surface)) {}

    const PixelSurface& Surface() const { return surface_; }

private:
    PixelSurface surface_;
};

TPicture PictureFromXpm(const char* const* xpm);

// The surface's pixels in a canvas's byte order, R, G, B, A: the page hands them
// to the canvas as they lie, rather than taking each apart in JavaScript.
void ToCanvasPixels(const PixelSurface& surface, std::vector<std::uint32_t>& pixels);
