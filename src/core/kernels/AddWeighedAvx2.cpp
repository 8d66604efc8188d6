#include "AddWeighed.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include "X86Intrinsics.h"

#define KOLBRIN_KERNEL_TARGET __attribute__((target("avx2")))
#include "BlockKernel.h"

namespace {

#define KOLBRIN_AVX2 KOLBRIN_KERNEL_TARGET __attribute__((always_inline)) inline

// Eight limbs to a block; the last block holds the last four limbs, read and
// written as half a register.
struct Avx2 {
    using Vector = __m256i;
    static constexpr int Lanes = 8;
    static_assert(XLongInt::Capacity % Lanes == Lanes / 2);

    const Vector base;
    const Vector belowBase;  // Base - 1

    KOLBRIN_AVX2 Avx2()
        : base(Held(_mm256_set1_epi32(XLongInt::Base)))
        , belowBase(Held(_mm256_set1_epi32(XLongInt::Base - 1)))
    {
    }

    static KOLBRIN_AVX2 Vector Held(Vector v)
    {
        asm("" : "+v"(v));
        return v;
    }

    static KOLBRIN_AVX2 Vector Zero() { return _mm256_setzero_si256(); }

    template <bool Tail>
    static KOLBRIN_AVX2 Vector Load(const void* limbs)
    {
        return Tail ? _mm256_zextsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(limbs)))
                    : _mm256_loadu_si256(static_cast<const __m256i*>(limbs));
    }

    template <bool Tail>
    KOLBRIN_AVX2 Vector AddBlock(std::int32_t* sum, const std::int32_t* addend, Vector& below) const
    {
        const Vector raw = _mm256_add_epi32(Load<Tail>(sum), Load<Tail>(addend));
        // The raw sums one limb up: the last of `below`, then all but the last of raw.
        const Vector under = _mm256_alignr_epi8(raw, _mm256_permute2x128_si256(below, raw, 0x21), 12);
        below = raw;
        // Below Base, raw - Base wraps to a huge unsigned value and the minimum
        // keeps raw; a carry-in compares to all ones, -1, which the subtraction
        // adds as 1.
        Vector limbs = _mm256_min_epu32(raw, _mm256_sub_epi32(raw, base));
        limbs = _mm256_sub_epi32(limbs, _mm256_cmpgt_epi32(under, belowBase));
        if (Tail)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sum), _mm256_castsi256_si128(limbs));
        else
            _mm256_storeu_si256(reinterpret_cast<Vector*>(sum), limbs);
        return limbs;
    }

    static KOLBRIN_AVX2 Vector Larger(Vector a, Vector b) { return _mm256_max_epu32(a, b); }

    template <bool Narrow>
    static KOLBRIN_AVX2 void Weigh(Vector limbs, const std::uint32_t* weights, Vector& weighed)
    {
        const Vector even = _mm256_loadu_si256(reinterpret_cast<const Vector*>(weights));
        if (Narrow) {
            // Limbs and weights fit 15 bits: one 16-bit multiply-add per lane.
            weighed = _mm256_add_epi32(weighed, _mm256_madd_epi16(limbs, even));
        } else {
            // 32 × 32 → 64-bit products of the even lanes, then of the odd ones,
            // whose weights are read one limb late.
            const Vector odd = _mm256_loadu_si256(reinterpret_cast<const Vector*>(weights + 1));
            weighed = _mm256_add_epi64(weighed, _mm256_mul_epu32(limbs, even));
            weighed = _mm256_add_epi64(weighed, _mm256_mul_epu32(_mm256_srli_epi64(limbs, 32), odd));
        }
    }

    KOLBRIN_AVX2 bool Missed(Vector highest) const
    {
        return _mm256_movemask_epi8(_mm256_cmpgt_epi32(highest, belowBase)) != 0;
    }

    template <bool Narrow>
    static KOLBRIN_AVX2 std::uint64_t Total(Vector weighed)
    {
        const __m128i low = _mm256_castsi256_si128(weighed);
        const __m128i high = _mm256_extracti128_si256(weighed, 1);
        if (Narrow) {
            const __m128i four = _mm_add_epi32(low, high);
            const __m128i two = _mm_add_epi32(four, _mm_unpackhi_epi64(four, four));
            return std::uint32_t(_mm_cvtsi128_si32(_mm_add_epi32(two, _mm_srli_epi64(two, 32))));
        }
        const __m128i two = _mm_add_epi64(low, high);
        return std::uint64_t(_mm_cvtsi128_si64(_mm_add_epi64(two, _mm_unpackhi_epi64(two, two))));
    }
};

} // namespace

AddRowWeighed AddRowWeighedAvx2()
{
    return __builtin_cpu_supports("avx2") ? BlockKernel<Avx2>::AddRowEither : nullptr;
}

#else

AddRowWeighed AddRowWeighedAvx2()
{
    return nullptr;
}

#endif
