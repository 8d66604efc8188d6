// The link in the page's address: its fragment read into the fields' texts as a
// browser reads a form's query, and a run's link written as the fields show it.

#include "LinkText.h"

#include <gtest/gtest.h>

#include <cctype>

#include <optional>
#include <string>

namespace {

struct ReadCase {
    const char* name;
    std::string fragment;
    std::optional<std::string> rows, divisor, size;
};

const std::string HundredKilobytes(100000, '9');

const ReadCase ReadCases[] = {
    {"all three", "zeilen=1335&teiler=7&pixel=1", "1335", "7", "1"},
    {"in any order", "pixel=1&zeilen=1335&teiler=-7", "1335", "-7", "1"},
    {"some missing", "teiler=3", std::nullopt, "3", std::nullopt},
    {"empty", "", std::nullopt, std::nullopt, std::nullopt},
    {"unknown keys only", "foo=1&Zeilen=2&zeilen2=3", std::nullopt, std::nullopt, std::nullopt},
    {"unknown keys between", "a=1&zeilen=5&&b&pixel=2", "5", std::nullopt, "2"},
    {"the first of a repeated key", "zeilen=5&zeilen=6", "5", std::nullopt, std::nullopt},
    {"no '=' is an empty value", "zeilen&teiler=", "", "", std::nullopt},
    {"the first '=' ends the key", "zeilen=1=2", "1=2", std::nullopt, std::nullopt},
    {"percent-encoded", "zeilen=%31%30%30&%74eiler=%2d7", "100", "-7", std::nullopt},
    {"'+' is a space, %2B a plus", "zeilen=+1+0&teiler=%2B7", " 1 0", "+7", std::nullopt},
    {"a '%' without two hex digits stays", "zeilen=5%&teiler=%4&pixel=%zz", "5%", "%4", "%zz"},
    {"UTF-8 decoded", "zeilen=%C3%A4%E2%82%AC", "ä€", std::nullopt, std::nullopt},
    {"bytes that are no UTF-8 stay as written", "zeilen=%E0%A4%A&teiler=%FF+1", "%E0%A4%A", "%FF+1", std::nullopt},
    {"an overlong form stays", "zeilen=%C0%AF", "%C0%AF", std::nullopt, std::nullopt},
    {"a surrogate stays", "zeilen=%ED%A0%80", "%ED%A0%80", std::nullopt, std::nullopt},
    {"a NUL byte decoded", "zeilen=1%002", std::string("1\0" "2", 3), std::nullopt, std::nullopt},
    {"markup decoded as text", "zeilen=%3Cimg%20src=x%20onerror=alert(1)%3E", "<img src=x onerror=alert(1)>",
     std::nullopt, std::nullopt},
    {"a huge value whole", "zeilen=" + HundredKilobytes, HundredKilobytes, std::nullopt, std::nullopt},
};

class ReadLinkTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLinkTest, GivesTheFieldsTexts)
{
    const ReadCase& c = GetParam();
    const LinkTexts texts = ReadLink(c.fragment);
    EXPECT_EQ(texts.Rows, c.rows);
    EXPECT_EQ(texts.Divisor, c.divisor);
    EXPECT_EQ(texts.MarkerSize, c.size);
    EXPECT_EQ(texts.Empty(), !c.rows && !c.divisor && !c.size);
}

INSTANTIATE_TEST_SUITE_P(Fragments, ReadLinkTest, ::testing::ValuesIn(ReadCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(LinkOf, WritesTheRunsNumbersAsReadBack)
{
    EXPECT_EQ(LinkOf({1335, 7, 1}), "zeilen=1335&teiler=7&pixel=1");
    EXPECT_EQ(LinkOf({0, -2147483647 - 1, 99}), "zeilen=0&teiler=-2147483648&pixel=99");
    const LinkTexts back = ReadLink(LinkOf({100, -14, 5}));
    EXPECT_EQ(back.Rows, "100");
    EXPECT_EQ(back.Divisor, "-14");
    EXPECT_EQ(back.MarkerSize, "5");
}

} // namespace
