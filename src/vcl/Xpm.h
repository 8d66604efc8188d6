#pragma once

#include "PixelSurface.h"

// Reads a picture compiled in from an XPM file: the header line "WIDTH HEIGHT
// COLOURS CHARS_PER_PIXEL", one line per colour ("KEY c #RRGGBB" or "KEY c None"),
// then HEIGHT rows of WIDTH keys. Transparent pixels ("None") are 0, that is alpha
// 0; every other pixel is opaque. Anything else, such as a colour by name or a
// short row, throws std::invalid_argument naming what is wrong: the pictures are
// the program's own, so a bad one is a mistake to fix, not to draw around.
PixelSurface ReadXpm(const char* const* xpm);
