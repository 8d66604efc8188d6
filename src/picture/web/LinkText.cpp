/*
 * Translates between a run and the fragment of the page's address. ReadLink cuts the fragment into
 * pairs and decodes key and value separately, after the cutting, so that an escaped '&' or '='
 * stays part of its text. The values remain texts: whether they are numbers or in range is not
 * decided here. LinkOf writes the same three keys, so ReadLink gives its numbers back as digits.
 */
#include "LinkText.h"

#include <cstddef>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether `text` is UTF-8 as a browser's decoder takes it without a replacement:
// no overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text)
{
    // Zero past the end, so that a lookup there never reads outside the text; zero is no valid
    // tail byte either.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    for (std::size_t at = 0; at < text.size();) {
        const unsigned lead = byte(at);
        std::size_t tails = 0;
        // Only the second byte's range depends on the lead; later tails always run from 0x80 to
        // 0xBF. A lead of 0x80 to 0xC1 or above 0xF4 matches no branch and is refused.
        unsigned low = 0x80, high = 0xBF; // the second byte's range
        if (lead < 0x80)
            tails = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            tails = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            tails = 2;
            // E0 followed by less than A0 would be an overlong form, and ED followed by A0 or more
            // a surrogate: U+D800 would be ED A0 80.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            tails = 3;
            // F0 90 begins at U+10000, the first character that needs four bytes; F4 8F BF BF is
            // U+10FFFF, the last there is.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        for (std::size_t i = 1; i <= tails; ++i) {
            const unsigned b = byte(at + i);
            if (at + i >= text.size() || b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
                return false;
        }
        at += tails + 1;
    }
    return true;
}

// '+' a space, %XX its byte, a '%' without two hex digits itself; the raw text
// where the bytes are no UTF-8.
std::string Decode(std::string_view raw)
{
    std::string decoded;
    decoded.reserve(raw.size());
    for (std::size_t at = 0; at < raw.size(); ++at) {
        const char c = raw[at];
        // Both digits must lie within the text, so "%4" at its end stays as it is. "%41" gives 4
        // and 1, hence 0x41, an 'A'.
        const int high = c == '%' && at + 2 < raw.size() ? HexDigit(raw[at + 1]) : -1;
        const int low = high >= 0 ? HexDigit(raw[at + 2]) : -1;
        if (low >= 0) {
            decoded += char(high << 4 | low);
            at += 2;
        } else
            decoded += c == '+' ? ' ' : c;
    }
    // The fallback is the whole raw text, not just the bad bytes: "a+%FF" keeps its '+' too.
    return IsUtf8(decoded) ? decoded : std::string(raw);
}

} // namespace

LinkTexts ReadLink(std::string_view fragment)
{
    LinkTexts texts;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view pair = fragment.substr(0, end);
        // Moves on before the pair is looked at, so the loop ends whatever the pair holds. Without
        // a further '&' nothing is left.
        fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
        const std::size_t equals = pair.find('=');
        const std::string key = Decode(pair.substr(0, equals));
        std::optional<std::string>* field = key == "zeilen" ? &texts.Rows
                                            : key == "teiler" ? &texts.Divisor
                                            : key == "pixel"  ? &texts.MarkerSize
                                                              : nullptr;
        // A field once set is kept, even if its text is empty: "zeilen=&zeilen=5" gives an empty
        // text. A key without '=' gives an empty text as well, and so still counts as present.
        if (field && !*field)
            *field = Decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    }
    return texts;
}

std::string LinkOf(const RunParameters& run)
{
    // Digits and a minus sign need no escaping in a fragment.
    return "zeilen=" + std::to_string(run.Rows) + "&teiler=" + std::to_string(run.Divisor) +
           "&pixel=" + std::to_string(run.MarkerSize);
}
