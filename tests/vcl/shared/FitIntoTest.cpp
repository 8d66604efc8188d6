/*
 * Checks where FitInto puts a window: its size is capped at the area's, then its position moves
 * just far enough to lie inside.
 */
#include "FitInto.h"

#include <gtest/gtest.h>

#include <ostream>

// Outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup, beside
// TBounds.
void PrintTo(const TBounds& b, std::ostream* out)
{
    *out << b.Left << ',' << b.Top << ' ' << b.Width << 'x' << b.Height;
}

namespace {

struct FitCase {
    const char* name;
    TBounds bounds;
    TBounds area;
    TBounds expected;
};

class FitIntoTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitIntoTest, KeepsTheWindowOnTheWorkArea)
{
    EXPECT_EQ(FitInto(GetParam().bounds, GetParam().area), GetParam().expected);
}

// A 1920 x 1040 work area under a 40-pixel panel at the top, and the window's
// stored bounds (919, 199, 575 x 487).
constexpr TBounds Work{0, 40, 1920, 1040};

// The right edge is 0 + 1920, so Left becomes 1920 - 575 = 1345; the bottom is 40 + 1040 = 1080,
// so Top becomes 1080 - 487 = 593. The second screen ends at -1280 + 1280 = 0, which gives 0 - 575
// = -575.
INSTANTIATE_TEST_SUITE_P(
    FitInto, FitIntoTest,
    testing::Values(FitCase{"inside_stays", {919, 199, 575, 487}, Work, {919, 199, 575, 487}},
                    FitCase{"past_the_right_moves_left", {1600, 199, 575, 487}, Work, {1345, 199, 575, 487}},
                    FitCase{"under_the_panel_moves_down", {100, 0, 575, 487}, Work, {100, 40, 575, 487}},
                    FitCase{"past_the_bottom_moves_up", {100, 900, 575, 487}, Work, {100, 593, 575, 487}},
                    FitCase{"left_of_the_area_moves_right", {-300, 100, 575, 487}, Work, {0, 100, 575, 487}},
                    FitCase{"too_large_shrinks_to_the_area", {919, 199, 2500, 1500}, Work, {0, 40, 1920, 1040}},
                    FitCase{"small_screen", {919, 199, 575, 487}, {0, 0, 800, 600}, {225, 113, 575, 487}},
                    FitCase{"second_screen_left_of_the_first", {919, 199, 575, 487}, {-1280, 0, 1280, 1024},
                            {-575, 199, 575, 487}}),
    [](const testing::TestParamInfo<FitCase>& row) { return row.param.name; });

} // namespace
