#include "Remainders.h"

void ReduceAllPortable(std::uint64_t* values, std::int32_t count, const Divisor& d)
{
    // Two doubles to a vector with SSE2 and NEON.
    ReduceAllInDoubles<2>(values, count, d);
}

void ReduceAllByMask(std::uint64_t* values, std::int32_t count, const Divisor& d)
{
    const std::uint64_t low = d.Value - 1;
    for (std::int32_t i = 0; i < count; ++i)
        values[i] &= low;
}
