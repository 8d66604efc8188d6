#include "Uxlongint.h"

#include "Exceptions.h"

#include <cstdint>
#include <string>

XLongInt::XLongInt(std::int32_t v)
{
    *this = v;
}

XLongInt XLongInt::operator=(std::int32_t v)
{
    if (v < 0)
        throw ERangeError("XLongInt cannot hold the negative value " + std::to_string(v));
    // Small values keep the limbs above the first as they were.
    Count = 0;
    do {
        Digits[Count++] = v % Base;
        v /= Base;
    } while (v > 0);
    return *this;
}

XLongInt XLongInt::operator=(XLongInt other)
{
    for (int i = 0; i < other.Count; ++i)
        Digits[i] = other.Digits[i];
    Count = other.Count;
    return *this;
}

XLongInt XLongInt::operator+(XLongInt other) const
{
    XLongInt sum;
    Add(*this, other, sum);
    return sum;
}

XLongInt XLongInt::operator+=(XLongInt other)
{
    Add(*this, other, *this);
    return *this;
}

void XLongInt::Add(const XLongInt& a, const XLongInt& b, XLongInt& sum)
{
    const bool aIsShorter = a.Count < b.Count;
    const XLongInt& longer = aIsShorter ? b : a;
    const int shortCount = aIsShorter ? a.Count : b.Count;
    const int longCount = longer.Count;

    // Only a full-length sum can overflow. Work on a scratch copy then, so the
    // receiver of `+=` is untouched when the sum does not fit.
    if (longCount == Capacity && &sum == &a) {
        XLongInt scratch;
        Add(a, b, scratch);
        sum = scratch;
        return;
    }

    std::int32_t carry = 0;
    for (int i = 0; i < shortCount; ++i) {
        const std::int32_t limb = a.Digits[i] + b.Digits[i] + carry;
        carry = limb >= Base ? 1 : 0;
        sum.Digits[i] = limb - carry * Base;
    }
    for (int i = shortCount; i < longCount; ++i) {
        const std::int32_t limb = longer.Digits[i] + carry;
        carry = limb >= Base ? 1 : 0;
        sum.Digits[i] = limb - carry * Base;
    }
    if (carry != 0 && longCount == Capacity)
        throw ERangeError("XLongInt overflow: the sum has more than 400 decimal digits");

    sum.Count = longCount;
    if (carry != 0)
        sum.Digits[sum.Count++] = 1;
}

std::int32_t XLongInt::Mod(std::int32_t d) const
{
    if (Count == 0)
        return 0;
    if (d == 0)
        throw EDivByZero();

    // 64-bit steps keep r * 10000 + limb exact for every divisor, INT32_MIN included.
    const std::int64_t divisor = d < 0 ? -std::int64_t{d} : std::int64_t{d};
    std::int64_t r = 0;
    for (int i = Count - 1; i >= 0; --i)
        r = (r * Base + Digits[i]) % divisor;
    return static_cast<std::int32_t>(r);
}
