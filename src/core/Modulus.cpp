#include "Modulus.h"

#include "Exceptions.h"

#include <algorithm>

Modulus::Modulus(std::int32_t d, AddRowWeighed addRowWeighed)
    : divisor_(d < 0 ? std::uint64_t(-std::int64_t{d}) : std::uint64_t(d))
    , addRowWeighed_(addRowWeighed)
{
    // d = 0 gets no weights: the remainder of a non-empty number raises anyway.
    std::uint64_t power = 1;
    for (int k = 0; k < LimbWeights::Padded; ++k) {
        const std::uint32_t w = divisor_ == 0 || k >= XLongInt::Capacity ? 0 : std::uint32_t(power % divisor_);
        weights_.Of[k] = w;
        power = std::uint64_t{w} * XLongInt::Base;
    }
    weights_.Narrow = *std::max_element(weights_.Of, weights_.Of + LimbWeights::Padded) <= LimbWeights::NarrowLimit;
}

std::int32_t Modulus::Of(const XLongInt& x) const
{
    return Reduce(x, Weighed(x, weights_));
}

void Modulus::AddRow(XLongInt* row, std::int32_t last, std::uint64_t* remainders) const
{
    // The weighed sums first, then the divisions: those no longer wait for one
    // another or for the limbs.
    addRowWeighed_(row, last, weights_, remainders);
    for (std::int32_t n = last; n >= 0; --n)
        remainders[n] = std::uint64_t(Reduce(row[n], remainders[n]));
}

std::int32_t Modulus::Reduce(const XLongInt& x, std::uint64_t weighed) const
{
    if (x.Count == 0)
        return 0;
    if (divisor_ == 0)
        throw EDivByZero();
    // A narrow sum takes the quicker 32-bit division.
    if (weights_.Narrow)
        return std::int32_t(std::uint32_t(weighed) % std::uint32_t(divisor_));
    return std::int32_t(weighed % divisor_);
}
