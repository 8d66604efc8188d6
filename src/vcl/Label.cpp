#include "Label.h"

#include "Application.h"

#include <QMouseEvent>

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
}

void TLabel::SetAutoSize(bool value)
{
    autoSize_ = value;
    if (autoSize_)
        adjustSize();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_)
        adjustSize();
}

bool TLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    // The final font arrives with polishing (style sheets), after the stored layout
    // has set the caption.
    if (autoSize_ && (event->type() == QEvent::Polish || event->type() == QEvent::FontChange))
        adjustSize();
    return handled;
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Application->Dispatch([this] { emit OnClick(this); });
}
