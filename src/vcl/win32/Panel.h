#pragma once

#include "Control.h"
#include "PanelBase.h"

#include <string>

// A panel: a plain area with an outer and an inner bevel, the border width between
// them, and an optional caption in its centre. Its box layout starts inside the
// bevels and the border. Tab goes through its controls at its own place in the
// form's order.
class TPanel : public TWinControl, public TPanelBase {
public:
    TPanel(TWinControl* parent, std::string name);

    void SetCaption(const std::string& utf8);

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int LayoutInset() override;

private:
    void BevelsChanged() override;
    void Paint(HDC dc);
};
