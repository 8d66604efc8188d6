#pragma once

#include "PixelSurface.h"

#include <utility>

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
