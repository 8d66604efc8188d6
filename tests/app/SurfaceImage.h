#pragma once

#include "PixelSurface.h"

#include <QImage>

// A pixel surface as an image of its own: the canvas's 0xFFRRGGBB is Qt's RGB32.
inline QImage SurfaceImage(const PixelSurface& s)
{
    return QImage(reinterpret_cast<const uchar*>(s.Data()), s.Width(), s.Height(),
                  s.Width() * int(sizeof(PixelSurface::Pixel)), QImage::Format_RGB32)
        .copy();
}
