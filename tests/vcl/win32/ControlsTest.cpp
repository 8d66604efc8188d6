// The Win32 controls' own work, on a form that is shown but never activated.

#include "BitBtn.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "Panel.h"
#include "Wide.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// setupUi sets a font only where the layout gives a control another one than its
// parent's, so each control starts with its parent's.
TEST_F(Win32Controls, AChildStartsWithItsParentsFont)
{
    form.SetFont(TFont{L"Arial", 13, true, false, TColor{0x0000FF}});
    auto* panel = form.Add<TPanel>("panel");
    auto* label = panel->Add<TLabel>("label");
    for (const TControl* control : {static_cast<TControl*>(panel), static_cast<TControl*>(label)}) {
        EXPECT_EQ(control->Font().Family, L"Arial");
        EXPECT_EQ(control->Font().Height, 13);
        EXPECT_TRUE(control->Font().Bold);
        EXPECT_EQ(control->Font().Color, TColor{0x0000FF});
    }
}

// The box layout starts inside the panel's bevels and its border: here one layout
// pixel of each bevel and four of border.
TEST_F(Win32Controls, APanelsBoxLayoutStartsInsideItsBevelsAndBorder)
{
    auto* panel = form.Add<TPanel>("panel");
    auto* field = panel->Add<TEdit>("field");
    panel->SetBounds(0, 0, 100, 60);
    panel->SetBorderWidth(4);
    panel->SetBevelInner(TPanel::bvLowered);
    panel->SetBoxLayout(TWinControl::Vertical, {{field, {0, BoxItemLimits::UnlimitedLength}}});
    RECT place;
    GetWindowRect(field->Handle(), &place);
    MapWindowPoints(nullptr, panel->Handle(), reinterpret_cast<POINT*>(&place), 2);
    const int inset = panel->Scaled(6);
    EXPECT_EQ(place.left, inset);
    EXPECT_EQ(place.top, inset);
    EXPECT_EQ(place.right, panel->Scaled(100) - inset);
    EXPECT_EQ(place.bottom, panel->Scaled(60) - inset);
}

TEST_F(Win32Controls, AWindowFindsItsControlOnlyWhileTheControlIsThere)
{
    HWND window = nullptr;
    {
        TForm other;
        window = other.Handle();
        EXPECT_EQ(TControl::FromHandle(window), &other);
    }
    EXPECT_EQ(TControl::FromHandle(window), nullptr);
    EXPECT_EQ(TControl::FromHandle(GetDesktopWindow()), nullptr);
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

// The system colours of a scheme, set for the test's time and put back after.
class SystemColours {
public:
    explicit SystemColours(const std::vector<std::pair<int, COLORREF>>& scheme)
    {
        for (const auto& [index, colour] : scheme)
            saved_.emplace_back(index, GetSysColor(index));
        Set(scheme);
    }
    ~SystemColours() { Set(saved_); }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;

private:
    static void Set(const std::vector<std::pair<int, COLORREF>>& scheme)
    {
        std::vector<int> indices;
        std::vector<COLORREF> colours;
        for (const auto& [index, colour] : scheme) {
            indices.push_back(index);
            colours.push_back(colour);
        }
        if (!indices.empty())
            SetSysColors(int(indices.size()), indices.data(), colours.data());
    }

    std::vector<std::pair<int, COLORREF>> saved_;
};

int Brightness(COLORREF c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

struct BevelCase {
    const char* name;
    std::vector<std::pair<int, COLORREF>> scheme;
    TPanel::TBevelCut cut;
};

class Win32Bevels : public Win32Controls, public testing::WithParamInterface<BevelCase> {};

// A raised bevel is lit from above and left, a lowered one from below and right,
// under a dark scheme too, where the window keeps its light face.
TEST_P(Win32Bevels, LightFallsFromAboveLeftOnARaisedPanel)
{
    const SystemColours scheme(GetParam().scheme);
    auto* panel = form.Add<TPanel>("panel");
    panel->SetBounds(10, 10, 100, 60);
    panel->SetBevelOuter(GetParam().cut);
    RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    RECT client;
    GetClientRect(panel->Handle(), &client);
    const HDC dc = GetDC(panel->Handle());
    const int top = Brightness(GetPixel(dc, client.right / 2, 0));
    const int left = Brightness(GetPixel(dc, 0, client.bottom / 2));
    const int face = Brightness(GetPixel(dc, client.right / 2, client.bottom / 2));
    const int bottom = Brightness(GetPixel(dc, client.right / 2, client.bottom - 1));
    const int right = Brightness(GetPixel(dc, client.right - 1, client.bottom / 2));
    ReleaseDC(panel->Handle(), dc);

    const bool raised = GetParam().cut == TPanel::bvRaised;
    for (const int lit : {top, left})
        EXPECT_EQ(lit > face, raised) << "above and left: " << lit << ", face: " << face;
    for (const int shaded : {bottom, right})
        EXPECT_EQ(shaded < face, raised) << "below and right: " << shaded << ", face: " << face;
    EXPECT_GE(face, 3 * 0xC0) << "the face stays light";
}

// Windows' dark scheme as a user sets it: a dark face, light texts, and bevels
// lit from a face darker still.
const std::vector<std::pair<int, COLORREF>> DarkScheme{
    {COLOR_BTNFACE, RGB(32, 32, 32)},      {COLOR_WINDOWTEXT, RGB(255, 255, 255)},
    {COLOR_BTNTEXT, RGB(255, 255, 255)},   {COLOR_BTNHIGHLIGHT, RGB(96, 96, 96)},
    {COLOR_BTNSHADOW, RGB(16, 16, 16)},
};

INSTANTIATE_TEST_SUITE_P(
    Schemes, Win32Bevels,
    testing::Values(BevelCase{"light_raised", {}, TPanel::bvRaised},
                    BevelCase{"light_lowered", {}, TPanel::bvLowered},
                    BevelCase{"dark_raised", DarkScheme, TPanel::bvRaised},
                    BevelCase{"dark_lowered", DarkScheme, TPanel::bvLowered}),
    [](const testing::TestParamInfo<BevelCase>& row) { return row.param.name; });

} // namespace
