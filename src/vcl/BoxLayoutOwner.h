#pragma once

#include "BoxLayout.h"

#include <utility>
#include <vector>

// The box layout of a container, for the backends that place their controls
// themselves (Win32, web): a row or column, inside the container's insets, in
// which each control takes a share of the length between its minimum and maximum
// (ShareLength) and the whole breadth. C is the backend's TControl; its
// TWinControl derives from this and places the items in its hook.
template <class C>
class TBoxLayoutOwner {
public:
    enum TOrientation { Horizontal, Vertical };
    struct TLayoutItem {
        C* Control;
        BoxItemLimits Limits;
    };

    void SetBoxLayout(TOrientation orientation, std::vector<TLayoutItem> items)
    {
        orientation_ = orientation;
        layout_ = std::move(items);
        BoxLayoutSet();
    }

protected:
    ~TBoxLayoutOwner() = default;

    const std::vector<TLayoutItem>& LayoutItems() const { return layout_; }
    TOrientation Orientation() const { return orientation_; }

    // The items' places inside `area`, their limits in the area's pixels as
    // `scaled(layoutPixels)` gives them.
    template <class Scale>
    std::vector<TBounds> LayoutPlaces(const TBounds& area, Scale scaled) const
    {
        std::vector<BoxItemLimits> limits;
        for (const TLayoutItem& item : layout_) {
            const auto inArea = [&](int limit) { return limit == BoxItemLimits::UnlimitedLength ? limit : scaled(limit); };
            limits.push_back({inArea(item.Limits.Minimum), inArea(item.Limits.Maximum)});
        }
        return PlaceInBox(orientation_ == Horizontal, area, limits);
    }

private:
    // Places the items after SetBoxLayout.
    virtual void BoxLayoutSet() = 0;

    TOrientation orientation_ = Horizontal;
    std::vector<TLayoutItem> layout_;
};
