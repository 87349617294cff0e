// The Ziv loop of the correctly rounded functions built on the fixed-point
// layer (cr/mp.h): records in, approximations out to the rounding test.
//
// A function writes its attempt as a template over the precision N: it
// fills an Approx<N>, the value (-1)^neg (v + t) 10^q with |t| <= err u (u the
// unit of v's last limb), err the proven bound the function states where it
// computes v. cr_ziv runs the attempt at kStep1, kStep2 and kStep3 limbs and
// stops at the first whose interval the rounding test (cr_ziv_round in
// cr/finish.h) decides.
//
// The cap. The third step carries 252 decimal digits past the point of v,
// about 190 past the 58th digit of the result. For a result that is neither
// exact nor a midpoint (the functions find those cases directly, before any
// attempt), an undecided third step needs the exact value within about
// 10^-190 relative of a rounding boundary. No exhaustive search over the
// 10^62 or so arguments of a 58-digit function is feasible, so this is not
// proven by search; the known worst cases of exp and log in binary formats
// need about twice the format's precision plus a few digits, far below the
// third step, and on the probabilistic model of the digits after the 58th the
// expected number of arguments that need more than 190 extra digits, over
// every argument of every function here, is below 10^-120. If it happens,
// cr_ziv returns the third step's value rounded (its midpoint, with the
// inexact flag) and counts the event in cr_cap_hits(), which the tests
// require to stay zero.
#ifndef DECREAL_CR_ZIV_H
#define DECREAL_CR_ZIV_H

#include <decreal/decreal.h>

#include <cstdint>
#include <type_traits>

#include "cr/finish.h"
#include "cr/mp.h"
#include "engines/fixed_point.h"
#include "kernel/registers.h"

namespace decreal {
namespace cr {

template <int N>
struct Approx {
    Mp<N> v;
    u64 err;         // in units u of v's last limb
    std::int64_t q;  // decimal scale
    bool neg;
};

// This thread's counts of the loop's events, read by the tests (inline, so
// that no library function exists only for them).
struct ZivCounts {
    unsigned long cap_hits;     // attempts cut short by the third step
    unsigned long attempts[3];  // attempts run at each step
};
inline thread_local ZivCounts ZivCount{};

// Attempts cut short by the third step (see above); zero unless a case needs
// more than the largest precision.
inline unsigned long cr_cap_hits() { return ZivCount.cap_hits; }
inline void cr_note_cap_hit() { ++ZivCount.cap_hits; }
// Attempts run at each step (0, 1, 2) on this thread, for the measurement of
// the first-attempt share (tests/cr/test_cr_attempts.cpp).
inline unsigned long cr_attempts(int step) { return step >= 0 && step < 3 ? ZivCount.attempts[step] : 0; }
inline void cr_note_attempt(int step) { ++ZivCount.attempts[step]; }

// Fraction digits the decimal form of a step keeps: 18 per limb, below the
// step's binary precision by at least 8 bits, and within cr_ziv_round's limb
// count.
template <int N>
constexpr int decimal_chunks() {
    return N == kStep1 ? 4 : (N == kStep2 ? 8 : 13);
}

// The decimal form of an attempt: Y = floor(v 10^(18 c)) in base-10^18 limbs
// (c = decimal_chunks), q - 18 c, and the bound in units of Y's last digit:
// err u 10^(18 c) rounded up, plus 1 for the digits cut.
template <int N>
int to_decimal(const Approx<N>& a, u64* y, std::int64_t& q, u64& err) {
    constexpr int C = decimal_chunks<N>();
    static_assert(18 * C * 3.3219280948873623 <= 64.0 * (N - 1) - 8, "decimal form finer than the step");
    u64 f[N - 1];
    for (int i = 0; i < N - 1; ++i) f[i] = a.v.w[i];
    for (int c = C - 1; c >= 0; --c) {
        u64 carry = 0;
        for (int i = 0; i < N - 1; ++i) {
            const u128 p = static_cast<u128>(f[i]) * fx::kLimbBase + carry;
            f[i] = static_cast<u64>(p);
            carry = static_cast<u64>(p >> 64);
        }
        y[c] = carry;
    }
    const u64 top = a.v.w[N - 1];
    int n = C;
    y[n++] = top % fx::kLimbBase;
    if (top >= fx::kLimbBase) y[n++] = top / fx::kLimbBase;
    q = a.q - 18 * C;
    // err u 10^(18 C) in doubles, widened by a relative 2^-40 for the
    // double's own rounding.
    double scale = 1.0;
    for (int c = 0; c < C; ++c) scale *= 1e18;
    const double e = static_cast<double>(a.err) * scale * (1.0 + 0x1p-40);
    double eu = e;
    for (int i = 0; i < N - 1; ++i) eu *= 0x1p-64;
    err = static_cast<u64>(eu) + 2;
    return n;
}

// True when the whole interval of an attempt lies below 1E-9999 where the
// mode's rounding is the same for all of it: every directed mode, and the
// nearest ones below 5E-10000. r is then the range rule's record for a value
// in (0, 1E-9999) (cr_round_limbs18 of a sticky 10^-30000): the rounding
// test leaves such results to the caller, since they may round to zero.
template <int N>
bool cr_underflow_decided(const Approx<N>& a, DecRounding mode, DecReal& r) {
    // The interval's top v + err u against 10^k and 10^k / 2, k = -9999 - q:
    // the value is below 1E-9999 (5E-10000) when the top is below them.
    if (a.q > -9999) return false;
    const std::int64_t k = -9999 - a.q;
    const bool nearest = mode == DR_ROUND_HALF_EVEN || mode == DR_ROUND_HALF_UP || mode == DR_ROUND_HALF_DOWN;
    if (k < 20) {
        Mp<N> top = a.v, bound;
        Mp<N> e;
        mp_zero(e);
        e.w[0] = a.err;
        if (mp_add(top, top, e) != 0) return false;
        if (nearest && mp_add(top, top, top) != 0) return false;
        u64 p = 1;
        for (int i = 0; i < k; ++i) p *= 10;
        mp_set_int(bound, p);
        if (mp_cmp(top, bound) >= 0) return false;
    }
    const u64 one[1] = {1};
    cr_round_limbs18(a.neg, one, 1, -30000, true, mode, r);
    return true;
}

// Runs attempt(std::integral_constant<int, N>{}, Approx<N>&) at each step;
// an attempt returns false when it has written r itself (an exact or a
// substitute result found on its way).
template <class Attempt>
void cr_ziv(Attempt&& attempt, DecRounding mode, DecReal& r) {
    u64 y[kCrMaxLimbs18];
    std::int64_t q;
    u64 err;
    {
        Approx<kStep1> a;
        cr_note_attempt(0);
        if (!attempt(std::integral_constant<int, kStep1>{}, a)) return;
        if (cr_underflow_decided(a, mode, r)) return;
        const int n = to_decimal(a, y, q, err);
        if (cr_ziv_round(a.neg, y, n, q, err, mode, r)) return;
    }
    {
        Approx<kStep2> a;
        cr_note_attempt(1);
        if (!attempt(std::integral_constant<int, kStep2>{}, a)) return;
        if (cr_underflow_decided(a, mode, r)) return;
        const int n = to_decimal(a, y, q, err);
        if (cr_ziv_round(a.neg, y, n, q, err, mode, r)) return;
    }
    Approx<kStep3> a;
    cr_note_attempt(2);
    if (!attempt(std::integral_constant<int, kStep3>{}, a)) return;
    if (cr_underflow_decided(a, mode, r)) return;
    const int n = to_decimal(a, y, q, err);
    if (cr_ziv_round(a.neg, y, n, q, err, mode, r)) return;
    cr_note_cap_hit();
    cr_round_limbs18(a.neg, y, n, q, true, mode, r);
}

// --- records to integers -------------------------------------------------

// |x| = M 10^(e - 57): the 58-digit integer M (base 10^18, fx_load_mantissa)
// and e, the exponent of x's first digit.
struct Decoded {
    Fixed4 m;
    int e;
    bool neg;
};

inline Decoded cr_decode(const DecReal& x) {
    Decoded d;
    d.m = fx_load_mantissa(x);
    d.e = records::exponent(x);
    d.neg = records::is_neg(x);
    return d;
}

// A base-10^18 integer below 10^72 as a binary one.
inline Int256 to_binary(const Fixed4& m) {
    Int256 r{};
    for (int i = 3; i >= 0; --i) {
        u64 c = m.w[i];
        for (int j = 0; j < 4; ++j) {
            const u128 p = static_cast<u128>(r.w[j]) * fx::kLimbBase + c;
            r.w[j] = static_cast<u64>(p);
            c = static_cast<u64>(p >> 64);
        }
    }
    return r;
}

// Number of decimal digits of a base-10^18 integer (0 for zero).
inline int digit_count(const Fixed4& m) {
    for (int i = 3; i >= 0; --i) {
        if (m.w[i] != 0) return 18 * i + fx_digits(m.w[i]);
    }
    return 0;
}

// The result strictly between |x| and its neighbour a hundredth of a unit of
// x's last digit away, above |x| (above) or below it: x (1 + theta) for a
// tiny theta of known sign, as f(x) = x + O(x^2) for a tiny x.
void cr_round_near(const DecReal& x, bool above, DecRounding mode, DecReal& r);

// The result strictly between 1 and its neighbour 10^-60 away, above 1
// (above) or below it, with the sign neg.
void cr_round_near_one(bool neg, bool above, DecRounding mode, DecReal& r);

// 1/x moved a hair toward zero or away from it (above), for results such
// as csch x = 1/x - x/6 at |x| < 10^-60 where the hair is below 10^-120 of
// the value: 1/x rounded by the division of the arithmetic family, unless
// 1/x is exact or a tie, where the hair decides. The probing divisions
// leave no flag.
void cr_round_reciprocal_near(const DecReal& x, bool above, DecRounding mode, DecReal& r);
// The same for a/b (a, b != 0), as atan2(y, x) = y/x - (y/x)^3/3 at
// |y/x| < 10^-60: a/b is within 5 10^-117 relative of a rounding boundary
// only when it lies on one (b has 58 digits), far beyond the hair.
void cr_round_quotient_near(const DecReal& a, const DecReal& b, bool above, DecRounding mode, DecReal& r);

// An exact integer value n times 10^q.
void cr_round_exact_int(bool neg, u64 n, std::int64_t q, DecRounding mode, DecReal& r);

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_ZIV_H
