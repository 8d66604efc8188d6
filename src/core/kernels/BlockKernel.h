#pragma once

// The weighed row addition in vector blocks, shared by the vector kernel sets. Each
// set's file defines KOLBRIN_KERNEL_TARGET, its target attribute, includes this
// header and gives BlockKernel what differs between instruction sets, as a class
// Set with:
//
//   using Vector;                        the register type, or a pair of them
//   static constexpr int Lanes;          32-bit limbs to a Vector
//   Set();                               the constants of the blocks, made once
//                                        for a row and passed through Held
//   static Vector Held(Vector v);        v, which the compiler cannot see
//                                        through (an empty asm statement on the
//                                        vector's registers): a constant so held
//                                        stays in its register, where GCC would
//                                        build it anew for every number
//   static Vector Zero();
//   template <bool Tail>
//   Vector AddBlock(std::int32_t* sum, const std::int32_t* addend, Vector& below) const;
//       one block of Lanes limbs of sum += addend, each carry-in guessed from
//       the raw sum below (see RepairCarries); `below` holds the previous
//       block's raw sums. Tail: the block that reaches past the last limb.
//       Returns the new limbs.
//   static Vector Larger(Vector a, Vector b);  the larger limb of each lane
//   template <bool Narrow>
//   static void Weigh(Vector limbs, const std::uint32_t* weights, Vector& weighed);
//       adds a block's limbs times their weights into the lanes of the weighed
//       sum (32-bit ones for narrow weights, else 64-bit ones).
//   bool Missed(Vector highest) const;   whether a limb was left at Base
//   template <bool Narrow> static std::uint64_t Total(Vector weighed);
//
// Everything here carries the set's target attribute and lies in the including
// file's anonymous namespace: nothing compiled for the set's instructions is
// shared with code outside it, as an inline function of a header would be.

#include "AddWeighed.h"

#include <algorithm>
#include <utility>

#define KOLBRIN_KERNEL_INLINE KOLBRIN_KERNEL_TARGET __attribute__((always_inline)) inline

namespace {

template <class Set>
struct BlockKernel {
    using Vector = typename Set::Vector;
    static constexpr int Lanes = Set::Lanes;

    // Blocks starting below this lie inside Digits; the one above reaches past
    // the last limb.
    static constexpr int TailStart = XLongInt::Capacity / Lanes * Lanes;
    static constexpr int MaxBlocks = TailStart / Lanes + 1;
    static_assert(XLongInt::Capacity > TailStart && MaxBlocks <= 13);

    // Keeps the compiler from reordering the additions into `weighed`: it would
    // hold every block's products to add them up in a tree at the end, more
    // registers than there are, and spill them to the stack, where loads of 32
    // and 64 bytes cross cache lines when the stack is aligned to only 16 (as
    // GCC leaves it on Windows).
    static KOLBRIN_KERNEL_INLINE void InOrder(Vector& weighed) { weighed = Set::Held(weighed); }

    // One block of the sum. Cut: the weights are 0 from the second block on
    // (see AddRowEither), and only the first block is weighed.
    template <bool Narrow, bool Cut, int Block>
    static KOLBRIN_KERNEL_INLINE void AddBlockAt(const Set& set, XLongInt& sum, const XLongInt& addend,
                                                 const LimbWeights& weights, Vector& below, Vector& weighed,
                                                 Vector& highest)
    {
        const Vector limbs = set.template AddBlock<Block * Lanes == TailStart>(
            sum.Digits + Block * Lanes, addend.Digits + Block * Lanes, below);
        highest = Block == 0 ? limbs : Set::Larger(highest, limbs);
        if (!Cut || Block == 0) {
            Set::template Weigh<Narrow>(limbs, weights.Of + Block * Lanes, weighed);
            InOrder(weighed);
        }
    }

    // The given blocks one after the other.
    template <bool Narrow, bool Cut, int... Block>
    static KOLBRIN_KERNEL_INLINE void AddBlocks(std::integer_sequence<int, Block...>, const Set& set,
                                                XLongInt& sum, const XLongInt& addend, const LimbWeights& weights,
                                                Vector& below, Vector& weighed, Vector& highest)
    {
        (AddBlockAt<Narrow, Cut, Block>(set, sum, addend, weights, below, weighed, highest), ...);
    }

    // sum += addend in a fixed number of blocks, unrolled: no loop counter, and
    // the running vectors stay in their registers. The last block holds limb
    // `top`.
    template <bool Narrow, bool Cut, int Blocks>
    static KOLBRIN_KERNEL_INLINE std::uint64_t AddInBlocks(const Set& set, XLongInt& sum, const XLongInt& addend,
                                                           const LimbWeights& weights, std::uint32_t top)
    {
        Vector below = Set::Zero();
        Vector weighed = Set::Zero();
        Vector highest;
        AddBlocks<Narrow, Cut>(std::make_integer_sequence<int, Blocks>(), set, sum, addend, weights, below, weighed,
                               highest);
        if (set.Missed(highest)) [[unlikely]]
            return top < XLongInt::Capacity ? Repair<Narrow, Cut>(sum, weights, top)
                                            : RepairCarries(sum, std::int32_t(top), weights);
        // A full-length sum has no limb `top`: AddFullInBlocks sees its final carry.
        sum.Count = std::int32_t(top + (top < XLongInt::Capacity && sum.Digits[top] != 0));
        return Set::template Total<Narrow>(weighed);
    }

    // The blocks of a full-length sum, for AddFullInBlocks.
    template <bool Narrow, bool Cut>
    static KOLBRIN_KERNEL_TARGET std::uint64_t AddWhole(XLongInt& sum, const XLongInt& addend,
                                                        const LimbWeights& weights)
    {
        return AddInBlocks<Narrow, Cut, MaxBlocks>(Set(), sum, addend, weights, XLongInt::Capacity);
    }

    // Carries each limb left at Base on (see RepairCarries) by adding nothing in
    // blocks, where a scalar loop would wait for the stores that the blocks just
    // made. A chain of such limbs, missed again, is left to RepairCarries.
    template <bool Narrow, bool Cut>
    static KOLBRIN_KERNEL_TARGET __attribute__((noinline)) std::uint64_t Repair(XLongInt& sum,
                                                                                const LimbWeights& weights,
                                                                                std::uint32_t top)
    {
        static const XLongInt nothing = ZeroLimbs();
        const std::uint64_t weighed = AddWhole<Narrow, Cut>(sum, nothing, weights);
        sum.Count = std::int32_t(top + (sum.Digits[top] != 0));
        return weighed;
    }

    // One number of the row in as many blocks as reach limb `top`. Only the
    // longest numbers may need more limbs than a number holds; asked here, the
    // question costs the others nothing.
    template <bool Narrow, bool Cut, int Blocks>
    static KOLBRIN_KERNEL_INLINE std::uint64_t AddNumber(const Set& set, XLongInt& sum, const XLongInt& addend,
                                                         const LimbWeights& weights, std::uint32_t top)
    {
        if constexpr (Blocks > MaxBlocks)
            __builtin_unreachable();
        else if (Blocks == MaxBlocks && MayOverflow(top))
            return AddFullInBlocks(AddWhole<Narrow, Cut>, sum, addend, weights);
        else
            return AddInBlocks<Narrow, Cut, Blocks>(set, sum, addend, weights, top);
    }

    // The larger count of row[n] and row[n - 1]. Below Capacity, limb `top` is
    // zero in both and receives the final carry, so the blocks run up to the one
    // holding it.
    static KOLBRIN_KERNEL_INLINE std::uint32_t Top(const XLongInt* row, std::int32_t n)
    {
        return std::uint32_t(std::max(row[n].Count, row[n - 1].Count));
    }

    // The numbers from row[n] on to the left that take `Blocks` blocks, each
    // row[n] += row[n - 1]. Returns the next n to add, 0 at the row's end.
    template <bool Narrow, bool Cut, int Blocks>
    static KOLBRIN_KERNEL_INLINE std::int32_t AddRun(const Set& set, XLongInt* row, std::int32_t n,
                                                     const LimbWeights& weights, std::uint64_t* weighed)
    {
        for (; n >= 1; --n) {
            const std::uint32_t top = Top(row, n);
            if (top / Lanes != Blocks - 1)
                break;
            weighed[n] = AddNumber<Narrow, Cut, Blocks>(set, row[n], row[n - 1], weights, top);
        }
        return n;
    }

    // Neighbours in a row mostly take as many blocks: the row goes in runs of
    // them, each in a loop of its own with the number's body inlined, so nothing
    // is called or looked up per coefficient and consecutive ones overlap in the
    // processor. top is unsigned and at most Capacity, so that the switch needs
    // no range check.
    template <bool Narrow, bool Cut>
    static KOLBRIN_KERNEL_TARGET void AddRow(XLongInt* row, std::int32_t last, const LimbWeights& weights,
                                             std::uint64_t* weighed)
    {
        static_assert(XLongInt::Capacity / Lanes < MaxBlocks);
        const Set set;
        for (std::int32_t n = last; n >= 1;) {
            switch (Top(row, n) / Lanes) {
            case 0: n = AddRun<Narrow, Cut, 1>(set, row, n, weights, weighed); break;
            case 1: n = AddRun<Narrow, Cut, 2>(set, row, n, weights, weighed); break;
            case 2: n = AddRun<Narrow, Cut, 3>(set, row, n, weights, weighed); break;
            case 3: n = AddRun<Narrow, Cut, 4>(set, row, n, weights, weighed); break;
            case 4: n = AddRun<Narrow, Cut, 5>(set, row, n, weights, weighed); break;
            case 5: n = AddRun<Narrow, Cut, 6>(set, row, n, weights, weighed); break;
            case 6: n = AddRun<Narrow, Cut, 7>(set, row, n, weights, weighed); break;
            case 7: n = AddRun<Narrow, Cut, 8>(set, row, n, weights, weighed); break;
            case 8: n = AddRun<Narrow, Cut, 9>(set, row, n, weights, weighed); break;
            case 9: n = AddRun<Narrow, Cut, 10>(set, row, n, weights, weighed); break;
            case 10: n = AddRun<Narrow, Cut, 11>(set, row, n, weights, weighed); break;
            case 11: n = AddRun<Narrow, Cut, 12>(set, row, n, weights, weighed); break;
            case 12: n = AddRun<Narrow, Cut, 13>(set, row, n, weights, weighed); break;
            default: __builtin_unreachable();
            }
        }
        weighed[0] = Weighed(row[0], weights);
    }

    // The set's AddRowWeighed.
    static KOLBRIN_KERNEL_TARGET void AddRowEither(XLongInt* row, std::int32_t last, const LimbWeights& weights,
                                                   std::uint64_t* weighed)
    {
        // Where |d| divides a power of 10000, |d| = 2^a · 5^b ≤ 2^31 divides
        // 10000^8: the weights end within the first block. Others have no zeros.
        const bool cut = weights.ZeroFrom <= Lanes;
        (weights.Narrow ? (cut ? AddRow<true, true> : AddRow<true, false>)
                        : (cut ? AddRow<false, true> : AddRow<false, false>))(row, last, weights, weighed);
    }
};

} // namespace

#undef KOLBRIN_KERNEL_INLINE
