#include "KeptCanvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr PixelSurface::Pixel Grey = PixelSurface::FromRgb(240, 240, 240);
constexpr PixelSurface::Pixel Dark = PixelSurface::FromRgb(32, 32, 32);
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
    kept.Resized(100, 50);
    EXPECT_EQ(kept.Surface().Width(), 0);
    EXPECT_EQ(kept.Surface().Height(), 0);

    const TCanvas& canvas = kept.DrawOn(100, 50, Grey);
    EXPECT_EQ(canvas.Width(), 100);
    EXPECT_EQ(canvas.Height(), 50);
    EXPECT_EQ(canvas.Surface().At(99, 49), Grey);
}

// What was drawn keeps its place through growing, shrinking and growing back;
// new area shows the background of the moment it appeared.
struct ResizeCase {
    const char* name;
    int width, height;
    bool drawn; // drawn on at this size (grows), or only resized (cuts)
    PixelSurface::Pixel background;
    std::vector<std::string> expected;
};

class KeptCanvasResizeTest : public testing::TestWithParam<std::vector<ResizeCase>> {};

TEST_P(KeptCanvasResizeTest, KeepsThePictureInPlace)
{
    KeptCanvas kept = Inked();
    for (const ResizeCase& step : GetParam()) {
        SCOPED_TRACE(step.name);
        if (step.drawn)
            kept.DrawOn(step.width, step.height, step.background);
        else
            kept.Resized(step.width, step.height);
        EXPECT_EQ(Rows(kept.Surface()), step.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeptCanvas, KeptCanvasResizeTest,
    testing::Values(
        std::vector<ResizeCase>{
            {"grown wider and taller", 5, 3, true, Grey, {"xxx..", "xxx..", "....."}},
            {"grown taller with another background", 5, 4, true, Dark, {"xxx..", "xxx..", ".....", "ddddd"}},
        },
        std::vector<ResizeCase>{
            // Drawing on a box smaller than the canvas cuts nothing: only a resize does.
            {"drawn on a smaller box", 2, 1, true, Grey, {"xxx", "xxx"}},
            {"box grown, not drawn on", 6, 6, false, Grey, {"xxx", "xxx"}},
        },
        std::vector<ResizeCase>{
            {"narrower", 2, 2, false, Grey, {"xx", "xx"}},
            {"lower", 2, 1, false, Grey, {"xx"}},
            // What the shrink cut off is gone for good.
            {"grown back and drawn on", 3, 2, true, Grey, {"xx.", "..."}},
        },
        std::vector<ResizeCase>{
            {"narrower but taller", 1, 5, false, Grey, {"x", "x"}},
            {"to nothing", 0, 0, false, Grey, {}},
            {"drawn on again", 2, 1, true, Dark, {"dd"}},
        }),
    [](const testing::TestParamInfo<std::vector<ResizeCase>>& row) { return "sequence_" + std::to_string(row.index); });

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
                    // Until the next resize cuts the canvas, the box shows only its part.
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
