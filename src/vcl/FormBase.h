#pragma once

#include "DialogKeys.h"
#include "MenuKeys.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// What every backend's form does alike, over its toolkit's controls: it finds the
// status line and the picture by their roles, carries out the dialog keys and the
// menu keys, and finds Tab's way through a tab order, for the backends that read
// the keys themselves. The backend's TForm derives from it with its own types and
// answers the four questions below about its controls; the rest is toolkit work.
//
// Control is the toolkit's base of every control; Button, Label and PaintBox are the
// backend's TBitBtn, TLabel and TPaintBox, with the members that ComponentInterface.h
// states for them.
template <class Control, class Button, class Label, class PaintBox>
class TFormBase {
public:
    using ControlBase = Control;

    // The window's status line: the first label whose role is Announced; null in a
    // window without one.
    Label* StatusLine() const { return First<Label>([](const Label& label) { return label.Announced(); }); }

    // Shows the text on the status line, where the window has one.
    void ShowStatus(const std::string& text)
    {
        if (Label* status = StatusLine())
            status->SetCaption(text);
    }

protected:
    ~TFormBase() = default;

    // The window's picture: the first paint box whose role is Picture; null in a
    // window without one.
    PaintBox* Picture() const { return First<PaintBox>([](const PaintBox& box) { return box.Picture(); }); }

    // Carries out what the key does (DialogKeyAction): presses a button or moves the
    // focus; false when it is no dialog key here.
    bool ActOnDialogKey(const DialogKeyPress& press)
    {
        const std::vector<Control*> all = AllControls();
        const auto indexOf = [&](const Control* control) {
            const auto at = std::find(all.begin(), all.end(), control);
            return control && at != all.end() ? int(at - all.begin()) : -1;
        };
        std::vector<DialogControl> controls;
        for (Control* control : all) {
            DialogControl& described = controls.emplace_back();
            described.Usable = Usable(*control);
            if (const auto* button = dynamic_cast<const Button*>(control)) {
                described.Type = DialogControl::Kind::Button;
                described.Default = button->Default();
                described.Cancel = button->Cancel();
            } else if (const auto* label = dynamic_cast<const Label*>(control); label && label->FocusControl()) {
                described.Type = DialogControl::Kind::Label;
                described.AccessKey = AccessKeyOf(label->Caption());
                described.FocusControl = indexOf(label->FocusControl());
            }
        }
        const auto action = DialogKeyAction(controls, indexOf(FocusedControl()), press);
        if (!action)
            return false;
        if (action->What == DialogAction::Kind::Press)
            dynamic_cast<Button*>(all[std::size_t(action->Control)])->Click();
        else if (action->What == DialogAction::Kind::Focus)
            FocusByAccessKey(*all[std::size_t(action->Control)]);
        return true;
    }

    // What a menu key does (MenuKeyActionOf): calls the shortcut, or asks the
    // picture for its menu, unless a field has the focus, which has a menu of its
    // own; false when the key does nothing here.
    bool ActOnMenuKey(const MenuKeyPress& press, const TShortCutEvent& shortCut, bool fieldFocused)
    {
        const MenuKeyAction action = MenuKeyActionOf(press);
        switch (action.What) {
        case MenuKeyAction::Kind::ShortCut:
            return shortCut && shortCut(action.Key, action.Shift);
        case MenuKeyAction::Kind::Menu:
            if (PaintBox* picture = Picture(); picture && !fieldFocused) {
                picture->ContextPopup();
                return true;
            }
            return false;
        case MenuKeyAction::Kind::Nothing:
            break;
        }
        return false;
    }

    // The first usable control of a tab order; null when none is.
    Control* FirstTabStop(const std::vector<Control*>& order) const
    {
        const auto first = std::find_if(order.begin(), order.end(), [this](const Control* c) { return Usable(*c); });
        return first == order.end() ? nullptr : *first;
    }

    // The usable control that Tab (or Shift+Tab, backwards) moves the focus to
    // through a tab order, wrapping; from a focus outside it (the form itself), the
    // first one (or the last). Null when none is usable.
    Control* NextTabStop(const std::vector<Control*>& order, bool backwards) const
    {
        std::vector<Control*> stops;
        std::copy_if(order.begin(), order.end(), std::back_inserter(stops),
                     [this](const Control* c) { return Usable(*c); });
        if (stops.empty())
            return nullptr;
        const std::size_t count = stops.size();
        const auto at = std::find(stops.begin(), stops.end(), FocusedControl());
        if (at == stops.end())
            return backwards ? stops.back() : stops.front();
        const std::size_t index = std::size_t(at - stops.begin());
        return stops[(index + (backwards ? count - 1 : 1)) % count];
    }

private:
    template <class Wanted, class Role>
    Wanted* First(Role role) const
    {
        for (Control* control : AllControls())
            if (auto* wanted = dynamic_cast<Wanted*>(control); wanted && role(*wanted))
                return wanted;
        return nullptr;
    }

    // Every control inside the form, parents before their children.
    virtual std::vector<Control*> AllControls() const = 0;
    // The control with the keyboard focus; null when none of them has it.
    virtual Control* FocusedControl() const = 0;
    // Visible and enabled.
    virtual bool Usable(const Control& control) const = 0;
    // Moves the focus into the control, as a label's access key does.
    virtual void FocusByAccessKey(Control& control) = 0;
};
