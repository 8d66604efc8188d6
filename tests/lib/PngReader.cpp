/*
 * Decodes a PNG in stages, each throwing on what it does not accept. The file is first split into
 * chunks with their CRCs checked, then the header is validated, since the picture's size and depth
 * decide how long a row is and how many bytes the pixel data must give. Palette, texts and
 * compressed data are gathered in file order, and only then is the joined data inflated in one
 * call and unpacked row by row into pixels.
 */
#include "PngReader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// PNG stores numbers highest byte first: 00 00 01 02 gives 258, whatever the machine's own byte
// order.
std::uint32_t BigEndian(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

struct Chunk {
    std::string Type;
    std::vector<std::uint8_t> Data;
};

std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& file)
{
    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || std::memcmp(file.data(), signature, 8) != 0)
        throw PngRefused("no PNG signature");
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at < file.size();) {
        // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. Both checks
        // subtract from what is left instead of adding to `at`, so a huge length cannot wrap
        // round.
        if (file.size() - at < 12)
            throw PngRefused("a truncated chunk");
        const std::uint32_t length = BigEndian(&file[at]);
        if (file.size() - at - 12 < length)
            throw PngRefused("a truncated chunk");
        const std::uint8_t* type = &file[at + 4];
        Chunk& chunk = chunks.emplace_back();
        chunk.Type.assign(type, type + 4);
        chunk.Data.assign(type + 4, type + 4 + length);
        // The CRC covers the type and the data but not the length.
        if (crc32(0, type, 4 + length) != BigEndian(type + 4 + length))
            throw PngRefused("a wrong CRC in a " + chunk.Type + " chunk");
        at += 12 + std::size_t(length);
    }
    // A file cut exactly between two chunks passes the loop, and only the missing IEND gives it
    // away.
    if (chunks.empty() || chunks.front().Type != "IHDR" || chunks.back().Type != "IEND")
        throw PngRefused("chunks in the wrong order");
    return chunks;
}

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& compressed, std::size_t expected)
{
    // One byte more than expected shows data beyond the rows.
    std::vector<std::uint8_t> raw(expected + 1);
    z_stream zlib{};
    if (inflateInit(&zlib) != Z_OK)
        throw std::bad_alloc();
    zlib.next_in = const_cast<Bytef*>(compressed.data());
    zlib.avail_in = uInt(compressed.size());
    zlib.next_out = raw.data();
    zlib.avail_out = uInt(raw.size());
    // Z_STREAM_END comes only once the whole stream is read and its checksum matches. Output that
    // fills the buffer before the end gives another code and is refused as well.
    const int result = inflate(&zlib, Z_FINISH);
    const std::size_t made = raw.size() - zlib.avail_out;
    const bool restLeft = zlib.avail_in != 0;
    inflateEnd(&zlib);
    if (result != Z_STREAM_END)
        throw PngRefused("a broken or truncated zlib stream (" + std::to_string(result) + ")");
    // Catches too few bytes, a single one too many, and input left over after the stream's end.
    if (made != expected || restLeft)
        throw PngRefused(std::to_string(made) + " bytes of pixel data where the rows take " + std::to_string(expected));
    raw.pop_back();
    return raw;
}

} // namespace

PngPicture ReadPng(const std::vector<std::uint8_t>& file)
{
    const std::vector<Chunk> chunks = Chunks(file);
    const std::vector<std::uint8_t>& header = chunks.front().Data;
    if (header.size() != 13)
        throw PngRefused("a header of " + std::to_string(header.size()) + " bytes");
    PngPicture png;
    png.Width = int(BigEndian(&header[0]));
    png.Height = int(BigEndian(&header[4]));
    png.BitDepth = header[8];
    png.ColourType = header[9];
    const bool rgb = png.ColourType == 2 && png.BitDepth == 8;
    const bool indexed = png.ColourType == 3 && (png.BitDepth == 1 || png.BitDepth == 2 || png.BitDepth == 4 || png.BitDepth == 8);
    if (!(rgb || indexed) || header[10] != 0 || header[11] != 0 || header[12] != 0)
        throw PngRefused("neither 8-bit RGB nor indexed colour, or compressed, filtered or interlaced otherwise");
    if (png.Width < 1 || png.Height < 1 || png.Width > 1 << 16 || png.Height > 1 << 16)
        throw PngRefused("a picture of " + std::to_string(png.Width) + " x " + std::to_string(png.Height));

    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> compressed;
    for (const Chunk& chunk : chunks) {
        if (chunk.Type == "PLTE") {
            // The palette comes once, before any pixel data, in whole triples, and with no more
            // colours than the depth can number: at 2 bits at most 4, so 12 bytes.
            if (!indexed || !palette.empty() || !compressed.empty() || chunk.Data.empty() || chunk.Data.size() % 3
                || chunk.Data.size() / 3 > std::size_t(1) << png.BitDepth)
                throw PngRefused("a palette out of place or of the wrong size");
            for (std::size_t i = 0; i < chunk.Data.size(); i += 3)
                palette.push_back(0xFF000000u | std::uint32_t(chunk.Data[i]) << 16 | std::uint32_t(chunk.Data[i + 1]) << 8
                                  | chunk.Data[i + 2]);
        } else if (chunk.Type == "IDAT") {
            // All IDAT chunks together hold one zlib stream, which may be cut anywhere, so they
            // are joined before inflating.
            compressed.insert(compressed.end(), chunk.Data.begin(), chunk.Data.end());
        } else if (chunk.Type == "tEXt") {
            const auto zero = std::find(chunk.Data.begin(), chunk.Data.end(), 0);
            if (zero == chunk.Data.end())
                throw PngRefused("a text chunk without its keyword's end");
            png.Texts.emplace_back(std::string(chunk.Data.begin(), zero), std::string(zero + 1, chunk.Data.end()));
        }
    }
    if (indexed && palette.empty())
        throw PngRefused("an indexed picture without a palette");

    const int bits = rgb ? 24 : png.BitDepth;
    // Each row starts on a new byte, so its bits are rounded up: 13 pixels of 1 bit take (13 + 7)
    // / 8 = 2 bytes. One filter byte precedes every row.
    const std::size_t rowBytes = (std::size_t(png.Width) * std::size_t(bits) + 7) / 8;
    const std::vector<std::uint8_t> raw = Inflate(compressed, (rowBytes + 1) * std::size_t(png.Height));
    png.Pixels.reserve(std::size_t(png.Width) * std::size_t(png.Height));
    for (int y = 0; y < png.Height; ++y) {
        const std::uint8_t* row = &raw[std::size_t(y) * (rowBytes + 1)];
        if (row[0] != 0)
            throw PngRefused("filter " + std::to_string(row[0]) + " in row " + std::to_string(y));
        ++row;
        for (int x = 0; x < png.Width; ++x) {
            if (rgb) {
                const std::uint8_t* p = row + 3 * std::size_t(x);
                png.Pixels.push_back(0xFF000000u | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
                continue;
            }
            // Pixels fill each byte from its highest bits on.
            const std::size_t bit = std::size_t(x) * std::size_t(bits);
            // At 2 bits, pixel 5 starts at bit 10: byte 1, shifted right by 8 - 2 - 2 = 4 and
            // masked with 3.
            const unsigned index = row[bit / 8] >> (8 - bits - int(bit % 8)) & ((1u << bits) - 1);
            // A palette may be shorter than its depth allows: with 3 colours at 2 bits, index 3
            // has no entry.
            if (index >= palette.size())
                throw PngRefused("an index beyond the palette in row " + std::to_string(y));
            png.Pixels.push_back(palette[index]);
        }
    }
    return png;
}
