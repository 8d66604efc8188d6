#include "Label.h"

#include "Accessible.h"
#include "AccessKeys.h"
#include "EventHandler.h"
#include "Face.h"
#include "Wide.h"

#include <vector>

// SS_OWNERDRAW leaves the painting to DrawItem, and SS_NOTIFY makes the static control report
// clicks, without which Command would get no STN_CLICKED.
TLabel::TLabel(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), {L"STATIC", SS_OWNERDRAW | SS_NOTIFY, 0, true})
{
}

std::wstring TLabel::WideCaption() const
{
    return WindowText(Handle());
}

std::string TLabel::Caption() const
{
    return Utf8(WideCaption());
}

void TLabel::SetCaption(const std::string& utf8)
{
    SetWindowTextW(Handle(), Wide(utf8).c_str());
    FitToCaption();
    RepaintWithOverlaps();
    if (Announced())
        AccessibleAnnotation::AnnounceChange(Handle());
}

bool TLabel::Fits(const std::string& utf8, int lines) const
{
    const std::wstring text = Wide(utf8);
    RECT client;
    GetClientRect(Handle(), &client);
    const HDC dc = GetDC(Handle());
    const HGDIOBJ old = SelectObject(dc, FontHandle());
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    // DT_CALCRECT widens the box for a word longer than a line, and lowers it by
    // each line the text takes.
    RECT needed{0, 0, client.right, 0};
    DrawTextW(dc, text.c_str(), int(text.size()), &needed,
              DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE) | (focusControl_ ? 0 : DT_NOPREFIX));
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
    return needed.right <= client.right && needed.bottom <= lines * metrics.tmHeight;
}

void TLabel::SetVisible(bool visible)
{
    TControl::SetVisible(visible);
    RepaintWithOverlaps();
}

void TLabel::SetAutoSize(bool value)
{
    autoSize_ = value;
    FitToCaption();
}

void TLabel::SetWordWrap(bool value)
{
    wordWrap_ = value;
    InvalidateRect(Handle(), nullptr, FALSE);
}

void TLabel::SetFocusControl(TControl* control)
{
    focusControl_ = control;
    AccessibleAnnotation::SetName(control->Handle(), Wide(CaptionText(Caption(), true)));
    // The "&" now marks the access key rather than showing.
    FitToCaption();
    InvalidateRect(Handle(), nullptr, FALSE);
}

void TLabel::AnnouncedChanged()
{
    if (Announced()) {
        AccessibleAnnotation::SetRole(Handle(), AccessibleAnnotation::Role::StatusLine);
        AccessibleAnnotation::MarkLive(Handle());
    }
}

void TLabel::LinkChanged()
{
    if (Link())
        AccessibleAnnotation::SetRole(Handle(), AccessibleAnnotation::Role::Link);
}

void TLabel::FontChanged()
{
    FitToCaption();
}

void TLabel::FitToCaption()
{
    if (!autoSize_)
        return;
    const HDC dc = GetDC(Handle());
    const HGDIOBJ old = SelectObject(dc, FontHandle());
    RECT size{0, 0, 0, 0};
    const std::wstring caption = WideCaption();
    DrawTextW(dc, caption.c_str(), int(caption.size()), &size,
              DT_CALCRECT | DT_SINGLELINE | (focusControl_ ? 0 : DT_NOPREFIX));
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
    SetWindowPos(Handle(), nullptr, 0, 0, size.right, size.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TLabel::RepaintWithOverlaps()
{
    // Labels above this one show its text through their ground, so they are
    // painted again with it.
    InvalidateRect(Handle(), nullptr, FALSE);
    RECT own;
    GetWindowRect(Handle(), &own);
    // GW_HWNDPREV walks towards the top of the stacking order. Nothing is erased, as DrawItem
    // fills the whole label anyway.
    for (HWND above = GetWindow(Handle(), GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
        RECT theirs, common;
        GetWindowRect(above, &theirs);
        if (dynamic_cast<TLabel*>(FromHandle(above)) && IntersectRect(&common, &own, &theirs))
            InvalidateRect(above, nullptr, FALSE);
    }
}

void TLabel::Command(WORD code)
{
    if (code == STN_CLICKED)
        FireEvent(OnClick, this);
}

void TLabel::PaintText(HDC dc, const RECT& area)
{
    const std::wstring caption = WideCaption();
    const HGDIOBJ old = SelectObject(dc, FontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font().TextColor());
    RECT box = area;
    // Only a label with a focus control has an access key; any other shows "&" as it is.
    const UINT prefix = focusControl_ ? 0 : DT_NOPREFIX;
    DrawTextW(dc, caption.c_str(), int(caption.size()), &box, (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE) | prefix);
    SelectObject(dc, old);
}

void TLabel::DrawItem(const DRAWITEMSTRUCT& item)
{
    const HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, Face::Brush(Face::Part::Face));
    // The visible labels below this one that it covers, lowest first, then its own text.
    RECT own;
    GetWindowRect(Handle(), &own);
    std::vector<TLabel*> below;
    // The walk goes downwards, so inserting each find at the front leaves the lowest label first.
    for (HWND under = GetWindow(Handle(), GW_HWNDNEXT); under; under = GetWindow(under, GW_HWNDNEXT)) {
        RECT theirs, common;
        GetWindowRect(under, &theirs);
        auto* label = dynamic_cast<TLabel*>(FromHandle(under));
        if (label && IsWindowVisible(under) && IntersectRect(&common, &own, &theirs))
            below.insert(below.begin(), label);
    }
    for (TLabel* label : below) {
        RECT theirs;
        GetWindowRect(label->Handle(), &theirs);
        // From screen to this label's coordinates: a label at column 100 under this one at 120
        // starts at -20, and the part left of the edge is clipped.
        OffsetRect(&theirs, -own.left, -own.top);
        label->PaintText(dc, theirs);
    }
    PaintText(dc, item.rcItem);
}
