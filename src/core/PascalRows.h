#pragma once

#include "Modulus.h"
#include "Uxlongint.h"

#include <cstdint>
#include <vector>

// Pascal's triangle one row at a time, every coefficient exact in one row array
// updated in place, and for each cell whether the divisor divides it.
//
// The row array's memory is kept for the next triangle on the same thread (see
// PascalRows.cpp); its numbers start empty every time.
class PascalRows {
public:
    // Room for `rows` rows; the first call of Next computes row 0.
    PascalRows(std::int32_t rows, std::int32_t divisor, const Kernels& kernels = ProcessKernels().Set);
    ~PascalRows();

    PascalRows(const PascalRows&) = delete;
    PascalRows& operator=(const PascalRows&) = delete;

    // Computes the next row and calls cell(n, divisible) for each of its cells,
    // right to left. A divisor of 0 raises EDivByZero at the first cell.
    template <class Cell>
    void Next(Cell&& cell);

    // Coefficient n of the row computed last.
    const XLongInt& operator[](std::int32_t n) const { return row_[std::size_t(n)]; }

private:
    std::vector<XLongInt> row_;
    std::vector<std::uint64_t> remainders_;
    Modulus modulus_;
    std::int32_t next_ = 0;
};

template <class Cell>
void PascalRows::Next(Cell&& cell)
{
    const std::int32_t i = next_++;
    modulus_.AddRow(row_.data(), i, remainders_.data());
    for (std::int32_t n = i; n >= 0; --n)
        cell(n, remainders_[std::size_t(n)] == 0);
}
