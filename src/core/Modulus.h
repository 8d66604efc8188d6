#pragma once

#include "AddWeighed.h"
#include "Kernels.h"
#include "Remainders.h"
#include "Uxlongint.h"

#include <cstdint>

// A divisor fixed for many remainders. 10000^k mod |d| is worked out once for each
// limb position k; a number is then congruent to the sum of its limbs times those
// weights, which stays below 100 · 9999 · 2^31 < 2^51, so one remainder of that
// (from a reciprocal, see Divisor) replaces one division per limb.
class Modulus {
public:
    // The kernels must be available on this processor.
    explicit Modulus(std::int32_t d, const Kernels& kernels = ProcessKernels().Set);

    // x.Mod(d), errors included.
    std::int32_t Of(const XLongInt& x) const;

    // Pascal's rule on a row in place, with remainders: `row[n] += row[n - 1]` for
    // n = last … 1, right to left, then remainders[n] = row[n].Mod(d) for
    // n = last … 0, raising what those raise in that order. remainders holds
    // last + 1 values; the numbers must have zeros at Count and above (ClearUnused).
    void AddRow(XLongInt* row, std::int32_t last, std::uint64_t* remainders) const;

private:
    std::uint64_t divisor_;
    Divisor reducer_;  // |d|, or 1 in place of 0, which has no remainders
    ReduceAll reduceAll_;
    LimbWeights weights_;
    AddRowWeighed addRowWeighed_;
};
