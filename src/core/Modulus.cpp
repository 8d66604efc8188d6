#include "Modulus.h"

#include "Exceptions.h"

Modulus::Modulus(std::int32_t d, AddWeighed addWeighed)
    : divisor_(d < 0 ? std::uint64_t(-std::int64_t{d}) : std::uint64_t(d))
    , addWeighed_(addWeighed)
{
    // d = 0 gets no weights: the remainder of a non-empty number raises anyway.
    std::uint64_t power = 1;
    for (std::uint32_t& w : weights_) {
        w = divisor_ == 0 ? 0 : std::uint32_t(power % divisor_);
        power = std::uint64_t{w} * XLongInt::Base;
    }
}

std::int32_t Modulus::Of(const XLongInt& x) const
{
    std::uint64_t weighed = 0;
    for (std::int32_t k = 0; k < x.Count; ++k)
        weighed += std::uint64_t(x.Digits[k]) * weights_[k];
    return Reduce(x, weighed);
}

std::int32_t Modulus::AddAndReduce(XLongInt& sum, const XLongInt& addend) const
{
    // Only a full operand can overflow; the plain addition raises then and leaves sum as it was.
    if (sum.Count == XLongInt::Capacity || addend.Count == XLongInt::Capacity) {
        sum += addend;
        return Of(sum);
    }
    return Reduce(sum, addWeighed_(sum, addend, weights_));
}

std::int32_t Modulus::Reduce(const XLongInt& x, std::uint64_t weighed) const
{
    if (x.Count == 0)
        return 0;
    if (divisor_ == 0)
        throw EDivByZero();
    return std::int32_t(weighed % divisor_);
}
