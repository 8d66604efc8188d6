/*
 * Parses in one pass: the index i moves over blanks, sign, digits and blanks again, and the text
 * is valid only if that ends exactly at its end.
 */
#include "StrToInt.h"

#include "Exceptions.h"

#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::int32_t StrToInt(const std::string& text)
{
    const auto fail = [&text]() -> std::int32_t {
        throw EConvertError("'" + text + "' is not a valid integer value");
    };

    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Accumulate in 64 bits and stop as soon as the magnitude passes 2^31, so that
    // any number of digits is handled without overflow.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    const std::size_t firstDigit = i;
    for (; i < n && IsDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // 2^31 itself passes here, because -2147483648 is valid; without a minus sign the check
        // after the loop refuses it.
        if (magnitude > limit)
            return fail();
    }
    // No digit was read: the text is empty, blank or has only a sign.
    if (i == firstDigit)
        return fail();

    while (i < n && IsBlank(text[i]))
        ++i;
    // Something is left over, such as the x of "12x" or the 2 of "1 2".
    if (i != n)
        return fail();

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return fail();
    return static_cast<std::int32_t>(value);
}
