#include "Remainders.h"

#if defined(__wasm_simd128__)

namespace {

// WebAssembly's SIMD converts no 64-bit integers to doubles or back.
__attribute__((target("simd128"))) void ReduceAll2(std::uint64_t* values, std::int32_t count, const Divisor& d)
{
    ReduceAllInDoubles<2>(values, count, d);
}

} // namespace

ReduceAll ReduceAllSimd128()
{
    return ReduceAll2;
}

#else

ReduceAll ReduceAllSimd128()
{
    return nullptr;
}

#endif
