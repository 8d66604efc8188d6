// A change of devicePixelRatio (a zoom, the window moved to another screen) fires
// no resize: the page watches for it, anew after each change, and gives the
// canvas the box's size in device pixels, shown at its size in CSS pixels.

#include "Page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using RatioTest = PageTest;

TEST_F(RatioTest, EveryChangeOfTheRatioResizesTheCanvas)
{
    // jsdom's window of 1024 x 768 leaves the picture 832 x 768 CSS pixels.
    const struct {
        const char* Ratio;
        const char* Canvas;
    } zooms[] = {
        {"2", "1664 x 1536 at 832px x 768px"},
        {"1.5", "1248 x 1152 at 832px x 768px"},
        {"3", "2496 x 2304 at 832px x 768px"},
        {"1", "832 x 768 at 832px x 768px"},
    };
    const std::string canvas = "(function(c) { return c.width + ' x ' + c.height + ' at ' + c.style.width + ' x ' +"
                               " c.style.height; })(document.getElementById('Bild'))";
    for (const auto& zoom : zooms) {
        SCOPED_TRACE(zoom.Ratio);
        Eval(std::string("window.kolbrinTestRatio(") + zoom.Ratio + ")");
        EXPECT_EQ(Eval(canvas), zoom.Canvas);
    }
}

} // namespace
