#include "PascalRows.h"

PascalRows::PascalRows(std::int32_t rows, std::int32_t divisor, const Kernels& kernels)
    : row_(std::size_t(rows) + 1)
    , remainders_(std::size_t(rows) + 1)
    , modulus_(divisor, kernels)
{
    for (XLongInt& x : row_)
        ClearUnused(x);
    row_[0] = 1;
}
