#include "AccessKeys.h"

#include <algorithm>
#include <cstddef>

namespace {

// The code point that starts at `at`, and where the next one starts; invalid UTF-8
// reads as nothing.
char32_t DecodeAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(at);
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

// The length of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(unsigned char lead)
{
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Where the access key's character starts: after the first "&" that is not part of
// an "&&"; npos without one.
std::size_t AccessKeyAt(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return i + 1;
    }
    return std::string_view::npos;
}

} // namespace

char32_t AccessKeyOf(std::string_view caption)
{
    const std::size_t at = AccessKeyAt(caption);
    return at == std::string_view::npos ? 0 : AccessKeyFolded(DecodeAt(caption, at));
}

AccessKeyParts SplitAtAccessKey(std::string_view caption)
{
    const std::size_t at = AccessKeyAt(caption);
    if (at == std::string_view::npos)
        return {CaptionText(caption, true), "", ""};
    const std::size_t end = std::min(caption.size(), at + CharacterLength(static_cast<unsigned char>(caption[at])));
    return {CaptionText(caption.substr(0, at - 1), true), std::string(caption.substr(at, end - at)),
            CaptionText(caption.substr(end), true)};
}

char32_t AccessKeyFolded(char32_t c)
{
    // ASCII and the Latin-1 letters (ä to þ, but not the division sign).
    const bool small = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    return small ? c - 0x20 : c;
}

std::string CaptionText(std::string_view caption, bool marksAccessKey)
{
    if (!marksAccessKey)
        return std::string(caption);
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}
