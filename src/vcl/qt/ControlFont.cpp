#include "ControlFont.h"

#include "Contrast.h"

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

QColor StoredColor::Get(const QWidget& control) const
{
    return stored_.isValid() ? stored_ : control.palette().color(QPalette::WindowText);
}

void StoredColor::Set(QWidget& control, const QColor& color)
{
    stored_ = color;
    FaceChanged(control);
}

void StoredColor::FaceChanged(QWidget& control) const
{
    if (!stored_.isValid())
        return;
    const auto toColor = [](const QColor& c) { return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16; };
    const TColor shown = Legible(toColor(stored_), toColor(control.palette().color(QPalette::Window)), NormalTextContrast);
    const QColor text(RedOf(shown), GreenOf(shown), BlueOf(shown));
    // Setting the palette sends the next PaletteChange: only a new shade is set.
    if (control.palette().color(QPalette::WindowText) == text)
        return;
    // The text colour alone is the control's own: its face stays its parent's,
    // and follows the form's when the theme changes.
    QPalette palette;
    palette.setColor(QPalette::WindowText, text);
    control.setPalette(palette);
}

} // namespace ControlFont
