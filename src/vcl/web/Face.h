#pragma once

#include "Colors.h"
#include "PixelSurface.h"

// The window's face colour, as the page's style sheet gives it to the form and
// panels (#F0F0F0): what the canvas shows where nothing is drawn, and what the
// stored text colours are made legible against.
inline constexpr TColor FaceColor = 0xF0F0F0;
inline constexpr PixelSurface::Pixel FacePixel = PixelSurface::FromRgb(RedOf(FaceColor), GreenOf(FaceColor), BlueOf(FaceColor));
