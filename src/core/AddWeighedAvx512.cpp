#include "AddWeighed.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include "X86Intrinsics.h"

#include <algorithm>
#include <utility>

#define KOLBRIN_AVX512 __attribute__((target("avx512f,avx512bw")))

namespace {

constexpr int Lanes = 16;

// Blocks starting below this lie inside Digits; the one above holds the last four limbs.
constexpr int TailStart = XLongInt::Capacity / Lanes * Lanes;
constexpr __mmask16 TailLimbs = (1u << (XLongInt::Capacity - TailStart)) - 1;

// One block of 16 limbs of sum += addend, weighed into `weighed`; `below` holds the
// previous block's raw sums, `highest` the largest limb so far (Base after a miss).
// Returns the block's new limbs.
template <bool Narrow, bool Tail>
KOLBRIN_AVX512 __attribute__((always_inline)) inline __m512i AddBlock(std::int32_t* sum, const std::int32_t* addend,
                                                                      const std::uint32_t* weights, __m512i& below,
                                                                      __m512i& weighed, __m512i& highest)
{
    const __m512i base = _mm512_set1_epi32(XLongInt::Base);
    const __m512i raw = Tail ? _mm512_add_epi32(_mm512_maskz_loadu_epi32(TailLimbs, sum),
                                                _mm512_maskz_loadu_epi32(TailLimbs, addend))
                             : _mm512_add_epi32(_mm512_loadu_si512(sum), _mm512_loadu_si512(addend));
    const __mmask16 carryIn = _mm512_cmpge_epi32_mask(_mm512_alignr_epi32(raw, below, Lanes - 1), base);
    below = raw;
    // Below Base, raw - Base wraps to a huge unsigned value and the minimum keeps raw.
    __m512i limbs = _mm512_min_epu32(raw, _mm512_sub_epi32(raw, base));
    limbs = _mm512_mask_add_epi32(limbs, carryIn, limbs, _mm512_set1_epi32(1));
    highest = _mm512_max_epu32(highest, limbs);
    if (Tail)
        _mm512_mask_storeu_epi32(sum, TailLimbs, limbs);
    else
        _mm512_storeu_si512(sum, limbs);

    if (Narrow) {
        // Limbs and weights fit 15 bits: one 16-bit multiply-add per lane.
        weighed = _mm512_add_epi32(weighed, _mm512_madd_epi16(limbs, _mm512_loadu_si512(weights)));
    } else {
        // 32 × 32 → 64-bit products of the even lanes, then of the odd ones, whose
        // weights are read one limb late.
        weighed = _mm512_add_epi64(weighed, _mm512_mul_epu32(limbs, _mm512_loadu_si512(weights)));
        weighed = _mm512_add_epi64(weighed,
                                   _mm512_mul_epu32(_mm512_srli_epi64(limbs, 32), _mm512_loadu_si512(weights + 1)));
    }
    return limbs;
}

// The given blocks one after the other; returns the last one's limbs.
template <bool Narrow, int... Block>
KOLBRIN_AVX512 __attribute__((always_inline)) inline __m512i AddBlocks(std::integer_sequence<int, Block...>,
                                                                       XLongInt& sum, const XLongInt& addend,
                                                                       const LimbWeights& weights, __m512i& below,
                                                                       __m512i& weighed, __m512i& highest)
{
    __m512i limbs;
    ((limbs = AddBlock<Narrow, Block * Lanes == TailStart>(sum.Digits + Block * Lanes, addend.Digits + Block * Lanes,
                                                           weights.Of + Block * Lanes, below, weighed, highest)),
     ...);
    return limbs;
}

// sum += addend in a fixed number of blocks, unrolled: no loop counter, and the
// running vectors stay in their registers.
template <bool Narrow, int Blocks>
KOLBRIN_AVX512 __attribute__((always_inline)) inline std::uint64_t AddNumber(XLongInt& sum, const XLongInt& addend,
                                                                            const LimbWeights& weights,
                                                                            std::int32_t top)
{
    __m512i below = _mm512_setzero_si512();
    __m512i weighed = _mm512_setzero_si512();
    __m512i highest = _mm512_setzero_si512();
    const __m512i limbs =
        AddBlocks<Narrow>(std::make_integer_sequence<int, Blocks>(), sum, addend, weights, below, weighed, highest);
    if (_mm512_cmpge_epu32_mask(highest, _mm512_set1_epi32(XLongInt::Base)) != 0) [[unlikely]]
        return RepairCarries(sum, top, weights);
    // The last block holds limb `top`; taken from the register, since reading it
    // back would wait for the store.
    sum.Count = top + (_mm512_test_epi32_mask(limbs, limbs) >> (top % Lanes) & 1);
    return Narrow ? std::uint32_t(_mm512_reduce_add_epi32(weighed)) : std::uint64_t(_mm512_reduce_add_epi64(weighed));
}

template <bool Narrow>
KOLBRIN_AVX512 __attribute__((always_inline)) inline std::uint64_t AddWeighed16(XLongInt& sum, const XLongInt& addend,
                                                                               const LimbWeights& weights)
{
    // Limb `top` is zero in both and receives the final carry (past the last limb,
    // an overflow), so the blocks run up to the one holding it. Neighbours in a
    // row mostly take as many blocks, which keeps this switch predictable.
    const std::int32_t top = std::max(sum.Count, addend.Count);
    static_assert(XLongInt::Capacity < 7 * Lanes);
    switch (top / Lanes) {
    case 0: return AddNumber<Narrow, 1>(sum, addend, weights, top);
    case 1: return AddNumber<Narrow, 2>(sum, addend, weights, top);
    case 2: return AddNumber<Narrow, 3>(sum, addend, weights, top);
    case 3: return AddNumber<Narrow, 4>(sum, addend, weights, top);
    case 4: return AddNumber<Narrow, 5>(sum, addend, weights, top);
    case 5: return AddNumber<Narrow, 6>(sum, addend, weights, top);
    default: return AddNumber<Narrow, 7>(sum, addend, weights, top);
    }
}

// The blocks of a full-length sum, for AddFullInBlocks.
template <bool Narrow>
KOLBRIN_AVX512 std::uint64_t AddWhole16(XLongInt& sum, const XLongInt& addend, const LimbWeights& weights)
{
    return AddWeighed16<Narrow>(sum, addend, weights);
}

// The loop over the row is compiled with the number's body inlined, so nothing
// is called per coefficient and consecutive ones overlap in the processor.
template <bool Narrow>
KOLBRIN_AVX512 void AddRowWeighed16(XLongInt* row, std::int32_t last, const LimbWeights& weights,
                                    std::uint64_t* weighed)
{
    for (std::int32_t n = last; n >= 1; --n)
        weighed[n] = MayOverflow(row[n], row[n - 1])
                         ? AddFullInBlocks(AddWhole16<Narrow>, row[n], row[n - 1], weights)
                         : AddWeighed16<Narrow>(row[n], row[n - 1], weights);
    weighed[0] = Weighed(row[0], weights);
}

KOLBRIN_AVX512 void AddRowWeighedAvx512Either(XLongInt* row, std::int32_t last, const LimbWeights& weights,
                                              std::uint64_t* weighed)
{
    (weights.Narrow ? AddRowWeighed16<true> : AddRowWeighed16<false>)(row, last, weights, weighed);
}

} // namespace

AddRowWeighed AddRowWeighedAvx512()
{
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") ? AddRowWeighedAvx512Either
                                                                                    : nullptr;
}

#else

AddRowWeighed AddRowWeighedAvx512()
{
    return nullptr;
}

#endif
