/*
 * Checks the big-number type against fixed tables and against arithmetic done a second way.
 * Numbers are written as limb lists, lowest first, each limb four decimal digits, so {3647, 4748,
 * 21} is 2147483647; Number builds one from a list and LimbsOf turns it back. The tables fix the
 * edges: carries, empty versus zero, full capacity and divisors at the 32-bit limits. The random
 * test turns its numbers into decimal strings and compares sum and remainder with DecimalSum and
 * DecimalMod.
 */
#include "CaseName.h"
#include "Exceptions.h"
#include "Limbs.h"
#include "Uxlongint.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

// 10000^count − 1, the number in which adding 1 carries through every limb.
XLongInt Nines(int count)
{
    return Number(Repeat(count, 9999));
}

struct SumCase {
    const char* name;
    Limbs a;
    Limbs b;
    Limbs sum;
};

class Addition : public testing::TestWithParam<SumCase> {};

TEST_P(Addition, PlusAndPlusAssignAgreeInEitherOrder)
{
    const SumCase& c = GetParam();
    EXPECT_EQ(LimbsOf(Number(c.a) + Number(c.b)), c.sum);
    EXPECT_EQ(LimbsOf(Number(c.b) + Number(c.a)), c.sum);

    XLongInt receiver = Number(c.a);
    const XLongInt returned = receiver += Number(c.b);
    EXPECT_EQ(LimbsOf(receiver), c.sum);
    EXPECT_EQ(LimbsOf(returned), c.sum);
}

// 10000^zeros, which is also what Nines(zeros) + 1 must give.
Limbs OneAfterZeros(int zeros)
{
    Limbs limbs(std::size_t(zeros), 0);
    limbs.push_back(1);
    return limbs;
}

// 4321 + 8765 = 13086 leaves 3086 and carries 1. The limb count matters as well as the value: {} +
// {} stays empty, {0} + {0} keeps one limb, and {5, 0} keeps its zero on top.
INSTANTIATE_TEST_SUITE_P(Cases, Addition, testing::Values(
    SumCase{"carry_into_new_limb", {9999}, {1}, {0, 1}},
    SumCase{"carry_inside_limb_pair", {4321}, {8765}, {3086, 1}},
    SumCase{"carry_chain_grows_count", {9999, 9999}, {1}, {0, 0, 1}},
    SumCase{"carry_chain_stops_in_top_limb", {9999, 9999, 5}, {1}, {0, 0, 6}},
    SumCase{"carry_through_99_limbs", LimbsOf(Nines(99)), {1}, OneAfterZeros(99)},
    SumCase{"empty_plus_one", {}, {1}, {1}},
    SumCase{"empty_plus_empty", {}, {}, {}},
    SumCase{"zero_plus_zero_keeps_one_limb", {0}, {0}, {0}},
    SumCase{"zero_plus_one", {0}, {1}, {1}},
    SumCase{"top_limb_zero_is_kept", {5, 0}, {1}, {6, 0}},
    SumCase{"largest_limbs_with_carry_in", {9999, 9999}, {9999, 9999}, {9998, 9999, 1}}),
    CaseName());

// Mod returns 0 here even for divisor 0, while a number with a limb, even {0}, raises EDivByZero
// in ModByZeroRaisesDivisionByZero.
TEST(XLongInt, EmptyNumberIsZeroForEveryDivisor)
{
    const XLongInt empty;
    EXPECT_EQ(empty.Used(), 0);
    for (const std::int32_t d : {7, 0, -3, INT_MIN, INT_MAX})
        EXPECT_EQ(empty.Mod(d), 0) << "d=" << d;
}

TEST(XLongInt, ConstructionFromSmallInteger)
{
    const XLongInt seven(7);
    EXPECT_EQ(LimbsOf(seven), Limbs{7});
    EXPECT_EQ(seven.Mod(7), 0);
    EXPECT_EQ(seven.Mod(4), 3);
    EXPECT_EQ(XLongInt(0).Used(), 1) << "zero from an integer is one limb, not the empty number";
}

TEST(XLongInt, LargeIntegersAreSplitIntoLimbs)
{
    EXPECT_EQ(LimbsOf(XLongInt(10000)), (Limbs{0, 1}));
    EXPECT_EQ(LimbsOf(XLongInt(INT_MAX)), (Limbs{3647, 4748, 21}));
}

TEST(XLongInt, NegativeIntegersAreRefused)
{
    EXPECT_THROW(XLongInt(-1), ERangeError);
    XLongInt x = Number({1, 2});
    EXPECT_THROW(x = -5, ERangeError);
    EXPECT_EQ(LimbsOf(x), (Limbs{1, 2}));
}

// 10007 would also leave 7 modulo 10, so it is Used that shows the old upper limb is gone.
TEST(XLongInt, AssignmentFromIntegerIgnoresHigherLimbs)
{
    XLongInt x = XLongInt(9999) + XLongInt(1);
    x = 7;
    EXPECT_EQ(x.Used(), 1);
    EXPECT_EQ(x.Mod(10), 7);
}

TEST(XLongInt, AssignmentFromNumber)
{
    XLongInt x = Number({0, 1});
    x = Number({9});
    EXPECT_EQ(LimbsOf(x), Limbs{9});
    x = XLongInt();
    EXPECT_EQ(x.Used(), 0);
}

TEST(XLongInt, ReturnedCopiesAreIndependentOfTheReceiver)
{
    XLongInt x = Number({1});
    XLongInt fromAssign = (x = Number({5, 5}));
    fromAssign.Digits[0] = 42;
    XLongInt fromAdd = (x += Number({1}));
    fromAdd.Digits[0] = 43;
    EXPECT_EQ(LimbsOf(x), (Limbs{6, 5}));
    EXPECT_EQ(LimbsOf(fromAssign), (Limbs{42, 5}));
    EXPECT_EQ(LimbsOf(fromAdd), (Limbs{43, 5}));
}

// The operand is the receiver, so each limb must be read before it is overwritten: 5000 + 5000
// leaves 0 carry 1, then 9999 + 9999 + 1 leaves 9999 carry 1.
TEST(XLongInt, AddingToItselfDoubles)
{
    XLongInt x = Number({5000, 9999});
    x += x;
    EXPECT_EQ(LimbsOf(x), (Limbs{0, 9999, 1}));
}

// The final carry needs one limb more than Capacity. A failed += must not leave a half-added
// number, so the limbs are compared afterwards.
TEST(XLongInt, OverflowRaisesAndLeavesReceiverUnchanged)
{
    const XLongInt full = Nines(XLongInt::Capacity);
    XLongInt x = full;
    EXPECT_THROW(x += Number({1}), ERangeError);
    EXPECT_EQ(LimbsOf(x), LimbsOf(full));
    EXPECT_THROW(Number({1}) + full, ERangeError);

    // A full-length sum without a final carry is fine.
    XLongInt almost = Number(OneAfterZeros(XLongInt::Capacity - 1));
    almost += Number({1});
    EXPECT_EQ(almost.Used(), XLongInt::Capacity);
    EXPECT_EQ(almost.Digits[0], 1);
}

struct ModCase {
    Limbs number;
    std::int32_t d;
    std::int32_t remainder;
};

// Taken limb by limb from the top, {7, 3} modulo 7 goes 3, then 3 · 10000 + 7 = 30007, which
// leaves 5. Such a step reaches at most (d − 1) · 10000 + 9999: for 214748 that is 2147479999, for
// 214749 it is 2147489999 and no longer fits in 32 signed bits.
TEST(XLongInt, ModTable)
{
    const ModCase cases[] = {
        {{7, 3}, 7, 5},
        {{7, 3}, -7, 5},
        {{9999, 4747, 21}, 214748, 214747},     // 2,147,479,999: the largest 32-bit step
        {{9999, 4747, 21}, 214749, 2147479999 % 214749},
        {{9999, 4747, 21}, INT_MAX, 2147479999},
        {{9999, 4747, 21}, INT_MIN, 2147479999},
        {{3648, 4748, 21}, INT_MIN, 0},        // exactly 2^31
        {{3648, 4748, 21}, INT_MAX, 1},
        {{0, 0, 1}, 10000, 0},                 // a divisor of a power of the base
        {{0}, 5, 0},
    };
    for (const ModCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "d=" << c.d << " limbs=" << testing::PrintToString(c.number));
        EXPECT_EQ(Number(c.number).Mod(c.d), c.remainder);
    }
}

TEST(XLongInt, ModByZeroRaisesDivisionByZero)
{
    for (const Limbs& limbs : {Limbs{0}, Limbs{7}, Limbs{1, 2, 3}}) {
        try {
            Number(limbs).Mod(0);
            ADD_FAILURE() << "no exception for " << testing::PrintToString(limbs);
        } catch (const EDivByZero& e) {
            EXPECT_EQ(e.Message(), "Division by zero");
        }
    }
}

// An independent oracle: the same numbers as decimal digit strings, most
// significant first, with schoolbook addition and remainder digit by digit.
std::string Decimal(const XLongInt& x)
{
    std::string s;
    for (int i = x.Count - 1; i >= 0; --i) {
        const std::string limb = std::to_string(x.Digits[i]);
        // Zero padding keeps each limb's place: {7, 3} gives 0003 and 0007, so 30007 and not 37.
        s += std::string(4 - limb.size(), '0') + limb;
    }
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

std::string DecimalSum(const std::string& a, const std::string& b)
{
    std::string sum;
    int carry = 0;
    // A carry left after the longer number ends adds one more digit, as in 99 + 1 = 100.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int digit = da + db + carry;
        sum.insert(sum.begin(), char('0' + digit % 10));
        carry = digit / 10;
    }
    return sum;
}

// Needs a positive divisor. With one up to 2^31, r · 10 + 9 stays far within 64 bits.
std::int64_t DecimalMod(const std::string& a, std::int64_t divisor)
{
    std::int64_t r = 0;
    for (const char c : a)
        r = (r * 10 + (c - '0')) % divisor;
    return r;
}

TEST(XLongInt, AgreesWithDecimalOracleOnRandomNumbers)
{
    std::mt19937 rng(20261215);
    // One limb below Capacity leaves room for the last carry, so no sum here can overflow; 0
    // brings in the empty number.
    std::uniform_int_distribution<int> count(0, XLongInt::Capacity - 1);
    std::uniform_int_distribution<std::int32_t> anyDivisor(INT_MIN, INT_MAX);
    std::uniform_int_distribution<std::int32_t> smallDivisor(-300000, 300000);
    for (int round = 0; round < 3000; ++round) {
        const XLongInt a = Number(RandomLimbs(rng, count(rng), round % 3 == 0 ? 0.7 : 0.0));
        const XLongInt b = Number(RandomLimbs(rng, count(rng), round % 3 == 0 ? 0.7 : 0.0));
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << Decimal(a) << " + " << Decimal(b));

        const XLongInt sum = a + b;
        ASSERT_EQ(Decimal(sum), DecimalSum(Decimal(a), Decimal(b)));
        for (int i = 0; i < sum.Count; ++i)
            ASSERT_TRUE(sum.Digits[i] >= 0 && sum.Digits[i] <= 9999);

        for (std::int32_t d : {anyDivisor(rng), smallDivisor(rng)}) {
            // Zero would raise in Mod and divide by zero in the oracle.
            if (d == 0)
                d = 1;
            // Widened before negating, since -INT_MIN does not fit in 32 bits.
            const std::int64_t divisor = d < 0 ? -std::int64_t{d} : d;
            ASSERT_EQ(sum.Mod(d), DecimalMod(Decimal(sum), divisor)) << "d=" << d;
        }
    }
}

} // namespace
