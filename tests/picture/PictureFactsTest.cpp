// What a run's picture is called: read out, as the file's title and name, and in
// the file's text chunks; rows and divisor each in their place.

#include "PictureFacts.h"

#include <gtest/gtest.h>

namespace {

// Feeds a run's rows, divisor and marker size to FactsOfRun and compares the resulting texts with
// ones written out in full, then passes the same facts to PngTextsOf. The marker size appears in
// none of the texts; it survives just in the run kept with the facts.
struct FactsCase {
    const char* name;
    RunParameters run;
    const char* description;
    const char* title;
    const char* fileName;
};

class PictureFactsOfRun : public testing::TestWithParam<FactsCase> {};

// One row gives "1 Zeile" in title and file name, but "Zeilen: 1" in the description; 0 rows take
// the plural, and -7 keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Runs, PictureFactsOfRun,
    testing::Values(FactsCase{"defaults", {100, 14, 5}, "Zeilen: 100. Markiert: die durch 14 teilbaren Zahlen.",
                              "Pascal'sches Dreieck: 100 Zeilen, durch 14 teilbare Zahlen markiert",
                              "Pascal-Dreieck 100 Zeilen Teiler 14.png"},
                    FactsCase{"one_row", {1, 3, 1}, "Zeilen: 1. Markiert: die durch 3 teilbaren Zahlen.",
                              "Pascal'sches Dreieck: 1 Zeile, durch 3 teilbare Zahlen markiert",
                              "Pascal-Dreieck 1 Zeile Teiler 3.png"},
                    FactsCase{"no_rows_negative_divisor", {0, -7, 2}, "Zeilen: 0. Markiert: die durch -7 teilbaren Zahlen.",
                              "Pascal'sches Dreieck: 0 Zeilen, durch -7 teilbare Zahlen markiert",
                              "Pascal-Dreieck 0 Zeilen Teiler -7.png"}),
    [](const testing::TestParamInfo<FactsCase>& row) { return std::string(row.param.name); });

TEST_P(PictureFactsOfRun, NameRowsAndDivisor)
{
    const FactsCase& c = GetParam();
    const PictureFacts facts = FactsOfRun(c.run);
    EXPECT_EQ(facts.Description, c.description);
    EXPECT_EQ(facts.Title, c.title);
    EXPECT_EQ(facts.FileName, c.fileName);
    // KOLBRIN_VERSION has to be a string literal, as the compiler joins the two.
    EXPECT_EQ(facts.Software, "Kolbrin " KOLBRIN_VERSION);
    EXPECT_EQ(facts.Run, c.run) << "the run, unchanged, for its whole triangle";
    const std::vector<PngText> texts = PngTextsOf(facts);
    ASSERT_EQ(texts.size(), 2u);
    // The order is fixed: title first, then software.
    EXPECT_EQ(std::make_pair(texts[0].Keyword, texts[0].Text), std::make_pair(std::string("Title"), facts.Title));
    EXPECT_EQ(std::make_pair(texts[1].Keyword, texts[1].Text), std::make_pair(std::string("Software"), facts.Software));
}

} // namespace
