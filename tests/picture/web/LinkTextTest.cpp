// The link in the page's address: its fragment read into the fields' texts as a
// browser reads a form's query, and a run's link written as the fields show it.

#include "LinkText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Runs ReadLink over a table of fragments, each with the texts the three fields should get, then
// checks LinkOf by its exact output and by reading a link back. Values stay texts throughout, so
// "1=2" or a word is passed on, not refused.
struct ReadCase {
    const char* name;
    std::string fragment;
    // No value means the key is missing; an empty string means it is there without a value.
    std::optional<std::string> rows, divisor, size;
};

// Must stand above ReadCases, which copies it while being initialised.
const std::string HundredKilobytes(100000, '9');

// Decoding a value is all or nothing: in "%E0%A4%A" the first two escapes give bytes that are no
// complete UTF-8 character, so the value stays as written, and "%FF+1" even keeps its plus.
const ReadCase ReadCases[] = {
    {"all_three", "zeilen=1335&teiler=7&pixel=1", "1335", "7", "1"},
    {"in_any_order", "pixel=1&zeilen=1335&teiler=-7", "1335", "-7", "1"},
    {"some_missing", "teiler=3", std::nullopt, "3", std::nullopt},
    {"empty", "", std::nullopt, std::nullopt, std::nullopt},
    {"unknown_keys_only", "foo=1&Zeilen=2&zeilen2=3", std::nullopt, std::nullopt, std::nullopt},
    {"unknown_keys_between", "a=1&zeilen=5&&b&pixel=2", "5", std::nullopt, "2"},
    {"the_first_of_a_repeated_key", "zeilen=5&zeilen=6", "5", std::nullopt, std::nullopt},
    {"no_equals_sign_an_empty_value", "zeilen&teiler=", "", "", std::nullopt},
    {"the_first_equals_sign_ends_the_key", "zeilen=1=2", "1=2", std::nullopt, std::nullopt},
    {"percent_encoded", "zeilen=%31%30%30&%74eiler=%2d7", "100", "-7", std::nullopt},
    {"plus_a_space_percent_2B_a_plus", "zeilen=+1+0&teiler=%2B7", " 1 0", "+7", std::nullopt},
    {"a_percent_without_two_hex_digits_stays", "zeilen=5%&teiler=%4&pixel=%zz", "5%", "%4", "%zz"},
    {"UTF_8_decoded", "zeilen=%C3%A4%E2%82%AC", "ä€", std::nullopt, std::nullopt},
    {"bytes_that_are_no_UTF_8_stay_as_written", "zeilen=%E0%A4%A&teiler=%FF+1", "%E0%A4%A", "%FF+1", std::nullopt},
    {"an_overlong_form_stays", "zeilen=%C0%AF", "%C0%AF", std::nullopt, std::nullopt},
    {"a_surrogate_stays", "zeilen=%ED%A0%80", "%ED%A0%80", std::nullopt, std::nullopt},
    {"a_NUL_byte_decoded", "zeilen=1%002", std::string("1\0" "2", 3), std::nullopt, std::nullopt},
    {"markup_decoded_as_text", "zeilen=%3Cimg%20src=x%20onerror=alert(1)%3E", "<img src=x onerror=alert(1)>",
     std::nullopt, std::nullopt},
    {"a_huge_value_whole", "zeilen=" + HundredKilobytes, HundredKilobytes, std::nullopt, std::nullopt},
};

class ReadLinkTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLinkTest, GivesTheFieldsTexts)
{
    const ReadCase& c = GetParam();
    const LinkTexts texts = ReadLink(c.fragment);
    EXPECT_EQ(texts.Rows, c.rows);
    EXPECT_EQ(texts.Divisor, c.divisor);
    EXPECT_EQ(texts.MarkerSize, c.size);
    // Present but empty values count: "zeilen&teiler=" is not Empty.
    EXPECT_EQ(texts.Empty(), !c.rows && !c.divisor && !c.size);
}

INSTANTIATE_TEST_SUITE_P(Fragments, ReadLinkTest, ::testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkOf, WritesTheRunsNumbersAsReadBack)
{
    EXPECT_EQ(LinkOf({1335, 7, 1}), "zeilen=1335&teiler=7&pixel=1");
    // The smallest 32-bit number is written as a difference because 2147483648 does not fit in an
    // int.
    EXPECT_EQ(LinkOf({0, -2147483647 - 1, 99}), "zeilen=0&teiler=-2147483648&pixel=99");
    // Three different numbers, so two swapped fields would show.
    const LinkTexts back = ReadLink(LinkOf({100, -14, 5}));
    EXPECT_EQ(back.Rows, "100");
    EXPECT_EQ(back.Divisor, "-14");
    EXPECT_EQ(back.MarkerSize, "5");
}

} // namespace
