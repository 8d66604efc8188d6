#include "AddWeighed.h"

#if defined(__x86_64__) && defined(__GNUC__)

// GCC 12's AVX-512 intrinsics start some results from a deliberately undefined
// vector, which its own -Wuninitialized then reports.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

#include <algorithm>

namespace {

constexpr int Lanes = 16;

__attribute__((target("avx512f"), always_inline)) inline std::uint64_t AddWeighed16(XLongInt& sum,
                                                                                   const XLongInt& addend,
                                                                                   const std::uint32_t* weights)
{
    const std::int32_t sumCount = sum.Count;
    const std::int32_t addendCount = addend.Count;
    const std::int32_t count = std::max(sumCount, addendCount);
    const __m512i base = _mm512_set1_epi32(XLongInt::Base);
    const __m512i nines = _mm512_set1_epi32(XLongInt::Base - 1);
    const __m512i one = _mm512_set1_epi32(1);
    // Which lanes lie below a count comes from comparing lane numbers, not from
    // branches that mispredict at every number's end.
    const __m512i sumEnd = _mm512_set1_epi32(sumCount);
    const __m512i addendEnd = _mm512_set1_epi32(addendCount);
    const __m512i writtenEnd = _mm512_set1_epi32(count + 1);
    __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i step = _mm512_set1_epi32(Lanes);
    __m512i weighed = _mm512_setzero_si512();
    std::uint32_t carry = 0;
    std::uint32_t carryIn = 0;
    // The lane after the longer operand receives the final carry, 0 or 1, so the
    // loop runs up to and including it. Each block is read before it is written,
    // which keeps `sum` and `addend` the same number safe.
    for (std::int32_t k = 0; k <= count; k += Lanes) {
        const __m512i raw =
            _mm512_add_epi32(_mm512_maskz_loadu_epi32(_mm512_cmplt_epi32_mask(lane, sumEnd), sum.Digits + k),
                             _mm512_maskz_loadu_epi32(_mm512_cmplt_epi32_mask(lane, addendEnd), addend.Digits + k));
        // Carries as bit masks, one bit per lane: a raw limb of 10000 or more makes
        // a carry, one of exactly 9999 passes an incoming carry on. Adding the masks
        // as binary numbers runs every carry chain at once, the block's carry-in
        // included; bit 16 of the result leaves for the next block.
        const std::uint32_t makes = _mm512_cmpge_epi32_mask(raw, base);
        const std::uint32_t passes = _mm512_cmpeq_epi32_mask(raw, nines);
        const std::uint32_t chains = (makes | passes) + makes + carry;
        carryIn = (chains ^ passes) & 0xFFFF;
        carry = chains >> Lanes;
        const std::uint32_t carryOut = carryIn >> 1 | carry << (Lanes - 1);

        __m512i limbs = _mm512_mask_add_epi32(raw, __mmask16(carryIn), raw, one);
        limbs = _mm512_mask_sub_epi32(limbs, __mmask16(carryOut), limbs, base);
        const __mmask16 written = _mm512_cmplt_epi32_mask(lane, writtenEnd);
        lane = _mm512_add_epi32(lane, step);
        _mm512_mask_storeu_epi32(sum.Digits + k, written, limbs);

        // 32 × 32 → 64-bit products of the even lanes, then of the odd ones.
        const __m512i w = _mm512_maskz_loadu_epi32(written, weights + k);
        weighed = _mm512_add_epi64(weighed, _mm512_mul_epu32(limbs, w));
        weighed = _mm512_add_epi64(weighed, _mm512_mul_epu32(_mm512_srli_epi64(limbs, 32), _mm512_srli_epi64(w, 32)));
    }
    // From the masks, not from the limb just stored: reading that back would wait
    // for the masked store.
    sum.Count = count + std::int32_t(carryIn >> (count % Lanes) & 1);
    return std::uint64_t(_mm512_reduce_add_epi64(weighed));
}

// The loop over the row is compiled with the number's body inlined, so nothing
// is called per coefficient and consecutive ones overlap in the processor.
__attribute__((target("avx512f"))) void AddRowWeighed16(XLongInt* row, std::int32_t last,
                                                        const std::uint32_t* weights, std::uint64_t* weighed)
{
    for (std::int32_t n = last; n >= 1; --n)
        weighed[n] = MayOverflow(row[n], row[n - 1]) ? AddFullWeighed(row[n], row[n - 1], weights)
                                                     : AddWeighed16(row[n], row[n - 1], weights);
    weighed[0] = Weighed(row[0], weights);
}

} // namespace

AddRowWeighed AddRowWeighedAvx512()
{
    return __builtin_cpu_supports("avx512f") ? AddRowWeighed16 : nullptr;
}

#else

AddRowWeighed AddRowWeighedAvx512()
{
    return nullptr;
}

#endif
