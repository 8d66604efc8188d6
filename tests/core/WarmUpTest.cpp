/*
 * Runs the warming steps to their end for a kernel set, then checks that real runs afterwards
 * still draw exact pictures. The runs follow one another without warming in between, so each also
 * starts after whatever the previous one left. Sets the processor lacks are skipped.
 */
#include "EveryKernelSet.h"
#include "ExpectedPicture.h"
#include "OffscreenWindow.h"
#include "TriangleRun.h"
#include "WarmUp.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Marker size is not listed because every run uses 1, which gives a pitch of 2 pixels.
struct AfterWarming {
    const char* name;
    int rows;
    std::int32_t divisor;
    int width;
    int height;
};

// Fewer rows than the warming's row array has room for, and as many.
const AfterWarming runs[] = {
    {"fewer_rows", 100, 14, 210, 210},
    {"fewer_rows_int_min", 150, INT_MIN, 310, 310},
    {"most_rows", MaxRows, 1000003, 1920, 1080},
};

class WarmUp : public testing::TestWithParam<Kernels> {};

// The steps end, and leave nothing that a run after them would draw from.
TEST_P(WarmUp, StepsEndAndLeaveTheNextRunsExact)
{
    const Kernels& kernels = GetParam();
    SKIP_WITHOUT(kernels);
    int steps = 1;
    // Steps are numbered from 0, and a true result asks for another. The assertion leaves the test
    // once step 98 still asks for more, so a faulty end condition cannot hang it.
    while (WarmUpStep(steps - 1, kernels))
        ASSERT_LT(++steps, 100) << "the steps never end";

    for (const AfterWarming& run : runs) {
        SCOPED_TRACE(run.name);
        OffscreenWindow window(run.width, run.height);
        window.Zeilen = std::to_string(run.rows);
        window.Modul = std::to_string(run.divisor);
        window.PSize = "1";
        RunTriangle(window, kernels);
        const std::vector<PixelSurface::Pixel> expected =
            ExpectedPicture(run.rows, run.divisor, 1, run.width, run.height);
        const std::vector<PixelSurface::Pixel> actual = PictureOf(window);
        EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected, run.width);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, WarmUp, testing::ValuesIn(EveryKernelSet()),
                         [](const testing::TestParamInfo<Kernels>& set) { return std::string(set.param.Name); });

} // namespace
