#include "AddWeighed.h"

#if defined(__wasm_simd128__)

#include <wasm_simd128.h>

#define KOLBRIN_KERNEL_TARGET __attribute__((target("simd128")))
#include "BlockKernel.h"

namespace {

#define KOLBRIN_SIMD128 KOLBRIN_KERNEL_TARGET __attribute__((always_inline)) inline

// Limbs 0-3 and 4-7 of a block, in two registers.
struct Pair {
    v128_t Low;
    v128_t High;
};

// Eight limbs to a block, as with AVX2, so that the blocks fit the skeleton's
// row of at most 13; the last block holds the last four limbs, in Low alone.
struct Simd128 {
    using Vector = Pair;
    static constexpr int Lanes = 8;
    static_assert(XLongInt::Capacity % Lanes == Lanes / 2);

    const v128_t base;
    const v128_t belowBase;  // Base - 1

    KOLBRIN_SIMD128 Simd128()
        : base(wasm_i32x4_splat(XLongInt::Base))
        , belowBase(wasm_i32x4_splat(XLongInt::Base - 1))
    {
    }

    static KOLBRIN_SIMD128 Vector Held(Vector v)
    {
        asm("" : "+r"(v.Low), "+r"(v.High));
        return v;
    }

    static KOLBRIN_SIMD128 Vector Zero() { return {wasm_i64x2_const(0, 0), wasm_i64x2_const(0, 0)}; }

    // Four limbs from their raw sums and the raw sums one limb down. Below Base,
    // raw - Base wraps to a huge unsigned value and the minimum keeps raw; a
    // carry-in compares to all ones, -1, which the subtraction adds as 1.
    KOLBRIN_SIMD128 v128_t LimbsOf(v128_t raw, v128_t under) const
    {
        const v128_t limbs = wasm_u32x4_min(raw, wasm_i32x4_sub(raw, base));
        return wasm_i32x4_sub(limbs, wasm_i32x4_gt(under, belowBase));
    }

    // The raw sums one limb up from `high`: the last of `low`, then all but the last of `high`.
    static KOLBRIN_SIMD128 v128_t Under(v128_t low, v128_t high) { return wasm_i32x4_shuffle(low, high, 3, 4, 5, 6); }

    template <bool Tail>
    KOLBRIN_SIMD128 Vector AddBlock(std::int32_t* sum, const std::int32_t* addend, Vector& below) const
    {
        const v128_t low = wasm_i32x4_add(wasm_v128_load(sum), wasm_v128_load(addend));
        if (Tail) {
            const v128_t limbs = LimbsOf(low, Under(below.High, low));
            wasm_v128_store(sum, limbs);
            return {limbs, wasm_i64x2_const(0, 0)};
        }
        const v128_t high = wasm_i32x4_add(wasm_v128_load(sum + 4), wasm_v128_load(addend + 4));
        const Vector limbs{LimbsOf(low, Under(below.High, low)), LimbsOf(high, Under(low, high))};
        below = {low, high};
        wasm_v128_store(sum, limbs.Low);
        wasm_v128_store(sum + 4, limbs.High);
        return limbs;
    }

    static KOLBRIN_SIMD128 Vector Larger(Vector a, Vector b)
    {
        return {wasm_u32x4_max(a.Low, b.Low), wasm_u32x4_max(a.High, b.High)};
    }

    template <bool Narrow>
    static KOLBRIN_SIMD128 void Weigh(Vector limbs, const std::uint32_t* weights, Vector& weighed)
    {
        const v128_t low = wasm_v128_load(weights);
        const v128_t high = wasm_v128_load(weights + 4);
        if (Narrow) {
            // Limbs and weights fit 15 bits: one 16-bit dot product per lane.
            weighed.Low = wasm_i32x4_add(weighed.Low, wasm_i32x4_dot_i16x8(limbs.Low, low));
            weighed.High = wasm_i32x4_add(weighed.High, wasm_i32x4_dot_i16x8(limbs.High, high));
        } else {
            // 32 × 32 → 64-bit products, two lanes at a time: Low gathers the
            // first two of each four, High the last two.
            weighed.Low = wasm_i64x2_add(weighed.Low, wasm_u64x2_extmul_low_u32x4(limbs.Low, low));
            weighed.High = wasm_i64x2_add(weighed.High, wasm_u64x2_extmul_high_u32x4(limbs.Low, low));
            weighed.Low = wasm_i64x2_add(weighed.Low, wasm_u64x2_extmul_low_u32x4(limbs.High, high));
            weighed.High = wasm_i64x2_add(weighed.High, wasm_u64x2_extmul_high_u32x4(limbs.High, high));
        }
    }

    KOLBRIN_SIMD128 bool Missed(Vector highest) const
    {
        return wasm_v128_any_true(wasm_i32x4_gt(wasm_u32x4_max(highest.Low, highest.High), belowBase));
    }

    template <bool Narrow>
    static KOLBRIN_SIMD128 std::uint64_t Total(Vector weighed)
    {
        if (Narrow) {
            const v128_t four = wasm_i32x4_add(weighed.Low, weighed.High);
            const v128_t two = wasm_i32x4_add(four, wasm_i32x4_shuffle(four, four, 2, 3, 2, 3));
            return std::uint32_t(wasm_i32x4_extract_lane(two, 0)) + std::uint32_t(wasm_i32x4_extract_lane(two, 1));
        }
        const v128_t two = wasm_i64x2_add(weighed.Low, weighed.High);
        return std::uint64_t(wasm_i64x2_extract_lane(two, 0)) + std::uint64_t(wasm_i64x2_extract_lane(two, 1));
    }
};

} // namespace

AddRowWeighed AddRowWeighedSimd128()
{
    return BlockKernel<Simd128>::AddRowEither;
}

#else

AddRowWeighed AddRowWeighedSimd128()
{
    return nullptr;
}

#endif
