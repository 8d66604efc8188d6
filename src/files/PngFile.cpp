#include "PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Pixel = PixelSurface::Pixel;

void PutBigEndian(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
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

// The fewest bits a pixel that tell the palette's colours apart.
int BitDepth(std::size_t colours)
{
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

} // namespace

struct PngWriter::State {
    int width;
    int height;
    int depth;                                  // bits a pixel: 1, 2, 4, 8 with a palette, 24 for RGB
    std::vector<std::pair<Pixel, int>> indices; // the palette's colours, sorted, with their places
    ByteSink out;
    z_stream zlib{};
    Bytes compressed = Bytes(256 * 1024);
    Bytes scanline;                 // the filter byte and the row's bytes
    std::vector<Pixel> lastPixels;  // the previous row, whose scanline is reused when a row repeats
    int rowsDone = 0;

    void PutChunk(std::string_view type, const std::uint8_t* data, std::size_t size)
    {
        Bytes head;
        PutBigEndian(head, std::uint32_t(size));
        head.insert(head.end(), type.begin(), type.end());
        // The CRC covers the type and the data, not the length.
        uLong crc = crc32(0, head.data() + 4, 4);
        if (size > 0) // zlib takes a null pointer for the start of a new CRC
            crc = crc32_z(crc, data, size);
        Bytes tail;
        PutBigEndian(tail, std::uint32_t(crc));
        out(head.data(), head.size());
        if (size > 0)
            out(data, size);
        out(tail.data(), tail.size());
    }

    void PutChunk(std::string_view type, const Bytes& data) { PutChunk(type, data.data(), data.size()); }

    int IndexOf(Pixel p) const
    {
        const auto at = std::lower_bound(indices.begin(), indices.end(), std::pair<Pixel, int>{p, 0});
        if (at == indices.end() || at->first != p)
            throw std::invalid_argument("a pixel of a colour beyond the PNG's palette");
        return at->second;
    }

    void Pack(const Pixel* pixels)
    {
        std::uint8_t* row = scanline.data() + 1;
        if (depth == 24) {
            for (int x = 0; x < width; ++x) {
                *row++ = std::uint8_t(pixels[x] >> 16);
                *row++ = std::uint8_t(pixels[x] >> 8);
                *row++ = std::uint8_t(pixels[x]);
            }
            return;
        }
        // Pixels fill each byte from its highest bits on.
        const int first = 8 - depth;
        int shift = first;
        std::uint8_t byte = 0;
        Pixel last = pixels[0];
        int index = IndexOf(last);
        for (int x = 0; x < width; ++x) {
            // The triangle's pictures come in long runs of one colour.
            if (pixels[x] != last) {
                last = pixels[x];
                index = IndexOf(last);
            }
            byte |= std::uint8_t(index << shift);
            shift -= depth;
            if (shift < 0) {
                *row++ = byte;
                byte = 0;
                shift = first;
            }
        }
        if (shift != first)
            *row = byte;
    }

    // Compresses the input given to zlib, handing each full buffer on as an IDAT
    // chunk; with Z_FINISH, to the stream's end.
    void Deflate(int flush)
    {
        for (;;) {
            zlib.next_out = compressed.data();
            zlib.avail_out = uInt(compressed.size());
            const int result = deflate(&zlib, flush);
            if (result == Z_STREAM_ERROR)
                throw std::logic_error("zlib's deflate refused its stream");
            const std::size_t made = compressed.size() - zlib.avail_out;
            if (made > 0)
                PutChunk("IDAT", compressed.data(), made);
            if (flush == Z_FINISH ? result == Z_STREAM_END : zlib.avail_out > 0)
                return;
        }
    }
};

PngWriter::PngWriter(int width, int height, std::vector<Pixel> palette, const std::vector<PngText>& texts, ByteSink out)
    : state_(std::make_unique<State>())
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("a PNG picture needs at least one pixel");
    if (palette.size() > 256)
        throw std::invalid_argument("a PNG palette holds at most 256 colours");
    State& s = *state_;
    s.width = width;
    s.height = height;
    s.depth = palette.empty() ? 24 : BitDepth(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i)
        s.indices.emplace_back(palette[i], int(i));
    std::sort(s.indices.begin(), s.indices.end());
    s.out = std::move(out);
    s.scanline.resize(1 + (std::size_t(width) * std::size_t(s.depth) + 7) / 8);

    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    s.out(signature, sizeof signature);
    Bytes header;
    PutBigEndian(header, std::uint32_t(width));
    PutBigEndian(header, std::uint32_t(height));
    // Bit depth and colour type (3 indexed, 2 RGB); deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {std::uint8_t(palette.empty() ? 8 : s.depth), std::uint8_t(palette.empty() ? 2 : 3), 0, 0, 0});
    s.PutChunk("IHDR", header);
    if (!palette.empty()) {
        Bytes colours;
        for (const Pixel p : palette)
            colours.insert(colours.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)});
        s.PutChunk("PLTE", colours);
    }
    for (const PngText& text : texts)
        s.PutChunk("tEXt", TextChunk(text));

    // Chosen by measurement (README, "Picture files"): rows unfiltered and zlib's
    // default level. A row that repeats the one above is a match at one row's
    // distance, and a palette's 1 or 2 bits a pixel keep a row within the window
    // of 32 KiB. Level 9 and the Up filter make smaller files of the largest
    // triangles but take up to twice as long; run-length matching alone makes
    // files several times larger.
    if (deflateInit2(&s.zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
}

PngWriter::~PngWriter()
{
    deflateEnd(&state_->zlib);
}

void PngWriter::Row(const Pixel* pixels)
{
    State& s = *state_;
    if (s.rowsDone++ == 0 || !std::equal(pixels, pixels + s.width, s.lastPixels.begin())) {
        s.lastPixels.assign(pixels, pixels + s.width);
        s.Pack(pixels);
    }
    s.zlib.next_in = s.scanline.data();
    s.zlib.avail_in = uInt(s.scanline.size());
    s.Deflate(Z_NO_FLUSH);
}

void PngWriter::Finish()
{
    State& s = *state_;
    if (s.rowsDone != s.height)
        throw std::logic_error("a PNG file finished with " + std::to_string(s.rowsDone) + " of its " +
                               std::to_string(s.height) + " rows");
    s.Deflate(Z_FINISH);
    s.PutChunk("IEND", nullptr, 0);
}

namespace {

// The picture's colours, sorted, if there are at most 256; else none.
std::vector<Pixel> Palette(const PixelSurface& picture)
{
    std::vector<Pixel> colours;
    const Pixel* const end = picture.Data() + std::size_t(picture.Width()) * std::size_t(picture.Height());
    for (const Pixel* p = picture.Data(); p != end; ++p) {
        // The triangle's pictures come in long runs of one colour.
        if (p != picture.Data() && *p == p[-1])
            continue;
        const auto at = std::lower_bound(colours.begin(), colours.end(), *p);
        if (at != colours.end() && *at == *p)
            continue;
        if (colours.size() == 256)
            return {};
        colours.insert(at, *p);
    }
    return colours;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const PixelSurface& picture, const std::vector<PngText>& texts)
{
    Bytes png;
    PngWriter writer(picture.Width(), picture.Height(), Palette(picture), texts,
                     [&png](const std::uint8_t* data, std::size_t size) { png.insert(png.end(), data, data + size); });
    for (int y = 0; y < picture.Height(); ++y)
        writer.Row(picture.Data() + std::size_t(y) * std::size_t(picture.Width()));
    writer.Finish();
    return png;
}
