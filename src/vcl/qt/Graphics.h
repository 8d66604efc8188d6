#pragma once

#include <QPixmap>

// A picture for a control: a button's glyph or the window's icon.
using TPicture = QPixmap;

// The picture an XPM image describes.
inline TPicture PictureFromXpm(const char* const* xpm) { return QPixmap(xpm); }
