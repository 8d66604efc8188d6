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

// A control's stored text colour, drawn in the nearest shade of its hue that reads
// on the face behind it (Contrast.h): the message line's pure red is too faint on
// a light grey. The face comes with the theme, so the shade follows its changes.
class StoredColor {
public:
    // The stored colour; the palette's text colour where none is stored.
    QColor Get(const QWidget& control) const;
    void Set(QWidget& control, const QColor& color);
    // For the control's PaletteChange.
    void FaceChanged(QWidget& control) const;

private:
    QColor stored_;
};

} // namespace ControlFont
