#include "Form.h"

#include "BitBtn.h"
#include "Dom.h"
#include "Edit.h"
#include "EventHandler.h"
#include "Label.h"
#include "PaintBox.h"

#include <algorithm>


namespace {
TForm* shownForm = nullptr;
} // namespace

TForm::TForm(TComponent*) : TWinControl(nullptr, "", "div")
{
    Attribute("class", "form");
    Attribute("tabindex", "-1");
    SetVisible(false);
    // The browser's window from the start, so that the controls are made at the
    // size they are shown at.
    SetBounds(0, 0, kolbrin_dom_viewport_width(), kolbrin_dom_viewport_height());
}

TForm::~TForm()
{
    if (shownForm == this)
        shownForm = nullptr;
}

TForm* TForm::Shown()
{
    return shownForm;
}

void TForm::DoCreate()
{
    FireEvent(OnCreate, this);
}

void TForm::SetMainForm()
{
    mainForm_ = true;
    Attribute("role", "main");
}

void TForm::Close()
{
    if (mainForm_) {
        kolbrin_dom_request_end();
        return;
    }
    SetVisible(false);
}

void TForm::SetCaption(const std::string& caption)
{
    Dom::Title(caption);
}

void TForm::Show()
{
    shownForm = this;
    SetVisible(true);
    FitWindow();
    if (TControl* first = FirstTabStop(tabOrder_))
        Focus(*first);
    else
        kolbrin_dom_focus(Handle(), false);
}

void TForm::FitWindow()
{
    const int width = kolbrin_dom_viewport_width();
    // Below the stored width the stored column leaves the picture less than two
    // thirds of the window (on a phone of 390 pixels, half), too little for a
    // run's picture: the column goes above it, the picture gets the whole width.
    // What is pressed or typed into is then of a finger's height on a touch screen
    // (44 pixels), of the least target size elsewhere (24), with text of 16 pixels,
    // below which phones zoom into a focused field; the other texts are at least
    // the 13 pixels the stored layout gives its longer ones. Below the column, a
    // window too low for both still shows 200 pixels of the picture, what the
    // column leaves it on the smallest phones' screens (360 x 640).
    TArrangement arrangement;
    if (width < storedWidth_)
        arrangement = {true, kolbrin_dom_coarse_pointer() ? 44 : 24, 16, 13, 200};
    if (arrangement != arrangement_) {
        arrangement_ = arrangement;
        ForEachControl([](TControl* control) { control->ArrangementChanged(); });
    }
    SetBounds(0, 0, width, kolbrin_dom_viewport_height());
    // The bounds may stay as they were while the ratio changed.
    ForEachControl([](TControl* control) {
        if (auto* box = dynamic_cast<TPaintBox*>(control))
            box->FitCanvas();
    });
}

void TForm::Resized()
{
    // A window lower than the arrangement needs scrolls, so that nothing is hidden:
    // the controls get the height they need, and the width beside the scroll bar.
    int width = Width();
    int needed = NeededHeight(width);
    const bool scrolls = needed > Height();
    Style("overflow-y", scrolls ? "scroll" : "");
    if (const int inside = scrolls ? kolbrin_dom_client_width(Handle()) : 0; inside > 0 && inside < width) {
        width = inside;
        needed = NeededHeight(width);
    }
    PlaceControls(width, std::max(Height(), needed));
}

int TForm::NeededHeight(int width) const
{
    return arrangement_.Narrow ? NarrowHeight(width, 0) : StoredContentHeight();
}

bool TForm::KeyDown(WebKey key, char32_t character, unsigned modifiers)
{
    const bool shift = modifiers & ModShift, ctrl = modifiers & ModCtrl, alt = modifiers & ModAlt;
    MenuKeyPress press{MenuKeyPress::Key::Other, character, shift, ctrl, alt, bool(modifiers & ModMeta)};
    if (key == WebKey::Character)
        press.Which = MenuKeyPress::Key::Character;
    else if (key == WebKey::ContextMenu)
        press.Which = MenuKeyPress::Key::MenuKey;
    else if (key == WebKey::F10)
        press.Which = MenuKeyPress::Key::F10;
    // A field has a menu of its own for the menu keys: the browser's.
    if (ActOnMenuKey(press, OnShortCut, dynamic_cast<TEdit*>(FocusedControl())))
        return true;
    // Cmd's combinations are the system's and the browser's, Cmd+Tab and Cmd+Enter too.
    if (press.Meta)
        return false;
    if (key == WebKey::Tab && !ctrl && !alt) {
        if (TControl* next = NextTabStop(tabOrder_, shift))
            Focus(*next);
        return true;
    }
    if (ctrl)
        return false;
    switch (key) {
    case WebKey::Enter:
    case WebKey::Escape:
        if (modifiers)
            return false;
        return ActOnDialogKey({key == WebKey::Enter ? DialogKeyPress::Key::Enter : DialogKeyPress::Key::Escape});
    case WebKey::Space:
        if (auto* button = dynamic_cast<TBitBtn*>(FocusedControl()); button && !modifiers) {
            button->Click();
            return true;
        }
        return false;
    case WebKey::Character:
        return ActOnDialogKey({DialogKeyPress::Key::Letter, character, alt});
    default:
        return false;
    }
}

void TForm::Focus(TControl& control)
{
    // A field takes the focus with its whole text selected, also when it had it already.
    if (auto* field = dynamic_cast<TEdit*>(&control))
        field->SetFocus();
    else
        kolbrin_dom_focus(control.Handle(), false);
}

TControl* TForm::FocusedControl() const
{
    TControl* focused = FromHandle(kolbrin_dom_focused());
    return focused && focused != this ? focused : nullptr;
}

bool TForm::Usable(const TControl& control) const
{
    return control.Showing() && control.Enabled();
}

void TForm::FocusByAccessKey(TControl& control)
{
    Focus(control);
}
