#pragma once

#include "BitBtnBase.h"
#include "Control.h"
#include "Graphics.h"

// A push button with a glyph left of its caption, drawn by us the way the classic
// bitmap button looks: a raised face, a black frame round the button that Enter
// would press, the glyph greyed while disabled; with the roles and focus rule of
// every backend's button (TBitBtnBase).
class TBitBtn : public TControl, public TBitBtnBase {
public:
    TBitBtn(TWinControl* parent, std::string name);

    TNotifyEvent OnClick;

    void SetCaption(const std::string& utf8);
    // The glyph, 18 x 18 layout pixels.
    void SetGlyph(const TPicture& glyph);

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
    bool Focused() const override { return GetFocus() == Handle(); }
    void FocusForm() override { ::SetFocus(TopLevel().Handle()); }
    void Enable(bool enabled) override { EnableWindow(Handle(), enabled); }
    bool Framed() const;
    void DropGlyphIcon();

    TPicture glyph_;
    HICON glyphIcon_ = nullptr; // the glyph at the current resolution
};
