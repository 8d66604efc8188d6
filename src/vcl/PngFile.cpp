#include "PngFile.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace {

using Bytes = std::vector<std::uint8_t>;

// CRC-32 as PNG and zlib define it (polynomial 0xEDB88320, reflected), by table.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = CrcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Adler-32 of zlib. The sums are reduced every 5552 bytes, the most that cannot
// overflow 32 bits before the reduction.
std::uint32_t Adler32(const Bytes& data)
{
    constexpr std::uint32_t Base = 65521;
    std::uint32_t a = 1, b = 0;
    for (std::size_t start = 0; start < data.size(); start += 5552) {
        const std::size_t end = std::min(data.size(), start + 5552);
        for (std::size_t i = start; i < end; ++i) {
            a += data[i];
            b += a;
        }
        a %= Base;
        b %= Base;
    }
    return b << 16 | a;
}

void PutBigEndian(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data)
{
    PutBigEndian(out, std::uint32_t(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data, not the length.
    PutBigEndian(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// UTF-8 to Latin-1, whose code points are the first 256 of Unicode.
std::string Latin1(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = std::uint8_t(utf8[i]);
        if (c < 0x80) {
            out += char(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() && (std::uint8_t(utf8[i + 1]) & 0xC0) == 0x80) {
            out += char((c & 0x03) << 6 | (std::uint8_t(utf8[++i]) & 0x3F));
        } else {
            throw std::invalid_argument("PNG text beyond Latin-1: " + utf8);
        }
    }
    return out;
}

Bytes TextChunk(const PngText& text)
{
    const std::string keyword = Latin1(text.Keyword);
    // The PNG standard's limits for a keyword; the text itself has none.
    if (keyword.empty() || keyword.size() > 79 || keyword.find('\0') != std::string::npos)
        throw std::invalid_argument("PNG keyword must have 1 to 79 characters: " + text.Keyword);
    const std::string body = keyword + '\0' + Latin1(text.Text);
    return Bytes(body.begin(), body.end());
}

// The pixel rows as PNG wants them before compression: each row a filter byte
// (0, none) and then red, green, blue of each pixel.
Bytes Scanlines(const PixelSurface& picture)
{
    Bytes raw;
    raw.reserve(std::size_t(picture.Height()) * (1 + 3 * std::size_t(picture.Width())));
    for (int y = 0; y < picture.Height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < picture.Width(); ++x) {
            const PixelSurface::Pixel p = picture.At(x, y);
            raw.insert(raw.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)});
        }
    }
    return raw;
}

// A zlib stream of stored deflate blocks, each at most 65535 bytes, the last one
// marked final. `raw` is never empty: a picture has a pixel at least.
Bytes StoredZlib(const Bytes& raw)
{
    constexpr std::size_t MaxBlock = 65535;
    Bytes out = {0x78, 0x01}; // deflate with a 32 KiB window, no dictionary; a multiple of 31
    std::size_t at = 0;
    do {
        const std::size_t size = std::min(MaxBlock, raw.size() - at);
        const bool last = at + size == raw.size();
        out.push_back(last ? 1 : 0); // BFINAL, then BTYPE 00: stored
        out.insert(out.end(), {std::uint8_t(size), std::uint8_t(size >> 8), std::uint8_t(~size), std::uint8_t(~size >> 8)});
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + size));
        at += size;
    } while (at < raw.size());
    PutBigEndian(out, Adler32(raw));
    return out;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const PixelSurface& picture, const std::vector<PngText>& texts)
{
    if (picture.Width() < 1 || picture.Height() < 1)
        throw std::invalid_argument("a PNG picture needs at least one pixel");
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    Bytes header;
    PutBigEndian(header, std::uint32_t(picture.Width()));
    PutBigEndian(header, std::uint32_t(picture.Height()));
    // Bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PutChunk(png, "IHDR", header);

    for (const PngText& text : texts)
        PutChunk(png, "tEXt", TextChunk(text));
    PutChunk(png, "IDAT", StoredZlib(Scanlines(picture)));
    PutChunk(png, "IEND", {});
    return png;
}
