/*
 * Runs StrToInt over a table of texts it must convert, up to both ends of the 32-bit range, and a
 * table it must refuse with EConvertError quoting the text.
 */
#include "Exceptions.h"
#include "StrToInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(StrToInt, AcceptsSignedDecimalsWithBlanksAround)
{
    const struct {
        std::string text;
        std::int32_t value;
    } cases[] = {
        {"0", 0},
        {"100", 100},
        {"-14", -14},
        {"+5", 5},
        {"  42  ", 42},
        {"\t7\t", 7},
        {"007", 7},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"000000000000000000002147483647", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << "text '" << c.text << "'";
}

TEST(StrToInt, RefusesEverythingElseNamingTheText)
{
    // The explicit length 2 keeps the zero byte in the string; without it the text would be a
    // plain, valid "1".
    const std::string refused[] = {
        "", " ", "+", "-", "- 5", "1 2", "abc", "12a", "0x10", "$10", "1e3", "3.5", "1,000",
        "2147483648", "-2147483649", "99999999999999999999", "\xd9\xa3", // an Arabic-Indic three
        std::string("1\0", 2), "5\n",
    };
    for (const std::string& text : refused) {
        try {
            StrToInt(text);
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
        }
    }
}

} // namespace
