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

struct SplitCase {
    const char* name;
    const char* caption;
    CaptionParts parts;
};

class SplitAtAccessKeyTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitAtAccessKeyTest, SplitsAtTheMarkedCharacter)
{
    const CaptionParts parts = SplitAtAccessKey(GetParam().caption);
    const CaptionParts& expected = GetParam().parts;
    EXPECT_EQ(parts.Before, expected.Before);
    EXPECT_EQ(parts.Key, expected.Key);
    EXPECT_EQ(parts.After, expected.After);
}

INSTANTIATE_TEST_SUITE_P(
    AccessKeys, SplitAtAccessKeyTest,
    testing::Values(SplitCase{"first", "&Ganzes Dreieck", {"", "G", "anzes Dreieck"}},
                    SplitCase{"inside", "Bild &kopieren", {"Bild ", "k", "opieren"}},
                    SplitCase{"after_a_doubled_ampersand", "A && &B && C", {"A & ", "B", " & C"}},
                    SplitCase{"two_byte_key", "&übersicht", {"", "ü", "bersicht"}},
                    SplitCase{"four_byte_key", "x&\U0001F600y", {"x", "\U0001F600", "y"}},
                    SplitCase{"none", "A && B", {"A & B", "", ""}},
                    SplitCase{"mark_at_the_end", "Ende&", {"Ende", "", ""}}),
    [](const testing::TestParamInfo<SplitCase>& row) { return row.param.name; });

} // namespace
