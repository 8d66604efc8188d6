#include "BoxLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int Unlimited = BoxItemLimits::UnlimitedLength;

struct ShareCase {
    const char* name;
    int length;
    std::vector<BoxItemLimits> items;
    std::vector<int> expected;
};

class ShareLengthTest : public testing::TestWithParam<ShareCase> {};

TEST_P(ShareLengthTest, GivesEachItsShare)
{
    EXPECT_EQ(ShareLength(GetParam().length, GetParam().items), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BoxLayout, ShareLengthTest,
    testing::Values(
        // The window's row: the left column keeps 192, the picture takes the rest.
        ShareCase{"fixed_column_and_the_rest", 559, {{192, 192}, {0, Unlimited}}, {192, 367}},
        // The left column's column: title and buttons fixed, the fields between.
        ShareCase{"fixed_ends_and_the_middle", 448, {{49, 49}, {0, Unlimited}, {36, 36}}, {49, 363, 36}},
        ShareCase{"too_short_for_the_minimums", 60, {{49, 49}, {0, Unlimited}, {36, 36}}, {49, 0, 36}},
        // Equal parts, the first ones a pixel more where the rest does not divide.
        ShareCase{"remainder_to_the_first", 10, {{0, Unlimited}, {0, Unlimited}, {0, Unlimited}}, {4, 3, 3}},
        // What an item cannot take beyond its maximum goes to the others.
        ShareCase{"maximum_passes_the_rest_on", 100, {{0, 20}, {10, Unlimited}}, {20, 80}},
        ShareCase{"all_at_their_maximum", 100, {{0, 20}, {0, 30}}, {20, 30}}),
    [](const testing::TestParamInfo<ShareCase>& row) { return row.param.name; });

struct PlaceCase {
    const char* name;
    bool across;
    TBounds area;
    std::vector<BoxItemLimits> items;
    std::vector<TBounds> expected;
};

class PlaceInBoxTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceInBoxTest, PlacesEachAfterTheOtherOverTheWholeBreadth)
{
    EXPECT_EQ(PlaceInBox(GetParam().across, GetParam().area, GetParam().items), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BoxLayout, PlaceInBoxTest,
    testing::Values(
        PlaceCase{"row_from_the_left", true, {0, 0, 1024, 768}, {{192, 192}, {0, Unlimited}},
                  {{0, 0, 192, 768}, {192, 0, 832, 768}}},
        // The left column inside its bevel and border.
        PlaceCase{"column_inside_an_inset", false, {5, 5, 182, 758}, {{49, 49}, {0, Unlimited}, {36, 36}},
                  {{5, 5, 182, 49}, {5, 54, 182, 673}, {5, 727, 182, 36}}},
        // A container smaller than its insets.
        PlaceCase{"area_below_nothing", false, {5, 5, -4, -4}, {{0, Unlimited}}, {{5, 5, 0, 0}}}),
    [](const testing::TestParamInfo<PlaceCase>& row) { return row.param.name; });

} // namespace
