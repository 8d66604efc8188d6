#pragma once

#include "ByteSink.h"
#include "PixelSurface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One text chunk of a PNG file: a keyword such as "Title" or "Software" and its
// text, both UTF-8 here. The file holds them as Latin-1, which every German text
// fits; a character beyond it is refused with std::invalid_argument.
struct PngText {
    std::string Keyword;
    std::string Text;
};

// A PNG file made row by row, top to bottom: each row is compressed by zlib as it
// comes and the file's bytes go to the sink as they are ready, so a picture of
// any height needs memory for a row or two. Opaque pixels, as a palette of at most
// 256 colours (1, 2, 4 or 8 bits a pixel, as few as the palette needs) or, with no
// palette, as 8-bit RGB. A picture must be at least 1 x 1 pixels.
class PngWriter {
public:
    // `palette` holds every colour the rows use, each once; empty for RGB.
    PngWriter(int width, int height, std::vector<PixelSurface::Pixel> palette, const std::vector<PngText>& texts,
              ByteSink out);
    ~PngWriter();

    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // The next row's `width` pixels.
    void Row(const PixelSurface::Pixel* pixels);

    // After the last row: the rest of the compressed data and the file's end.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The whole PNG file of `picture`, with its text chunks: indexed when it has at
// most 256 colours, as the program's pictures do, else RGB.
std::vector<std::uint8_t> EncodePng(const PixelSurface& picture, const std::vector<PngText>& texts);
