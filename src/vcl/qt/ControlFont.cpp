/*
 * Reads or changes one font or palette value of a widget; each setter edits a copy and sets it
 * back, so the other attributes survive.
 */
#include "ControlFont.h"

#include <QFont>
#include <QPalette>

namespace ControlFont {

int Height(const QWidget& control)
{
    // Gives -1 while the font's size is set in points.
    return control.font().pixelSize();
}

void SetHeight(QWidget& control, int pixels)
{
    QFont font = control.font();
    font.setPixelSize(pixels);
    control.setFont(font);
}

QColor Color(const QWidget& control)
{
    return control.palette().color(QPalette::WindowText);
}

void SetColor(QWidget& control, const QColor& color)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, color);
    control.setPalette(palette);
}

} // namespace ControlFont
