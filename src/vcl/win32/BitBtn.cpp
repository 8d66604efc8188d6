#include "BitBtn.h"

#include "EventHandler.h"
#include "Wide.h"

namespace {

constexpr int GlyphSize = 18;
constexpr int GlyphSpacing = 4; // between glyph and caption

} // namespace

TBitBtn::TBitBtn(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), {L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0, true})
{
}

TBitBtn::~TBitBtn()
{
    DropGlyphIcon();
}

void TBitBtn::SetCaption(const std::string& utf8)
{
    SetWindowTextW(Handle(), Wide(utf8).c_str());
}

void TBitBtn::SetGlyph(const TPicture& glyph)
{
    glyph_ = glyph;
    DropGlyphIcon();
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TBitBtn::DropGlyphIcon()
{
    // The icon belongs to this object, as drawing does not take it over. The pointer is cleared so
    // that the next paint makes a new icon and a repeated call destroys nothing twice.
    if (glyphIcon_)
        DestroyIcon(glyphIcon_);
    glyphIcon_ = nullptr;
}

void TBitBtn::FontChanged()
{
    // The resolution may have changed with the font: the glyph is made anew at the next paint.
    DropGlyphIcon();
}

void TBitBtn::BringToFront()
{
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TBitBtn::Click()
{
    FireEvent(OnClick, this);
}

void TBitBtn::Command(WORD code)
{
    // A drawn button reports a quick second click as a double click.
    if (code == BN_CLICKED || code == BN_DOUBLECLICKED)
        Click();
}

bool TBitBtn::Framed() const
{
    // The button Enter presses: the focused one, else the default one while no
    // button has the focus.
    const HWND focus = GetFocus();
    if (focus == Handle())
        return true;
    const bool buttonFocused = dynamic_cast<TBitBtn*>(FromHandle(focus)) != nullptr;
    return Default() && !buttonFocused && IsWindowEnabled(Handle());
}

LRESULT TBitBtn::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        // Which button wears the frame may change with the focus.
        for (const auto& sibling : Parent()->Controls())
            if (dynamic_cast<TBitBtn*>(sibling.get()))
                InvalidateRect(sibling->Handle(), nullptr, FALSE);
    }
    return TControl::WndProc(message, wParam, lParam);
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& item)
{
    const HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool pushed = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & ODS_DISABLED;
    if (Framed()) {
        // The frame takes the outermost pixel, and the face shrinks by one on each side to lie
        // inside it.
        FrameRect(dc, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&face, -1, -1);
    }
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    const std::wstring caption = WindowText(Handle());
    // The font is selected before measuring, so that the measured and the drawn text agree; the
    // old one goes back into the context at the end, as the context is not ours.
    const HGDIOBJ oldFont = SelectObject(dc, FontHandle());
    RECT textSize{0, 0, 0, 0};
    DrawTextW(dc, caption.c_str(), int(caption.size()), &textSize, DT_CALCRECT | DT_SINGLELINE);

    // Glyph and caption side by side, centred together; a pushed button shifts them.
    const int glyph = glyph_.Empty() ? 0 : Scaled(GlyphSize);
    // The gap counts only between two things: a lone glyph or a lone caption is centred without
    // it.
    const int spacing = glyph && !caption.empty() ? Scaled(GlyphSpacing) : 0;
    const int shift = pushed ? 1 : 0;
    const int width = glyph + spacing + (textSize.right - textSize.left);
    // At 96 dpi, a glyph of 18, a gap of 4 and a text 60 wide make 82; in a button 100 wide, they
    // start at (100 - 82) / 2 = 9 and the text at 31. Pushed, both move by one pixel.
    const int left = (item.rcItem.left + item.rcItem.right - width) / 2 + shift;
    const int middle = (item.rcItem.top + item.rcItem.bottom) / 2 + shift;
    if (glyph) {
        // Made at the scaled size once and kept for later paints.
        if (!glyphIcon_)
            glyphIcon_ = IconFromPicture(glyph_.Scaled(glyph, glyph));
        DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(glyphIcon_), 0, left, middle - glyph / 2, glyph,
                   glyph, DST_ICON | (disabled ? DSS_DISABLED : DSS_NORMAL));
    }
    RECT text{left + glyph + spacing, face.top, face.right, face.bottom};
    text.top = middle - (textSize.bottom - textSize.top) / 2;
    text.bottom = text.top + (textSize.bottom - textSize.top);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    // DT_NOCLIP lets a caption wider than the button run over the text rectangle instead of being
    // cut there.
    DrawTextW(dc, caption.c_str(), int(caption.size()), &text, DT_SINGLELINE | DT_NOCLIP);
    SelectObject(dc, oldFont);

    // Windows sets ODS_NOFOCUSRECT while keyboard cues are hidden, so a focused button may show no
    // dotted rectangle.
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = face;
        InflateRect(&focus, -Scaled(3), -Scaled(3));
        DrawFocusRect(dc, &focus);
    }
}
