// The one rule for "&" in captions: the access key it marks, and the text that
// shows and that screen readers read.

#include "AccessKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CaptionCase {
    const char* name;
    const char* caption;
    char32_t key;
};

class AccessKeyTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(AccessKeyTest, IsTheCharacterAfterTheAmpersand)
{
    EXPECT_EQ(AccessKeyOf(GetParam().caption), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    AccessKeys, AccessKeyTest,
    testing::Values(CaptionCase{"first_letter", "&Zeilen:", U'Z'},
                    CaptionCase{"small_letter_in_capitals", "Tei&ler", U'L'},
                    CaptionCase{"digit", "Nummer &2", U'2'},
                    CaptionCase{"doubled_ampersand_is_text", "A && B", 0},
                    CaptionCase{"key_after_a_doubled_ampersand", "A && &B", U'B'},
                    CaptionCase{"latin1_letter_in_capitals", "&übersicht", U'Ü'},
                    CaptionCase{"ampersand_at_the_end", "Ende&", 0},
                    CaptionCase{"thorn_in_capitals", "&þ", U'Þ'},
                    CaptionCase{"division_sign_has_no_capital", "&÷", U'÷'},
                    CaptionCase{"three_byte_character", "&€", U'€'},
                    CaptionCase{"four_byte_character", "&\U0001F600", U'\U0001F600'},
                    CaptionCase{"none", "Kolbrin", 0},
                    CaptionCase{"broken_utf8_is_no_key", "&\xC3", 0}),
    [](const testing::TestParamInfo<CaptionCase>& row) { return row.param.name; });

struct TextCase {
    const char* name;
    const char* caption;
    bool marksAccessKey;
    std::string text;
};

class CaptionTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(CaptionTextTest, DropsOnlyTheMarks)
{
    EXPECT_EQ(CaptionText(GetParam().caption, GetParam().marksAccessKey), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    AccessKeys, CaptionTextTest,
    testing::Values(TextCase{"mark_dropped", "&Zeilen:", true, "Zeilen:"},
                    TextCase{"mark_inside_a_word", "Tei&ler", true, "Teiler"},
                    TextCase{"doubled_ampersand_is_one", "A && B", true, "A & B"},
                    TextCase{"doubled_then_key", "A && &B", true, "A & B"},
                    TextCase{"three_ampersands", "A &&&B", true, "A &B"},
                    TextCase{"mark_at_the_end_shows_nothing", "Ende&", true, "Ende"},
                    TextCase{"mark_before_a_latin1_letter", "&übersicht", true, "übersicht"},
                    TextCase{"without_a_key_every_ampersand_shows", "A && &B", false, "A && &B"}),
    [](const testing::TestParamInfo<TextCase>& row) { return row.param.name; });

struct PartsCase {
    const char* name;
    const char* caption;
    AccessKeyParts parts;
};

class SplitAtAccessKeyTest : public testing::TestWithParam<PartsCase> {};

TEST_P(SplitAtAccessKeyTest, ShowsTheKeyApartAndTheRestAsItReads)
{
    const AccessKeyParts parts = SplitAtAccessKey(GetParam().caption);
    EXPECT_EQ(parts.Before, GetParam().parts.Before);
    EXPECT_EQ(parts.Key, GetParam().parts.Key);
    EXPECT_EQ(parts.After, GetParam().parts.After);
}

INSTANTIATE_TEST_SUITE_P(
    AccessKeys, SplitAtAccessKeyTest,
    testing::Values(PartsCase{"first_letter", "&Zeilen:", {"", "Z", "eilen:"}},
                    PartsCase{"inside_a_word", "Tei&ler", {"Tei", "l", "er"}},
                    PartsCase{"doubled_ampersands_on_both_sides", "A && &B && C", {"A & ", "B", " & C"}},
                    PartsCase{"two_byte_key_whole", "&übersicht", {"", "ü", "bersicht"}},
                    PartsCase{"four_byte_key_whole", "&\U0001F600!", {"", "\U0001F600", "!"}},
                    PartsCase{"only_the_first_mark_is_the_key", "&A&B", {"", "A", "B"}},
                    PartsCase{"none", "A && B", {"A & B", "", ""}},
                    PartsCase{"mark_at_the_end", "Ende&", {"Ende", "", ""}}),
    [](const testing::TestParamInfo<PartsCase>& row) { return row.param.name; });

} // namespace
