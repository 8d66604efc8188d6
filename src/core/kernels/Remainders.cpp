#include "Remainders.h"

void ReduceAllPortable(std::uint64_t* values, std::int32_t count, const Divisor& d)
{
    // Two doubles to a vector with SSE2 and NEON.
    ReduceAllInDoubles<2>(values, count, d);
}

void ReduceAllByMask(std::uint64_t* values, std::int32_t count, const Divisor& d)
{
    const std::uint64_t low = d.Value - 1;
    // Four at a time, which GCC at -O2 turns into vector instructions; as a
    // plain loop it would not.
    std::int32_t i = 0;
    for (; i + 4 <= count; i += 4)
        for (std::int32_t k = 0; k < 4; ++k)
            values[i + k] &= low;
    for (; i < count; ++i)
        values[i] &= low;
}
