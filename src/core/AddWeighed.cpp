#include "AddWeighed.h"

#include <algorithm>

std::uint64_t AddWeighedPortable(XLongInt& sum, const XLongInt& addend, const std::uint32_t* weights)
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

AddWeighed FastestAddWeighed()
{
    static const AddWeighed fastest = AddWeighedAvx512() ? AddWeighedAvx512() : AddWeighedPortable;
    return fastest;
}
