/*
 * Compiles the shared remainder loop in doubles for AVX2 and offers it where the processor has it,
 * else nullptr.
 */
#include "Remainders.h"

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

__attribute__((target("avx2"))) void ReduceAll4(std::uint64_t* values, std::int32_t count, const Divisor& d)
{
    ReduceAllInDoubles<4>(values, count, d);
}

} // namespace

ReduceAll ReduceAllAvx2()
{
    return __builtin_cpu_supports("avx2") ? ReduceAll4 : nullptr;
}

#else

ReduceAll ReduceAllAvx2()
{
    return nullptr;
}

#endif
