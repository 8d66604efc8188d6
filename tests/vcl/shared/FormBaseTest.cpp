// What every backend's form does over its controls: the status line and the picture
// found by their roles, the dialog keys and the menu keys carried out on the right
// control, and Tab's way through the tab order. The
// controls here are stand-ins that record what is done to them.

#include "FormBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Control {
    virtual ~Control() = default;
    bool usable = true;
};

struct Button : Control {
    bool Default() const { return isDefault; }
    bool Cancel() const { return isCancel; }
    void Click() { ++clicks; }

    bool isDefault = false;
    bool isCancel = false;
    int clicks = 0;
};

struct Label : Control {
    bool Announced() const { return announced; }
    std::string Caption() const { return caption; }
    void SetCaption(const std::string& text) { caption = text; }
    Control* FocusControl() const { return focusControl; }

    bool announced = false;
    std::string caption;
    Control* focusControl = nullptr;
};

struct PaintBox : Control {
    bool Picture() const { return picture; }
    void ContextPopup() { ++menus; }
    bool picture = false;
    int menus = 0;
};

class Form : public TFormBase<Control, Button, Label, PaintBox> {
public:
    template <class C>
    C& Add()
    {
        controls_.push_back(std::make_unique<C>());
        return static_cast<C&>(*controls_.back());
    }

    using TFormBase::ActOnDialogKey;
    using TFormBase::ActOnMenuKey;
    using TFormBase::FirstTabStop;
    using TFormBase::NextTabStop;
    using TFormBase::Picture;

    Control* focused = nullptr;
    std::vector<const Control*> focusedByKey;

private:
    std::vector<Control*> AllControls() const override
    {
        std::vector<Control*> all;
        for (const auto& control : controls_)
            all.push_back(control.get());
        return all;
    }
    Control* FocusedControl() const override { return focused; }
    bool Usable(const Control& control) const override { return control.usable; }
    void FocusByAccessKey(Control& control) override { focusedByKey.push_back(&control); }

    std::vector<std::unique_ptr<Control>> controls_;
};

using Key = DialogKeyPress::Key;

TEST(FormBase, StatusLineIsTheFirstAnnouncedLabel)
{
    Form form;
    form.Add<Label>().caption = "Hinweis";
    Label& status = form.Add<Label>();
    status.announced = true;
    form.Add<Label>().announced = true;
    EXPECT_EQ(form.StatusLine(), &status);
    form.ShowStatus("Gespeichert.");
    EXPECT_EQ(status.caption, "Gespeichert.");
}

TEST(FormBase, WithoutAStatusLineShowStatusDoesNothing)
{
    Form form;
    Label& plain = form.Add<Label>();
    EXPECT_EQ(form.StatusLine(), nullptr);
    form.ShowStatus("Gespeichert.");
    EXPECT_EQ(plain.caption, "");
}

TEST(FormBase, PictureIsThePaintBoxWhoseRoleIsPicture)
{
    Form form;
    form.Add<PaintBox>();
    EXPECT_EQ(form.Picture(), nullptr);
    PaintBox& picture = form.Add<PaintBox>();
    picture.picture = true;
    EXPECT_EQ(form.Picture(), &picture);
}

// A window like the main one: a field with its label, "Los" (default) and "Ende"
// (cancel), in the order a backend lists them.
struct Window {
    Form form;
    Control& field = form.Add<Control>();
    Label& label = form.Add<Label>();
    Button& go = form.Add<Button>();
    Button& close = form.Add<Button>();

    Window()
    {
        label.caption = "&Zeilen:";
        label.focusControl = &field;
        go.isDefault = true;
        close.isCancel = true;
    }
};

TEST(FormBase, EnterAndEscPressTheButtonsOfTheirRoles)
{
    Window w;
    EXPECT_TRUE(w.form.ActOnDialogKey({Key::Enter}));
    EXPECT_EQ(w.go.clicks, 1);
    EXPECT_EQ(w.close.clicks, 0);
    EXPECT_TRUE(w.form.ActOnDialogKey({Key::Escape}));
    EXPECT_EQ(w.go.clicks, 1);
    EXPECT_EQ(w.close.clicks, 1);
}

TEST(FormBase, EnterPressesTheFocusedButton)
{
    Window w;
    w.form.focused = &w.close;
    EXPECT_TRUE(w.form.ActOnDialogKey({Key::Enter}));
    EXPECT_EQ(w.close.clicks, 1);
    EXPECT_EQ(w.go.clicks, 0);
}

TEST(FormBase, AccessKeyFocusesTheLabelsControl)
{
    Window w;
    EXPECT_TRUE(w.form.ActOnDialogKey({Key::Letter, U'z', true}));
    EXPECT_EQ(w.form.focusedByKey, std::vector<const Control*>{&w.field});
}

TEST(FormBase, LabelOfAControlOutsideTheFormHasNoKey)
{
    Window w;
    Control elsewhere;
    w.label.focusControl = &elsewhere;
    EXPECT_FALSE(w.form.ActOnDialogKey({Key::Letter, U'z', true}));
    EXPECT_TRUE(w.form.focusedByKey.empty());
}

TEST(FormBase, CaptionsKeyFollowsTheAmpersandRule)
{
    Window w;
    w.label.caption = "A && &B";
    EXPECT_FALSE(w.form.ActOnDialogKey({Key::Letter, U'a', true}));
    EXPECT_TRUE(w.form.ActOnDialogKey({Key::Letter, U'b', true}));
    EXPECT_EQ(w.form.focusedByKey, std::vector<const Control*>{&w.field});
}

TEST(FormBase, UnusableButtonsAreNotPressed)
{
    Window w;
    w.go.usable = false;
    EXPECT_TRUE(w.form.ActOnDialogKey({Key::Enter}));
    EXPECT_EQ(w.go.clicks, 0);
}

// A tab order of four controls; usable says which are, focused which has the
// focus (-1: the form itself).
struct TabCase {
    const char* name;
    std::vector<bool> usable;
    int focused;
    bool backwards;
    int expected; // -1: none
};

class TabTest : public testing::TestWithParam<TabCase> {};

TEST_P(TabTest, GoesToTheNextUsableStop)
{
    Form form;
    std::vector<Control*> order;
    for (bool usable : GetParam().usable) {
        order.push_back(&form.Add<Control>());
        order.back()->usable = usable;
    }
    form.focused = GetParam().focused < 0 ? nullptr : order[std::size_t(GetParam().focused)];
    Control* const next = form.NextTabStop(order, GetParam().backwards);
    EXPECT_EQ(next, GetParam().expected < 0 ? nullptr : order[std::size_t(GetParam().expected)]);
}

INSTANTIATE_TEST_SUITE_P(
    FormBase, TabTest,
    testing::Values(TabCase{"forward", {true, true, true, true}, 1, false, 2},
                    TabCase{"backward", {true, true, true, true}, 2, true, 1},
                    TabCase{"forward_wraps", {true, true, true, true}, 3, false, 0},
                    TabCase{"backward_wraps", {true, true, true, true}, 0, true, 3},
                    TabCase{"skips_unusable", {true, false, false, true}, 0, false, 3},
                    TabCase{"skips_unusable_backward", {true, false, false, true}, 3, true, 0},
                    TabCase{"from_the_form_to_the_first", {false, true, true, true}, -1, false, 1},
                    TabCase{"from_the_form_back_to_the_last", {true, true, true, false}, -1, true, 2},
                    TabCase{"from_an_unusable_control", {true, false, true, true}, 1, false, 0},
                    TabCase{"only_one_usable", {false, true, false, false}, 1, true, 1},
                    TabCase{"none_usable", {false, false, false, false}, -1, false, -1}),
    [](const testing::TestParamInfo<TabCase>& row) { return row.param.name; });

TEST(FormBase, FirstTabStopIsTheFirstUsable)
{
    Form form;
    Control& hidden = form.Add<Control>();
    Control& shown = form.Add<Control>();
    hidden.usable = false;
    EXPECT_EQ(form.FirstTabStop({&hidden, &shown}), &shown);
    shown.usable = false;
    EXPECT_EQ(form.FirstTabStop({&hidden, &shown}), nullptr);
}

TEST(FormBase, AShortcutGoesToTheHandlerWhichSaysWhetherItActed)
{
    Form form;
    std::vector<std::pair<char, bool>> calls;
    bool acts = true;
    const TShortCutEvent handler = [&](char key, bool shift) {
        calls.emplace_back(key, shift);
        return acts;
    };
    EXPECT_TRUE(form.ActOnMenuKey({MenuKeyPress::Key::Character, U's', true, true}, handler, false));
    acts = false;
    EXPECT_FALSE(form.ActOnMenuKey({MenuKeyPress::Key::Character, U'c', false, true}, handler, false));
    EXPECT_EQ(calls, (std::vector<std::pair<char, bool>>{{'S', true}, {'C', false}}));
    EXPECT_FALSE(form.ActOnMenuKey({MenuKeyPress::Key::Character, U's', false, true}, nullptr, false));
}

TEST(FormBase, TheMenuKeysAskThePictureUnlessAFieldHasTheFocus)
{
    Form form;
    const MenuKeyPress menuKey{MenuKeyPress::Key::MenuKey};
    EXPECT_FALSE(form.ActOnMenuKey(menuKey, nullptr, false));
    PaintBox& picture = form.Add<PaintBox>();
    picture.picture = true;
    EXPECT_TRUE(form.ActOnMenuKey(menuKey, nullptr, false));
    EXPECT_TRUE(form.ActOnMenuKey({MenuKeyPress::Key::F10, 0, true}, nullptr, false));
    EXPECT_FALSE(form.ActOnMenuKey(menuKey, nullptr, true));
    EXPECT_FALSE(form.ActOnMenuKey({MenuKeyPress::Key::Character, U'a'}, nullptr, false));
    EXPECT_EQ(picture.menus, 2);
}

} // namespace
