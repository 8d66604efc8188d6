#include "AddWeighed.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <utility>

namespace {

// The raw sums of limbs 0 … end − 1, each one place up: raw[k + 1] for limb k and
// raw[0] = 0 below limb 0. They go to a buffer because the block forms guess each
// limb's carry-in from the raw sum below it, and in place that limb is overwritten
// before the next one reads it.
using RawSums = std::int32_t[XLongInt::Capacity + 1];

// The block forms read and write their buffers one place up: the vector accesses
// are unaligned, and every fourth straddles two cache lines. One that also
// straddles a 4 KiB page is far slower on x86-64; the whole triangle took up to
// 15 % longer where the stack put the narrow steps across a page. Aligned to a
// power of two at least its size, a buffer lies within one page wherever the
// stack puts it.
template <class Buffer>
constexpr std::size_t WithinOnePage = std::bit_ceil(sizeof(Buffer));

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
    alignas(WithinOnePage<RawSums>) RawSums raw;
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

// One step of the narrow path in 16 bits, eight lanes to a vector, one place up
// so that index 0 stands below limb 0: Raw[k + 1] is limb k of sum + addend before
// carrying and Addend[k + 1] limb k of the addend, for limbs 0 … End − 1. A row's
// addend is the next step's sum, so each step makes the next one's from its
// addend and the number below it, and every number is narrowed once.
// Both arrays start a cache line, as the numbers do.
struct NarrowStep {
    alignas(64) std::int16_t Raw[XLongInt::Capacity + 1];
    alignas(64) std::int16_t Addend[XLongInt::Capacity + 1];
    std::int32_t End;
};

// This step's and the next one's, made during this one.
struct NarrowSteps {
    NarrowStep Of[2];
};
static_assert(WithinOnePage<NarrowSteps> <= 4096);

// Narrow blocks of 8 from limb 96 on would reach past the last limb.
constexpr std::int32_t NarrowReach = XLongInt::Capacity / 8 * 8;

// A step from the numbers themselves, where the step before left none or a
// shorter one.
void Narrow(const XLongInt& sum, const XLongInt& addend, std::int32_t end, NarrowStep& step)
{
    const std::int32_t* __restrict s = sum.Digits;
    const std::int32_t* __restrict a = addend.Digits;
    std::int16_t* __restrict raw = step.Raw + 1;
    std::int16_t* __restrict narrowAddend = step.Addend + 1;
    for (std::int32_t k = 0; k < (end & -8); ++k) {
        raw[k] = std::int16_t(s[k] + a[k]);
        narrowAddend[k] = std::int16_t(a[k]);
    }
    step.Raw[0] = step.Addend[0] = 0;
    step.End = end;
}

// Limbs 0 … end − 1 of sum += addend from a step's raw sums (raw, addend), and
// their weighed sum: each piece of the weights fits 16 bits with the limbs, and
// the compiler adds their products in pairs (pmaddwd with SSE2), one sum per
// piece, which the pieces' places then join. In the same loop it makes the next
// step (nextRaw, nextAddend), whose addend is `below`. The 16-bit arrays start
// one place up, as in NarrowStep.
template <int Pieces>
Weighing AddNarrow(std::int32_t* __restrict sum, const std::int16_t* __restrict raw,
                   const std::int16_t* __restrict addend, const std::int32_t* __restrict below,
                   const LimbWeights& weights, std::int32_t end, std::int16_t* __restrict nextRaw,
                   std::int16_t* __restrict nextAddend)
{
    const std::int16_t* __restrict low = weights.Pieces[0];
    const std::int16_t* __restrict middle = weights.Pieces[Pieces > 1 ? 1 : 0];
    const std::int16_t* __restrict high = weights.Pieces[Pieces > 2 ? 2 : 0];
    std::uint32_t weighedLow = 0;
    std::uint32_t weighedMiddle = 0;
    std::uint32_t weighedHigh = 0;
    std::int16_t highest = 0;
    for (std::int32_t k = 0; k < (end & -8); ++k) {
        const std::int16_t limb = LimbFrom(raw[k + 1], raw[k]);
        // Limbs are never negative: widening without the sign is cheaper.
        sum[k] = std::uint16_t(limb);
        weighedLow += std::uint32_t(limb * low[k]);
        if constexpr (Pieces > 1)
            weighedMiddle += std::uint32_t(limb * middle[k]);
        if constexpr (Pieces > 2)
            weighedHigh += std::uint32_t(limb * high[k]);
        // One instruction (pmaxsw) where the mark of the 32-bit lanes takes two.
        highest = std::max(highest, limb);
        const auto narrowBelow = std::int16_t(below[k]);
        nextAddend[k + 1] = narrowBelow;
        nextRaw[k + 1] = std::int16_t(addend[k + 1] + narrowBelow);
    }
    constexpr int Bits = LimbWeights::PieceBits;
    const std::uint64_t weighed = weighedLow + (std::uint64_t{weighedMiddle} << Bits) +
                                  (std::uint64_t{weighedHigh} << (2 * Bits));
    return {weighed, highest >= XLongInt::Base};
}

// The count of sum after a block form, or the repair that a missed carry needs.
std::uint64_t Settle(XLongInt& sum, std::int32_t top, Weighing w, const LimbWeights& weights)
{
    if (w.Missed) [[unlikely]]
        return RepairCarries(sum, top, weights);
    sum.Count = top + (sum.Digits[top] != 0 ? 1 : 0);
    return w.Weighed;
}

// The row with weights of `Pieces` pieces.
template <int Pieces>
void AddRowInPieces(XLongInt* row, std::int32_t last, const LimbWeights& weights, std::uint64_t* weighed)
{
    alignas(WithinOnePage<NarrowSteps>) NarrowSteps steps;
    NarrowStep* step = &steps.Of[0];
    NarrowStep* next = &steps.Of[1];
    step->End = 0;
    for (std::int32_t n = last; n >= 1; --n) {
        XLongInt& sum = row[n];
        const XLongInt& addend = row[n - 1];
        // Limb `top` is zero in both and receives the final carry, so the blocks
        // run up to the one holding it.
        const std::int32_t top = std::max(sum.Count, addend.Count);
        if (MayOverflow(top)) {
            weighed[n] = AddFullWeighed(sum, addend, weights);
            step->End = 0;
        } else if (top < NarrowReach) {
            const std::int32_t end = (top + 8) & -8;
            if (step->End < end)
                Narrow(sum, addend, end, *step);
            // The last step, for row[1], has no next one: row[0] stands in below,
            // and what is made from it goes unused.
            const XLongInt& below = row[std::max(n - 2, 0)];
            const Weighing w = AddNarrow<Pieces>(sum.Digits, step->Raw, step->Addend, below.Digits, weights, end,
                                                 next->Raw, next->Addend);
            next->Raw[0] = next->Addend[0] = 0;
            next->End = end;
            weighed[n] = Settle(sum, top, w, weights);
            std::swap(step, next);
        } else {
            weighed[n] = Settle(sum, top, AddWide(sum.Digits, addend.Digits, weights.Of, (top + 4) & -4), weights);
            step->End = 0;
        }
    }
    weighed[0] = Weighed(row[0], weights);
}

} // namespace

void AddRowWeighedPortable(XLongInt* row, std::int32_t last, const LimbWeights& weights, std::uint64_t* weighed)
{
    (weights.PieceCount == 1   ? AddRowInPieces<1>
     : weights.PieceCount == 2 ? AddRowInPieces<2>
                               : AddRowInPieces<3>)(row, last, weights, weighed);
}

void ClearUnused(XLongInt& x)
{
    std::fill(x.Digits + x.Count, x.Digits + XLongInt::Capacity, 0);
}

XLongInt ZeroLimbs()
{
    XLongInt zero;
    ClearUnused(zero);
    return zero;
}

std::uint64_t Weighed(const XLongInt& x, const LimbWeights& weights)
{
    std::uint64_t weighed = 0;
    for (std::int32_t k = 0; k < std::min(x.Count, weights.ZeroFrom); ++k)
        weighed += std::uint64_t(x.Digits[k]) * weights.Of[k];
    return weighed;
}

std::uint64_t RepairCarries(XLongInt& sum, std::int32_t top, const LimbWeights& weights)
{
    // A limb left at Base got its carry from a raw sum below Base, so the limb
    // above it is below Base and takes the carry. A chain of such limbs is found
    // one by one, going up; no carry runs from limb to limb in between.
    constexpr std::int32_t last = XLongInt::Capacity - 1;
    for (std::int32_t k = 0; k < std::min(top, last); ++k)
        if (sum.Digits[k] == XLongInt::Base) {
            sum.Digits[k] = 0;
            ++sum.Digits[k + 1];
        }
    std::int32_t carriedOut = 0;
    if (top == XLongInt::Capacity && sum.Digits[last] == XLongInt::Base) {
        sum.Digits[last] = 0;
        carriedOut = 1;
    }
    sum.Count = top < XLongInt::Capacity ? top + sum.Digits[top] : top + carriedOut;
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
