#pragma once

#include <cstdint>
#include <vector>

// A rectangle of pixels, row after row, each 0xFFRRGGBB: the layout that screens
// and image files take without conversion.
class PixelSurface {
public:
    using Pixel = std::uint32_t;

    static constexpr Pixel FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        return 0xFF000000u | Pixel{r} << 16 | Pixel{g} << 8 | Pixel{b};
    }

    PixelSurface(int width, int height, Pixel fill);

    int Width() const { return width_; }
    int Height() const { return height_; }

    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Pixel p) { pixels_[Index(x, y)] = p; }

    const Pixel* Data() const { return pixels_.data(); }

    // Row y's pixels, left to right.
    Pixel* Row(int y) { return &pixels_[Index(0, y)]; }

    // New size; what was drawn keeps its place and new area takes the fill.
    void Resize(int width, int height, Pixel fill);

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};
