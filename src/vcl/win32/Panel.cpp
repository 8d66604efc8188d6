#include "Panel.h"

#include "Face.h"
#include "Wide.h"

#include <algorithm>

namespace {

// A bevel of `width` device pixels along the inside of `r`: light above and left
// when raised, dark when lowered.
void DrawBevel(HDC dc, const RECT& r, TPanel::TBevelCut cut, int width)
{
    if (cut == TPanel::bvNone)
        return;
    const HBRUSH light = Face::Brush(Face::Part::Highlight);
    const HBRUSH dark = Face::Brush(Face::Part::Shadow);
    const HBRUSH topLeft = cut == TPanel::bvRaised ? light : dark;
    const HBRUSH bottomRight = cut == TPanel::bvRaised ? dark : light;
    // The strips overlap at the corners. Bottom and right are filled last, so the top right and
    // bottom left corners get their colour.
    const RECT top{r.left, r.top, r.right, r.top + width};
    const RECT left{r.left, r.top, r.left + width, r.bottom};
    const RECT bottom{r.left, r.bottom - width, r.right, r.bottom};
    const RECT right{r.right - width, r.top, r.right, r.bottom};
    FillRect(dc, &top, topLeft);
    FillRect(dc, &left, topLeft);
    FillRect(dc, &bottom, bottomRight);
    FillRect(dc, &right, bottomRight);
}

} // namespace

// A change of size moves the caption and two of the bevel's sides, hence the redraw of the whole
// area on both axes. WS_EX_CONTROLPARENT lets Tab reach the controls inside.
TPanel::TPanel(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name),
                  {OwnClass(L"KolbrinPanel", CS_HREDRAW | CS_VREDRAW, nullptr),
                   WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, false})
{
}

void TPanel::BevelsChanged()
{
    Arrange();
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TPanel::SetCaption(const std::string& utf8)
{
    // The window's text is also the name screen readers give the panel.
    SetWindowTextW(Handle(), Wide(utf8).c_str());
    InvalidateRect(Handle(), nullptr, TRUE);
}

int TPanel::LayoutInset()
{
    return Scaled(Insets().Content);
}

void TPanel::Paint(HDC dc)
{
    RECT r;
    GetClientRect(Handle(), &r);
    // Bevel lines are whole device pixels: one, and two from twice the layout's resolution on.
    const int line = std::max(1, int(Dpi()) / 96);
    DrawBevel(dc, r, BevelOuter(), line);
    const int innerOffset = Scaled(Insets().InnerBevel);
    InflateRect(&r, -innerOffset, -innerOffset);
    DrawBevel(dc, r, BevelInner(), line);

    const std::wstring caption = WindowText(Handle());
    if (caption.empty())
        return;
    GetClientRect(Handle(), &r);
    const int inset = LayoutInset();
    InflateRect(&r, -inset, -inset);
    const HGDIOBJ old = SelectObject(dc, FontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font().TextColor());
    DrawTextW(dc, caption.c_str(), int(caption.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc);
        EndPaint(Handle(), &paint);
        return 0;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}
