#pragma once

#include <cstdint>

// A divisor d ≥ 1 with its rounded reciprocal, for remainders of values below 2^51.
// Those are exact as doubles, and the quotient from the reciprocal is then off by
// at most one, which one correction each way repairs: no division.
struct Divisor {
    explicit Divisor(std::uint64_t d) : Value(d), Reciprocal(1.0 / double(d)) {}

    std::uint64_t Value;
    double Reciprocal;
};

inline std::uint64_t RemainderOf(std::uint64_t value, const Divisor& d)
{
    const auto x = std::int64_t(value);
    const auto divisor = std::int64_t(d.Value);
    std::int64_t r = x - std::int64_t(double(x) * d.Reciprocal) * divisor;
    r += r < 0 ? divisor : 0;
    r -= r >= divisor ? divisor : 0;
    return std::uint64_t(r);
}

// Replaces each of values[0 … count − 1] by its remainder.
using ReduceAll = void (*)(std::uint64_t* values, std::int32_t count, const Divisor& d);

// One value at a time, on any processor.
void ReduceAllPortable(std::uint64_t* values, std::int32_t count, const Divisor& d);

// Eight values at a time with AVX-512; nullptr where the processor lacks it.
ReduceAll ReduceAllAvx512();

// The fastest form this processor runs.
ReduceAll FastestReduceAll();
