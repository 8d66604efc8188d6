#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value of a field text as exact decimal parsing reads it: blanks (' ' or '\t'),
// an optional sign, at least one decimal digit, blanks; nothing when the text has
// another form or its value leaves the signed 32-bit range. Written apart from
// StrToInt, so that the fuzzers and the random session can hold it against it.
inline std::optional<std::int32_t> DecimalValue(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    std::string number;
    if (text.front() == '-' || text.front() == '+') {
        if (text.front() == '-')
            number = "-";
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    number += text;

    // from_chars reports any value beyond the type's range, however many digits.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}
