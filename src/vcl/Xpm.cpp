/*
 * Turns the strings of an XPM picture into a PixelSurface in three steps: the header gives the
 * counts, the colour lines fill a map from key to pixel, and each row is cut into keys that are
 * looked up there. The array carries no length of its own, so it must hold the 1 + colours +
 * height strings that its header announces.
 */
#include "Xpm.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Refuse(const std::string& what)
{
    throw std::invalid_argument("XPM picture: " + what);
}

PixelSurface::Pixel ColourValue(std::string_view value)
{
    if (value == "None" || value == "none")
        return 0;
    const bool hex = value.size() == 7 && value[0] == '#'
        && value.substr(1).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    if (!hex)
        Refuse("colour '" + std::string(value) + "' is neither #RRGGBB nor None");
    const auto rgb = std::uint32_t(std::strtoul(std::string(value.substr(1)).c_str(), nullptr, 16));
    // The top byte is alpha, set to opaque: "#FF8000" becomes 0xFFFF8000.
    return 0xFF000000u | rgb;
}

} // namespace

PixelSurface ReadXpm(const char* const* xpm)
{
    int width = 0, height = 0, colours = 0, keyLength = 0;
    std::istringstream header(xpm[0]);
    if (!(header >> width >> height >> colours >> keyLength) || width < 0 || height < 0 || colours < 1
        || keyLength < 1)
        Refuse("header '" + std::string(xpm[0]) + "' is not WIDTH HEIGHT COLOURS CHARS_PER_PIXEL");

    // std::less<> lets find take a string_view, so no string is built for each pixel.
    std::map<std::string, PixelSurface::Pixel, std::less<>> palette;
    for (int i = 1; i <= colours; ++i) {
        const std::string_view line = xpm[i];
        // The key may itself be a space, so it is cut off by length before the rest is split.
        std::istringstream rest(std::string(line.substr(std::min(line.size(), std::size_t(keyLength)))));
        std::string visual, value;
        // A line shorter than its key left `rest` empty above and is refused here, with its text
        // in the message.
        if (line.size() < std::size_t(keyLength) || !(rest >> visual >> value) || visual != "c")
            Refuse("colour line '" + std::string(line) + "' is not KEY c VALUE");
        // If a key is defined twice, the later line wins.
        palette[std::string(line.substr(0, keyLength))] = ColourValue(value);
    }

    PixelSurface picture(width, height, 0);
    for (int y = 0; y < height; ++y) {
        // Rows follow the header and the colour lines: with 2 colours, row 0 is string 3.
        const std::string_view row = xpm[1 + colours + y];
        if (row.size() != std::size_t(width) * std::size_t(keyLength))
            Refuse("row " + std::to_string(y) + " has " + std::to_string(row.size()) + " characters, not "
                   + std::to_string(width * keyLength));
        for (int x = 0; x < width; ++x) {
            // With 2 characters a key, pixel 3 is characters 6 and 7.
            const auto colour = palette.find(row.substr(std::size_t(x) * keyLength, keyLength));
            if (colour == palette.end())
                Refuse("row " + std::to_string(y) + " uses a key that no colour line defines");
            picture.Set(x, y, colour->second);
        }
    }
    return picture;
}
