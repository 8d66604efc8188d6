/*
 * Checks the conversion between UTF-8 and UTF-16: valid texts must come out exact in both
 * directions, malformed ones with U+FFFD in place of the broken part.
 */
#include "Wide.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    const char* name;
    std::string utf8;
    // With Windows' 16-bit wchar_t, U+1F53A takes two units here, D83D DD3A.
    std::wstring utf16;
};

class WideTest : public testing::TestWithParam<TextCase> {};

TEST_P(WideTest, ConvertsBothWays)
{
    EXPECT_EQ(Wide(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(Utf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Wide, WideTest,
    testing::Values(TextCase{"empty", "", L""},
                    TextCase{"ascii", "Los", L"Los"},
                    TextCase{"umlauts_and_quotes", "Größe „x“ …", L"Gr\u00f6\u00dfe \u201ex\u201c \u2026"},
                    TextCase{"beyond_the_basic_plane", "\xF0\x9F\x94\xBA", L"\U0001F53A"},
                    // A NUL inside a text stays part of it.
                    TextCase{"nul_inside", std::string("a\0b", 3), std::wstring(L"a\0b", 3)}),
    [](const testing::TestParamInfo<TextCase>& row) { return row.param.name; });

TEST(Wide, BrokenUtf8BecomesReplacementCharacters)
{
    // C3 opens a two-byte sequence that the text's end cuts short.
    EXPECT_EQ(Wide("a\xC3"), L"a\uFFFD");
    // Split literal: a hex escape takes in every hex digit after it, so "\xFFb" would be one
    // escape.
    EXPECT_EQ(Wide("\xFF" "b"), L"\uFFFD" L"b");
}

TEST(Wide, LoneSurrogateBecomesAReplacementCharacter)
{
    // EF BF BD is U+FFFD in UTF-8.
    EXPECT_EQ(Utf8(std::wstring(1, wchar_t(0xD800)) + L"x"), "\xEF\xBF\xBD" "x");
}

} // namespace
