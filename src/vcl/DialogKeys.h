#pragma once

#include "AccessKeys.h"

#include <optional>
#include <span>
#include <string_view>

// The classic dialog keys of a form, decided from its controls' roles and states
// alone; TFormBase describes a form's controls, asks, and carries out the answer.
//
// - Enter presses the focused button, else the first usable default button.
// - Esc presses the first usable cancel button.
// - An access key (Alt with the letter, or the bare letter while a button has the
//   focus, since a button takes no typed characters) moves the focus into the
//   usable control that the label with that letter names.
// Enter and Esc are the form's keys even when no button answers them.

// A control as the dialog keys see it.
struct DialogControl {
    enum class Kind { Button, Label, Other };
    Kind Type = Kind::Other;
    bool Usable = false;  // visible and enabled
    bool Default = false; // a button that Enter presses
    bool Cancel = false;  // a button that Esc presses
    char32_t AccessKey = 0; // a label's key (AccessKeyOf its caption)
    int FocusControl = -1;  // the index of the control a label's key focuses
};

struct DialogKeyPress {
    enum class Key { Enter, Escape, Letter };
    Key Which = Key::Enter;
    char32_t Letter = 0; // the typed character, for Letter
    bool Alt = false;    // Letter with Alt, rather than bare
};

struct DialogAction {
    enum class Kind { Nothing, Press, Focus };
    Kind What = Kind::Nothing;
    int Control = -1; // the index of the control pressed or focused
};

// What the key does, given the controls and the index of the focused one (-1 when
// none of them has the focus); nullopt when it is no dialog key there and goes to
// the focused control as usual.
std::optional<DialogAction> DialogKeyAction(std::span<const DialogControl> controls, int focused,
                                            const DialogKeyPress& press);
