#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 as the layer reads captions and typed keys.

// The length in bytes of the character that starts with `lead`.
std::size_t Utf8Length(unsigned char lead);

// The code point that starts at `at`; invalid UTF-8 reads as 0.
char32_t Utf8CodePointAt(std::string_view text, std::size_t at);
