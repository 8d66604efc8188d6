/*
 * Computes a reference image and compares it with what a window's canvas holds. Black ground and
 * white frame come first, then the markers row by row, so a marker covers the frame where they
 * meet. Pictures are flat row-major vectors, compared index by index.
 */
#include "ExpectedPicture.h"

using Pixel = PixelSurface::Pixel;

namespace {

constexpr Pixel Black = PixelSurface::FromRgb(0, 0, 0);
constexpr Pixel White = PixelSurface::FromRgb(255, 255, 255);
constexpr Pixel Grey = PixelSurface::FromRgb(128, 128, 128);
constexpr Pixel Blue = PixelSurface::FromRgb(0, 0, 255);

} // namespace

std::vector<Pixel> ExpectedPicture(int rows, std::int32_t d, std::int64_t size, int width, int height)
{
    std::vector<Pixel> picture(std::size_t(width) * std::size_t(height), Black);
    const auto put = [&](std::int64_t x, std::int64_t y, Pixel p) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            picture[std::size_t(y) * std::size_t(width) + std::size_t(x)] = p;
    };
    for (int x = 0; x < width; ++x) {
        put(x, 0, White);
        put(x, height - 1, White);
    }
    for (int y = 0; y < height; ++y) {
        put(0, y, White);
        put(width - 1, y, White);
    }

    // Widened before negating, since the magnitude of -2147483648 does not fit 32 bits.
    const std::int64_t m = d < 0 ? -std::int64_t{d} : d;
    const std::int64_t pitch = size + 1;
    std::vector<std::int64_t> residues;
    for (int i = 0; i < rows; ++i) {
        // The ends of a row are 1 % m rather than 1, so that with m = 1 every entry is 0 and
        // counts as divisible.
        std::vector<std::int64_t> next(std::size_t(i) + 1, 1 % m);
        for (int n = 1; n < i; ++n)
            next[n] = (residues[n - 1] + residues[n]) % m;
        residues = next;

        for (int n = 0; n <= i; ++n) {
            // Each row starts half a pitch further left: 3 rows of size 5 (pitch 6) start at x =
            // 9, 6 and 3.
            const std::int64_t x = (rows - i) * pitch / 2 + pitch * n;
            const std::int64_t y = pitch * i;
            if (residues[n] != 0) {
                put(x + size / 2, y + size / 2, Grey);
            } else if (size == 1) {
                put(x, y, White);
            } else {
                // Stopping at the right and bottom edges keeps a huge size from looping far
                // outside the picture.
                for (std::int64_t dy = 0; dy < size && y + dy < height; ++dy)
                    for (std::int64_t dx = 0; dx < size && x + dx < width; ++dx) {
                        const bool border = dx == 0 || dy == 0 || dx == size - 1 || dy == size - 1;
                        put(x + dx, y + dy, border ? White : Blue);
                    }
            }
        }
    }
    return picture;
}

std::vector<Pixel> PictureOf(const OffscreenWindow& window)
{
    const PixelSurface& s = window.Canvas.Surface();
    return std::vector<Pixel>(s.Data(), s.Data() + std::size_t(s.Width()) * std::size_t(s.Height()));
}

std::string FirstDifference(const std::vector<Pixel>& actual, const std::vector<Pixel>& expected, int width)
{
    // expected must be at least as long as actual; with width 10, index 23 is reported as (3, 2).
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            return "first difference at (" + std::to_string(i % std::size_t(width)) + ", " +
                   std::to_string(i / std::size_t(width)) + ")";
    return "";
}
