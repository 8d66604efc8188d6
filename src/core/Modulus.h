#pragma once

#include "AddWeighed.h"
#include "Uxlongint.h"

#include <cstdint>

// A divisor fixed for many remainders. 10000^k mod |d| is worked out once for each
// limb position k; a number is then congruent to the sum of its limbs times those
// weights, which stays below 100 · 9999 · 2^31 < 2^51, so one 64-bit division
// gives its remainder instead of one division per limb.
class Modulus {
public:
    explicit Modulus(std::int32_t d, AddWeighed addWeighed = FastestAddWeighed());

    // x.Mod(d), errors included.
    std::int32_t Of(const XLongInt& x) const;

    // `sum += addend` followed by sum.Mod(d), errors included, in one pass over the
    // limbs. addend may be sum itself.
    std::int32_t AddAndReduce(XLongInt& sum, const XLongInt& addend) const;

private:
    std::int32_t Reduce(const XLongInt& x, std::uint64_t weighed) const;

    std::uint64_t divisor_;
    std::uint32_t weights_[XLongInt::Capacity];
    AddWeighed addWeighed_;
};
