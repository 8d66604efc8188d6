#pragma once

#include "Uxlongint.h"

#include <cstdint>

// 10000^k mod |d| for each limb position k, zero from Capacity on, so that a block
// of limbs reaching past the last one (or starting one limb late) is weighed whole.
struct LimbWeights {
    static constexpr int Padded = XLongInt::Capacity + 28;

    // Every weight is at most this: a whole number's weighed sum then fits 32 bits.
    static constexpr std::uint32_t NarrowLimit = UINT32_MAX / (XLongInt::Capacity * (XLongInt::Base - 1));

    // Narrow weights are one piece; wider ones are cut into pieces of PieceBits
    // bits, low first, each narrow enough for 16-bit products.
    static constexpr int PieceBits = 12;
    static constexpr int MaxPieces = 3;
    static_assert(std::uint32_t(1) << PieceBits <= NarrowLimit && PieceBits * MaxPieces >= 32);

    // Aligned to a cache line, as the vector kernels read them in whole lines.
    alignas(64) std::uint32_t Of[Padded];
    // Every weight from this limb on is 0 (Capacity at most): where |d| divides
    // 10000^k, only the lowest k limbs decide the remainder, and Weighed and the
    // block kernels weigh no further.
    std::int32_t ZeroFrom;
    bool Narrow;
    std::int32_t PieceCount;  // 1 where Narrow, else as many as the widest weight needs
    alignas(64) std::int16_t Pieces[MaxPieces][Padded];
};

// Pascal's rule on a row in place, weighing each new number in the same pass over
// its limbs: adds row[n - 1] into row[n] for n = last … 1, right to left, and sets
// weighed[n] to Σ row[n].Digits[k] · weights.Of[k] over the limbs of the new row[n],
// for n = last … 0. A sum beyond Capacity limbs raises ERangeError as `+=` does.
// Every number of the row must have zeros at Count and above, and keeps them.
using AddRowWeighed = void (*)(XLongInt* row, std::int32_t last, const LimbWeights& weights,
                               std::uint64_t* weighed);

// Plain C++ that the compiler turns into vector code for the baseline processor
// (SSE2 on x86-64, NEON on 64-bit ARM): eight limbs at a time in 16-bit lanes, the
// weights in as many pieces as they need; four in 32-bit lanes for numbers that
// reach the last limbs.
void AddRowWeighedPortable(XLongInt* row, std::int32_t last, const LimbWeights& weights, std::uint64_t* weighed);

// Eight limbs at a time with AVX2; nullptr where the processor lacks it.
AddRowWeighed AddRowWeighedAvx2();

// Sixteen limbs at a time with AVX-512; nullptr where the processor lacks it.
AddRowWeighed AddRowWeighedAvx512();

// Eight limbs at a time in two registers of WebAssembly's 128-bit SIMD; nullptr
// outside a WebAssembly build with it.
AddRowWeighed AddRowWeighedSimd128();

// Zeros at Count and above, as a row for AddRowWeighed needs them.
void ClearUnused(XLongInt& x);

// The empty number with every limb zero.
XLongInt ZeroLimbs();

// Σ x.Digits[k] · weights.Of[k] over the limbs of x below weights.ZeroFrom.
std::uint64_t Weighed(const XLongInt& x, const LimbWeights& weights);

// The block forms guess each limb's carry-in from the raw sum of the limb below.
// The guess misses only the carry out of a raw 9999 that itself received one; that
// limb is then left at Base, which keeps the number's value. This carries such limbs
// on through limb `top`, the highest that can receive a carry, sets the count and
// returns the weighed sum. A sum past the last limb leaves a count past Capacity
// and weighs nothing.
std::uint64_t RepairCarries(XLongInt& sum, std::int32_t top, const LimbWeights& weights);

// Whether sum + addend may need more limbs than a number holds, from `top`, the
// larger of their counts (at most Capacity); the fast forms leave such sums to
// AddFullWeighed.
inline bool MayOverflow(std::int64_t top)
{
    return top == XLongInt::Capacity;
}

// A block form's sum += addend, weighed. Past the last limb it raises nothing: it
// leaves a count past Capacity, or a repaired number without its final carry.
using AddNumberWeighed = std::uint64_t (*)(XLongInt& sum, const XLongInt& addend, const LimbWeights& weights);

// A sum with a full-length operand by a block form, first into a copy, so that an
// overflow raises and leaves sum unchanged as with `+=`.
std::uint64_t AddFullInBlocks(AddNumberWeighed addNumber, XLongInt& sum, const XLongInt& addend,
                              const LimbWeights& weights);

// `sum += addend`, raising and leaving sum unchanged on overflow, then Weighed(sum).
std::uint64_t AddFullWeighed(XLongInt& sum, const XLongInt& addend, const LimbWeights& weights);
