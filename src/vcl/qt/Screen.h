#pragma once

#include "Cursor.h"

// The screen object: the mouse cursor over all of the application's windows.
class TScreen {
public:
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

private:
    TCursor cursor_ = crDefault;
};

extern TScreen* Screen;
