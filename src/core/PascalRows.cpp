#include "PascalRows.h"

#include <algorithm>

namespace {

// The empty number with every limb zero. The row starts as copies of it, so its
// numbers have the zeros above their counts that Modulus::AddRow needs.
XLongInt ZeroLimbs()
{
    XLongInt zero;
    std::fill_n(zero.Digits, XLongInt::Capacity, 0);
    return zero;
}

} // namespace

PascalRows::PascalRows(std::int32_t rows, std::int32_t divisor, const Kernels& kernels)
    : row_(std::size_t(rows) + 1, ZeroLimbs())
    , remainders_(std::size_t(rows) + 1)
    , modulus_(divisor, kernels)
{
    row_[0] = 1;
}
