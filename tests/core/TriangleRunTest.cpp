/*
 * Runs the triangle drawing on an offscreen window and checks its pixels, its log and the
 * parameters it reports. Tests fill the window's text fields through WindowWith, call RunTriangle
 * and read the results back from the window. Finished pictures are compared with ExpectedPicture
 * or probed at fixed coordinates, and the log with BusyThenIdle. Unreadable or refused input must
 * stop before the busy state, whereas a zero divisor fails after it has begun and must still
 * return to idle. Some tests run twice on one window, because the picture, the described
 * parameters and the row memory outlive a run.
 */
#include "CaseName.h"
#include "EveryKernelSet.h"
#include "Exceptions.h"
#include "ExpectedPicture.h"
#include "OffscreenWindow.h"
#include "TriangleRun.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Pixel = PixelSurface::Pixel;
// The colour expected of a cell whose number the divisor does not divide, such as the ones along
// the triangle's edges with divisor 14.
constexpr Pixel Grey = PixelSurface::FromRgb(128, 128, 128);

// The fields are passed as text, not numbers, so that tests can also enter what RunTriangle must
// fail to convert.
OffscreenWindow WindowWith(const std::string& rows, const std::string& divisor, const std::string& size,
                           int width = 400, int height = 300)
{
    OffscreenWindow window(width, height);
    window.Zeilen = rows;
    window.Modul = divisor;
    window.PSize = size;
    return window;
}

// The complete log of a finished run, in order. The readout is entry 6 counted from zero and the
// fifth from the end; tests below rely on both positions, so a new entry means adjusting them.
const std::vector<std::string> BusyThenIdle(const std::string& readout)
{
    return {
        "lblMsg=Neue Werte eingeben und ab geht die Post...",
        "btnGo.Enabled=0", "btnClose.Enabled=0", "btnStop.Visible=1", "btnStop.BringToFront",
        "Screen.Cursor=crHourGlass",
        "lblMaxUsed=" + readout,
        "btnGo.Enabled=1", "btnClose.Enabled=1", "btnStop.Visible=0", "Screen.Cursor=crDefault",
    };
}

struct PictureCase {
    const char* name;
    int rows;
    std::int32_t divisor;
    std::int32_t size;
    int width;
    int height;
    // Limbs of four decimal digits taken by the largest number. With 100 rows that is 99 over 49,
    // which has 29 digits and so needs eight limbs: "used=8". No rows at all still read "used=1".
    const char* readout;
};

// Every case with every kernel set.
class RunPicture : public testing::TestWithParam<std::tuple<PictureCase, Kernels>> {};

TEST_P(RunPicture, MatchesIndependentRendering)
{
    const auto& [c, kernels] = GetParam();
    SKIP_WITHOUT(kernels);
    OffscreenWindow window = WindowWith(std::to_string(c.rows), std::to_string(c.divisor),
                                        std::to_string(c.size), c.width, c.height);
    RunTriangle(window, kernels);

    const std::vector<Pixel> expected = ExpectedPicture(c.rows, c.divisor, c.size, c.width, c.height);
    const std::vector<Pixel> actual = PictureOf(window);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pictures;
    // FirstDifference names the place instead.
    EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected, c.width);
    EXPECT_EQ(window.Log, BusyThenIdle(c.readout));
    // Progress is reported once per row, also for rows that fall outside a small paint box, and
    // not at all for zero rows.
    EXPECT_EQ(window.ProgressCalls, c.rows);
}

// 214749 first divides cells in row 223, 49 in row 49. INT_MAX is a prime beyond
// the last row and no coefficient here has 2^31 (INT_MIN) as a factor, so those
// two draw no marker at any row count.
INSTANTIATE_TEST_SUITE_P(Cases, RunPicture, testing::Combine(testing::Values(
    PictureCase{"defaults_whole", 100, 14, 5, 620, 610, "used=8"},
    PictureCase{"defaults_stored_paint_box", 100, 14, 5, 367, 458, "used=8"},
    PictureCase{"defaults_clipped_small_box", 100, 14, 5, 120, 90, "used=8"},
    PictureCase{"no_rows", 0, 14, 5, 50, 40, "used=1"},
    PictureCase{"no_rows_divisor_zero", 0, 0, 5, 50, 40, "used=1"},
    PictureCase{"one_row", 1, 14, 5, 50, 40, "used=1"},
    PictureCase{"divisor_one", 40, 1, 5, 260, 250, "used=3"},
    PictureCase{"divisor_minus_one", 40, -1, 5, 260, 250, "used=3"},
    PictureCase{"divisor_one_size_two", 40, 1, 2, 130, 130, "used=3"},
    PictureCase{"divisor_one_size_one", 40, 1, 1, 90, 90, "used=3"},
    PictureCase{"divisor_minus_14", 100, -14, 5, 620, 610, "used=8"},
    PictureCase{"size_one", 100, 14, 1, 210, 210, "used=8"},
    PictureCase{"size_two", 100, 14, 2, 310, 310, "used=8"},
    PictureCase{"odd_pitch", 64, 2, 4, 330, 330, "used=5"},
    PictureCase{"large_marker", 9, 3, 40, 420, 400, "used=1"},
    PictureCase{"divisor_beyond_32bit_steps", 250, 214749, 1, 510, 510, "used=19"},
    PictureCase{"divisor_square_of_a_prime", 100, 49, 2, 310, 310, "used=8"},
    PictureCase{"divisor_int_min", 150, INT_MIN, 1, 310, 310, "used=11"},
    PictureCase{"divisor_int_max", 150, INT_MAX, 1, 310, 310, "used=11"},
    PictureCase{"huge_marker_draws_nothing", 20, 1, INT_MAX, 60, 50, "used=2"},
    PictureCase{"largest_row_count", MaxRows, 14, 1, 1920, 1080, "used=100"}),
    testing::ValuesIn(EveryKernelSet())),
    [](const testing::TestParamInfo<std::tuple<PictureCase, Kernels>>& row) {
        // The kernel set's name is needed because each case runs once per set and test names must
        // be unique: "one_row" becomes "one_row_portable" for the portable set.
        return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).Name;
    });

// Row i lies pitch · i down and starts (rows − i) · pitch / 2 across, pitch being the
// marker size plus one.
TEST(RunGeometry, ApexAndLastRowSitWhereRowCountAndPitchPutThem)
{
    // Fixed coordinates check the layout without relying on ExpectedPicture. Size 5 gives pitch 6,
    // so row 0 starts at 100 · 6 / 2 = 300. Row 99 lies at y = 594, starts at 1 · 6 / 2 = 3 and
    // has its last cell at 3 + 99 · 6 = 597. The added 2 reaches the middle of a five-pixel
    // marker.
    OffscreenWindow window = WindowWith("100", "14", "5", 700, 620);
    RunTriangle(window);
    const PixelSurface& s = window.Canvas.Surface();
    EXPECT_EQ(s.At(302, 2), Grey) << "apex dot";
    EXPECT_EQ(s.At(3 + 2, 594 + 2), Grey) << "first cell of the last row";
    EXPECT_EQ(s.At(597 + 2, 594 + 2), Grey) << "last cell of the last row";
}

TEST(RunGeometry, RowStartsRoundHalfAPitchDown)
{
    // Size 2 gives the odd pitch 3. Row 1 starts at 99 · 3 / 2 = 148.5, rounded down to 148, and
    // row 2 at 98 · 3 / 2 = 147 exactly. Halving the pitch before multiplying would give 99 and 98
    // instead.
    OffscreenWindow window = WindowWith("100", "14", "2", 320, 320);
    RunTriangle(window);
    const PixelSurface& s = window.Canvas.Surface();
    EXPECT_EQ(s.At(148 + 1, 3 + 1), Grey) << "row 1 begins at x = 148";
    EXPECT_EQ(s.At(147 + 1, 6 + 1), Grey) << "row 2 begins at x = 147";
}

TEST(RunGeometry, NegativeDivisorMarksTheSameCells)
{
    // At pitch 3 the 200 rows are 600 pixels high, so the window of 620 holds the whole triangle
    // and no cell escapes the comparison.
    OffscreenWindow plus = WindowWith("200", "14", "2", 620, 620);
    OffscreenWindow minus = WindowWith("200", "-14", "2", 620, 620);
    RunTriangle(plus);
    RunTriangle(minus);
    EXPECT_TRUE(PictureOf(plus) == PictureOf(minus));
}

struct RefusalCase {
    const char* name;
    const char* rows;
    const char* size;
    const char* message;
    const char* focus;
};

// Values that convert to integers but lie outside the permitted range. Such a run returns normally
// with a message and does not throw.
class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, WritesMessageMovesFocusAndChangesNothingElse)
{
    const RefusalCase& c = GetParam();
    OffscreenWindow window = WindowWith(c.rows, "14", c.size, 30, 20);
    const std::vector<Pixel> before = PictureOf(window);
    RunTriangle(window);
    // Comparing the whole log also proves that the run never went busy: no button, cursor or
    // readout entry may appear beside the message and the focus.
    EXPECT_EQ(window.Log, (std::vector<std::string>{std::string("lblMsg=") + c.message,
                                                    std::string("focus=") + c.focus}));
    EXPECT_TRUE(PictureOf(window) == before);
    // Still the label's initial text, since no readout was written.
    EXPECT_EQ(window.MaxUsed, "lblMaxUsed");
}

// The row limit is tested just beyond its edge, 1336 against 1335. Where size and rows are both
// wrong, as with 0 and -1, the size message must win.
INSTANTIATE_TEST_SUITE_P(Cases, Refusal, testing::Values(
    RefusalCase{"size_zero", "100", "0", "Die Größe muß mindestens 1 sein.", "txtPSize"},
    RefusalCase{"size_negative", "100", "-3", "Die Größe muß mindestens 1 sein.", "txtPSize"},
    RefusalCase{"size_int_min", "100", "-2147483648", "Die Größe muß mindestens 1 sein.", "txtPSize"},
    RefusalCase{"size_checked_before_rows", "-1", "0", "Die Größe muß mindestens 1 sein.", "txtPSize"},
    RefusalCase{"rows_negative", "-1", "5", "Die Anzahl der Zeilen darf nicht negativ sein.", "txtZeilen"},
    RefusalCase{"rows_int_min", "-2147483648", "5", "Die Anzahl der Zeilen darf nicht negativ sein.", "txtZeilen"},
    RefusalCase{"rows_beyond_capacity", "1336", "5", "Es können höchstens 1335 Zeilen berechnet werden.", "txtZeilen"},
    RefusalCase{"rows_int_max", "2147483647", "5", "Es können höchstens 1335 Zeilen berechnet werden.", "txtZeilen"}),
    CaseName());

TEST(RunFailure, FirstFieldThatIsNoIntegerIsNamedAndNothingChanges)
{
    // The fields are converted in the order rows, divisor, size, and the first failure ends the
    // run. With "Zeilen", "Teiler" and "x" the error therefore names "Zeilen". The text is quoted
    // unchanged, blanks included, and an empty field appears as ''.
    const struct {
        const char* rows;
        const char* divisor;
        const char* size;
        const char* named;
    } cases[] = {
        {"Zeilen", "Teiler", "x", "Zeilen"},
        {"100", "vierzehn", "", "vierzehn"},
        {"100", "14", " fünf ", " fünf "},
        {"100", "14", "", ""},
        {"-5", "14", "abc", "abc"}, // every conversion comes before any check
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        OffscreenWindow window = WindowWith(c.rows, c.divisor, c.size, 30, 20);
        const std::vector<Pixel> before = PictureOf(window);
        try {
            RunTriangle(window);
            // Reached only if the run returns without throwing; otherwise a missing exception
            // would pass this block unnoticed.
            ADD_FAILURE() << "no conversion error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + c.named + "' is not a valid integer value");
        }
        EXPECT_TRUE(window.Log.empty());
        EXPECT_TRUE(PictureOf(window) == before);
    }
}

TEST(RunFailure, DivisorZeroReturnsToIdleBeforeTheErrorLeaves)
{
    // Five rows are needed to reach a division: with no rows, a zero divisor is accepted and the
    // run finishes.
    OffscreenWindow window = WindowWith("5", "0", "5", 60, 40);
    try {
        RunTriangle(window);
        ADD_FAILURE() << "no division error";
    } catch (const EDivByZero& e) {
        EXPECT_EQ(e.Message(), "Division by zero");
    }
    std::vector<std::string> expected = BusyThenIdle("");
    expected.erase(expected.begin() + 6); // no readout
    EXPECT_EQ(window.Log, expected);
    EXPECT_EQ(window.MaxUsed, "lblMaxUsed");
    // Zero rows make the expected picture an empty one, so the divisor 1 given here has no effect
    // on it.
    EXPECT_TRUE(PictureOf(window) == ExpectedPicture(0, 1, 5, 60, 40)) << "cleared, nothing drawn";
}

// The picture's whole triangle is drawn again from what the last run described,
// so a run that did not finish must leave nothing described, and a finished one
// its own rows, divisor and marker size, each in its place.
TEST(RunFacts, OnlyAFinishedRunDescribesThePicture)
{
    const struct {
        const char* name;
        const char* rows;
        const char* divisor;
        const char* size;
        std::optional<RunParameters> described;
    } cases[] = {
        {"finished", "20", "7", "3", RunParameters{20, 7, 3}},
        {"no_rows", "0", "7", "3", RunParameters{0, 7, 3}},
        {"size_refused", "20", "7", "0", std::nullopt},
        {"rows_refused", "1336", "7", "3", std::nullopt},
        {"no_integer", "20", "sieben", "3", std::nullopt},
        {"divisor_zero", "20", "0", "3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenWindow window = WindowWith("10", "2", "1", 100, 100);
        RunTriangle(window);
        // The first run must leave a description; without one, the cases expecting none would pass
        // even if a failed run kept the old parameters.
        EXPECT_EQ(window.Described, (RunParameters{10, 2, 1}));
        window.Zeilen = c.rows;
        window.Modul = c.divisor;
        window.PSize = c.size;
        try {
            // Conversion and division errors are swallowed here because only the description left
            // behind matters. Refused sizes and row counts return without throwing, yet must clear
            // the description too.
            RunTriangle(window);
        } catch (const Exception&) {
        }
        EXPECT_EQ(window.Described, c.described);
    }
}

TEST(RunRepeat, SecondRunRedrawsTheWholePicture)
{
    // The first triangle, 30 rows with every cell marked, reaches beyond the second one of 20
    // rows. Any pixel not cleared between the runs would show up in the comparison.
    OffscreenWindow window = WindowWith("30", "1", "5", 200, 200);
    RunTriangle(window);
    window.Modul = "7";
    window.Zeilen = "20";
    RunTriangle(window);
    EXPECT_TRUE(PictureOf(window) == ExpectedPicture(20, 7, 5, 200, 200));
}

// The row array's memory is kept from one run for the next: a run after a longer
// one must start from empty numbers, not from the longer run's limbs.
class RunAfterLongerRun : public testing::TestWithParam<Kernels> {};

TEST_P(RunAfterLongerRun, SeesNothingOfTheLongerRunsNumbers)
{
    SKIP_WITHOUT(GetParam());
    // At pitch 2 the 700 rows run out of the window, while the 300 rows that follow are 600 pixels
    // high and fit into 610, so the whole second triangle is compared.
    OffscreenWindow window = WindowWith("700", "1", "1", 610, 610);
    RunTriangle(window, GetParam());
    window.Zeilen = "300";
    window.Modul = "7";
    RunTriangle(window, GetParam());
    EXPECT_TRUE(PictureOf(window) == ExpectedPicture(300, 7, 1, 610, 610));
    EXPECT_EQ(window.Log.back(), "Screen.Cursor=crDefault");
    // The log holds both runs, so the readout is found from the end: four idle entries follow it.
    // The largest number in 300 rows has 89 digits, hence 23 limbs; a higher count would betray
    // limbs of the longer run.
    EXPECT_EQ(window.Log[window.Log.size() - 5], "lblMaxUsed=used=23");
}

INSTANTIATE_TEST_SUITE_P(Sets, RunAfterLongerRun, testing::ValuesIn(EveryKernelSet()),
                         [](const testing::TestParamInfo<Kernels>& set) { return std::string(set.param.Name); });

} // namespace
