// The whole triangle drawn band by band must be, pixel for pixel, the picture a
// run leaves on a paint box of exactly the triangle's size, whatever the height
// of the bands: held against the independent rendering.

#include "CaseName.h"
#include "ExpectedPicture.h"
#include "TriangleBands.h"
#include "TriangleWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

using Pixel = PixelSurface::Pixel;

struct BandCase {
    const char* name;
    std::int32_t rows;
    std::int32_t divisor;
    std::int32_t size;
    int bandHeight;
};

// The whole picture, put together from bands of the given height.
std::vector<Pixel> InBands(const TriangleBands& triangle, int bandHeight)
{
    TCanvas band(triangle.Width(), bandHeight, 0);
    PrepareBildCanvas(band);
    std::vector<Pixel> picture;
    for (int top = 0; top < triangle.Height(); top += bandHeight) {
        triangle.Draw(band, top);
        const int rows = std::min(bandHeight, triangle.Height() - top);
        picture.insert(picture.end(), band.Surface().Data(), band.Surface().Data() + std::size_t(rows) * std::size_t(triangle.Width()));
    }
    return picture;
}

class WholeTriangleBands : public testing::TestWithParam<BandCase> {};

TEST_P(WholeTriangleBands, MatchIndependentRenderingAtTheTrianglesSize)
{
    const BandCase& c = GetParam();
    const TriangleBands triangle({c.rows, c.divisor, c.size});
    ASSERT_EQ(triangle.Width(), TriangleBands::WidthFor(c.rows, c.size));
    ASSERT_EQ(triangle.Height(), TriangleBands::HeightFor(c.rows, c.size));
    const std::vector<Pixel> expected = ExpectedPicture(c.rows, c.divisor, c.size, triangle.Width(), triangle.Height());
    const std::vector<Pixel> actual = InBands(triangle, c.bandHeight);
    EXPECT_TRUE(actual == expected) << FirstDifference(actual, expected, triangle.Width());
}

// Bands of one pixel row, of less and more than a pitch, and one band for all;
// odd and even pitches, whose half the rows' starts round down.
INSTANTIATE_TEST_SUITE_P(Cases, WholeTriangleBands, testing::Values(
    BandCase{"one_row", 1, 14, 5, 7},
    BandCase{"one_row_marker_one", 1, 3, 1, 1},
    BandCase{"defaults_bands_of_one_pixel_row", 100, 14, 5, 1},
    BandCase{"defaults_bands_shorter_than_a_pitch", 100, 14, 5, 4},
    BandCase{"defaults_bands_across_pitches", 100, 14, 5, 37},
    BandCase{"defaults_one_band", 100, 14, 5, 600},
    BandCase{"odd_pitch", 64, 2, 4, 13},
    BandCase{"marker_two", 90, 49, 2, 10},
    BandCase{"divisor_one_all_markers", 40, 1, 6, 9},
    BandCase{"negative_divisor", 60, -7, 3, 11},
    BandCase{"divisor_int_min", 150, INT_MIN, 1, 50},
    BandCase{"large_marker", 9, 3, 40, 33},
    BandCase{"largest_row_count", 1335, 14, 1, 101}),
    CaseName());

} // namespace
