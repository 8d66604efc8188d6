#include "KeptCanvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr PixelSurface::Pixel Grey = PixelSurface::FromRgb(240, 240, 240);
constexpr PixelSurface::Pixel Dark = PixelSurface::FromRgb(32, 32, 32);
constexpr TColor DarkColor = 0x202020;
constexpr PixelSurface::Pixel Ink = PixelSurface::FromRgb(0, 0, 255);

// A picture as rows of letters: '.' grey, 'd' dark, 'x' ink.
std::vector<std::string> Rows(const PixelSurface& surface)
{
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.Width(); ++x)
            row += surface.At(x, y) == Grey ? '.' : surface.At(x, y) == Dark ? 'd' : surface.At(x, y) == Ink ? 'x' : '?';
        rows.push_back(row);
    }
    return rows;
}

// A 3 × 2 canvas drawn full of ink.
KeptCanvas Inked()
{
    KeptCanvas kept;
    TCanvas& canvas = kept.DrawOn(3, 2, Grey);
    canvas.Brush.Color = clBlue;
    canvas.Pen.Color = clBlue;
    canvas.Rectangle(0, 0, 3, 2);
    return kept;
}

TEST(KeptCanvas, GrowsOnlyWhenDrawnOn)
{
    KeptCanvas kept;
    EXPECT_EQ(kept.Surface().Width(), 0);
    EXPECT_EQ(kept.Surface().Height(), 0);

    const TCanvas& canvas = kept.DrawOn(100, 50, Grey);
    EXPECT_EQ(canvas.Width(), 100);
    EXPECT_EQ(canvas.Height(), 50);
    EXPECT_EQ(canvas.Surface().At(99, 49), Grey);
}

// One step in the life of the 3 × 2 inked canvas: drawing begins in a box of
// width × height (the canvas afterwards, optionally filled as a run clears its
// picture), or the box is shown at that size (what it shows, on the grey window).
struct Step {
    enum Action { Draw, Show } action;
    int width, height;
    PixelSurface::Pixel background; // of the new area, for Draw
    bool filled;                    // a new picture filled in with dark, for Draw
    std::vector<std::string> expected;
};

struct LifeCase {
    const char* name;
    std::vector<Step> steps;
};

class KeptCanvasLifeTest : public testing::TestWithParam<LifeCase> {};

TEST_P(KeptCanvasLifeTest, ShowsWhatTheLastDrawingLeft)
{
    KeptCanvas kept = Inked();
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i << (step.action == Step::Draw ? ", drawn on " : ", shown at ")
                                        << step.width << " x " << step.height);
        if (step.action == Step::Show) {
            EXPECT_EQ(Rows(kept.Shown(step.width, step.height, Grey)), step.expected);
            continue;
        }
        TCanvas& canvas = kept.DrawOn(step.width, step.height, step.background);
        if (step.filled) {
            canvas.Brush.Color = DarkColor;
            canvas.Pen.Color = DarkColor;
            canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
        }
        EXPECT_EQ(Rows(kept.Surface()), step.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeptCanvas, KeptCanvasLifeTest,
    testing::Values(
        LifeCase{"shrunk_and_grown_back_shows_all_of_it_again",
                 {{Step::Show, 2, 1, Grey, false, {"xx"}},
                  {Step::Show, 1, 2, Grey, false, {"x", "x"}},
                  {Step::Show, 0, 0, Grey, false, {"x"}},
                  {Step::Show, 3, 2, Grey, false, {"xxx", "xxx"}},
                  {Step::Show, 5, 3, Grey, false, {"xxx..", "xxx..", "....."}}}},
        LifeCase{"grown_box_drawn_on_takes_the_background_of_the_moment",
                 {{Step::Draw, 5, 3, Grey, false, {"xxx..", "xxx..", "....."}},
                  {Step::Draw, 5, 4, Dark, false, {"xxx..", "xxx..", ".....", "ddddd"}}}},
        LifeCase{"drawn_on_at_its_own_size_keeps_the_picture",
                 {{Step::Draw, 3, 2, Dark, false, {"xxx", "xxx"}}}},
        // A new picture in a smaller box leaves nothing of the earlier one beyond
        // it, however far the box grows afterwards.
        LifeCase{"new_picture_in_a_smaller_box_is_all_that_shows",
                 {{Step::Show, 2, 1, Grey, false, {"xx"}},
                  {Step::Draw, 2, 1, Grey, true, {"dd"}},
                  {Step::Show, 3, 2, Grey, false, {"dd.", "..."}}}},
        LifeCase{"narrower_but_taller_box_cuts_one_way_and_grows_the_other",
                 {{Step::Draw, 2, 3, Dark, false, {"xx", "xx", "dd"}},
                  {Step::Show, 4, 4, Grey, false, {"xx..", "xx..", "dd..", "...."}}}},
        LifeCase{"drawn_on_an_empty_box_holds_nothing",
                 {{Step::Draw, 0, 0, Grey, false, {}},
                  {Step::Show, 2, 1, Grey, false, {".."}},
                  {Step::Draw, 2, 1, Dark, false, {"dd"}}}}),
    [](const testing::TestParamInfo<LifeCase>& row) { return row.param.name; });

struct ShownCase {
    const char* name;
    int width, height;
    std::vector<std::string> expected;
};

class KeptCanvasShownTest : public testing::TestWithParam<ShownCase> {};

TEST_P(KeptCanvasShownTest, IsTheCanvasAndTheBackgroundBeyond)
{
    const KeptCanvas kept = Inked();
    EXPECT_EQ(Rows(kept.Shown(GetParam().width, GetParam().height, Dark)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    KeptCanvas, KeptCanvasShownTest,
    testing::Values(ShownCase{"as_large", 3, 2, {"xxx", "xxx"}},
                    ShownCase{"larger_box", 4, 3, {"xxxd", "xxxd", "dddd"}},
                    ShownCase{"smaller_box", 2, 1, {"xx"}},
                    ShownCase{"empty_box_is_one_pixel", 0, 0, {"x"}}),
    [](const testing::TestParamInfo<ShownCase>& row) { return row.param.name; });

TEST(KeptCanvas, ShowsTheBackgroundBeforeAnythingIsDrawn)
{
    const KeptCanvas kept;
    EXPECT_EQ(Rows(kept.Shown(2, 2, Dark)), (std::vector<std::string>{"dd", "dd"}));
}

// A present is due the first time, then once PresentInterval has passed since the
// last one that was due: asking in between neither shows nor postpones.
TEST(KeptCanvas, PresentsAtMostOncePerInterval)
{
    using namespace std::chrono_literals;
    std::chrono::steady_clock::time_point now{}; // the clock's very start, as a fresh clock may read
    KeptCanvas kept([&] { return now; });
    static_assert(KeptCanvas::PresentInterval == 16ms);

    const struct {
        std::chrono::milliseconds after;
        bool due;
    } asks[] = {{0ms, true}, {1ms, false}, {10ms, false}, {5ms, true}, {15ms, false}, {1ms, true}, {40ms, true}, {0ms, false}};
    for (const auto& ask : asks) {
        now += ask.after;
        SCOPED_TRACE(testing::Message() << "at " << now.time_since_epoch() / 1ms << " ms");
        EXPECT_EQ(kept.PresentDue(), ask.due);
    }
}

} // namespace
