// Sequences of operations on a few XLongInt registers, each mirrored by a GMP
// number and the limb count the register must report; remainders both from
// XLongInt::Mod and from the Modulus the run uses, with every kernel set this
// processor has.

#include "AddWeighed.h"
#include "Exceptions.h"
#include "Kernels.h"
#include "Modulus.h"
#include "Require.h"
#include "Uxlongint.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Registers = 4;

// What a register must hold: its value and its limb count (0 for the empty number;
// numbers are not trimmed, so the count is not the value's alone).
struct Model {
    mpz_class value;
    int count = 0;
};

// Base^k for k = 0 … Capacity: a sum reaching Base^k needs limb k + 1.
const std::array<mpz_class, XLongInt::Capacity + 1>& Powers()
{
    static const auto powers = [] {
        std::array<mpz_class, XLongInt::Capacity + 1> p;
        p[0] = 1;
        for (int k = 1; k <= XLongInt::Capacity; ++k)
            p[k] = p[k - 1] * XLongInt::Base;
        return p;
    }();
    return powers;
}

Model ModelOf(std::int32_t v)
{
    Model m{v, 1};
    while (m.count < XLongInt::Capacity && m.value >= Powers()[m.count])
        ++m.count;
    return m;
}

void Check(const XLongInt& x, const Model& m)
{
    Require(x.Used() == m.count, "wrong limb count");
    mpz_class value = 0;
    for (int i = x.Count - 1; i >= 0; --i) {
        Require(x.Digits[i] >= 0 && x.Digits[i] < XLongInt::Base, "limb out of range");
        value = value * XLongInt::Base + x.Digits[i];
    }
    Require(value == m.value, "wrong value");
}

// Sets sum to the model of a + b; false when the sum needs more than Capacity limbs.
bool Sum(const Model& a, const Model& b, Model& sum)
{
    const int longer = std::max(a.count, b.count);
    mpz_class value = a.value + b.value;
    if (value >= Powers()[XLongInt::Capacity])
        return false;
    sum.count = longer > 0 && value >= Powers()[longer] ? longer + 1 : longer;
    sum.value = std::move(value);
    return true;
}

// The remainder of the number that m describes by d; 0 for the empty number.
long Remainder(const Model& m, std::int32_t d)
{
    return long(mpz_fdiv_ui(m.value.get_mpz_t(), d == 0 ? 1 : std::labs(d)));
}

// f() is the remainder of the number that m describes by d, EDivByZero included.
template <class F>
void CheckRemainder(F f, const Model& m, std::int32_t d)
{
    if (m.count > 0 && d == 0)
        Require(Raises<EDivByZero>(f), "a remainder by 0 does not raise");
    else
        Require(f() == Remainder(m, d), "wrong remainder");
}

// The divisor d with one of the kernel sets this processor has.
Modulus ModulusFor(std::int32_t d, FuzzedDataProvider& in)
{
    static const std::vector<Kernels> available = [] {
        std::vector<Kernels> sets;
        for (const Kernels& set : KernelSets())
            if (set.Available())
                sets.push_back(set);
        return sets;
    }();
    return Modulus(d, available[in.ConsumeIntegralInRange<std::size_t>(0, available.size() - 1)]);
}

enum Op { Empty, Construct, AssignInt, AssignNumber, Plus, PlusAssign, Load, Mod, AddRow, LastOp = AddRow };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    std::array<XLongInt, Registers> x;
    std::array<Model, Registers> m;
    const auto reg = [&in] { return in.ConsumeIntegralInRange(0, Registers - 1); };

    while (in.remaining_bytes() > 0) {
        const auto op = Op(in.ConsumeIntegralInRange(0, int(LastOp)));
        const int a = reg();
        switch (op) {
        case Empty:
            x[a] = XLongInt();
            m[a] = Model{};
            break;
        case Construct:
        case AssignInt: {
            const auto v = in.ConsumeIntegral<std::int32_t>();
            const bool raised = Raises<ERangeError>([&] {
                if (op == Construct)
                    x[a] = XLongInt(v);
                else
                    Check(x[a] = v, ModelOf(v));
            });
            Require(raised == (v < 0), "negative values and only they raise ERangeError");
            if (!raised)
                m[a] = ModelOf(v);
            break;
        }
        case AssignNumber: {
            const int b = reg();
            Check(x[a] = x[b], m[b]);
            m[a] = m[b];
            break;
        }
        case Plus:
        case PlusAssign: {
            const int b = reg();
            const int c = op == Plus ? reg() : a;
            // += repeats, so that a few bytes reach the largest numbers.
            const int times = op == Plus ? 1 : in.ConsumeIntegralInRange(1, 64);
            for (int t = 0; t < times; ++t) {
                Model sum;
                const bool fits = Sum(m[b], m[c], sum);
                const bool raised = Raises<ERangeError>([&] {
                    if (op == Plus)
                        x[a] = x[b] + x[c];
                    else
                        Check(x[a] += x[b], sum);
                });
                Require(raised != fits, "ERangeError exactly when the sum needs a 101st limb");
                if (raised)
                    break;
                m[a] = sum;
            }
            break;
        }
        case Load: {
            // A number of `count` limbs, each `limb`: 9999…9 and other carry chains.
            const int count = in.ConsumeIntegralInRange(1, XLongInt::Capacity);
            const auto limb = in.ConsumeIntegralInRange<std::int32_t>(1, XLongInt::Base - 1);
            x[a].Count = count;
            std::fill_n(x[a].Digits, count, limb);
            m[a] = Model{0, count};
            for (int i = 0; i < count; ++i)
                m[a].value = m[a].value * XLongInt::Base + limb;
            break;
        }
        case Mod: {
            const auto d = in.ConsumeIntegral<std::int32_t>();
            const Modulus modulus = ModulusFor(d, in);
            CheckRemainder([&] { return x[a].Mod(d); }, m[a], d);
            CheckRemainder([&] { return modulus.Of(x[a]); }, m[a], d);
            break;
        }
        case AddRow: {
            // Registers 0 … a as one row of the triangle, worked on in a copy that
            // replaces them unless the additions overflow.
            const auto d = in.ConsumeIntegral<std::int32_t>();
            const Modulus modulus = ModulusFor(d, in);
            std::array<XLongInt, Registers> row = x;
            for (XLongInt& r : row)
                ClearUnused(r);
            std::array<std::uint64_t, Registers> remainders;
            const auto add = [&] { modulus.AddRow(row.data(), a, remainders.data()); };
            std::array<Model, Registers> next = m;
            bool fits = true;
            for (int n = a; n >= 1 && fits; --n)
                fits = Sum(m[n], m[n - 1], next[n]);
            if (!fits) {
                Require(Raises<ERangeError>(add), "AddRow past 100 limbs does not raise");
                break;
            }
            m = next;
            if (d == 0 && std::any_of(m.begin(), m.begin() + a + 1, [](const Model& e) { return e.count > 0; })) {
                Require(Raises<EDivByZero>(add), "AddRow by 0 does not raise");
            } else {
                add();
                for (int n = 0; n <= a; ++n)
                    Require(long(remainders[n]) == Remainder(m[n], d), "wrong remainder from AddRow");
            }
            // The sums stay also when a remainder raises.
            x = row;
            for (int n = 0; n < a; ++n)
                Check(x[n], m[n]);
            break;
        }
        }
        Check(x[a], m[a]);
    }
    return 0;
}
