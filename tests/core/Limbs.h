#pragma once

#include "AddWeighed.h"
#include "Uxlongint.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// Numbers for the tests as lists of limbs, least significant first.
using Limbs = std::vector<std::int32_t>;

// The number with exactly these limbs, and zeros above them.
inline XLongInt Number(const Limbs& limbs)
{
    XLongInt x;
    std::copy(limbs.begin(), limbs.end(), x.Digits);
    x.Count = std::int32_t(limbs.size());
    ClearUnused(x);
    return x;
}

inline Limbs LimbsOf(const XLongInt& x)
{
    return Limbs(x.Digits, x.Digits + x.Count);
}

inline Limbs Repeat(int count, std::int32_t limb)
{
    return Limbs(std::size_t(count), limb);
}

// `count` random limbs, each 9999 with probability `nines`, so that carry chains of
// every length turn up.
inline Limbs RandomLimbs(std::mt19937& rng, int count, double nines)
{
    std::uniform_int_distribution<std::int32_t> limb(0, 9999);
    std::bernoulli_distribution nine(nines);
    Limbs limbs;
    for (int k = 0; k < count; ++k)
        limbs.push_back(nine(rng) ? 9999 : limb(rng));
    return limbs;
}
