#include "AddWeighed.h"

#include <algorithm>

namespace {

std::uint64_t AddWeighedLimbs(XLongInt& sum, const XLongInt& addend, const LimbWeights& weights)
{
    // The shorter number's zeros above its count make up its missing limbs.
    const std::int32_t count = std::max(sum.Count, addend.Count);
    std::uint64_t weighed = 0;
    std::int32_t carry = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t limb = sum.Digits[k] + addend.Digits[k] + carry;
        carry = limb >= XLongInt::Base ? 1 : 0;
        sum.Digits[k] = limb - carry * XLongInt::Base;
        weighed += std::uint64_t(sum.Digits[k]) * weights.Of[k];
    }
    sum.Digits[count] = carry;
    sum.Count = count + carry;
    return weighed + std::uint64_t(carry) * weights.Of[count];
}

} // namespace

void AddRowWeighedPortable(XLongInt* row, std::int32_t last, const LimbWeights& weights, std::uint64_t* weighed)
{
    for (std::int32_t n = last; n >= 1; --n)
        weighed[n] = MayOverflow(row[n], row[n - 1]) ? AddFullWeighed(row[n], row[n - 1], weights)
                                                     : AddWeighedLimbs(row[n], row[n - 1], weights);
    weighed[0] = Weighed(row[0], weights);
}

AddRowWeighed FastestAddRowWeighed()
{
    static const AddRowWeighed fastest = AddRowWeighedAvx512() ? AddRowWeighedAvx512() : AddRowWeighedPortable;
    return fastest;
}

void ClearUnused(XLongInt& x)
{
    std::fill(x.Digits + x.Count, x.Digits + XLongInt::Capacity, 0);
}

std::uint64_t Weighed(const XLongInt& x, const LimbWeights& weights)
{
    std::uint64_t weighed = 0;
    for (std::int32_t k = 0; k < x.Count; ++k)
        weighed += std::uint64_t(x.Digits[k]) * weights.Of[k];
    return weighed;
}

std::uint64_t AddFullWeighed(XLongInt& sum, const XLongInt& addend, const LimbWeights& weights)
{
    sum += addend;
    return Weighed(sum, weights);
}
