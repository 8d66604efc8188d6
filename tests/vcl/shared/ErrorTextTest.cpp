/*
 * Hands messages to ErrorText and compares the text that comes back, which gains a full stop only
 * where the last character ranks after '.'.
 */
#include "ErrorText.h"

#include <gtest/gtest.h>

namespace {

struct ErrorTextCase {
    const char* name;
    const char* message;
    const char* text;
};

class ErrorTextTest : public testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorTextTest, EndsWithAFullStopWhereTheLastCharacterComesAfterIt)
{
    EXPECT_EQ(ErrorText(GetParam().message), GetParam().text);
}

// '!' is 0x21, below the full stop's 0x2E, and '/' is 0x2F, just above it. In UTF-8 "ß" ends in
// the byte 0x9F, which as a signed char would be negative and rank below.
INSTANTIATE_TEST_SUITE_P(
    ErrorText, ErrorTextTest,
    testing::Values(ErrorTextCase{"letter", "Division by zero", "Division by zero."},
                    ErrorTextCase{"quote", "'x' is not a valid integer value", "'x' is not a valid integer value."},
                    ErrorTextCase{"full_stop_already", "Ende.", "Ende."},
                    ErrorTextCase{"before_the_full_stop", "Wirklich?!", "Wirklich?!"},
                    ErrorTextCase{"digit", "used=8", "used=8."},
                    ErrorTextCase{"umlaut", "Größe", "Größe."},
                    ErrorTextCase{"ends_in_a_letter_beyond_ascii", "Maß", "Maß."},
                    ErrorTextCase{"ends_in_the_character_after_the_full_stop", "und/", "und/."},
                    ErrorTextCase{"empty", "", ""}),
    [](const testing::TestParamInfo<ErrorTextCase>& row) { return row.param.name; });

} // namespace
