#pragma once

#include "Uxlongint.h"

#include <cstdint>

// 10000^k mod |d| for each limb position k, zero from Capacity on, so that a block
// of limbs reaching past the last one (or starting one limb late) is weighed whole.
struct LimbWeights {
    static constexpr int Padded = XLongInt::Capacity + 28;

    // Every weight is at most this: a whole number's weighed sum then fits 32 bits.
    static constexpr std::uint32_t NarrowLimit = UINT32_MAX / (XLongInt::Capacity * (XLongInt::Base - 1));

    std::uint32_t Of[Padded];
    bool Narrow;
};

// Pascal's rule on a row in place, weighing each new number in the same pass over
// its limbs: adds row[n - 1] into row[n] for n = last … 1, right to left, and sets
// weighed[n] to Σ row[n].Digits[k] · weights.Of[k] over the limbs of the new row[n],
// for n = last … 0. A sum beyond Capacity limbs raises ERangeError as `+=` does.
// Every number of the row must have zeros at Count and above, and keeps them.
using AddRowWeighed = void (*)(XLongInt* row, std::int32_t last, const LimbWeights& weights,
                               std::uint64_t* weighed);

// Limb by limb, on any processor.
void AddRowWeighedPortable(XLongInt* row, std::int32_t last, const LimbWeights& weights, std::uint64_t* weighed);

// Sixteen limbs at a time with AVX-512; nullptr where the processor lacks it.
AddRowWeighed AddRowWeighedAvx512();

// The fastest form this processor runs.
AddRowWeighed FastestAddRowWeighed();

// Zeros at Count and above, as a row for AddRowWeighed needs them.
void ClearUnused(XLongInt& x);

// Σ x.Digits[k] · weights.Of[k] over the limbs of x.
std::uint64_t Weighed(const XLongInt& x, const LimbWeights& weights);

// Whether sum + addend may need more limbs than a number holds; the fast forms
// leave such sums to AddFullWeighed.
inline bool MayOverflow(const XLongInt& sum, const XLongInt& addend)
{
    return sum.Count == XLongInt::Capacity || addend.Count == XLongInt::Capacity;
}

// `sum += addend`, raising and leaving sum unchanged on overflow, then Weighed(sum).
std::uint64_t AddFullWeighed(XLongInt& sum, const XLongInt& addend, const LimbWeights& weights);
