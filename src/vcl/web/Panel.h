#pragma once

#include "Control.h"
#include "PanelBase.h"

#include <string>

// A panel: a plain <div> with an outer and an inner bevel (inset shadows), the
// border width between them, and an optional caption in its centre. Its box layout
// starts inside the bevels and the border.
class TPanel : public TWinControl, public TPanelBase {
public:
    TPanel(TWinControl* parent, std::string name);
    ~TPanel() override;

    void SetCaption(const std::string& caption);

protected:
    int LayoutInset() const override;

private:
    void BevelsChanged() override;
    void ShowBevels();
    int innerBevel_ = 0; // the element of the inner bevel, once there is one
};
