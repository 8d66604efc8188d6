#include "AccessKeys.h"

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

// Where the "&" that marks the access key stands; npos without one.
std::size_t MarkOf(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return i;
    }
    return std::string_view::npos;
}

} // namespace

char32_t AccessKeyOf(std::string_view caption)
{
    const std::size_t mark = MarkOf(caption);
    return mark == std::string_view::npos ? 0 : AccessKeyFolded(DecodeAt(caption, mark + 1));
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

CaptionParts SplitAtAccessKey(std::string_view caption)
{
    const std::size_t mark = MarkOf(caption);
    if (mark == std::string_view::npos || DecodeAt(caption, mark + 1) == 0)
        return {CaptionText(caption, true), "", ""};
    // The key's character: its lead byte and the continuation bytes after it.
    std::size_t end = mark + 2;
    while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0u) == 0x80u)
        ++end;
    return {CaptionText(caption.substr(0, mark), true), std::string(caption.substr(mark + 1, end - mark - 1)),
            CaptionText(caption.substr(end), true)};
}
