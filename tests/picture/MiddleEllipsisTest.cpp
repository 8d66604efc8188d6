#include "MiddleEllipsis.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A measure that counts code points: the text fits when it has at most `limit`.
std::size_t CodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

struct ShortenCase {
    const char* name;
    std::string text;
    std::size_t limit; // code points of the framed text that fit
    std::string expected;
};

class ShortenInMiddleTest : public testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenInMiddleTest, KeepsStartAndEnd)
{
    const ShortenCase& row = GetParam();
    const auto framed = [](const std::string& name) { return "„" + name + "“."; };
    const auto fits = [&](const std::string& text) { return CodePoints(text) <= row.limit; };
    EXPECT_EQ(ShortenInMiddle(row.text, framed, fits), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    MiddleEllipsis, ShortenInMiddleTest,
    testing::Values(
        ShortenCase{"fits_whole", "Bild.png", 11, "Bild.png"},
        // One code point too many: the middle one goes, the rest stays.
        ShortenCase{"one_too_long", "abcdefghij.png", 16, "abcdef…ij.png"},
        ShortenCase{"keeps_the_extension", "Pascal-Dreieck 1335 Zeilen Teiler 14.png", 23, "Pascal-Dre…er 14.png"},
        // Umlauts and typographic quotes are one code point each, never cut in two.
        ShortenCase{"multibyte_kept_whole", "ÄÖÜäöüßÄÖÜäöüß", 12, "ÄÖÜä…äöüß"},
        ShortenCase{"one_code_point_fits", "Bild.png", 5, "B…"},
        ShortenCase{"nothing_fits", "Bild.png", 3, "…"},
        ShortenCase{"empty_fits", "", 3, ""}),
    [](const testing::TestParamInfo<ShortenCase>& row) { return row.param.name; });

} // namespace
