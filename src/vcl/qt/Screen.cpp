/*
 * Keeps at most one override cursor on Qt's stack, removing the old before setting another.
 */
#include "Screen.h"

#include <QApplication>

void TScreen::SetCursor(TCursor cursor)
{
    if (cursor == cursor_)
        return;
    if (cursor_ != crDefault)
        QApplication::restoreOverrideCursor();
    if (cursor == crHourGlass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    cursor_ = cursor;
}
