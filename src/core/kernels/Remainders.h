#pragma once

#include <bit>
#include <cstdint>

// A divisor d ≥ 1 with its rounded reciprocal, for remainders of values x below
// 2^51: no division.
//
// Those are exact as doubles, and the quotient p = x · (1/d), both rounded, is
// within (x/d) · 2^-52 · (1 + 2^-53) < (1/2 + 2^-55) / d of x/d (for d = 1 it is
// exact). With x/d = q + f/d, 0 ≤ f < d, p stays below q + 1, and above q unless
// f = 0. So floor(p) is q, or q − 1 for an exact multiple of d whose quotient the
// rounding pulled below q (49 / 49 is 0.9999999999999999): x − floor(p) · d is
// the remainder or the remainder plus d, and one subtraction of d repairs it. It
// never comes out negative.
struct Divisor {
    explicit Divisor(std::uint64_t d) : Value(d), Reciprocal(1.0 / double(d)) {}

    std::uint64_t Value;
    double Reciprocal;
};

inline std::uint64_t RemainderOf(std::uint64_t value, const Divisor& d)
{
    const auto x = std::int64_t(value);
    const auto divisor = std::int64_t(d.Value);
    const std::int64_t r = x - std::int64_t(double(x) * d.Reciprocal) * divisor;
    return std::uint64_t(r >= divisor ? r - divisor : r);
}

// Replaces each of values[0 … count − 1] by its remainder.
using ReduceAll = void (*)(std::uint64_t* values, std::int32_t count, const Divisor& d);

// Plain C++ that the compiler turns into vector code for the baseline processor.
void ReduceAllPortable(std::uint64_t* values, std::int32_t count, const Divisor& d);

// For a power of two d: the low bits, in plain C++.
void ReduceAllByMask(std::uint64_t* values, std::int32_t count, const Divisor& d);

// Four values at a time with AVX2; nullptr where the processor lacks it.
ReduceAll ReduceAllAvx2();

// Eight values at a time with AVX-512; nullptr where the processor lacks it.
ReduceAll ReduceAllAvx512();

// Two values at a time in WebAssembly's 128-bit SIMD; nullptr outside a
// WebAssembly build with it.
ReduceAll ReduceAllSimd128();

// The remainders in doubles alone, `Lanes` values at a time, for vector units
// without conversions between 64-bit integers and doubles. Both conversions go
// through 2^52 + v, whose low mantissa bits are v for an integer 0 ≤ v < 2^52.
// Adding and taking away 2^52 rounds p to the nearest integer, q or q + 1 by the
// bounds above, so x − round(p) · d is the remainder or the remainder minus d,
// and adding d where it is negative repairs it. round(p) · d < x + d and the
// difference are integers below 2^52, exact as doubles.
template <int Lanes>
[[gnu::always_inline]] inline void ReduceAllInDoubles(std::uint64_t* values, std::int32_t count, const Divisor& d)
{
    constexpr double Shift = 0x1p52;
    constexpr std::uint64_t ShiftBits = 0x4330000000000000;
    const double divisor = double(d.Value);
    const std::uint64_t divisorBits = std::bit_cast<std::uint64_t>(divisor);
    const auto reduce = [&](std::uint64_t value) {
        const double x = std::bit_cast<double>(value | ShiftBits) - Shift;
        const double nearest = (x * d.Reciprocal + Shift) - Shift;
        const double r = x - nearest * divisor;
        // d where r is negative, else 0, from r's sign bit (x − x is +0): SSE2 has
        // no choice between doubles by a comparison that the compiler could use.
        const double repair = std::bit_cast<double>(divisorBits & (0 - (std::bit_cast<std::uint64_t>(r) >> 63)));
        return std::bit_cast<std::uint64_t>(r + repair + Shift) ^ ShiftBits;
    };
    // A bound that is visibly a whole number of vectors: GCC at -O2 vectorises
    // only loops that need no scalar remainder.
    std::int32_t i = 0;
    for (; i < (count & -Lanes); ++i)
        values[i] = reduce(values[i]);
    for (; i < count; ++i)
        values[i] = reduce(values[i]);
}
