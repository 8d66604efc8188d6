/*
 * Feeds small XPM pictures, written as arrays of strings, to ReadXpm and checks either the pixels
 * or the complaint. A good picture is compared pixel by pixel, while each broken one must raise
 * std::invalid_argument with a message naming the faulty part. The broken pictures are rows of one
 * table, run through a single test body.
 */
#include "Xpm.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>
#include <string>

namespace {

constexpr PixelSurface::Pixel Transparent = 0;

TEST(Xpm, ReadsColoursTransparencyAndKeysOfSeveralCharacters)
{
    // Two characters per key, one of them a space, as XPM allows.
    const char* const xpm[] = {
        "3 2 3 2",
        "  c None",
        "r. c #FF0000",
        "b. c #0000ff",
        "r.  b.",
        "b.b.  ",
    };
    // The header means 3 wide, 2 high, 3 colours, 2 characters per key, so the row "r.  b." splits
    // into "r.", two spaces and "b.": red, transparent, blue.
    const PixelSurface picture = ReadXpm(xpm);
    ASSERT_EQ(picture.Width(), 3);
    ASSERT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.At(0, 0), PixelSurface::FromRgb(255, 0, 0));
    EXPECT_EQ(picture.At(1, 0), Transparent);
    EXPECT_EQ(picture.At(2, 0), PixelSurface::FromRgb(0, 0, 255));
    EXPECT_EQ(picture.At(0, 1), PixelSurface::FromRgb(0, 0, 255));
    EXPECT_EQ(picture.At(1, 1), PixelSurface::FromRgb(0, 0, 255));
    EXPECT_EQ(picture.At(2, 1), Transparent);
}

struct BadXpm {
    const char* name;
    // Passed on as a bare pointer without a count, so each picture holds the lines its header
    // announces.
    std::vector<const char*> lines;
    const char* complaint; // part of the message
};

class XpmRefusal : public testing::TestWithParam<BadXpm> {};

TEST_P(XpmRefusal, NamesWhatIsWrong)
{
    try {
        ReadXpm(GetParam().lines.data());
        // Records the failure and returns; an exception of another type passes the catch and fails
        // the test as well.
        FAIL() << "read without complaint";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().complaint), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Xpm, XpmRefusal,
    testing::Values(BadXpm{"header_without_key_length", {"2 1 1", ". c None", ".."}, "header '2 1 1'"},
                    BadXpm{"colour_by_name", {"1 1 1 1", "r c red", "r"}, "colour 'red'"},
                    BadXpm{"short_hex_colour", {"1 1 1 1", "r c #F00", "r"}, "colour '#F00'"},
                    BadXpm{"colour_line_without_c", {"1 1 1 1", "r m #FF0000", "r"}, "'r m #FF0000'"},
                    BadXpm{"short_row", {"2 1 1 1", "r c #FF0000", "r"}, "row 0 has 1 characters, not 2"},
                    BadXpm{"long_row", {"2 1 1 1", "r c #FF0000", "rrr"}, "row 0 has 3 characters, not 2"},
                    BadXpm{"undefined_key", {"2 1 1 1", "r c #FF0000", "rx"}, "row 0 uses a key"}),
    [](const testing::TestParamInfo<BadXpm>& row) { return row.param.name; });

} // namespace
