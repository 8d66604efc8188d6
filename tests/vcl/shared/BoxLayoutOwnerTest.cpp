// A container's box layout as the backends that place their controls keep it: the
// items kept in order, the hook told, the limits turned into the area's pixels
// with the unlimited length left unlimited.

#include "BoxLayoutOwner.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Control {};

class Container : public TBoxLayoutOwner<Control> {
public:
    using TBoxLayoutOwner::LayoutItems;
    using TBoxLayoutOwner::LayoutPlaces;

    int placed = 0;

private:
    void BoxLayoutSet() override { ++placed; }
};

constexpr int Unlimited = BoxItemLimits::UnlimitedLength;

TEST(BoxLayoutOwner, KeepsTheItemsAndPlacesThemOnce)
{
    Container box;
    Control title, fields;
    box.SetBoxLayout(Container::Vertical, {{&title, {49, 49}}, {&fields, {0, Unlimited}}});
    EXPECT_EQ(box.placed, 1);
    ASSERT_EQ(box.LayoutItems().size(), 2u);
    EXPECT_EQ(box.LayoutItems()[0].Control, &title);
    EXPECT_EQ(box.LayoutItems()[1].Control, &fields);
}

TEST(BoxLayoutOwner, ScalesTheLimitsButNotTheUnlimitedLength)
{
    Container box;
    Control column, picture, end;
    // At twice the layout's resolution: the end between 20 and 40 pixels.
    box.SetBoxLayout(Container::Horizontal, {{&column, {192, 192}}, {&picture, {0, Unlimited}}, {&end, {10, 20}}});
    const std::vector<TBounds> places = box.LayoutPlaces({0, 0, 1000, 50}, [](int pixels) { return pixels * 2; });
    EXPECT_EQ(places, (std::vector<TBounds>{{0, 0, 384, 50}, {384, 0, 576, 50}, {960, 0, 40, 50}}));
}

TEST(BoxLayoutOwner, AColumnGoesDown)
{
    Container box;
    Control top, rest;
    box.SetBoxLayout(Container::Vertical, {{&top, {30, 30}}, {&rest, {0, Unlimited}}});
    const std::vector<TBounds> places = box.LayoutPlaces({5, 5, 100, 100}, [](int pixels) { return pixels; });
    EXPECT_EQ(places, (std::vector<TBounds>{{5, 5, 100, 30}, {5, 35, 100, 70}}));
}

} // namespace
