/*
 * Paints a container's two bevels and its centred caption, and keeps its contents clear of them.
 * Insets() is the shared source of the geometry: BevelsChanged turns its Content into the margins
 * that child layouts and the caption respect, while paintEvent uses its InnerBevel to place the
 * inner bevel.
 */
#include "Panel.h"

#include <QEvent>
#include <QPainter>

namespace {

// One-pixel bevel along the inside of `r`: light above and left when raised.
void DrawBevel(QPainter& painter, const QRect& r, TPanel::TBevelCut cut, const QPalette& palette)
{
    if (cut == TPanel::bvNone)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = cut == TPanel::bvRaised ? light : dark;
    const QColor bottomRight = cut == TPanel::bvRaised ? dark : light;
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the corners both pairs of lines share, top right and bottom left, take this
    // colour.
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

TPanel::TPanel(QWidget* parent)
    : QWidget(parent)
{
    // Gives a new panel its margins before any setter has run.
    BevelsChanged();
}

void TPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void TPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        fontColor_.FaceChanged(*this);
}

void TPanel::BevelsChanged()
{
    const int inset = Insets().Content;
    setContentsMargins(inset, inset, inset, inset);
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    DrawBevel(painter, r, BevelOuter(), palette());
    const int innerOffset = Insets().InnerBevel;
    // Moves all four sides inwards: an offset of 3 makes a 100 x 50 panel's inner bevel 94 x 44.
    r.adjust(innerOffset, innerOffset, -innerOffset, -innerOffset);
    DrawBevel(painter, r, BevelInner(), palette());
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }
}
