#include "AddWeighed.h"
#include "EveryKernelSet.h"
#include "Exceptions.h"
#include "Limbs.h"
#include "Modulus.h"
#include "Uxlongint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The divisors that break weighed remainders: those beyond 214748, where a
// base-10000 step no longer fits 32 bits; INT_MIN, whose size has no int32;
// divisors of a power of 10000, whose weights end in zeros after one limb (2, 8,
// 10000) up to eight (INT_MIN, 5^13), where the kernels stop weighing; and those around the
// largest weight whose sums fit 32 bits, with 9999, whose weights are all 1; and
// those whose weights take two or three 12-bit pieces, with 2^24 between them.
const std::int32_t Divisors[] = {
    1, 2, 3, 7, 8, -8, 14, -14, 16, 625, 10000, -10000, 8192 * 625, 2 * 5 * 5 * 5 * 5 * 5 * 5 * 5 * 5,
    1 << 30, 1220703125,
    4295, 4296, 4297, -4297, 9999, 214748, 214749, 1000003, 1 << 24, (1 << 24) + 43, INT_MAX, INT_MIN, INT_MIN + 1,
};

TEST(Modulus, OfMatchesModForEveryLengthAndDivisor)
{
    std::mt19937 rng(4);
    for (int count = 1; count <= XLongInt::Capacity; ++count) {
        for (const Limbs& limbs : {RandomLimbs(rng, count, 0.6), Repeat(count, 9999), Repeat(count, 0)}) {
            const XLongInt x = Number(limbs);
            for (const std::int32_t d : Divisors)
                ASSERT_EQ(Modulus(d).Of(x), x.Mod(d)) << "d=" << d << " limbs=" << testing::PrintToString(limbs);
        }
    }
}

TEST(Modulus, ZeroDivisorRaisesOnlyForNonEmptyNumbers)
{
    const Modulus zero(0);
    EXPECT_EQ(zero.Of(XLongInt()), 0);
    EXPECT_THROW(zero.Of(XLongInt(0)), EDivByZero);
}

class RowKernel : public testing::TestWithParam<Kernels> {
protected:
    void SetUp() override { SKIP_WITHOUT(GetParam()); }

    // AddRow against `row[n] += row[n - 1]` right to left, then Mod, for every
    // divisor; the row itself must come out exactly as the plain additions leave it.
    void ExpectPlainResults(const std::vector<Limbs>& limbs)
    {
        std::vector<XLongInt> expected;
        for (const Limbs& l : limbs)
            expected.push_back(Number(l));
        const std::int32_t last = std::int32_t(limbs.size()) - 1;
        for (std::int32_t n = last; n >= 1; --n)
            expected[std::size_t(n)] += expected[std::size_t(n) - 1];

        for (const std::int32_t d : Divisors) {
            std::vector<XLongInt> row;
            for (const Limbs& l : limbs)
                row.push_back(Number(l));
            std::vector<std::uint64_t> remainders(limbs.size());
            Modulus(d, GetParam()).AddRow(row.data(), last, remainders.data());
            for (std::size_t n = 0; n < row.size(); ++n) {
                SCOPED_TRACE(testing::Message() << "d=" << d << " n=" << n);
                ASSERT_EQ(LimbsOf(row[n]), LimbsOf(expected[n]));
                // The next row reads whole blocks past the count.
                ASSERT_EQ(Limbs(row[n].Digits + row[n].Count, row[n].Digits + XLongInt::Capacity),
                          Repeat(XLongInt::Capacity - row[n].Count, 0));
                ASSERT_EQ(remainders[n], std::uint64_t(expected[n].Mod(d)));
            }
        }
    }
};

TEST_P(RowKernel, CarryChainsOfNinesOfEveryLength)
{
    for (int count = 1; count < XLongInt::Capacity; ++count) {
        SCOPED_TRACE(testing::Message() << count << " nines");
        ExpectPlainResults({{1}, Repeat(count, 9999)});                   // the chain runs into a new limb
        ExpectPlainResults({Repeat(count, 9999), Repeat(count, 9999)});   // every limb carries
        Limbs stopped = Repeat(count, 9999);
        stopped.push_back(5);
        ExpectPlainResults({{1}, stopped});                               // the chain ends in the top limb
        ExpectPlainResults({stopped, {1}});                               // the longer operand is the addend
    }
}

TEST_P(RowKernel, OperandsOfEveryLengthPair)
{
    std::mt19937 rng(20261215);
    for (int shorter = 0; shorter < XLongInt::Capacity; shorter += 7)
        for (int longer = shorter; longer < XLongInt::Capacity; ++longer) {
            SCOPED_TRACE(testing::Message() << shorter << " and " << longer << " limbs");
            ExpectPlainResults(
                {RandomLimbs(rng, shorter, 0.6), RandomLimbs(rng, longer, 0.6), RandomLimbs(rng, shorter, 0.6)});
        }
}

TEST_P(RowKernel, RowsOfEveryLengthUpToThreeVectors)
{
    // Whole and partial groups of remainders.
    std::mt19937 rng(1335);
    std::uniform_int_distribution<int> count(1, XLongInt::Capacity - 1);
    for (int length = 1; length <= 24; ++length) {
        SCOPED_TRACE(testing::Message() << length << " numbers");
        std::vector<Limbs> row;
        for (int n = 0; n < length; ++n)
            row.push_back(RandomLimbs(rng, count(rng), 0.6));
        ExpectPlainResults(row);
    }
}

TEST_P(RowKernel, HighLimbsOnTopOfLowOnesThatDecide)
{
    // Where the weights end in zeros, only the low limbs count: here they are
    // zero or carry into the first limb past the cut-off (limb 8 for INT_MIN and
    // 5^13, 1 for 2), under random high limbs of every block.
    std::mt19937 rng(31);
    for (const int low : {1, 2, 7, 8, 9}) {
        for (int count = low + 1; count < XLongInt::Capacity; count += 5) {
            SCOPED_TRACE(testing::Message() << low << " low limbs of " << count);
            Limbs zeros = RandomLimbs(rng, count, 0.3);
            std::fill_n(zeros.begin(), low, 0);
            Limbs nines = RandomLimbs(rng, count, 0.3);
            std::fill_n(nines.begin(), low, 9999);
            ExpectPlainResults({zeros, RandomLimbs(rng, count, 0.3)});
            ExpectPlainResults({{1}, nines, zeros});
            ExpectPlainResults({zeros, nines});
        }
    }
}

TEST_P(RowKernel, EmptyNumbersStayEmpty)
{
    XLongInt row[2] = {Number({}), Number({})};
    std::uint64_t remainders[2];
    Modulus(0, GetParam()).AddRow(row, 1, remainders);
    EXPECT_EQ(row[1].Used(), 0);
    EXPECT_EQ(remainders[1], 0u);
}

TEST_P(RowKernel, FullNumbersAddOrOverflowAsPlusAssign)
{
    const auto withTop = [](Limbs limbs, std::int32_t top) {
        limbs.resize(XLongInt::Capacity - 1);
        limbs.push_back(top);
        return limbs;
    };
    const Limbs topOne = withTop({}, 1);
    const Limbs nines = Repeat(XLongInt::Capacity, 9999);

    // Full-length sums that fit: plain, and with a chain of nines into the last limb.
    ExpectPlainResults({{9999}, topOne});
    ExpectPlainResults({topOne, {9999}});
    ExpectPlainResults({{1}, withTop(Repeat(XLongInt::Capacity - 1, 9999), 1)});

    // Sums past the last limb: by a chain through every limb, from either operand, by
    // the last limb alone, and by the last limb while a carry into a 9999 lower down
    // needs repairing.
    const struct {
        Limbs addend, sum;
    } overflows[] = {{{1}, nines},
                     {nines, {1}},  // a full addend on a short sum
                     {topOne, withTop({}, 9999)},
                     {withTop({}, 5000), withTop({}, 5000)},
                     {withTop({9999, 0}, 8192), withTop({1, 9999}, 8191)}};
    for (const auto& o : overflows) {
        XLongInt row[2] = {Number(o.addend), Number(o.sum)};
        std::uint64_t remainders[2];
        EXPECT_THROW(Modulus(7, GetParam()).AddRow(row, 1, remainders),
                     ERangeError);
        EXPECT_EQ(LimbsOf(row[1]), o.sum);
    }
}

// The limbs of a value, least significant first.
Limbs LimbsOfValue(std::uint64_t value)
{
    Limbs limbs;
    do {
        limbs.push_back(std::int32_t(value % XLongInt::Base));
        value /= XLongInt::Base;
    } while (value > 0);
    return limbs;
}

TEST_P(RowKernel, ExactMultiplesLeaveRemainderZero)
{
    // Each weighs a multiple whose quotient by the rounded reciprocal falls just
    // short of a whole number (49 · (1/49) is 0.9999999999999999).
    const struct {
        std::uint64_t value;
        std::int32_t d;
    } multiples[] = {{49, 49}, {214749, 214749}, {1952587365101802, 1989}, {2 * 214749, -214749},
                     {3ull * INT_MAX, INT_MAX}, {1ull << 40, INT_MIN}};
    for (const auto& m : multiples) {
        SCOPED_TRACE(testing::Message() << m.value << " mod " << m.d);
        XLongInt x = Number(LimbsOfValue(m.value));
        std::uint64_t remainder = 1;
        Modulus(m.d, GetParam()).AddRow(&x, 0, &remainder);
        EXPECT_EQ(remainder, 0u);
        EXPECT_EQ(Modulus(m.d, GetParam()).Of(x), 0);
    }
}

TEST_P(RowKernel, RemaindersOfMultiplesAndTheirNeighboursUpToTheLargestWeighedSum)
{
    // Weighed sums stay below 2^51. Around every multiple the quotient from the
    // rounded reciprocal may land on either side of the whole number; the counts
    // leave partial vectors at the end.
    constexpr std::uint64_t Limit = std::uint64_t{1} << 51;
    std::mt19937_64 rng(51);
    for (const std::uint64_t d : {1ull, 2ull, 3ull, 7ull, 14ull, 49ull, 1989ull, 4297ull, 9999ull, 214749ull, 1000003ull,
                                  2147483647ull, 2147483648ull}) {
        std::uniform_int_distribution<std::uint64_t> quotient(1, (Limit - 2) / d);
        std::vector<std::uint64_t> values, expected;
        for (int i = 0; i < 333; ++i) {
            const std::uint64_t q = i < 100 ? std::uint64_t(i) + 1 : i < 110 ? (Limit - 2) / d - std::uint64_t(i - 100)
                                                                              : quotient(rng);
            values.insert(values.end(), {q * d - 1, q * d, q * d + 1});
            expected.insert(expected.end(), {d - 1, 0, 1 % d});
        }
        GetParam().Reduce(values.data(), std::int32_t(values.size()), Divisor(d));
        ASSERT_EQ(values, expected) << "d=" << d;
    }
}

TEST_P(RowKernel, ZeroDivisorRaisesAfterTheAdditions)
{
    XLongInt row[2] = {Number({1}), Number({2})};
    std::uint64_t remainders[2];
    EXPECT_THROW(Modulus(0, GetParam()).AddRow(row, 1, remainders), EDivByZero);
    EXPECT_EQ(row[1].Digits[0], 3);
}

INSTANTIATE_TEST_SUITE_P(Sets, RowKernel, testing::ValuesIn(EveryKernelSet()),
                         [](const testing::TestParamInfo<Kernels>& kernels) { return std::string(kernels.param.Name); });

} // namespace
