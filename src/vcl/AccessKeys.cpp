#include "AccessKeys.h"

#include "Utf8.h"

#include <algorithm>
#include <cstddef>

namespace {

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
    return at == std::string_view::npos ? 0 : AccessKeyFolded(Utf8CodePointAt(caption, at));
}

AccessKeyParts SplitAtAccessKey(std::string_view caption)
{
    const std::size_t at = AccessKeyAt(caption);
    if (at == std::string_view::npos)
        return {CaptionText(caption, true), "", ""};
    const std::size_t end = std::min(caption.size(), at + Utf8Length(static_cast<unsigned char>(caption[at])));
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
