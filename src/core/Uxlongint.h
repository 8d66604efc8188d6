#pragma once

#include <cstdint>

// A natural number below 10^400: up to 100 limbs of base 10000, least significant
// first. A plain record, copied whole and never allocating.
//
// Numbers are not trimmed, so zero has two forms: the empty number (Count 0) and
// the single limb 0 (Count 1). Limbs at Count and above carry no meaning.
//
// `=` and `+=` return a copy of the receiver, not a reference to it, and take the
// other operand as a copy, so `x += x` doubles x.
//
// Each number starts a cache line, so that the row kernels' vector blocks never
// straddle two lines, wherever an allocator or a stack puts the number.
class alignas(64) XLongInt {
public:
    static constexpr int Capacity = 100;
    static constexpr std::int32_t Base = 10000;

    std::int32_t Digits[Capacity];
    std::int32_t Count;

    // The empty number; the limbs stay unset until something is written to them.
    XLongInt() : Count(0) {}

    // v must not be negative (ERangeError). A value of 10000 or more is split into
    // as many limbs as it needs, so the number always equals v.
    XLongInt(std::int32_t v);

    XLongInt(const XLongInt&) = default;

    XLongInt operator=(std::int32_t v);
    XLongInt operator=(XLongInt other);
    XLongInt operator+(XLongInt other) const;
    XLongInt operator+=(XLongInt other);

    // The remainder of the number by |d|, never negative and exact for every
    // non-zero d. The empty number gives 0 for any d; otherwise d = 0 raises EDivByZero.
    std::int32_t Mod(std::int32_t d) const;

    // The number of limbs in use.
    std::int32_t Used() const { return Count; }

private:
    // sum = a + b. sum may be a itself. Raises ERangeError, before writing
    // anything, when the sum needs more than Capacity limbs.
    static void Add(const XLongInt& a, const XLongInt& b, XLongInt& sum);
};
