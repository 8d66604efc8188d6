#pragma once

#include "PanelInsets.h"

// What every backend's panel holds alike: the outer and the inner bevel, the border
// width between them, and from these the insets (PanelInsetsOf). The backend's
// TPanel derives from it and shows the bevels in its hook; Qt's offers the three
// as properties too, which uic sets by name.
class TPanelBase {
public:
    enum TBevelCut { bvNone, bvLowered, bvRaised };

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut)
    {
        bevelOuter_ = cut;
        BevelsChanged();
    }
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut)
    {
        bevelInner_ = cut;
        BevelsChanged();
    }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width)
    {
        borderWidth_ = width;
        BevelsChanged();
    }

    // In layout pixels.
    PanelInsets Insets() const { return PanelInsetsOf(bevelOuter_ != bvNone, borderWidth_, bevelInner_ != bvNone); }

protected:
    ~TPanelBase() = default;

private:
    // After a bevel or the border width changed: the panel shows them and places
    // its box layout again.
    virtual void BevelsChanged() = 0;

    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int borderWidth_ = 0;
};
