// The whole triangle's size, its limit and the refusal above it, its file name,
// its pixels and texts as a reader sees them, its failures, and a save that is
// cancelled part of the way through.

#include "CaseName.h"
#include "ExpectedPicture.h"
#include "PngReader.h"
#include "SafeWrite.h"
#include "ScratchFolder.h"
#include "TriangleRun.h"
#include "WholeTriangle.h"
#include "WriteFailures.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace fs = std::filesystem;

namespace {

struct SizeCase {
    const char* name;
    std::int32_t rows;
    std::int32_t size;
    std::int64_t width;
    std::int64_t height;
    const char* refusal;
};

class WholeTriangleSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(WholeTriangleSizes, SizeAndRefusal)
{
    const SizeCase& c = GetParam();
    const WholeTriangleSize size = SizeOfWholeTriangle(c.rows, c.size);
    EXPECT_EQ(size.Width, c.width);
    EXPECT_EQ(size.Height, c.height);
    EXPECT_EQ(WholeTriangleRefusal(FactsOfRun({c.rows, 14, c.size})), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeTriangleSizes, testing::Values(
    SizeCase{"defaults", 100, 5, 603, 600, ""},
    SizeCase{"one_row_marker_one", 1, 1, 3, 2, ""},
    SizeCase{"largest_row_count_marker_one", MaxRows, 1, 2671, 2670, ""},
    SizeCase{"largest_row_count_marker_five", MaxRows, 5, 8013, 8010, ""},
    SizeCase{"largest_saved", MaxRows, 23, 32052, 32040, ""},
    SizeCase{"one_marker_size_beyond", MaxRows, 24, 33387, 33375, "Zu groß: Bei 1335 Zeilen passt höchstens Größe 23."},
    SizeCase{"high_enough_but_too_wide", 1092, 29, 32775, 32760, "Zu groß: Bei 1092 Zeilen passt höchstens Größe 28."},
    SizeCase{"huge_marker", 2, 2147483647, 5368709120, 4294967296, "Zu groß: Bei 2 Zeilen passt höchstens Größe 13106."}),
    CaseName());

// For every row count the largest marker size fits and the next does not.
TEST(WholeTriangleLimit, LargestMarkerIsTheLastThatFits)
{
    for (std::int32_t rows = 1; rows <= MaxRows; ++rows) {
        const std::int32_t largest = LargestMarkerForWholeTriangle(rows);
        const WholeTriangleSize fits = SizeOfWholeTriangle(rows, largest);
        const WholeTriangleSize beyond = SizeOfWholeTriangle(rows, largest + 1);
        ASSERT_GE(largest, 1) << rows << " rows";
        ASSERT_LE(std::max(fits.Width, fits.Height), MaxWholeTriangleSide) << rows << " rows";
        ASSERT_GT(std::max(beyond.Width, beyond.Height), MaxWholeTriangleSide) << rows << " rows";
    }
}

TEST(WholeTriangleFacts, OnlyAFinishedRunOfRowsHasOne)
{
    EXPECT_TRUE(HasWholeTriangle(FactsOfRun({1, 14, 1})));
    EXPECT_TRUE(HasWholeTriangle(FactsOfRun({MaxRows, 14, 40}))) << "too large, yet there: it is refused with a reason";
    EXPECT_FALSE(HasWholeTriangle(FactsOfRun({0, 14, 5}))) << "a run of 0 rows";
    EXPECT_FALSE(HasWholeTriangle(FactsOfRun({100, 14, 0}))) << "a run of markers 0 pixels large";
    EXPECT_FALSE(HasWholeTriangle(PictureFacts{})) << "before any run, or after a refused or failed one";
}

TEST(WholeTriangleFacts, FileNameSaysItIsTheWholeTriangle)
{
    EXPECT_EQ(WholeTriangleFileName(FactsOfRun({1335, 7, 1})), "Pascal-Dreieck 1335 Zeilen Teiler 7 ganz.png");
    // The word goes before the extension, the last dot's, or at the end of a name without one.
    for (const auto& [name, whole] : {std::pair{"Bild v1.2.png", "Bild v1.2 ganz.png"}, std::pair{"Bild", "Bild ganz"}}) {
        PictureFacts facts;
        facts.FileName = name;
        EXPECT_EQ(WholeTriangleFileName(facts), whole);
    }
}

struct Whole {
    const char* name;
    std::int32_t rows, divisor, size;
};

class WholeTrianglePng : public testing::TestWithParam<Whole> {};

INSTANTIATE_TEST_SUITE_P(Runs, WholeTrianglePng,
                         testing::Values(Whole{"defaults", 100, 14, 5}, Whole{"one_row", 1, 3, 1},
                                         Whole{"odd_pitch", 40, 2, 4}, Whole{"large_marker", 9, 3, 40},
                                         Whole{"many_rows_small_marker", 400, 7, 1}),
                         [](const testing::TestParamInfo<Whole>& row) { return std::string(row.param.name); });

// The saved file holds, pixel for pixel, what a run leaves on a paint box of the
// triangle's size, two bits a pixel for its four colours.
TEST_P(WholeTrianglePng, DecodesToTheRunsPictureAtItsSize)
{
    const Whole& c = GetParam();
    const PictureFacts facts = FactsOfRun({c.rows, c.divisor, c.size});
    const ScratchFolder folder;
    ASSERT_TRUE(SaveWholeTriangle(facts, folder.Path() / "ganz.png", [](double) { return true; }));
    const PngPicture png = ReadPng(ReadBytes(folder.Path() / "ganz.png"));

    const WholeTriangleSize size = SizeOfWholeTriangle(c.rows, c.size);
    ASSERT_EQ(png.Width, size.Width);
    ASSERT_EQ(png.Height, size.Height);
    EXPECT_EQ(png.BitDepth, 2);
    const std::vector<PixelSurface::Pixel> expected = ExpectedPicture(c.rows, c.divisor, c.size, png.Width, png.Height);
    EXPECT_TRUE(png.Pixels == expected) << FirstDifference(png.Pixels, expected, png.Width);
    EXPECT_EQ(png.Texts, (std::vector<std::pair<std::string, std::string>>{{"Title", facts.Title}, {"Software", facts.Software}}));
}

std::map<fs::path, std::uintmax_t> Sizes(const fs::path& folder)
{
    std::map<fs::path, std::uintmax_t> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename()] = entry.file_size();
    return files;
}

TEST(WholeTriangleSave, WritesAPngFileAndReportsProgressUpToTheEnd)
{
    const ScratchFolder folder;
    std::vector<double> reported;
    EXPECT_TRUE(SaveWholeTriangle(FactsOfRun({300, 7, 9}), folder.Path() / "ganz.png", [&](double fraction) {
        reported.push_back(fraction);
        return true;
    }));
    const std::vector<std::uint8_t> png = ReadBytes(folder.Path() / "ganz.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(Sizes(folder.Path()).size(), 1u) << "no temporary file left";
    ASSERT_GT(reported.size(), 2u) << "a 3000-pixel picture in bands";
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 1.0);
}

// Cancelled at the first report, in the middle and at the last: no new file and
// no temporary one, and an earlier file of the name is kept as it was.
TEST(WholeTriangleSave, CancelledLeavesNothingBehind)
{
    for (const int cancelAt : {1, 5, -1}) {
        SCOPED_TRACE(cancelAt);
        const ScratchFolder folder;
        const std::vector<std::uint8_t> earlier(1000, 'e');
        const fs::path older(u8"älter.png");
        WriteBytes(folder.Path() / older, earlier);
        for (const fs::path& name : {fs::path("neu.png"), older}) {
            int reports = 0;
            EXPECT_FALSE(SaveWholeTriangle(FactsOfRun({300, 7, 9}), folder.Path() / name, [&](double fraction) {
                ++reports;
                return cancelAt < 0 ? fraction < 1.0 : reports < cancelAt;
            }));
        }
        EXPECT_EQ(Sizes(folder.Path()), (std::map<fs::path, std::uintmax_t>{{older, 1000}}));
        EXPECT_EQ(ReadBytes(folder.Path() / older), earlier);
    }
}

// The whole triangle, written in parts as it is drawn, fails the same way: a
// file of 1335 rows that outgrows the small tmpfs and the size limit.
class WholeTriangleWrite : public SafeWrite {};

INSTANTIATE_TEST_SUITE_P(
    Failures, WholeTriangleWrite, testing::ValuesIn(Failures()),
    [](const testing::TestParamInfo<Failure>& row) { return std::string(row.param.name); });

TEST_P(WholeTriangleWrite, FailureSaysWhyAndKeepsEveryEarlierFile)
{
    WriteBytes(Folder() / "Älteres Bild.png", Earlier);
    const fs::path target = GetParam().place(*this);
    if (target.empty())
        GTEST_SKIP() << "that place cannot be made here (no mounts, or no file size limit)";
    const Files before = Snapshot(Folder());

    const PictureFacts facts = FactsOfRun({1335, 14, 4});
    try {
        SaveWholeTriangle(facts, target, [](double) { return true; });
        ADD_FAILURE() << "the save succeeded";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Reason(), GetParam().reason);
    }
    EXPECT_EQ(Snapshot(Folder()), before);
}

} // namespace
