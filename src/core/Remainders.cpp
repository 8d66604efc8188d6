/*
 * Reduces values one by one and picks the form to use.
 */
#include "Remainders.h"

void ReduceAllPortable(std::uint64_t* values, std::int32_t count, const Divisor& d)
{
    for (std::int32_t i = 0; i < count; ++i)
        values[i] = RemainderOf(values[i], d);
}

ReduceAll FastestReduceAll()
{
    // Chosen on the first call, then kept.
    static const ReduceAll fastest = ReduceAllAvx512() ? ReduceAllAvx512() : ReduceAllPortable;
    return fastest;
}
