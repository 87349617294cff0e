// Extended-precision arithmetic of the gamma function (see extended.h).
//
// Digits are addressed as one string of 81 fraction digits, digit j in limb
// j / 9 with weight 10^(8 - j % 9) inside it. Additions align by whole limbs
// and drop what falls past the last one; products keep the top nine limbs of
// the eighteen; small divisions develop one limb more for the normalisation.
#include "functions/extended.h"

#include <cmath>

#include "functions/extended_constants.h"
#include "functions/log.h"
#include "functions/steps.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {
namespace ext {

namespace {

constexpr int kDigits = 9 * kLimbs;
constexpr int kRecordDigits = 58;
constexpr int kFirstDigit = 6;  // position of d0 in a record
constexpr std::uint32_t kPow10[9] = {1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u};

Num zero() { return Num{false, 0, {}}; }

// C++ division truncates toward zero, so a negative a is rounded away from zero by hand:
// floor_div(-5, 9) is -((5 + 8) / 9) = -1, where -5 / 9 would give 0.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int digit_at(const Num& a, int j) { return static_cast<int>(a.limb[j / 9] / kPow10[8 - j % 9] % 10); }

// Moves leading zero limbs out; an all-zero Num becomes the canonical zero.
void normalise(Num& a) {
    int z = 0;
    while (z < kLimbs && a.limb[z] == 0) ++z;
    if (z == kLimbs) {
        a = zero();
        return;
    }
    if (z == 0) return;
    for (int i = 0; i < kLimbs; ++i) a.limb[i] = i + z < kLimbs ? a.limb[i + z] : 0;
    // Dropping z leading limbs multiplies the fraction by 10^(9 z), so e falls by z to keep the
    // value.
    a.e -= z;
}

// |a| compared with |b|, both normalised and non-zero.
int cmp_mag(const Num& a, const Num& b) {
    // With L0 non-zero the magnitude lies in [10^(9 (e - 1)), 10^(9 e)), so unequal exponents
    // settle the order without a look at the limbs.
    if (a.e != b.e) return a.e < b.e ? -1 : 1;
    for (int i = 0; i < kLimbs; ++i) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    }
    return 0;
}

// |a| + |b| with a.e >= b.e, the sign of a.
Num add_mag(const Num& a, const Num& b) {
    const int s = a.e - b.e;
    Num r = a;
    std::uint32_t carry = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
        // At most 2 (10^9 - 1) + 1, which fits 32 bits. For s >= kLimbs no limb of b is reached
        // and r stays a.
        std::uint32_t t = a.limb[i] + carry + (i - s >= 0 ? b.limb[i - s] : 0u);
        carry = t >= kBase ? 1u : 0u;
        r.limb[i] = t - (carry ? kBase : 0u);
    }
    if (carry) {
        // The carry needs a limb of its own, so the last limb drops out.
        for (int i = kLimbs - 1; i > 0; --i) r.limb[i] = r.limb[i - 1];
        r.limb[0] = 1;
        ++r.e;
    }
    return r;
}

// |a| - |b| with |a| > |b|, the sign of a.
Num sub_mag(const Num& a, const Num& b) {
    const int s = a.e - b.e;
    Num r = a;
    std::uint32_t borrow = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
        const std::uint32_t d = (i - s >= 0 ? b.limb[i - s] : 0u) + borrow;
        borrow = a.limb[i] < d ? 1u : 0u;
        r.limb[i] = a.limb[i] + (borrow ? kBase : 0u) - d;
    }
    // Close operands cancel leading limbs; is_zero and cmp_mag rely on L0 being non-zero, so they
    // must be moved out here.
    normalise(r);
    return r;
}

double mantissa_double(const Num& a) {
    // L0 may have a single significant digit, so three limbs are needed to give at least 19, more
    // than a double holds.
    return (a.limb[0] + (a.limb[1] + a.limb[2] / 1e9) / 1e9) / 1e9;  // in [1e-9, 1)
}

double to_double(const Num& a) {
    const double m = mantissa_double(a) * std::pow(1e9, a.e);
    return a.neg ? -m : m;
}

}  // namespace

Num from_dec(const DecReal& x) {
    Num r = zero();
    if (records::is_zero(x)) return r;
    const int ex = records::exponent(x);
    r.neg = records::is_neg(x);
    // The ceiling of (ex + 1) / 9, so that d0 falls inside L0. For ex = 0, e = 1 and p = 8: d0 is
    // the units digit of L0. The last digit lands at 8 + 57 = 65 at most, within the 81.
    r.e = floor_div(ex + 1 + 8, 9);
    const int p = 9 * r.e - (ex + 1);  // leading zero digits of L0, 0..8
    for (int i = 0; i < kRecordDigits; ++i) {
        const int j = p + i;
        r.limb[j / 9] += static_cast<std::uint32_t>(ds_get_digit(x.bytes, kFirstDigit + i)) * kPow10[8 - j % 9];
    }
    return r;
}

Num from_int(std::int64_t n) {
    Num r = zero();
    // Negating in unsigned arithmetic also covers the most negative int64, whose magnitude has no
    // signed form.
    std::uint64_t u = n < 0 ? 0u - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    r.neg = n < 0;
    r.e = 3;
    r.limb[2] = static_cast<std::uint32_t>(u % kBase);
    u /= kBase;
    r.limb[1] = static_cast<std::uint32_t>(u % kBase);
    r.limb[0] = static_cast<std::uint32_t>(u / kBase);
    normalise(r);
    return r;
}

int to_dec(const Num& a, DecReal& r) {
    records::set_zero(r);
    if (is_zero(a)) return 0;
    int f = 0;
    while (digit_at(a, f) == 0) ++f;
    // f is at most 8 because L0 is non-zero. The value 1 has e = 1, L0 = 1 and f = 8, giving ex =
    // 0.
    int ex = 9 * a.e - 1 - f;
    int m[kRecordDigits];
    for (int i = 0; i < kRecordDigits; ++i) m[i] = digit_at(a, f + i);
    // Half to even on the digits past the 58th.
    const int cut = f + kRecordDigits;
    const int first = digit_at(a, cut);
    bool rest = false;
    for (int j = cut + 1; j < kDigits && !rest; ++j) rest = digit_at(a, j) != 0;
    const bool up = first > 5 || (first == 5 && (rest || (m[kRecordDigits - 1] & 1)));
    if (up) {
        int i = kRecordDigits - 1;
        while (i >= 0 && m[i] == 9) m[i--] = 0;
        if (i >= 0) {
            ++m[i];
        } else {
            m[0] = 1;
            ++ex;
        }
    }
    // Tested after the rounding, since a carry out of 99...9 can lift ex from 9999 to 10000.
    if (ex > 9999) {
        records::set_saturated(r, a.neg);
        return 1;
    }
    if (ex < -9999) {
        records::set_underflow(r);
        return -1;
    }
    for (int i = 0; i < kRecordDigits; ++i) ds_set_digit(r.bytes, kFirstDigit + i, m[i]);
    // This overwrites all of byte 0, which also holds the exponent's sign, so set_exponent has to
    // follow.
    r.bytes[0] = a.neg ? DR_NEG : 0;
    records::set_exponent(r, ex);
    return 0;
}

Num neg(Num a) {
    // Zero keeps neg false, its canonical form.
    if (!is_zero(a)) a.neg = !a.neg;
    return a;
}

Num add(const Num& a, const Num& b) {
    // A zero's e says nothing about its size, so it must not reach the alignment or cmp_mag.
    if (is_zero(a)) return b;
    if (is_zero(b)) return a;
    if (a.neg == b.neg) return a.e >= b.e ? add_mag(a, b) : add_mag(b, a);
    const int c = cmp_mag(a, b);
    if (c == 0) return zero();
    return c > 0 ? sub_mag(a, b) : sub_mag(b, a);
}

Num sub(const Num& a, const Num& b) { return add(a, neg(b)); }

Num mul(const Num& a, const Num& b) {
    if (is_zero(a) || is_zero(b)) return zero();
    std::uint64_t col[2 * kLimbs] = {};
    for (int i = 0; i < kLimbs; ++i) {
        for (int j = 0; j < kLimbs; ++j) col[i + j + 1] += static_cast<std::uint64_t>(a.limb[i]) * b.limb[j];
    }
    // col[k] < 9 * 10^18 before the carries, so the carried sums stay in range.
    std::uint64_t carry = 0;
    for (int k = 2 * kLimbs - 1; k >= 0; --k) {
        const std::uint64_t t = col[k] + carry;
        col[k] = t % kBase;
        carry = t / kBase;
    }
    Num r{a.neg != b.neg, a.e + b.e, {}};
    // Both fractions are at least 10^-9, their product at least 10^-18, so at most one leading
    // limb is zero. For 1 * 1 the exponents add to 2, col[0] is 0 and e returns to 1.
    const int s = col[0] == 0 ? 1 : 0;
    r.e -= s;
    for (int i = 0; i < kLimbs; ++i) r.limb[i] = static_cast<std::uint32_t>(col[i + s]);
    return r;
}

Num mul_small(const Num& a, std::uint32_t m) {
    if (is_zero(a) || m == 0) return zero();
    Num r = a;
    std::uint64_t carry = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
        const std::uint64_t t = static_cast<std::uint64_t>(a.limb[i]) * m + carry;
        r.limb[i] = static_cast<std::uint32_t>(t % kBase);
        carry = t / kBase;
    }
    // With m < 10^9 the carry stays below m and fits one limb.
    if (carry) {
        for (int i = kLimbs - 1; i > 0; --i) r.limb[i] = r.limb[i - 1];
        r.limb[0] = static_cast<std::uint32_t>(carry);
        ++r.e;
    }
    return r;
}

Num div_small(const Num& a, std::uint32_t m) {
    if (is_zero(a)) return a;
    std::uint32_t q[kLimbs + 1];
    std::uint64_t rem = 0;
    for (int i = 0; i <= kLimbs; ++i) {
        const std::uint64_t t = rem * kBase + (i < kLimbs ? a.limb[i] : 0u);
        q[i] = static_cast<std::uint32_t>(t / m);
        rem = t % m;
    }
    Num r{a.neg, a.e, {}};
    // q[0] is 0 when L0 < m; q[1] is then non-zero because m < 10^9, so one shift is enough and
    // the extra limb fills the end. For 1 / 1024, q[0] = 0, q[1] = 976562 and e goes from 1 to 0.
    const int s = q[0] == 0 ? 1 : 0;
    r.e -= s;
    for (int i = 0; i < kLimbs; ++i) r.limb[i] = q[i + s];
    return r;
}

Num recip(const Num& a) {
    // A double's 1 / mantissa, then Newton's y (2 - a y): 16, 32, 64, 128 digits.
    double y0 = 1.0 / mantissa_double(a);  // in (1, 1e9]
    // 10^9 itself would not fit a limb. The capped start is good to about 9 digits, which four
    // doublings still carry past the 73 kept.
    if (y0 >= 999999999.0) y0 = 999999999.0;
    Num y{a.neg, 1 - a.e, {}};
    y.limb[0] = static_cast<std::uint32_t>(y0);
    y.limb[1] = static_cast<std::uint32_t>((y0 - y.limb[0]) * 1e9);
    if (y.limb[1] >= kBase) y.limb[1] = kBase - 1;
    const Num two = from_int(2);
    for (int i = 0; i < 4; ++i) y = mul(y, sub(two, mul(a, y)));
    return y;
}

Num exp(const Num& a) {
    const Num one = from_int(1);
    if (is_zero(a)) return one;
    const double k = std::nearbyint(to_double(a) / 2.302585092994046);
    const int kk = static_cast<int>(k);
    const Num kln10 = mul_small(kLn10, static_cast<std::uint32_t>(kk < 0 ? -kk : kk));
    const Num r = sub(a, kk < 0 ? neg(kln10) : kln10);  // |r| <= about 1.16
    // The ten squarings below undo this division by 2^10. They also multiply the relative error by
    // about 1024, some three digits.
    const Num s = div_small(r, 1024);
    Num sum = add(one, s);
    Num term = s;
    for (std::uint32_t n = 2; n < 40; ++n) {
        term = div_small(mul(term, s), n);
        // Such a term lies wholly below the last limb of sum. With |s| near 0.0011 this happens by
        // about n = 23, well before the loop's bound.
        if (is_zero(term) || term.e < sum.e - kLimbs) break;
        sum = add(sum, term);
    }
    for (int i = 0; i < 10; ++i) sum = mul(sum, sum);
    // e counts powers of 10^9, so k is split as 9 q plus a remainder 0..8, the index into kPow10.
    // For k = -5, q = -1 and the factor is 10^4.
    const int q = floor_div(kk, 9);
    sum = mul_small(sum, kPow10[kk - 9 * q]);
    sum.e += q;
    return sum;
}

Num ln(const Num& a) {
    DecReal a58, l0;
    // The start comes from a record, so a must lie within a record's exponent range.
    to_dec(a, a58);
    l0 = steps::ln(a58);
    const Num y = from_dec(l0);
    // If a e^(-y) = 1 + d, the step leaves an error of about d^2 / 2: a start off by 3e-48 ends
    // near 5e-96. Using a rather than a58 also brings back the digits lost in rounding to the
    // record.
    return add(y, sub(mul(a, exp(neg(y))), from_int(1)));
}

}  // namespace ext
}  // namespace decreal
