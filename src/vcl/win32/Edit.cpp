#include "Edit.h"

#include "Wide.h"

TEdit::TEdit(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, true})
{
}

std::string TEdit::Text() const
{
    return Utf8(WindowText(Handle()));
}

void TEdit::SetText(const std::string& utf8)
{
    SetWindowTextW(Handle(), Wide(utf8).c_str());
}

void TEdit::SetFocus()
{
    ::SetFocus(Handle());
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

LRESULT TEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The focus comes in while the field handles a click, or, on a right click,
    // the menu that Windows' field opens once the button is up.
    const bool outerClick = inClick_;
    inClick_ = outerClick || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_CONTEXTMENU;
    const LRESULT result = TControl::WndProc(message, wParam, lParam);
    inClick_ = outerClick;
    // A click places the caret, and giving the focus back to a window that was
    // activated again keeps the selection the user left.
    if (message == WM_SETFOCUS && !inClick_ && !RestoringFocus())
        SendMessageW(Handle(), EM_SETSEL, 0, -1);
    return result;
}
