#pragma once

#include "Control.h"
#include "FormBase.h"

#include <string>
#include <vector>

class TBitBtn;
class TLabel;
class TPaintBox;

// A top-level window built from a stored layout, with the classic dialog keys:
// Tab and Shift+Tab through the tab order; Enter presses the focused button, else
// the visible and enabled default button; Esc presses the visible and enabled
// cancel button; Alt+letter, and the bare letter while a button has the focus,
// moves into the field that the label with that access key names. Shift+F10 and
// the menu key ask the picture (the paint box whose role is Picture) for its menu
// wherever a field does not take them for its own. The status line and the dialog
// keys are every backend's (TFormBase).
class TForm : public TWinControl, public TFormBase<TControl, TBitBtn, TLabel, TPaintBox> {
public:
    enum TWindowState { wsNormal, wsMaximized };

    explicit TForm(TComponent* Owner = nullptr);

    TNotifyEvent OnCreate;
    TShortCutEvent OnShortCut;

    // Fires OnCreate once the form is fully constructed.
    void DoCreate();
    void Close();

    void SetCaption(const std::string& utf8);
    // The client area's size in layout pixels.
    void SetClientSize(int width, int height);
    // The outer bounds, frame included, in layout pixels, of the window when it is
    // first restored from maximised; moved and if need be shrunk onto the screen's
    // work area. After that Windows keeps whatever place the user gives it.
    void SetRestoredBounds(int left, int top, int width, int height);
    void SetWindowState(TWindowState state) { windowState_ = state; }
    // The controls that Tab visits, in order; the first gets the focus at first.
    void SetTabOrder(std::vector<TControl*> order);
    void SetIcons(HICON small, HICON large);

    // Shows the window in its stored state and place.
    void Show();

    // The dialog keys, looked at before the message reaches its control; true when
    // the key was handled here.
    bool HandleDialogKey(const MSG& message);

    // Closing the main form ends the message loop.
    void SetMainForm() { mainForm_ = true; }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<TControl*> AllControls() const override { return AllInside(); }
    TControl* FocusedControl() const override { return FromHandle(GetFocus()); }
    bool Usable(const TControl& control) const override;
    void FocusByAccessKey(TControl& control) override;
    // The shortcuts (OnShortCut) and the keys that ask for the picture's menu.
    bool HandleMenuKeys(const MSG& message);
    // Tab and Shift+Tab while the form itself has the focus.
    bool TabFromForm();
    void GiveBackFocus();
    bool SetCursorOver(HWND window, WORD hitTest);
    void ChangeDpi(UINT dpi, const RECT& suggested);

    TWindowState windowState_ = wsNormal;
    RECT restoredBounds_{};
    std::vector<TControl*> tabOrder_;
    HWND focusBeforeDeactivation_ = nullptr;
    bool mainForm_ = false;
};
