#include "AddWeighed.h"

#include <algorithm>
#include <type_traits>

namespace {

// The raw sums of limbs 0 … end − 1, each one place up: raw[k + 1] for limb k and
// raw[0] = 0 below limb 0. They go to a buffer because the block forms guess each
// limb's carry-in from the raw sum below it, and in place that limb is overwritten
// before the next one reads it. A Lane of 16 bits holds them too (at most 19998),
// and then eight fit a vector.
template <class Lane>
using RawSums = Lane[XLongInt::Capacity + 1];

// The loops below are written for the compiler to vectorise at the baseline: the
// operands do not overlap, the weights are read in whole vectors, and the bound is
// visibly a whole number of vectors, which GCC at -O2 needs to vectorise without a
// scalar remainder loop.
template <int Lanes, class Lane>
void RawSumsOf(const std::int32_t* __restrict sum, const std::int32_t* __restrict addend, std::int32_t end,
               RawSums<Lane>& raw)
{
    raw[0] = 0;
    for (std::int32_t k = 0; k < (end & -Lanes); ++k)
        raw[k + 1] = Lane(sum[k] + addend[k]);
}

// Limb k of the sum from the raw sums: less Base where it carries out, plus the
// carry-in that the raw sum below it guesses.
template <class Lane>
Lane LimbFrom(const RawSums<Lane>& raw, std::int32_t k)
{
    const Lane carryOut = Lane(-(raw[k + 1] >= XLongInt::Base));
    const Lane carryIn = Lane(-(raw[k] >= XLongInt::Base));
    return Lane(raw[k + 1] - (carryOut & XLongInt::Base) - carryIn);
}

// Marks a limb left at Base by a missed carry: the top bit is set for it alone.
template <class Lane>
std::make_unsigned_t<Lane> MissedMark(Lane limb)
{
    using Mark = std::make_unsigned_t<Lane>;
    constexpr Mark Top = Mark(1) << (8 * sizeof(Mark) - 1);
    return Mark(Mark(limb) + Mark(Top - XLongInt::Base));
}

template <class Mark>
bool Marked(Mark marks)
{
    return (marks >> (8 * sizeof(Mark) - 1)) != 0;
}

struct Weighing {
    std::uint64_t Weighed;
    bool Missed;  // a guessed carry was missed (see RepairCarries)
};

// Limbs 0 … end − 1 of sum += addend in lanes of type Lane, with their weighed
// sum; end is a whole number of vectors and at most Capacity. 32-bit lanes (four
// to a vector in SSE2 and NEON) take any weights, with 64-bit products. 16-bit
// lanes (eight to a vector) take narrow weights: limbs and weights fit 16 bits, and
// the compiler adds their products in pairs (pmaddwd with SSE2).
template <class Lane, class Weight>
[[gnu::always_inline]] inline Weighing AddLimbs(std::int32_t* __restrict sum, const std::int32_t* __restrict addend,
                                                const Weight* __restrict weights, std::int32_t end)
{
    constexpr int Lanes = 16 / sizeof(Lane);
    RawSums<Lane> raw;
    RawSumsOf<Lanes>(sum, addend, end, raw);
    std::uint64_t weighed = 0;
    std::uint32_t narrowWeighed = 0;
    std::make_unsigned_t<Lane> missed = 0;
    for (std::int32_t k = 0; k < (end & -Lanes); ++k) {
        const Lane limb = LimbFrom(raw, k);
        sum[k] = limb;
        if constexpr (sizeof(Lane) == 2)
            narrowWeighed += std::uint32_t(limb * weights[k]);
        else
            weighed += std::uint64_t(std::uint32_t(limb)) * weights[k];
        missed |= MissedMark(limb);
    }
    return {weighed + narrowWeighed, Marked(missed)};
}

std::uint64_t AddWeighedBlocks(XLongInt& sum, const XLongInt& addend, const LimbWeights& weights)
{
    // Limb `top` is zero in both and receives the final carry, so the blocks run
    // up to the one holding it. Blocks of 8 from limb 96 on would reach past the
    // last limb.
    const std::int32_t top = std::max(sum.Count, addend.Count);
    const Weighing w = weights.Narrow && top < XLongInt::Capacity / 8 * 8
                           ? AddLimbs<std::int16_t>(sum.Digits, addend.Digits, weights.Short, (top + 8) & -8)
                           : AddLimbs<std::int32_t>(sum.Digits, addend.Digits, weights.Of, (top + 4) & -4);
    if (w.Missed) [[unlikely]]
        return RepairCarries(sum, top, weights);
    sum.Count = top + (sum.Digits[top] != 0 ? 1 : 0);
    return w.Weighed;
}

} // namespace

void AddRowWeighedPortable(XLongInt* row, std::int32_t last, const LimbWeights& weights, std::uint64_t* weighed)
{
    for (std::int32_t n = last; n >= 1; --n)
        weighed[n] = MayOverflow(row[n], row[n - 1]) ? AddFullWeighed(row[n], row[n - 1], weights)
                                                     : AddWeighedBlocks(row[n], row[n - 1], weights);
    weighed[0] = Weighed(row[0], weights);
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

std::uint64_t RepairCarries(XLongInt& sum, std::int32_t top, const LimbWeights& weights)
{
    std::int32_t carry = 0;
    for (std::int32_t k = 0; k < std::min(top + 1, XLongInt::Capacity); ++k) {
        const std::int32_t limb = sum.Digits[k] + carry;
        carry = limb >= XLongInt::Base;
        sum.Digits[k] = limb - carry * XLongInt::Base;
    }
    sum.Count = top < XLongInt::Capacity ? top + sum.Digits[top] : top + carry;
    return sum.Count > XLongInt::Capacity ? 0 : Weighed(sum, weights);
}

std::uint64_t AddFullInBlocks(AddNumberWeighed addNumber, XLongInt& sum, const XLongInt& addend,
                              const LimbWeights& weights)
{
    XLongInt full = sum;
    const std::uint64_t weighed = addNumber(full, addend, weights);
    // A repair leaves no trace of a carry out of the last limb that the guess had
    // already made; the raw last limbs tell it.
    const std::int32_t last = XLongInt::Capacity - 1;
    const bool carriedOut = sum.Digits[last] + addend.Digits[last] >= XLongInt::Base;
    if (full.Count > XLongInt::Capacity || carriedOut)
        return AddFullWeighed(sum, addend, weights);
    std::copy_n(full.Digits, XLongInt::Capacity, sum.Digits);
    sum.Count = full.Count;
    return weighed;
}

std::uint64_t AddFullWeighed(XLongInt& sum, const XLongInt& addend, const LimbWeights& weights)
{
    sum += addend;
    return Weighed(sum, weights);
}
