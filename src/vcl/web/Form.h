#pragma once

#include "Control.h"
#include "FormBase.h"
#include "WebKey.h"

#include <string>
#include <vector>

class TBitBtn;
class TLabel;
class TPaintBox;

// A form built from a stored layout: a <div> that fills the browser's window, which
// holds the focus itself (tabindex -1) when no control has it. The classic dialog
// keys come from the page's one keydown listener: Tab and Shift+Tab through the tab
// order (hidden and disabled controls skipped, wrapping); Enter, Esc, Alt+letter
// and the bare letter while a button has the focus as every backend's (TFormBase);
// Space presses the focused button. Shift+F10 and the menu key ask the picture for
// its menu wherever a field does not take them for its own.
class TForm : public TWinControl, public TFormBase<TControl, TBitBtn, TLabel, TPaintBox> {
public:
    enum TWindowState { wsNormal, wsMaximized };

    explicit TForm(TComponent* Owner = nullptr);
    ~TForm() override;

    TNotifyEvent OnCreate;
    TShortCutEvent OnShortCut;

    // Fires OnCreate once the form is fully constructed.
    void DoCreate();
    // Closing the main form ends the program, once the event at hand is handled.
    void Close();

    // The page's title.
    void SetCaption(const std::string& caption);
    // The browser's window is the form's bounds, always: the restored bounds and
    // the state are the desktop's, and of the stored size only the width counts,
    // as the narrowest window the stored layout is made for.
    void SetClientSize(int width, int) { storedWidth_ = width; }
    void SetRestoredBounds(int, int, int, int) {}
    void SetWindowState(TWindowState) {}
    // The controls that Tab visits, in order; the first gets the focus at first.
    void SetTabOrder(std::vector<TControl*> order) { tabOrder_ = std::move(order); }

    // Shows the form over the whole window.
    void Show();
    // Takes the window's new size, and the canvas the device pixels' new ratio; a
    // window narrower than the stored width gets the narrow arrangement, and one
    // lower than the arrangement needs scrolls.
    void FitWindow();
    const TArrangement& Arrangement() const override { return arrangement_; }

    // A key pressed while the form is shown: true when it did something here.
    bool KeyDown(WebKey key, char32_t character, unsigned modifiers);

    // Closing the main form ends the program; it is the page's main landmark.
    void SetMainForm();

    // The form shown last, which the page's keys go to; null before.
    static TForm* Shown();

private:
    void Resized() override;
    // The least height the arrangement lays the controls out in at that width.
    int NeededHeight(int width) const;

    std::vector<TControl*> AllControls() const override { return AllInside(); }
    TControl* FocusedControl() const override;
    bool Usable(const TControl& control) const override;
    void FocusByAccessKey(TControl& control) override;
    void Focus(TControl& control);

    std::vector<TControl*> tabOrder_;
    bool mainForm_ = false;
    int storedWidth_ = 0;
    TArrangement arrangement_;
};
