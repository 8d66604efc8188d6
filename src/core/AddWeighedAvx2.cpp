#include "AddWeighed.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include "X86Intrinsics.h"

#include <algorithm>
#include <utility>

#define KOLBRIN_AVX2 __attribute__((target("avx2")))

namespace {

constexpr int Lanes = 8;

// Blocks starting below this lie inside Digits; the one above holds the last four
// limbs, read and written as half a vector.
constexpr int TailStart = XLongInt::Capacity / Lanes * Lanes;
static_assert(XLongInt::Capacity - TailStart == Lanes / 2);

template <bool Tail>
KOLBRIN_AVX2 __attribute__((always_inline)) inline __m256i Load(const void* limbs)
{
    return Tail ? _mm256_zextsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(limbs)))
                : _mm256_loadu_si256(static_cast<const __m256i*>(limbs));
}

// One block of 8 limbs of sum += addend, weighed into `weighed`, with each carry-in
// guessed from the raw sum below (see RepairCarries); `below` holds the previous
// block's raw sums, `highest` the largest limb so far. Returns the block's limbs.
template <bool Narrow, bool Tail>
KOLBRIN_AVX2 __attribute__((always_inline)) inline __m256i AddBlock(std::int32_t* sum, const std::int32_t* addend,
                                                                    const std::uint32_t* weights, __m256i& below,
                                                                    __m256i& weighed, __m256i& highest)
{
    const __m256i base = _mm256_set1_epi32(XLongInt::Base);
    const __m256i raw = _mm256_add_epi32(Load<Tail>(sum), Load<Tail>(addend));
    // The raw sums one limb up: the last of `below`, then all but the last of raw.
    const __m256i under = _mm256_alignr_epi8(raw, _mm256_permute2x128_si256(below, raw, 0x21), 12);
    below = raw;
    // Below Base, raw - Base wraps to a huge unsigned value and the minimum keeps
    // raw; a carry-in compares to all ones, -1, which the subtraction adds as 1.
    __m256i limbs = _mm256_min_epu32(raw, _mm256_sub_epi32(raw, base));
    limbs = _mm256_sub_epi32(limbs, _mm256_cmpgt_epi32(under, _mm256_set1_epi32(XLongInt::Base - 1)));
    highest = _mm256_max_epu32(highest, limbs);
    if (Tail)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sum), _mm256_castsi256_si128(limbs));
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sum), limbs);

    if (Narrow) {
        // Limbs and weights fit 15 bits: one 16-bit multiply-add per lane.
        weighed = _mm256_add_epi32(weighed, _mm256_madd_epi16(limbs, _mm256_loadu_si256(
                                                                          reinterpret_cast<const __m256i*>(weights))));
    } else {
        // 32 × 32 → 64-bit products of the even lanes, then of the odd ones, whose
        // weights are read one limb late.
        const __m256i even = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights));
        const __m256i odd = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 1));
        weighed = _mm256_add_epi64(weighed, _mm256_mul_epu32(limbs, even));
        weighed = _mm256_add_epi64(weighed, _mm256_mul_epu32(_mm256_srli_epi64(limbs, 32), odd));
    }
    return limbs;
}

// The sum of the lanes: 32-bit ones for narrow weights, else 64-bit ones.
template <bool Narrow>
KOLBRIN_AVX2 __attribute__((always_inline)) inline std::uint64_t Total(__m256i weighed)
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

// The given blocks one after the other; returns the last one's limbs.
template <bool Narrow, int... Block>
KOLBRIN_AVX2 __attribute__((always_inline)) inline __m256i AddBlocks(std::integer_sequence<int, Block...>,
                                                                     XLongInt& sum, const XLongInt& addend,
                                                                     const LimbWeights& weights, __m256i& below,
                                                                     __m256i& weighed, __m256i& highest)
{
    __m256i limbs;
    ((limbs = AddBlock<Narrow, Block * Lanes == TailStart>(sum.Digits + Block * Lanes, addend.Digits + Block * Lanes,
                                                           weights.Of + Block * Lanes, below, weighed, highest)),
     ...);
    return limbs;
}

// sum += addend in a fixed number of blocks, unrolled, through limb `top`, the
// highest that can receive a carry.
template <bool Narrow, int Blocks>
KOLBRIN_AVX2 __attribute__((always_inline)) inline std::uint64_t AddNumber(XLongInt& sum, const XLongInt& addend,
                                                                          const LimbWeights& weights, std::int32_t top)
{
    __m256i below = _mm256_setzero_si256();
    __m256i weighed = _mm256_setzero_si256();
    __m256i highest = _mm256_setzero_si256();
    const __m256i limbs =
        AddBlocks<Narrow>(std::make_integer_sequence<int, Blocks>(), sum, addend, weights, below, weighed, highest);
    if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(highest, _mm256_set1_epi32(XLongInt::Base - 1))) != 0) [[unlikely]]
        return RepairCarries(sum, top, weights);
    // Limb `top` from the register, since reading it back would wait for the store.
    const int zero = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(limbs, _mm256_setzero_si256())));
    sum.Count = top + (~zero >> (top % Lanes) & 1);
    return Total<Narrow>(weighed);
}

template <bool Narrow>
KOLBRIN_AVX2 __attribute__((always_inline)) inline std::uint64_t AddWeighed8(XLongInt& sum, const XLongInt& addend,
                                                                            const LimbWeights& weights,
                                                                            std::int32_t top)
{
    static_assert(XLongInt::Capacity < 13 * Lanes);
    switch (top / Lanes) {
    case 0: return AddNumber<Narrow, 1>(sum, addend, weights, top);
    case 1: return AddNumber<Narrow, 2>(sum, addend, weights, top);
    case 2: return AddNumber<Narrow, 3>(sum, addend, weights, top);
    case 3: return AddNumber<Narrow, 4>(sum, addend, weights, top);
    case 4: return AddNumber<Narrow, 5>(sum, addend, weights, top);
    case 5: return AddNumber<Narrow, 6>(sum, addend, weights, top);
    case 6: return AddNumber<Narrow, 7>(sum, addend, weights, top);
    case 7: return AddNumber<Narrow, 8>(sum, addend, weights, top);
    case 8: return AddNumber<Narrow, 9>(sum, addend, weights, top);
    case 9: return AddNumber<Narrow, 10>(sum, addend, weights, top);
    case 10: return AddNumber<Narrow, 11>(sum, addend, weights, top);
    case 11: return AddNumber<Narrow, 12>(sum, addend, weights, top);
    default: return AddNumber<Narrow, 13>(sum, addend, weights, top);
    }
}

// The blocks of a full-length sum, for AddFullInBlocks.
template <bool Narrow>
KOLBRIN_AVX2 std::uint64_t AddWhole8(XLongInt& sum, const XLongInt& addend, const LimbWeights& weights)
{
    return AddWeighed8<Narrow>(sum, addend, weights, XLongInt::Capacity);
}

template <bool Narrow>
KOLBRIN_AVX2 void AddRowWeighed8(XLongInt* row, std::int32_t last, const LimbWeights& weights, std::uint64_t* weighed)
{
    for (std::int32_t n = last; n >= 1; --n)
        weighed[n] = MayOverflow(row[n], row[n - 1])
                         ? AddFullInBlocks(AddWhole8<Narrow>, row[n], row[n - 1], weights)
                         : AddWeighed8<Narrow>(row[n], row[n - 1], weights, std::max(row[n].Count, row[n - 1].Count));
    weighed[0] = Weighed(row[0], weights);
}

KOLBRIN_AVX2 void AddRowWeighedAvx2Either(XLongInt* row, std::int32_t last, const LimbWeights& weights,
                                          std::uint64_t* weighed)
{
    (weights.Narrow ? AddRowWeighed8<true> : AddRowWeighed8<false>)(row, last, weights, weighed);
}

} // namespace

AddRowWeighed AddRowWeighedAvx2()
{
    return __builtin_cpu_supports("avx2") ? AddRowWeighedAvx2Either : nullptr;
}

#else

AddRowWeighed AddRowWeighedAvx2()
{
    return nullptr;
}

#endif
