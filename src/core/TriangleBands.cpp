/*
 * Construction runs PascalRows through every row and keeps just one divisibility bit per cell, so
 * the large coefficients are gone before drawing starts. Draw clears the band, finds the rows that
 * touch it and reads their bits through the same FirstBit offset that stored them. It changes no
 * member, so bands can be drawn in any order.
 */
#include "TriangleBands.h"

#include "PascalRows.h"
#include "TriangleDrawing.h"

#include <algorithm>

std::int64_t TriangleBands::WidthFor(std::int32_t rows, std::int32_t markerSize)
{
    const std::int64_t pitch = std::int64_t{markerSize} + 1;
    // The last row starts half a pitch in, hence the extra pitch / 2.
    return rows * pitch + pitch / 2;
}

std::int64_t TriangleBands::HeightFor(std::int32_t rows, std::int32_t markerSize)
{
    return rows * (std::int64_t{markerSize} + 1);
}

namespace {

std::size_t FirstBit(std::int32_t row)
{
    // Row 3 starts at bit 6, after 1 + 2 + 3 cells; for the row count this gives the total number
    // of bits.
    return std::size_t(row) * std::size_t(row + 1) / 2;
}

} // namespace

TriangleBands::TriangleBands(const RunParameters& run, const Kernels& kernels)
    : rows_(run.Rows)
    , markerSize_(run.MarkerSize)
    , width_(int(WidthFor(run.Rows, run.MarkerSize)))
    , height_(int(HeightFor(run.Rows, run.MarkerSize)))
    , divisible_((FirstBit(run.Rows) + 63) / 64)
{
    PascalRows triangle(run.Rows, run.Divisor, kernels);
    for (std::int32_t i = 0; i < rows_; ++i)
        triangle.Next([&](std::int32_t n, bool divisible) {
            const std::size_t bit = FirstBit(i) + std::size_t(n);
            if (divisible)
                divisible_[bit / 64] |= std::uint64_t{1} << bit % 64;
        });
}

bool TriangleBands::Divisible(std::int32_t row, std::int32_t n) const
{
    const std::size_t bit = FirstBit(row) + std::size_t(n);
    return divisible_[bit / 64] >> bit % 64 & 1;
}

void TriangleBands::Draw(TCanvas& canvas, int top) const
{
    ClearPicture(canvas, width_, height_, top);
    const std::int64_t pitch = std::int64_t{markerSize_} + 1;
    // Row i's cells lie from pitch·i down, a marker high: the rows that reach into
    // the band are those from the one that holds its first pixel row.
    const std::int32_t first = std::int32_t(top / pitch);
    const std::int32_t last = std::int32_t(std::min<std::int64_t>(rows_ - 1, (top + canvas.Height() - 1) / pitch));
    for (std::int32_t i = first; i <= last; ++i) {
        // Negative for a row begun above the band: with pitch 5 and top 12, row 2 gets -2 and is
        // clipped.
        const std::int64_t y = pitch * i - top;
        const std::int64_t left = RowLeft(rows_, i, pitch);
        for (std::int32_t n = i; n >= 0; --n)
            DrawCell(canvas, left + pitch * n, y, markerSize_, Divisible(i, n));
    }
}
