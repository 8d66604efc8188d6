#pragma once

#include <cstdint>
#include <string>

// The whole number written in text: blanks, an optional sign, decimal digits, blanks.
// Anything else, and any value outside the signed 32-bit range, raises EConvertError
// "'<text>' is not a valid integer value" with the text as it was given.
std::int32_t StrToInt(const std::string& text);
