#pragma once

#include "Canvas.h"
#include "Kernels.h"
#include "RunParameters.h"

#include <cstdint>
#include <vector>

// The whole triangle of a run: the picture the run would leave on a paint box of
// exactly its triangle's size, frame included, drawn a band of pixel rows at a
// time so that no picture of that size need be held. Which cells the divisor
// divides is computed once, a bit a cell, and every band is drawn from the bits.
class TriangleBands {
public:
    // R·p + ⌊p/2⌋ wide and R·p high, p being the pitch, the marker size plus one.
    static std::int64_t WidthFor(std::int32_t rows, std::int32_t markerSize);
    static std::int64_t HeightFor(std::int32_t rows, std::int32_t markerSize);

    // Computes the divisibility of the run's cells; the sizes must fit an int. A
    // divisor of 0 raises EDivByZero, as the run does.
    explicit TriangleBands(const RunParameters& run, const Kernels& kernels = ProcessKernels().Set);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Draws the picture's pixel rows from `top` on into `canvas`, as many as it is
    // high, as the run would draw them. The canvas is the picture's width and
    // prepared as a paint box's (PrepareBildCanvas).
    void Draw(TCanvas& canvas, int top) const;

private:
    bool Divisible(std::int32_t row, std::int32_t n) const;

    std::int32_t rows_;
    std::int32_t markerSize_;
    int width_;
    int height_;
    std::vector<std::uint64_t> divisible_; // row i's cell n at bit i·(i+1)/2 + n
};
