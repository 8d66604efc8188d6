// What the backends' labels and panels hold alike: the roles and bevels as set,
// the backend told of each change, and the panel's insets from its bevels.

#include "LabelBase.h"
#include "PanelBase.h"

#include <gtest/gtest.h>

namespace {

class Label : public TLabelBase {
public:
    int announcedShown = 0;
    int linkShown = 0;

private:
    void AnnouncedChanged() override { ++announcedShown; }
    void LinkChanged() override { ++linkShown; }
};

TEST(LabelBase, KeepsTheRolesAndTellsTheBackend)
{
    Label label;
    EXPECT_FALSE(label.Announced());
    EXPECT_FALSE(label.Link());
    label.SetAnnounced(true);
    EXPECT_TRUE(label.Announced());
    EXPECT_FALSE(label.Link());
    label.SetLink(true);
    EXPECT_TRUE(label.Link());
    EXPECT_EQ(label.announcedShown, 1);
    EXPECT_EQ(label.linkShown, 1);
}

class Panel : public TPanelBase {
public:
    int shown = 0;

private:
    void BevelsChanged() override { ++shown; }
};

TEST(PanelBase, StartsRaisedWithoutBorderAndCountsTheBevelsDrawn)
{
    Panel panel;
    EXPECT_EQ(panel.BevelOuter(), Panel::bvRaised);
    EXPECT_EQ(panel.Insets().Content, 1);
    panel.SetBorderWidth(4);
    panel.SetBevelInner(Panel::bvLowered);
    EXPECT_EQ(panel.Insets().InnerBevel, 5);
    EXPECT_EQ(panel.Insets().Content, 6);
    panel.SetBevelOuter(Panel::bvNone);
    EXPECT_EQ(panel.Insets().InnerBevel, 4);
    EXPECT_EQ(panel.Insets().Content, 5);
    EXPECT_EQ(panel.shown, 3);
}

} // namespace
