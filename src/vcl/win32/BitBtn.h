#pragma once

#include "ComponentInterface.h"
#include "Control.h"
#include "Graphics.h"

// A push button with a glyph left of its caption, drawn by us the way the classic
// bitmap button looks: a raised face, a black frame round the button that Enter
// would press, the glyph greyed while disabled. Default and Cancel mark the
// buttons that the form presses for Enter and Esc.
class TBitBtn : public TControl {
public:
    TBitBtn(TWinControl* parent, std::string name);

    TNotifyEvent OnClick;

    void SetCaption(const std::string& utf8);
    // The glyph, 18 x 18 layout pixels.
    void SetGlyph(const TPicture& glyph);

    bool Default() const { return default_; }
    void SetDefault(bool value) { default_ = value; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

    // Disabling the focused button leaves the focus on its form rather than letting
    // it wander to the next control.
    void SetEnabled(bool enabled);
    void BringToFront();

    // A press, as the mouse or the keyboard gives it.
    void Click();

    ~TBitBtn() override;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Command(WORD code) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void FontChanged() override;

private:
    bool Framed() const;
    void DropGlyphIcon();

    TPicture glyph_;
    HICON glyphIcon_ = nullptr; // the glyph at the current resolution
    bool default_ = false;
    bool cancel_ = false;
};

static_assert(vcl::BitBtn<TBitBtn>);
