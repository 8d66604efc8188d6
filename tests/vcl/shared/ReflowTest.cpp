#include "Reflow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What an item needs now, and what Reflow asked it with.
struct Need {
    int Height;
    int Width = -1; // the new width Reflow should ask with
    int Room = -1;  // and the room
};

struct ReflowCase {
    const char* name;
    int width;
    std::vector<ReflowItem> items;
    std::vector<Need> needs;
    std::vector<TBounds> places;
    int height;
};

class ReflowTest : public testing::TestWithParam<ReflowCase> {};

TEST_P(ReflowTest, PlacesEachRowBelowTheLast)
{
    const ReflowCase& c = GetParam();
    const Reflowed out = Reflow(c.items, c.width, [&](std::size_t i, int width, int room) {
        SCOPED_TRACE(i);
        if (c.needs[i].Width >= 0) {
            EXPECT_EQ(width, c.needs[i].Width);
        }
        if (c.needs[i].Room >= 0) {
            EXPECT_EQ(room, c.needs[i].Room);
        }
        return c.needs[i].Height;
    });
    EXPECT_EQ(out.Places, c.places);
    EXPECT_EQ(out.Height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Reflow, ReflowTest,
    testing::Values(
        // A label above its field, then the next label: the field grows to a finger's
        // height, the label keeps its width, the gaps stay as stored (3 and 11).
        ReflowCase{"a_grown_field_moves_the_rows_below",
                   354,
                   {{{0, 0, 0, 0}, true}, {{0, 16, 177, 21}}, {{0, 48, 0, 0}, true}},
                   {{13, 0, 0}, {44, 354, 21}, {13}},
                   {{0, 0, 0, 13}, {0, 16, 354, 44}, {0, 71, 0, 13}},
                   84},
        // Two buttons standing 8 off the left: stretched, they stand as far off both
        // edges; the rows start at the stored top margin and it follows the last.
        ReflowCase{"buttons_stretched_with_their_margins",
                   358,
                   {{{8, 6, 75, 25}}, {{96, 6, 75, 25}}},
                   {{44}, {44}},
                   {{16, 6, 150, 44}, {192, 6, 150, 44}},
                   56},
        // Controls of one stored top stand side by side in a row as high as the highest;
        // two of one place keep sharing it.
        ReflowCase{"one_row_as_high_as_its_highest",
                   200,
                   {{{0, 0, 50, 20}}, {{50, 0, 50, 20}}, {{50, 0, 50, 20}}, {{0, 30, 100, 20}}},
                   {{20}, {40}, {40}, {20}},
                   {{0, 0, 100, 20}, {100, 0, 100, 40}, {100, 0, 100, 40}, {0, 50, 200, 20}},
                   70},
        // A label stored higher than the distance to the next row has that distance as
        // its room, and nothing between it and the next.
        ReflowCase{"overlapping_rows_have_the_distance_as_room",
                   182,
                   {{{0, 0, 182, 81}}, {{0, 32, 0, 0}, true}},
                   {{30, 182, 32}, {13, 0, 0}},
                   {{0, 0, 182, 30}, {0, 30, 0, 13}},
                   43},
        // A wrapped text that needs fewer lines at the new width moves what follows up.
        ReflowCase{"a_shorter_text_moves_the_rows_up",
                   364,
                   {{{0, 0, 182, 113}}, {{0, 120, 0, 0}, true}},
                   {{45, 364, 113}, {13}},
                   {{0, 0, 364, 45}, {0, 52, 0, 13}},
                   65},
        ReflowCase{"nothing_to_place", 300, {}, {}, {}, 0}),
    [](const testing::TestParamInfo<ReflowCase>& row) { return row.param.name; });

} // namespace
