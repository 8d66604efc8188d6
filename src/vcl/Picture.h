#pragma once

#include "PixelSurface.h"

#include <utility>

// A picture: the window's icon or a button's glyph, for the backends that draw
// glyphs from pixels of their own (Qt's is its QPixmap). Transparent pixels have
// alpha 0 (see ReadXpm).
class TPicture {
public:
    TPicture() : surface_(0, 0, 0) {}
    explicit TPicture(PixelSurface surface) : surface_(std::move(surface)) {}

    const PixelSurface& Surface() const { return surface_; }
    bool Empty() const { return surface_.Width() == 0 || surface_.Height() == 0; }

    // The picture at another size, each pixel taken from the nearest: glyph pixels
    // stay crisp blocks at every resolution.
    TPicture Scaled(int width, int height) const;

private:
    PixelSurface surface_;
};

TPicture PictureFromXpm(const char* const* xpm);
