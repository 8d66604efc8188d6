#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A PNG file as the program writes it, read back with nothing but zlib, apart from
// the encoder: the tests and the fuzzers hold the encoder against it. It checks
// the signature, every chunk's CRC, the chunks' order, the zlib stream with its
// Adler-32 and the length of every row; it understands 8-bit RGB and indexed
// colour of 1, 2, 4 or 8 bits a pixel, without interlacing or filters, which is
// all the program writes. Anything else throws PngRefused saying what.
struct PngRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PngPicture {
    int Width = 0;
    int Height = 0;
    int BitDepth = 0;   // bits a pixel (palette) or a channel (RGB)
    int ColourType = 0; // 2 RGB, 3 indexed
    std::vector<std::uint32_t> Pixels;                     // row after row, each 0xFFRRGGBB
    std::vector<std::pair<std::string, std::string>> Texts; // tEXt chunks, Latin-1 as it stands
};

PngPicture ReadPng(const std::vector<std::uint8_t>& file);
