// The Win32 controls' own work, on a form that is shown but never activated.

#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "Panel.h"
#include "Wide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Win32Controls : public testing::Test {
protected:
    Win32Controls()
    {
        form.SetClientSize(400, 200);
        ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    }

    // The controls that Tab visits from `first` on, as the dialog manager finds them.
    std::vector<HWND> TabCycle(HWND first)
    {
        std::vector<HWND> visited{first};
        for (HWND next = GetNextDlgTabItem(form.Handle(), first, FALSE); next && next != first;
             next = GetNextDlgTabItem(form.Handle(), next, FALSE))
            visited.push_back(next);
        return visited;
    }

    TForm form;
};

// The layout's tab order is not the order the controls were made in, and it runs
// into a panel at the panel's place.
TEST_F(Win32Controls, TabFollowsTheStoredOrder)
{
    auto* first = form.Add<TEdit>("first");
    auto* panel = form.Add<TPanel>("panel");
    auto* inner = panel->Add<TEdit>("inner");
    auto* button = panel->Add<TBitBtn>("button");
    auto* last = form.Add<TEdit>("last");
    for (auto [control, top] : {std::pair<TControl*, int>{first, 0}, {panel, 30}, {last, 150}})
        control->SetBounds(0, top, 100, control == panel ? 100 : 20);
    inner->SetBounds(0, 0, 100, 20);
    button->SetBounds(0, 40, 100, 20);

    form.SetTabOrder({last, button, first, inner});

    EXPECT_EQ(TabCycle(last->Handle()),
              (std::vector<HWND>{last->Handle(), button->Handle(), inner->Handle(), first->Handle()}));
}

// A label over another shows the lower one's text around its own, so hiding the
// lower one must paint the upper one again, also when asked as any control.
TEST_F(Win32Controls, HidingALabelRepaintsTheLabelsOverIt)
{
    auto* lower = form.Add<TLabel>("lower");
    auto* upper = form.Add<TLabel>("upper");
    lower->SetCaption("unten");
    upper->SetCaption("oben");
    lower->SetAutoSize(false);
    upper->SetAutoSize(false);
    lower->SetBounds(0, 0, 200, 40);
    upper->SetBounds(0, 20, 200, 40);
    UpdateWindow(form.Handle());
    ASSERT_FALSE(GetUpdateRect(upper->Handle(), nullptr, FALSE));

    static_cast<TControl*>(lower)->SetVisible(false);

    EXPECT_TRUE(GetUpdateRect(upper->Handle(), nullptr, FALSE));
}

// The number of dark pixels a button shows: its caption's ink, and its frame.
int DarkPixels(HWND window)
{
    RECT size;
    GetClientRect(window, &size);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, size.right, size.bottom);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    PrintWindow(window, dc, PW_CLIENTONLY);
    int dark = 0;
    for (int y = 0; y < size.bottom; ++y)
        for (int x = 0; x < size.right; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 64;
        }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return dark;
}

TEST_F(Win32Controls, ButtonShowsItsWholeCaption)
{
    const std::string start(63, 'i');
    auto* button = form.Add<TBitBtn>("button");
    button->SetBounds(0, 0, 390, 40);
    button->SetCaption(start);
    const int startOnly = DarkPixels(button->Handle());
    button->SetCaption(start + "WWWW");
    EXPECT_GT(DarkPixels(button->Handle()), startOnly);
}

} // namespace
