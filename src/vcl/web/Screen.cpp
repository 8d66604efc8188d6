#include "Screen.h"

#include "Dom.h"

void TScreen::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    // The page's style sheet shows the wait cursor over every element meanwhile.
    kolbrin_dom_busy(cursor == crHourGlass);
}
