#include "AddWeighed.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

// The raw sums of limbs 0 … end − 1, each one place up: raw[k + 1] for limb k and
// raw[0] = 0 below limb 0. They go to a buffer because the block forms guess each
// limb's carry-in from the raw sum below it, and in place that limb is overwritten
// before the next one reads it.
using RawSums = std::int32_t[XLongInt::Capacity + 1];

// The loops below are written for the compiler to vectorise at the baseline: the
// operands do not overlap, the weights are read in whole vectors, and the bound is
// visibly a whole number of vectors, which GCC at -O2 needs to vectorise without a
// scalar remainder loop.
void RawSumsOf(const std::int32_t* __restrict sum, const std::int32_t* __restrict addend, std::int32_t end,
               RawSums& raw)
{
    raw[0] = 0;
    for (std::int32_t k = 0; k < (end & -4); ++k)
        raw[k + 1] = sum[k] + addend[k];
}

// A limb of the sum from its raw sum and the one below: less Base where it carries
// out, plus the carry-in that the raw sum below guesses.
template <class Lane>
Lane LimbFrom(Lane raw, Lane below)
{
    const Lane carryOut = Lane(-(raw >= XLongInt::Base));
    const Lane carryIn = Lane(-(below >= XLongInt::Base));
    return Lane(raw - (carryOut & XLongInt::Base) - carryIn);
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

// Limbs 0 … end − 1 of sum += addend, four 32-bit lanes to a vector in SSE2 and
// NEON, with their weighed sum from 64-bit products; end is a multiple of 4 and at
// most Capacity.
Weighing AddWide(std::int32_t* __restrict sum, const std::int32_t* __restrict addend,
                 const std::uint32_t* __restrict weights, std::int32_t end)
{
    RawSums raw;
    RawSumsOf(sum, addend, end, raw);
    std::uint64_t weighed = 0;
    std::uint32_t missed = 0;
    for (std::int32_t k = 0; k < (end & -4); ++k) {
        const std::int32_t limb = LimbFrom(raw[k + 1], raw[k]);
        sum[k] = limb;
        weighed += std::uint64_t(std::uint32_t(limb)) * weights[k];
        missed |= MissedMark(limb);
    }
    return {weighed, Marked(missed)};
}

// A number's limbs in 16 bits (limbs 0 … End − 1), one place up: Of[k + 1] is limb
// k and Of[0] = 0 stands below limb 0. Eight fit a vector. A row's addend is the
// next number's sum, so one narrowing serves two sums.
struct NarrowLimbs {
    std::int16_t Of[XLongInt::Capacity + 1];
    std::int32_t End;
};

// Narrow blocks of 8 from limb 96 on would reach past the last limb.
constexpr std::int32_t NarrowReach = XLongInt::Capacity / 8 * 8;

void Narrow(const XLongInt& x, std::int32_t end, NarrowLimbs& narrow)
{
    const std::int32_t* __restrict limbs = x.Digits;
    std::int16_t* __restrict out = narrow.Of + 1;
    narrow.Of[0] = 0;
    for (std::int32_t k = 0; k < (end & -8); ++k)
        out[k] = std::int16_t(limbs[k]);
    narrow.End = end;
}

// Limbs 0 … end − 1 of sum += addend from their 16-bit forms, eight lanes to a
// vector, and the weighed sum: with narrow weights limbs and weights fit 16 bits
// and the compiler adds their products in pairs (pmaddwd with SSE2). The raw sums
// come from the narrow forms, which the new limbs do not overwrite.
Weighing AddNarrow(std::int32_t* __restrict sum, const std::int16_t* __restrict old,
                   const std::int16_t* __restrict addend, const std::int16_t* __restrict weights, std::int32_t end)
{
    std::uint32_t weighed = 0;
    std::uint16_t missed = 0;
    for (std::int32_t k = 0; k < (end & -8); ++k) {
        const auto limb = LimbFrom(std::int16_t(old[k + 1] + addend[k + 1]), std::int16_t(old[k] + addend[k]));
        // Limbs are never negative: widening without the sign is cheaper.
        sum[k] = std::uint16_t(limb);
        weighed += std::uint32_t(limb * weights[k]);
        missed |= MissedMark(limb);
    }
    return {weighed, Marked(missed)};
}

// The count of sum after a block form, or the repair that a missed carry needs.
std::uint64_t Settle(XLongInt& sum, std::int32_t top, Weighing w, const LimbWeights& weights)
{
    if (w.Missed) [[unlikely]]
        return RepairCarries(sum, top, weights);
    sum.Count = top + (sum.Digits[top] != 0 ? 1 : 0);
    return w.Weighed;
}

} // namespace

void AddRowWeighedPortable(XLongInt* row, std::int32_t last, const LimbWeights& weights, std::uint64_t* weighed)
{
    // The 16-bit forms of the sum (row[n] before its step) and of the addend.
    NarrowLimbs buffers[2];
    NarrowLimbs* old = &buffers[0];
    NarrowLimbs* addend = &buffers[1];
    old->End = 0;
    for (std::int32_t n = last; n >= 1; --n) {
        XLongInt& sum = row[n];
        // Limb `top` is zero in both and receives the final carry, so the blocks
        // run up to the one holding it.
        const std::int32_t top = std::max(sum.Count, row[n - 1].Count);
        if (MayOverflow(sum, row[n - 1])) {
            weighed[n] = AddFullWeighed(sum, row[n - 1], weights);
            old->End = 0;
        } else if (weights.Narrow && top < NarrowReach) {
            const std::int32_t end = (top + 8) & -8;
            if (old->End < end)
                Narrow(sum, end, *old);
            // Far enough for the next step too, where row[n - 1] is the sum.
            const std::int32_t next = n >= 2 ? std::max(top, row[n - 2].Count) : top;
            Narrow(row[n - 1], std::min((next + 8) & -8, NarrowReach), *addend);
            weighed[n] = Settle(sum, top, AddNarrow(sum.Digits, old->Of, addend->Of, weights.Short, end), weights);
            std::swap(old, addend);
        } else {
            weighed[n] = Settle(sum, top, AddWide(sum.Digits, row[n - 1].Digits, weights.Of, (top + 4) & -4), weights);
            old->End = 0;
        }
    }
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
