// Correctly rounded exponentials: dec_cr_exp, dec_cr_exp2, dec_cr_exp10,
// dec_cr_expm1.
//
// Method. Each reads x = (-1)^s M 10^(e-57) (M the 58-digit integer, e the
// exponent of x's first digit), takes its argument into the fixed-point
// layer as |x| within 2 u (mp_from_scaled), multiplies by ln 2 or ln 10 for
// exp2 and exp10, and runs exp_core (cr/exp_core.h) in the Ziv loop.
//
// Ranges and exact cases, decided before any attempt:
//   x = 0                     exp, exp2, exp10 give 1 and expm1 gives 0, exact.
//   |x| < 10^-60              exp, exp2, exp10 lie strictly between 1 and
//                             1 + 2|x| (or 1 - 2|x| and 1): the record is
//                             that of 1 plus or minus a sticky part; expm1 is
//                             x (1 + theta), 0 < theta sgn(x) < 10^-60.
//   |x| >= 10^5               far beyond the range: overflow for x > 0, a
//                             positive value below 1E-9999 (underflow) for
//                             x < 0, by the range rule of cr/finish.h; expm1
//                             gives -1 plus a sticky part for x <= -200.
//   exp2 of an integer n      2^n exact for 0 <= n <= 192 (2^192 has 58 digits),
//                             5^-n 10^n rounded once for -130 <= n < 0 (5^83
//                             and 5^84 have 59 digits ending in 5: midpoints);
//                             other integers are neither exact nor midpoints.
//   exp10 of an integer n     1En exact (or out of range).
// exp, exp2 and exp10 of any other x are irrational (Lindemann-Weierstrass;
// 2^x and 10^x for rational non-integer x), so the Ziv loop ends.
//
// expm1: 10^-5 <= |x| from exp_core as 10^n exp(R) - 1 (n >= 0: exp(R) - 10^-n;
// n < 0: 1 - 10^n exp(R) with the sign flipped), below 10^-5 the series
// x sum x^i / (i+1)!.
#include "cr/exp_core.h"

#include <decreal/decreal.h>

namespace decreal {
namespace cr {
namespace {

// A positive value below 1E-9999 by the range rule (x very negative).
void round_tiny_positive(DecRounding mode, DecReal& r) {
    const u64 one[1] = {1};
    cr_round_limbs18(false, one, 1, -30000, true, mode, r);
}

// The integer n of an x that is one, |n| < 10^18; false otherwise.
bool small_integer(const Decoded& d, std::int64_t& n) {
    if (d.e < 0 || d.e > 17) return false;
    Fixed4 q;
    fx_shift_down(q, d.m, 57 - d.e);
    Fixed4 back;
    fx_shift_up(back, q, 57 - d.e);
    if (fx_cmp(back, d.m) != 0) return false;
    n = static_cast<std::int64_t>(q.w[0]);
    if (d.neg) n = -n;
    return true;
}

// 2^n rounded once: 2^n for 0 <= n <= 192, 5^-n 10^n for -130 <= n < 0.
void round_power_of_two(int n, DecRounding mode, DecReal& r) {
    u64 y[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    const u64 base = n >= 0 ? 2 : 5;
    for (int k = 0; k < (n >= 0 ? n : -n); ++k) {
        u64 c = 0;
        for (u64& w : y) {
            const u64 v = w * base + c;
            c = v / fx::kLimbBase;
            w = v - c * fx::kLimbBase;
        }
    }
    cr_round_limbs18(false, y, 8, n >= 0 ? 0 : n, false, mode, r);
}

enum class Base { e, two, ten };

// exp, exp2, exp10: b^x.
void exp_any(const DecReal* xp, Base base, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    std::int64_t n;
    if (records::is_zero(x)) {
        cr_round_exact_int(false, 1, 0, mode, r);
    } else if (d.e <= -61) {
        cr_round_near_one(false, !d.neg, mode, r);
    } else if (d.e >= 5) {
        if (d.neg) {
            round_tiny_positive(mode, r);
        } else {
            cr_set_overflow(r, false, mode);
        }
    } else if (base == Base::ten && small_integer(d, n)) {
        cr_round_exact_int(false, 1, n, mode, r);
    } else if (base == Base::two && small_integer(d, n) && n >= -130 && n <= 192) {
        round_power_of_two(static_cast<int>(n), mode, r);
    } else {
        const Int256 m = to_binary(d.m);
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                Mp<N> t;
                mp_from_scaled(t, m, 57 - d.e);  // |x| within 2 u
                u64 e_t = 2;
                if (base == Base::two) {
                    mp_times_const(t, t, kLn2[0]);  // 2 ln 2 + 1.01 < 3
                    e_t = 3;
                } else if (base == Base::ten) {
                    mp_times_const(t, t, kLn10[0]);  // 2 ln 10 + 1.01 < 6
                    e_t = 6;
                }
                exp_core(d.neg, t, e_t, a);
                return true;
            },
            mode, r);
    }
    *rp = r;
}

// Degree of the series sum x^i / (i+1)! for |x| < 10^-5 (2^-16.6) whose
// remainder stays below 1 u: 13, 25, 46 (14 16.6 + log2 15! > 272,
// 26 16.6 + log2 27! > 524, 47 16.6 + log2 48! > 980).
template <int N>
constexpr int expm1_series_degree() {
    return N == kStep1 ? 13 : (N == kStep2 ? 25 : 46);
}

}  // namespace
}  // namespace cr
}  // namespace decreal

using namespace decreal;
using namespace decreal::cr;

void dec_cr_exp(const DecReal* x, DecRounding mode, DecReal* r) noexcept { exp_any(x, Base::e, mode, r); }
void dec_cr_exp2(const DecReal* x, DecRounding mode, DecReal* r) noexcept { exp_any(x, Base::two, mode, r); }
void dec_cr_exp10(const DecReal* x, DecRounding mode, DecReal* r) noexcept { exp_any(x, Base::ten, mode, r); }

void dec_cr_expm1(const DecReal* xp, DecRounding mode, DecReal* rp) noexcept {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const Int256 m = to_binary(d.m);
    if (records::is_zero(x)) {
        records::set_zero(r);
    } else if (d.e <= -61) {
        cr_round_near(x, !d.neg, mode, r);  // x + x^2/2 + ...: above |x| for x > 0
    } else if (d.e >= 5 && !d.neg) {
        cr_set_overflow(r, false, mode);
    } else if (d.neg && (d.e >= 3 || (d.e == 2 && d.m.w[3] >= 2000))) {
        cr_round_near_one(true, false, mode, r);  // x <= -200: -1 + e^x, e^x < 10^-86
    } else if (d.e <= -6) {
        // x g(x), g = sum (+-|x|)^i / (i+1)!. Error in u:
        //   e_g = 2.01 + 1 + 1      Horner, remainder, |x| within 2 u times |g'| < 0.51
        //   e_V = 2 g + 10 e_g + 1 <= 2.01 + 40.1 + 1 < 44   m_x within 2 u, m_x < 10
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                Mp<N> t, g, mx;
                mp_from_scaled(t, m, 57 - d.e);
                mp_horner(g, kInvFact, 1, expm1_series_degree<N>(), t, d.neg);
                mp_from_scaled(mx, m, 57);
                mp_mul(a.v, mx, g);
                a.err = 44;
                a.q = d.e;
                a.neg = d.neg;
                return true;
            },
            mode, r);
    } else {
        // From exp_core's 10^n exp(R) within e_V = 54 + 22 u:
        //   n = 0     exp(R) - 1, exact subtraction: e_V
        //   n > 0     exp(R) - 10^-n, 10^-n within 2 u (or below 1 u for n >= 150): e_V + 2
        //   n < 0     1 - 10^n exp(R): 10^n within 2 u times exp(R) < 10.08, the
        //             product's cut, e_V 10^n: e_V / 10 + 20.2 + 1 < e_V + 22
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                Mp<N> t;
                mp_from_scaled(t, m, 57 - d.e);
                exp_core(d.neg, t, 2, a);
                const Int256 one{{1, 0, 0, 0}};
                Mp<N> p;
                if (a.q == 0) {
                    a.v.w[N - 1] -= 1;
                } else if (a.q > 0) {
                    if (a.q < 150) {
                        mp_from_scaled(p, one, static_cast<int>(a.q));
                        mp_sub(a.v, a.v, p);
                    }
                    a.err += 2;
                } else {
                    mp_from_scaled(p, one, static_cast<int>(-a.q));
                    mp_mul(p, p, a.v);
                    mp_set_int(a.v, 1);
                    mp_sub(a.v, a.v, p);
                    a.err += 22;
                    a.q = 0;
                    a.neg = true;
                }
                return true;
            },
            mode, r);
    }
    *rp = r;
}
