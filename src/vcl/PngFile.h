#pragma once

#include "PixelSurface.h"

#include <cstdint>
#include <string>
#include <vector>

// One text chunk of a PNG file: a keyword such as "Title" or "Software" and its
// text, both UTF-8 here. The file holds them as Latin-1, which every German text
// fits; a character beyond it is refused with std::invalid_argument.
struct PngText {
    std::string Keyword;
    std::string Text;
};

// The whole PNG file of `picture`, opaque 8-bit RGB, with its text chunks. The
// pixel data goes into zlib's stored (uncompressed) blocks: the encoder needs
// nothing beyond the standard library on any platform, at the price of a file
// of about three bytes per pixel. A picture must be at least 1 x 1 pixels.
std::vector<std::uint8_t> EncodePng(const PixelSurface& picture, const std::vector<PngText>& texts);
