#pragma once

#include "Uxlongint.h"

#include <cstdint>

// Pascal's rule on a row in place, weighing each new number in the same pass over
// its limbs: adds row[n - 1] into row[n] for n = last … 1, right to left, and sets
// weighed[n] to Σ row[n].Digits[k] · weights[k] over the limbs of the new row[n],
// for n = last … 0. A sum beyond Capacity limbs raises ERangeError as `+=` does.
using AddRowWeighed = void (*)(XLongInt* row, std::int32_t last, const std::uint32_t* weights,
                               std::uint64_t* weighed);

// Limb by limb, on any processor.
void AddRowWeighedPortable(XLongInt* row, std::int32_t last, const std::uint32_t* weights, std::uint64_t* weighed);

// Sixteen limbs at a time with AVX-512; nullptr where the processor lacks it.
AddRowWeighed AddRowWeighedAvx512();

// The fastest form this processor runs.
AddRowWeighed FastestAddRowWeighed();

// Σ x.Digits[k] · weights[k] over the limbs of x.
std::uint64_t Weighed(const XLongInt& x, const std::uint32_t* weights);

// Whether sum + addend may need more limbs than a number holds; the fast forms
// leave such sums to AddFullWeighed.
inline bool MayOverflow(const XLongInt& sum, const XLongInt& addend)
{
    return sum.Count == XLongInt::Capacity || addend.Count == XLongInt::Capacity;
}

// `sum += addend`, raising and leaving sum unchanged on overflow, then Weighed(sum).
std::uint64_t AddFullWeighed(XLongInt& sum, const XLongInt& addend, const std::uint32_t* weights);
