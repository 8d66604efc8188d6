#pragma once

#include "PixelSurface.h"

// The window's face colour, as the page's style sheet gives it to the form and
// panels (#F0F0F0), for what the canvas shows where nothing is drawn.
inline constexpr PixelSurface::Pixel FacePixel = PixelSurface::FromRgb(0xF0, 0xF0, 0xF0);
