/*
 * Computes remainders eight at a time in AVX-512, offered only where the processor has both
 * instruction groups the loop uses.
 */
#include "Remainders.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include "X86Intrinsics.h"

namespace {

constexpr int Lanes = 8;

// RemainderOf on eight values at once.
__attribute__((target("avx512f,avx512dq"))) void ReduceAll8(std::uint64_t* values, std::int32_t count,
                                                            const Divisor& d)
{
    const __m512i divisor = _mm512_set1_epi64(std::int64_t(d.Value));
    const __m512d reciprocal = _mm512_set1_pd(d.Reciprocal);
    for (std::int32_t i = 0; i < count; i += Lanes) {
        // One bit per value left: count 11 at i = 8 gives mask 7, so lanes past the array are
        // neither read nor written.
        const __mmask8 inside = count - i >= Lanes ? 0xFF : __mmask8((1u << (count - i)) - 1);
        const __m512i x = _mm512_maskz_loadu_epi64(inside, values + i);
        const __m512i quotient = _mm512_cvttpd_epi64(_mm512_mul_pd(_mm512_cvtepi64_pd(x), reciprocal));
        __m512i r = _mm512_sub_epi64(x, _mm512_mullo_epi64(quotient, divisor));
        // A quotient rounded one too low leaves r = d, as for 49 by 49; this makes it 0.
        r = _mm512_mask_sub_epi64(r, _mm512_cmpge_epi64_mask(r, divisor), r, divisor);
        _mm512_mask_storeu_epi64(values + i, inside, r);
    }
}

} // namespace

ReduceAll ReduceAllAvx512()
{
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") ? ReduceAll8 : nullptr;
}

#else

ReduceAll ReduceAllAvx512()
{
    return nullptr;
}

#endif
