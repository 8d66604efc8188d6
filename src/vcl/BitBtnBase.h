#pragma once

// What every backend's button does alike: its roles, Default and Cancel, which mark
// the buttons that the form presses for Enter and Esc, and where the focus goes when
// it is disabled. The backend's TBitBtn derives from it and answers the hooks below.
class TBitBtnBase {
public:
    bool Default() const { return default_; }
    void SetDefault(bool value) { default_ = value; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

    // Disabling the focused button leaves the focus on its form rather than letting
    // it wander to the next control, so that Enter keeps reaching the default button.
    void SetEnabled(bool enabled)
    {
        if (!enabled && Focused())
            FocusForm();
        Enable(enabled);
    }

protected:
    ~TBitBtnBase() = default;

private:
    virtual bool Focused() const = 0;
    // Gives the keyboard focus to the button's form itself.
    virtual void FocusForm() = 0;
    virtual void Enable(bool enabled) = 0;

    bool default_ = false;
    bool cancel_ = false;
};
