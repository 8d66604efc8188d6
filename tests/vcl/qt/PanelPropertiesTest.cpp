// A panel's bevels and border as uic sets them, by name through Qt's property
// system: each takes, and the child area starts inside all three.

#include "OffscreenArguments.h"
#include "Panel.h"

#include <QApplication>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

TEST(PanelProperties, BevelsAndBorderSetByNameMoveTheChildArea)
{
    OffscreenArguments args;
    QApplication qt(args.argc, args.argv);
    TPanel panel;
    EXPECT_TRUE(panel.setProperty("BevelOuter", QVariant::fromValue(TPanel::bvLowered)));
    EXPECT_TRUE(panel.setProperty("BevelInner", QVariant::fromValue(TPanel::bvRaised)));
    EXPECT_TRUE(panel.setProperty("BorderWidth", 4));
    EXPECT_EQ(panel.BevelOuter(), TPanel::bvLowered);
    EXPECT_EQ(panel.BevelInner(), TPanel::bvRaised);
    EXPECT_EQ(panel.BorderWidth(), 4);
    EXPECT_EQ(panel.contentsMargins(), QMargins(6, 6, 6, 6));
    EXPECT_EQ(panel.property("BevelOuter").value<TPanel::TBevelCut>(), TPanel::bvLowered);
}

} // namespace
