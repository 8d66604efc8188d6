#include "AddWeighed.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include "X86Intrinsics.h"

#define KOLBRIN_KERNEL_TARGET __attribute__((target("avx512f,avx512bw")))
#include "BlockKernel.h"

namespace {

#define KOLBRIN_AVX512 KOLBRIN_KERNEL_TARGET __attribute__((always_inline)) inline

// Sixteen limbs to a block; the last block holds the last four limbs, read and
// written under a mask.
struct Avx512 {
    using Vector = __m512i;
    static constexpr int Lanes = 16;
    static constexpr __mmask16 TailLimbs = (1u << (XLongInt::Capacity % Lanes)) - 1;

    const Vector base;
    const Vector one;

    KOLBRIN_AVX512 Avx512()
        : base(Held(_mm512_set1_epi32(XLongInt::Base)))
        , one(Held(_mm512_set1_epi32(1)))
    {
    }

    static KOLBRIN_AVX512 Vector Held(Vector v)
    {
        asm("" : "+v"(v));
        return v;
    }

    static KOLBRIN_AVX512 Vector Zero() { return _mm512_setzero_si512(); }

    template <bool Tail>
    KOLBRIN_AVX512 Vector AddBlock(std::int32_t* sum, const std::int32_t* addend, Vector& below) const
    {
        const Vector raw = Tail ? _mm512_add_epi32(_mm512_maskz_loadu_epi32(TailLimbs, sum),
                                                   _mm512_maskz_loadu_epi32(TailLimbs, addend))
                                : _mm512_add_epi32(_mm512_loadu_si512(sum), _mm512_loadu_si512(addend));
        const __mmask16 carryIn = _mm512_cmpge_epi32_mask(_mm512_alignr_epi32(raw, below, Lanes - 1), base);
        below = raw;
        // Below Base, raw - Base wraps to a huge unsigned value and the minimum keeps raw.
        Vector limbs = _mm512_min_epu32(raw, _mm512_sub_epi32(raw, base));
        limbs = _mm512_mask_add_epi32(limbs, carryIn, limbs, one);
        if (Tail)
            _mm512_mask_storeu_epi32(sum, TailLimbs, limbs);
        else
            _mm512_storeu_si512(sum, limbs);
        return limbs;
    }

    static KOLBRIN_AVX512 Vector Larger(Vector a, Vector b) { return _mm512_max_epu32(a, b); }

    template <bool Narrow>
    static KOLBRIN_AVX512 void Weigh(Vector limbs, const std::uint32_t* weights, Vector& weighed)
    {
        if (Narrow) {
            // Limbs and weights fit 15 bits: one 16-bit multiply-add per lane.
            weighed = _mm512_add_epi32(weighed, _mm512_madd_epi16(limbs, _mm512_loadu_si512(weights)));
        } else {
            // 32 × 32 → 64-bit products of the even lanes, then of the odd ones,
            // whose weights are read one limb late.
            weighed = _mm512_add_epi64(weighed, _mm512_mul_epu32(limbs, _mm512_loadu_si512(weights)));
            weighed = _mm512_add_epi64(weighed,
                                       _mm512_mul_epu32(_mm512_srli_epi64(limbs, 32), _mm512_loadu_si512(weights + 1)));
        }
    }

    KOLBRIN_AVX512 bool Missed(Vector highest) const { return _mm512_cmpge_epu32_mask(highest, base) != 0; }

    template <bool Narrow>
    static KOLBRIN_AVX512 std::uint64_t Total(Vector weighed)
    {
        return Narrow ? std::uint32_t(_mm512_reduce_add_epi32(weighed))
                      : std::uint64_t(_mm512_reduce_add_epi64(weighed));
    }
};

} // namespace

AddRowWeighed AddRowWeighedAvx512()
{
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") ? BlockKernel<Avx512>::AddRowEither
                                                                                    : nullptr;
}

#else

AddRowWeighed AddRowWeighedAvx512()
{
    return nullptr;
}

#endif
