#pragma once

#include "BitBtnBase.h"
#include "Control.h"
#include "Graphics.h"

// A push button, a <button> with its glyph (an <img>) left of its caption, with the
// roles and focus rule of every backend's button (TBitBtnBase). Disabled, it has the
// disabled attribute; the page greys its glyph.
class TBitBtn : public TControl, public TBitBtnBase {
public:
    TBitBtn(TWinControl* parent, std::string name);

    TNotifyEvent OnClick;

    void SetCaption(const std::string& caption);
    // The glyph, 18 x 18 pixels.
    void SetGlyph(const TPicture& glyph);
    bool Enabled() const override { return enabled_; }
    bool TakesInput() const override { return true; }

    void BringToFront();

    // A press, as the mouse or the keyboard gives it.
    void Click();
    void Clicked() override;

private:
    bool Focused() const override;
    void FocusForm() override;
    void Enable(bool enabled) override;

    bool enabled_ = true;
};
