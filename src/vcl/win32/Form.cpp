#include "Form.h"

#include "BitBtn.h"
#include "Edit.h"
#include "FitInto.h"
#include "Label.h"
#include "PaintBox.h"
#include "Screen.h"
#include "Wide.h"

#include <algorithm>

namespace {

bool Pressed(int key)
{
    // The high bit, set while the key is down, makes the value negative. The state is the one that
    // belongs to the message being handled, not the key's state at this instant.
    return GetKeyState(key) < 0;
}


} // namespace

TForm::TForm(TComponent*)
    : TWinControl(nullptr, "",
                  {OwnClass(L"KolbrinForm", CS_HREDRAW | CS_VREDRAW, nullptr),
                   WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, false})
{
    // The base class has created the window by now, so its resolution can be asked; Scaled sizes
    // depend on it.
    dpi_ = GetDpiForWindow(Handle());
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::Close()
{
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TForm::SetCaption(const std::string& utf8)
{
    SetWindowTextW(Handle(), Wide(utf8).c_str());
}

void TForm::SetClientSize(int width, int height)
{
    RECT frame{0, 0, Scaled(width), Scaled(height)};
    // The frame grows outwards from a client area at 0, 0, so left and top turn negative and only
    // the differences below give the outer size.
    AdjustWindowRectExForDpi(&frame, DWORD(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                             DWORD(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)), dpi_);
    SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetRestoredBounds(int left, int top, int width, int height)
{
    // Kept unscaled until Show. An empty rectangle there means that Windows' own placement stands.
    restoredBounds_ = {left, top, left + width, top + height};
}

void TForm::SetTabOrder(std::vector<TControl*> order)
{
    tabOrder_ = std::move(order);
    // Tab follows the order of the windows among their siblings, and into panels
    // (which are control parents) at their place. So in each container, the
    // children that hold tab stops change places to come in the order of their
    // first tab stop; the other children keep theirs, and with them which label
    // lies over which.
    std::vector<std::pair<TWinControl*, std::vector<TControl*>>> ranked;
    // Climbs from each stop to the form and notes, once per container, the child that leads to the
    // stop. With stops A in panel P, B on the form and C in P, the form ranks P, B and the panel
    // ranks A, C.
    for (TControl* stop : tabOrder_) {
        for (TControl* c = stop; c->Parent(); c = c->Parent()) {
            auto entry = std::find_if(ranked.begin(), ranked.end(), [&](const auto& e) { return e.first == c->Parent(); });
            if (entry == ranked.end())
                entry = ranked.insert(ranked.end(), {c->Parent(), {}});
            if (std::find(entry->second.begin(), entry->second.end(), c) == entry->second.end())
                entry->second.push_back(c);
        }
    }
    for (auto& [container, children] : ranked) {
        std::vector<HWND> chain;
        for (HWND w = GetWindow(container->Handle(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
            chain.push_back(w);
        std::size_t next = 0;
        // Only the slots of ranked children are refilled, in ranked order: a chain L, B, M, A with
        // the ranking A, B becomes L, A, M, B.
        for (HWND& w : chain)
            if (std::find(children.begin(), children.end(), FromHandle(w)) != children.end())
                w = children[next++]->Handle();
        // The first window goes to the top and each next one right behind its predecessor, which
        // rebuilds the whole chain.
        HWND after = HWND_TOP;
        for (HWND w : chain) {
            SetWindowPos(w, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            after = w;
        }
    }
}

void TForm::SetIcons(HICON small, HICON large)
{
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
}

void TForm::Show()
{
    // Starting from the current placement keeps the fields that are not set below.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(Handle(), &placement);
    if (!IsRectEmpty(&restoredBounds_)) {
        const RECT stored{Scaled(restoredBounds_.left), Scaled(restoredBounds_.top), Scaled(restoredBounds_.right),
                          Scaled(restoredBounds_.bottom)};
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        // The nearest monitor also serves when the stored place lies on a screen that is no longer
        // there.
        GetMonitorInfoW(MonitorFromRect(&stored, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& work = monitor.rcWork;
        const TBounds place = FitInto({stored.left, stored.top, stored.right - stored.left, stored.bottom - stored.top},
                                      {work.left, work.top, work.right - work.left, work.bottom - work.top});
        RECT fitted{place.Left, place.Top, place.Left + place.Width, place.Top + place.Height};
        // The restored place is in workspace coordinates, which start at the work
        // area of the primary screen.
        MONITORINFO primary{};
        primary.cbSize = sizeof primary;
        GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary);
        // With a 40-pixel taskbar along the top of the primary screen the offset is 0 - 40, so
        // screen row 100 becomes workspace row 60.
        OffsetRect(&fitted, primary.rcMonitor.left - primary.rcWork.left, primary.rcMonitor.top - primary.rcWork.top);
        placement.rcNormalPosition = fitted;
    }
    // Showing maximised leaves the normal position in force for the first restore.
    placement.showCmd = windowState_ == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    SetWindowPlacement(Handle(), &placement);
    UpdateWindow(Handle());
}

bool TForm::Usable(const TControl& control) const
{
    return IsWindowVisible(control.Handle()) && IsWindowEnabled(control.Handle());
}

void TForm::FocusByAccessKey(TControl& control)
{
    // A field takes the focus with its whole text selected, also when it had it already.
    if (auto* field = dynamic_cast<TEdit*>(&control))
        field->SetFocus();
    else
        ::SetFocus(control.Handle());
}

bool TForm::HandleMenuKeys(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    // The key codes of the letters are their capitals. Windows keeps the Windows
    // key's combinations for itself.
    MenuKeyPress press;
    if (message.wParam >= 'A' && message.wParam <= 'Z')
        press = {MenuKeyPress::Key::Character, char32_t(message.wParam)};
    else if (message.wParam == VK_APPS)
        press.Which = MenuKeyPress::Key::MenuKey;
    else if (message.wParam == VK_F10)
        press.Which = MenuKeyPress::Key::F10;
    press.Shift = Pressed(VK_SHIFT);
    press.Ctrl = Pressed(VK_CONTROL);
    press.Alt = Pressed(VK_MENU);
    return ActOnMenuKey(press, OnShortCut, dynamic_cast<TEdit*>(FromHandle(GetFocus())));
}

bool TForm::HandleDialogKey(const MSG& message)
{
    if (GetAncestor(message.hwnd, GA_ROOT) != Handle())
        return false;
    if (HandleMenuKeys(message))
        return true;
    const bool modified = Pressed(VK_SHIFT) || Pressed(VK_CONTROL) || Pressed(VK_MENU);
    switch (message.message) {
    case WM_KEYDOWN:
        if (message.wParam == VK_TAB)
            return TabFromForm();
        if (modified || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE))
            return false;
        return ActOnDialogKey({message.wParam == VK_RETURN ? DialogKeyPress::Key::Enter : DialogKeyPress::Key::Escape});
    case WM_SYSKEYDOWN: {
        // Alt with a letter or digit: the key codes of those are their capitals.
        const auto key = char32_t(message.wParam);
        const bool letterOrDigit = (key >= U'A' && key <= U'Z') || (key >= U'0' && key <= U'9');
        return letterOrDigit && !Pressed(VK_CONTROL) && ActOnDialogKey({DialogKeyPress::Key::Letter, key, true});
    }
    case WM_CHAR:
        return ActOnDialogKey({DialogKeyPress::Key::Letter, char32_t(message.wParam), false});
    }
    return false;
}

bool TForm::TabFromForm()
{
    // Between the controls the dialog manager carries out Tab; from the form itself
    // it finds no way backwards, so there Tab goes to the first tab stop and
    // Shift+Tab to the last, as in every backend.
    if (GetFocus() != Handle() || Pressed(VK_CONTROL) || Pressed(VK_MENU))
        return false;
    TControl* next = NextTabStop(tabOrder_, Pressed(VK_SHIFT));
    if (!next)
        return false;
    ::SetFocus(next->Handle());
    return true;
}

void TForm::GiveBackFocus()
{
    HWND target = focusBeforeDeactivation_;
    if (!target || !IsWindow(target) || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
        const TControl* first = FirstTabStop(tabOrder_);
        target = first ? first->Handle() : Handle();
    }
    restoringFocus_ = true;
    ::SetFocus(target);
    restoringFocus_ = false;
}

bool TForm::SetCursorOver(HWND window, WORD hitTest)
{
    // The hourglass wins wherever the pointer is, the frame included; the hand shows only over a
    // control's client area.
    if (Screen->Cursor() == crHourGlass) {
        ::SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return true;
    }
    const TControl* control = FromHandle(window);
    if (hitTest == HTCLIENT && control && control->Cursor() == TControlCursor::HandPoint) {
        ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return true;
    }
    return false;
}

void TForm::ChangeDpi(UINT dpi, const RECT& suggested)
{
    // Set first, so that Dpi() already answers with the new value while ApplyDpi runs.
    dpi_ = dpi;
    ApplyDpi();
    SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            // A focus outside this form is not remembered, and the earlier handle stays.
            if (focus == Handle() || IsChild(Handle(), focus))
                focusBeforeDeactivation_ = focus;
        } else if (!HIWORD(wParam)) {
            // A nonzero high word means the window is minimised; the focus then waits for a later
            // activation.
            GiveBackFocus();
        }
        // The default handling would put the focus on the form itself and undo GiveBackFocus.
        return 0;
    case WM_SETCURSOR:
        // TRUE ends the matter; otherwise the default handling would set its own cursor over this
        // one.
        if (SetCursorOver(reinterpret_cast<HWND>(wParam), LOWORD(lParam)))
            return TRUE;
        break;
    case WM_DPICHANGED:
        ChangeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY:
        if (mainForm_)
            PostQuitMessage(0);
        break;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}
