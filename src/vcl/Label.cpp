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
    // The stored layout sets the caption last, without going through SetCaption:
    // the first size comes with polishing, when the form is about to be shown.
    // Sizing at an earlier font change would polish the label before its caption.
    const bool polished = testAttribute(Qt::WA_WState_Polished);
    if (autoSize_ && (event->type() == QEvent::Polish || (event->type() == QEvent::FontChange && polished)))
        adjustSize();
    return handled;
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        CallEventHandler([this] { emit OnClick(this); });
}
