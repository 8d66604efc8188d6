#pragma once

#include "PixelSurface.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

// A pixel surface as an image of its own: the canvas's 0xFFRRGGBB is Qt's RGB32.
inline QImage SurfaceImage(const PixelSurface& s)
{
    return QImage(reinterpret_cast<const uchar*>(s.Data()), s.Width(), s.Height(),
                  s.Width() * int(sizeof(PixelSurface::Pixel)), QImage::Format_RGB32)
        .copy();
}

// What a box of this size shows of a picture drawn earlier: the picture from the
// top left, cut at the box's edges, and the background beyond it.
inline QImage InBox(const QImage& picture, QSize box, const QColor& background)
{
    QImage shown(box, QImage::Format_RGB32);
    shown.fill(background);
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}
