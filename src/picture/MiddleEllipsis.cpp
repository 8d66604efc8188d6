#include "MiddleEllipsis.h"

#include <cstddef>
#include <vector>

std::string ShortenInMiddle(const std::string& text, const std::function<std::string(const std::string&)>& framed,
                            const std::function<bool(const std::string&)>& fits)
{
    if (fits(framed(text)))
        return text;
    // Where each code point starts; continuation bytes are 10xxxxxx.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    const std::size_t count = starts.size();
    const auto kept = [&](std::size_t keep) {
        const std::size_t head = (keep + 1) / 2, tail = keep / 2;
        const std::size_t headEnd = head < count ? starts[head] : text.size();
        const std::size_t tailStart = tail > 0 ? starts[count - tail] : text.size();
        return text.substr(0, headEnd) + "…" + text.substr(tailStart);
    };
    // From the longest down: word wrapping makes fitting not quite monotonic, and
    // a name has at most a few hundred code points to try.
    for (std::size_t keep = count; keep-- > 1;) {
        std::string shortened = kept(keep);
        if (fits(framed(shortened)))
            return shortened;
    }
    return "…";
}
