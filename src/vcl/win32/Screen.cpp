#include "Screen.h"

#include <windows.h>

void TScreen::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    // The forms answer WM_SETCURSOR by cursor_; the cursor changes now, though,
    // also while a run holds the message loop and no WM_SETCURSOR is handled.
    if (cursor_ == crHourGlass) {
        ::SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return;
    }
    POINT at;
    GetCursorPos(&at);
    const HWND under = WindowFromPoint(at);
    if (under && GetWindowThreadProcessId(under, nullptr) == GetCurrentThreadId()) {
        const auto hitTest = LRESULT(SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)));
        SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hitTest, WM_MOUSEMOVE));
    }
}
