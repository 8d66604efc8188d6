#pragma once

#include "Control.h"

#include <string>

// A one-line edit field. It selects its whole text when the focus arrives from the
// keyboard or from the program; a click with any mouse button only places the caret.
class TEdit : public TControl {
public:
    TEdit(TWinControl* parent, std::string name);

    std::string Text() const;
    void SetText(const std::string& utf8);

    // Moves the focus here and selects the whole text.
    void SetFocus();

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Whether a mouse message is being handled, inside which the focus arrives by the mouse.
    bool inClick_ = false;
};
