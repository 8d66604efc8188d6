/*
 * Decodes UTF-8 one character at a time, judging by the lead byte's high bits.
 */
#include "Utf8.h"

std::size_t Utf8Length(unsigned char lead)
{
    // A stray continuation byte counts as 1, so a scan still moves on.
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

char32_t Utf8CodePointAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(at);
    // A missing or wrong tail byte gives 0x110000, which stays too large after either shift, so
    // the final check returns 0.
    const auto tail = [&](std::size_t i) { return (byte(at + i) & 0xC0u) == 0x80u ? byte(at + i) & 0x3Fu : 0x110000u; };
    char32_t c = 0;
    if (lead < 0x80)
        c = lead;
    else if ((lead & 0xE0u) == 0xC0u)
        c = (lead & 0x1Fu) << 6 | tail(1);
    else if ((lead & 0xF0u) == 0xE0u)
        c = (lead & 0x0Fu) << 12 | tail(1) << 6 | tail(2);
    else if ((lead & 0xF8u) == 0xF0u)
        c = (lead & 0x07u) << 18 | tail(1) << 12 | tail(2) << 6 | tail(3);
    return c < 0x110000 ? c : 0;
}
