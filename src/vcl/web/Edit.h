#pragma once

#include "Control.h"

#include <string>

// A one-line edit field, an <input type="text"> that asks for a keyboard of
// digits (inputmode="numeric"). The focus brought by the keyboard
// (Tab, an access key) or by the program selects its whole text; a click only
// places the caret, as the browser does.
class TEdit : public TControl {
public:
    TEdit(TWinControl* parent, std::string name);

    std::string Text() const;
    void SetText(const std::string& text);

    // Moves the focus here and selects the whole text.
    void SetFocus();

    bool TakesInput() const override { return true; }
};
