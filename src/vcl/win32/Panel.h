#pragma once

#include "Control.h"

#include <string>

// A panel: a plain area with an outer and an inner bevel, the border width between
// them, and an optional caption in its centre. Its box layout starts inside the
// bevels and the border. Tab goes through its controls at its own place in the
// form's order.
class TPanel : public TWinControl {
public:
    enum TBevelCut { bvNone, bvLowered, bvRaised };

    TPanel(TWinControl* parent, std::string name);

    void SetBevelOuter(TBevelCut cut);
    void SetBevelInner(TBevelCut cut);
    void SetBorderWidth(int width);
    void SetCaption(const std::string& utf8);

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int LayoutInset() override;

private:
    void Paint(HDC dc);

    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int borderWidth_ = 0;
};
