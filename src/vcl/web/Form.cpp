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
    if (OnCreate)
        CallEventHandler([this] { OnCreate(this); });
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
    const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(),
                                    [this](const TControl* control) { return Usable(*control); });
    if (first != tabOrder_.end())
        Focus(**first);
    else
        kolbrin_dom_focus(Handle(), false);
}

void TForm::FitWindow()
{
    SetBounds(0, 0, kolbrin_dom_viewport_width(), kolbrin_dom_viewport_height());
    // The bounds may stay as they were while the ratio changed.
    ForEachControl([](TControl* control) {
        if (auto* box = dynamic_cast<TPaintBox*>(control))
            box->FitCanvas();
    });
}

bool TForm::KeyDown(WebKey key, char32_t character, unsigned modifiers)
{
    const bool shift = modifiers & ModShift, ctrl = modifiers & ModCtrl, alt = modifiers & ModAlt;
    if (modifiers & ModMeta)
        return false;
    if (key == WebKey::Character && ctrl && !alt) {
        const char32_t capital = AccessKeyFolded(character);
        return capital >= U'A' && capital <= U'Z' && OnShortCut && OnShortCut(char(capital), shift);
    }
    // A field has a menu of its own for these keys: the browser's.
    const bool menuKey = (key == WebKey::ContextMenu && !modifiers) || (key == WebKey::F10 && modifiers == ModShift);
    if (menuKey) {
        TPaintBox* picture = Picture();
        if (!picture || dynamic_cast<TEdit*>(FocusedControl()))
            return false;
        picture->ContextPopup();
        return true;
    }
    if (key == WebKey::Tab && !ctrl && !alt) {
        Tab(shift);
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

void TForm::Tab(bool backwards)
{
    std::vector<TControl*> stops;
    std::copy_if(tabOrder_.begin(), tabOrder_.end(), std::back_inserter(stops),
                 [this](const TControl* control) { return Usable(*control); });
    if (stops.empty())
        return;
    const auto at = std::find(stops.begin(), stops.end(), FocusedControl());
    const int count = int(stops.size());
    int next;
    if (at == stops.end())
        next = backwards ? count - 1 : 0;
    else
        next = (int(at - stops.begin()) + (backwards ? count - 1 : 1)) % count;
    Focus(*stops[std::size_t(next)]);
}

void TForm::Focus(TControl& control)
{
    // A field takes the focus with its whole text selected, also when it had it already.
    if (auto* field = dynamic_cast<TEdit*>(&control))
        field->SetFocus();
    else
        kolbrin_dom_focus(control.Handle(), false);
}

std::vector<TControl*> TForm::AllControls() const
{
    std::vector<TControl*> all;
    ForEachControl([&](TControl* control) { all.push_back(control); });
    return all;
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
