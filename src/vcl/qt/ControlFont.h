#pragma once

#include <QColor>
#include <QWidget>

// The two parts of a control's font that the stored layout gives and Qt Designer's
// font property cannot hold: the character height in pixels (Designer keeps point
// sizes, which grow with the screen's font resolution while the layout's boxes do
// not) and the text colour. Family, bold and underline stay in the font property,
// which the layout sets first: a font set afterwards would reset the height.
namespace ControlFont {

int Height(const QWidget& control);
void SetHeight(QWidget& control, int pixels);

QColor Color(const QWidget& control);
void SetColor(QWidget& control, const QColor& color);

} // namespace ControlFont
