/*
 * Selects all text on focus, unless a mouse click, window activation or a popup brought the focus.
 */
#include "Edit.h"

#include <QFocusEvent>

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        selectAll();
    }
}
