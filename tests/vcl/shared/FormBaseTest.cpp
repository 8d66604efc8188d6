// What every backend's form does over its controls: the status line and the picture
// found by their roles, and the dialog keys carried out on the right control. The
// controls here are stand-ins that record what is done to them.

#include "FormBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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
    bool picture = false;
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

} // namespace
