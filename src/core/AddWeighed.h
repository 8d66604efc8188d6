#pragma once

#include "Uxlongint.h"

#include <cstdint>

// One pass that adds a number into another and weighs the new limbs: returns
// Σ sum.Digits[k] · weights[k] over the limbs of the new sum. Neither operand may
// hold Capacity limbs, so the sum always fits; addend may be sum itself.
using AddWeighed = std::uint64_t (*)(XLongInt& sum, const XLongInt& addend, const std::uint32_t* weights);

// Limb by limb, on any processor.
std::uint64_t AddWeighedPortable(XLongInt& sum, const XLongInt& addend, const std::uint32_t* weights);

// Sixteen limbs at a time with AVX-512; nullptr where the processor lacks it.
AddWeighed AddWeighedAvx512();

// The fastest form this processor runs.
AddWeighed FastestAddWeighed();
