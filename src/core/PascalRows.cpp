#include "PascalRows.h"

#include <utility>

namespace {

// The largest row array that a finished triangle left on this thread. Freed, a
// block of that size mostly goes back to the system, from glibc's heap and
// Windows' alike, and the next run's first touch of each of its pages then cost
// about a quarter of a run at 1335 rows.
thread_local std::vector<XLongInt> keptRow;

// A row array of `count` numbers in the kept memory where it is large enough.
std::vector<XLongInt> ZeroRow(std::size_t count)
{
    std::vector<XLongInt> row = std::exchange(keptRow, {});
    // Copies of the empty number with every limb zero, made anew: assigning a
    // number would take only its limbs in use, and Modulus::AddRow needs the
    // zeros above the counts.
    row.clear();
    row.resize(count, ZeroLimbs());
    return row;
}

} // namespace

PascalRows::PascalRows(std::int32_t rows, std::int32_t divisor, const Kernels& kernels)
    : row_(ZeroRow(std::size_t(rows) + 1))
    , remainders_(std::size_t(rows) + 1)
    , modulus_(divisor, kernels)
{
    row_[0] = 1;
}

PascalRows::~PascalRows()
{
    if (row_.capacity() > keptRow.capacity())
        keptRow = std::move(row_);
}
