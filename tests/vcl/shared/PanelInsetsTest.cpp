// Where a panel's inner bevel and its child area begin, for each bevel drawn or not.

#include "PanelInsets.h"

#include <gtest/gtest.h>

namespace {

// The bevels and border given to a panel, and the two distances from its edge that should come
// out.
struct InsetCase {
    const char* name;
    bool outer;
    int border;
    bool inner;
    // Outer bevel plus border: with both_with_border 1 + 3 = 4.
    int innerBevel;
    // One more than innerBevel if the inner bevel is drawn, so 4 + 1 = 5; with border_only both
    // stay 2.
    int content;
};

class PanelInsetsTest : public testing::TestWithParam<InsetCase> {};

TEST_P(PanelInsetsTest, CountOnlyTheBevelsDrawn)
{
    const InsetCase& c = GetParam();
    const PanelInsets insets = PanelInsetsOf(c.outer, c.border, c.inner);
    EXPECT_EQ(insets.InnerBevel, c.innerBevel);
    EXPECT_EQ(insets.Content, c.content);
}

INSTANTIATE_TEST_SUITE_P(
    PanelInsets, PanelInsetsTest,
    testing::Values(InsetCase{"none", false, 0, false, 0, 0},
                    InsetCase{"outer_only", true, 0, false, 1, 1},
                    InsetCase{"inner_only", false, 0, true, 0, 1},
                    InsetCase{"both_with_border", true, 3, true, 4, 5},
                    InsetCase{"border_only", false, 2, false, 2, 2}),
    [](const testing::TestParamInfo<InsetCase>& row) { return row.param.name; });

} // namespace
