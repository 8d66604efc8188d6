#include "AddWeighed.h"

#include <algorithm>

namespace {

std::uint64_t AddWeighedLimbs(XLongInt& sum, const XLongInt& addend, const std::uint32_t* weights)
{
    const std::int32_t sumCount = sum.Count;
    const std::int32_t addendCount = addend.Count;
    const std::int32_t count = std::max(sumCount, addendCount);
    std::uint64_t weighed = 0;
    std::int32_t carry = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t limb = (k < sumCount ? sum.Digits[k] : 0) + (k < addendCount ? addend.Digits[k] : 0) + carry;
        carry = limb >= XLongInt::Base ? 1 : 0;
        sum.Digits[k] = limb - carry * XLongInt::Base;
        weighed += std::uint64_t(sum.Digits[k]) * weights[k];
    }
    sum.Digits[count] = carry;
    sum.Count = count + carry;
    return weighed + std::uint64_t(carry) * weights[count];
}

} // namespace

void AddRowWeighedPortable(XLongInt* row, std::int32_t last, const std::uint32_t* weights, std::uint64_t* weighed)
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

std::uint64_t Weighed(const XLongInt& x, const std::uint32_t* weights)
{
    std::uint64_t weighed = 0;
    for (std::int32_t k = 0; k < x.Count; ++k)
        weighed += std::uint64_t(x.Digits[k]) * weights[k];
    return weighed;
}

std::uint64_t AddFullWeighed(XLongInt& sum, const XLongInt& addend, const std::uint32_t* weights)
{
    sum += addend;
    return Weighed(sum, weights);
}
