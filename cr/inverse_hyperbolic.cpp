// Correctly rounded inverse hyperbolic functions: dec_cr_atanh, acoth, asinh,
// acsch, acosh, asech.
//
// Method, for |x| = m_x 10^e (m_x = M 10^-57 in [1, 10)); every error bound
// is stated where it is computed:
//   atanh  |x| < 10^-5: x sum x^2i / (2i+1) (degree 7, 15, 28: 10^-10 to the
//          degree plus one is below 1 u); else (ln(1 + |x|) - ln(1 - |x|)) / 2
//          on the exact integers 10^(57-e) +- M.
//   acoth  |x| >= 10^5: atanh's series at y = 1/|x|, y = (1/m_x) 10^-e; else
//          (ln(|x| + 1) - ln(|x| - 1)) / 2 on the exact integers M +- 10^(57-e).
//   asinh  |x| < 10^-5: x sum (-1)^i c_i x^2i (c_i tabled); |x| < 1:
//          ln(|x| + sqrt(1 + x^2)); |x| >= 1: ln|x| + ln 2 + ln((1 + sqrt(1 + w)) / 2)
//          with w = 1/x^2 = (1/m_x)^2 10^-2e, every term positive.
//   acsch  asinh(1/x): |x| <= 1: ln(1 + sqrt(1 + x^2)) - ln|x|, x^2 = m_x^2 10^2e;
//          1 < |x| < 10^5: asinh's middle form at y = 1/|x|; |x| >= 10^5: the
//          series at y.
//   acosh  1 < x < 2: ln(1 + d + sqrt(d (2 + d))) with d = x - 1 exact and the
//          root taken of m_d (2 + d) 10^qd (relative); x >= 2:
//          ln x + ln(1 + sqrt(1 - 1/x^2)).
//   asech  0.5 <= x < 1: ln(1 + sqrt(d (1 + x))) - ln x with d = 1 - x exact;
//          x < 0.5: ln(1 + sqrt(1 - x^2)) - ln x.
// Exact cases: atanh 0 = asinh 0 = 0, acosh 1 = asech 1 = 0; every other
// result is irrational.
// Tiny or huge arguments, decided before any attempt: |x| < 10^-60 gives
// atanh x and asinh x as x moved a hair away from and toward zero; |x| >=
// 10^60 gives acoth x and acsch x as 1/x moved a hair away from and toward
// zero (cr_round_reciprocal_near). Poles: atanh(+-1), acoth(+-1) give
// +-DR_MAX with DR_FLAG_DIVZERO, and so do acsch 0 and asech 0 (DR_MAX);
// domain errors (|x| > 1 for atanh, |x| < 1 for acoth, x < 1 for acosh, x
// outside (0, 1] for asech) give the error zero.
#include <decreal/decreal.h>

#include <cmath>

#include "cr/log_core.h"
#include "cr/sqrt_scaled.h"

namespace decreal {
namespace cr {
namespace {

// y^2 for y = r 10^-k with r <= 1 within e_r u: r^2 within 2 e_r + 1, times
// 10^-2k (3 u, or below 1 u from 2k >= 300): within 2 e_r + 5 u.
template <int N>
void square_scaled(const Mp<N>& r, int k, Mp<N>& y2) {
    mp_mul(y2, r, r);
    if (2 * k >= 300) {
        mp_zero(y2);
    } else if (k > 0) {
        Mp<N> p;
        mp_pow10_neg(p, 2 * k);
        mp_mul(y2, y2, p);
    }
}

// ln A for 1 <= A < 4 within e_A u: A or A/2 into [1, 2) (the halving's cut,
// plus ln 2 at 1 u), log_mantissa's 5.01: within e_A + 7.01 u.
template <int N>
void log_small(Mp<N> a, Mp<N>& out) {
    const bool half = a.w[N - 1] >= 2;
    if (half) mp_shr(a, a, 1);
    log_mantissa(a, out);
    if (half) {
        Mp<N> l2;
        mp_load(l2, kLn2[0]);
        mp_add(out, out, l2);
    }
}

// asinh y for 0 <= y < 1 within e_y u: y^2 within 2 e_y + 1, S = sqrt(1 + y^2)
// within e_y + 0.5 + 17, y + S within 2 e_y + 17.5, its log within
// 2 e_y + 24.51 u.
template <int N>
void asinh_below_one(const Mp<N>& y, u64 e_y, Approx<N>& a) {
    Mp<N> s;
    mp_mul(s, y, y);
    s.w[N - 1] += 1;
    mp_sqrt(s, s);
    mp_add(s, s, y);
    log_small(s, a.v);
    a.err = 2 * e_y + 25;
    a.q = 0;
}

enum class Fn { atanh, acoth, asinh, acsch };


void inverse_hyperbolic(const DecReal* xp, Fn fn, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const Int256 m = to_binary(d.m);
    const bool below_one = d.e < 0;  // |x| < 1
    if (records::is_zero(x)) {
        if (fn == Fn::acsch) {
            cr_set_pole(r, false);
        } else if (fn == Fn::acoth) {
            cr_set_error(r);
        } else {
            records::set_zero(r);
        }
    } else if ((fn == Fn::atanh || fn == Fn::acoth) && is_one(d)) {
        cr_set_pole(r, d.neg);
    } else if ((fn == Fn::atanh && !below_one) || (fn == Fn::acoth && below_one)) {
        cr_set_error(r);
    } else if ((fn == Fn::atanh || fn == Fn::asinh) && d.e <= -61) {
        cr_round_near(x, fn == Fn::atanh, mode, r);
    } else if ((fn == Fn::acoth || fn == Fn::acsch) && d.e >= 60) {
        cr_round_reciprocal_near(x, fn == Fn::acoth, mode, r);
    } else {
        const bool series = (fn == Fn::atanh || fn == Fn::asinh) ? d.e <= -6 : d.e >= 5;
        const bool alternate = fn == Fn::asinh || fn == Fn::acsch;
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                const Entry* coef = alternate ? kAsinh : kRecip;
                const int first = alternate ? 0 : 1;
                const int stride = alternate ? 1 : 2;
                if (series && (fn == Fn::atanh || fn == Fn::asinh)) {
                    // x h(x^2): x^2 within 1 u (|x| within 2 u, below 10^-5),
                    // h within 2.01 + 1 + 0.5 < 4 u, m_x h within 2 + 40 + 1 u.
                    Mp<N> t, h, mx;
                    mp_from_scaled(t, m, 57 - d.e);
                    mp_mul(t, t, t);
                    mp_horner(h, coef, first, odd_series_degree<N>(), t, alternate, stride);
                    mp_from_scaled(mx, m, 57);
                    mp_mul(a.v, mx, h);
                    a.err = 43;
                    a.q = d.e;
                } else if (series) {
                    // y h(y^2), y = r 10^-e with r = 1/m_x within 2 + 4 u; y^2
                    // within 17 u; h within 2.01 + 1 + 17 < 21 u; r h within
                    // 6 + 21 + 1 u.
                    Mp<N> mx, rr, t, h;
                    mp_from_scaled(mx, m, 57);
                    mp_recip(rr, mx);
                    square_scaled(rr, d.e, t);
                    mp_horner(h, coef, first, odd_series_degree<N>(), t, alternate, stride);
                    mp_mul(a.v, rr, h);
                    a.err = 28;
                    a.q = -d.e;
                } else if (fn == Fn::atanh || fn == Fn::acoth) {
                    // Half the difference of two logarithms of exact integers:
                    // (8 + 8) / 2 + 1 u.
                    Fixed4 up = pow10_fixed(57 - d.e), down;
                    if (fn == Fn::atanh) {
                        down = up;
                        fx_add(up, d.m);
                        fx_sub(down, d.m);
                    } else {
                        down = d.m;
                        fx_sub(down, up);
                        up = d.m;
                        fx_add(up, pow10_fixed(57 - d.e));
                    }
                    Approx<N> lo;
                    log_core(to_binary(up), d.e - 57, a);
                    log_core(to_binary(down), d.e - 57, lo);
                    if (lo.neg) {
                        mp_add(a.v, a.v, lo.v);
                    } else {
                        mp_sub(a.v, a.v, lo.v);
                    }
                    mp_shr(a.v, a.v, 1);
                    a.err = 9;
                } else if ((fn == Fn::asinh && below_one) || (fn == Fn::acsch && !below_one)) {
                    Mp<N> y;
                    u64 e_y = 2;
                    if (fn == Fn::asinh) {
                        mp_from_scaled(y, m, 57 - d.e);
                    } else {
                        // y = (1/m_x) 10^-e: 6 u, times 10^-e (3 u) and cut: 10 u.
                        Mp<N> mx, p;
                        mp_from_scaled(mx, m, 57);
                        mp_recip(y, mx);
                        mp_pow10_neg(p, d.e);
                        mp_mul(y, y, p);
                        e_y = 10;
                    }
                    asinh_below_one(y, e_y, a);
                } else if (fn == Fn::asinh) {
                    // ln|x| (8) + ln 2 (1) + ln((1 + sqrt(1 + w)) / 2): w within
                    // 17 u (square_scaled of 1/m_x at 6 u), the root within
                    // 8.5 + 17, the mean within 13.25 + 1, its log within
                    // 14.25 + 5.01 u: within 29 u.
                    Mp<N> mx, rr, s, t;
                    mp_from_scaled(mx, m, 57);
                    mp_recip(rr, mx);
                    square_scaled(rr, d.e, s);
                    s.w[N - 1] += 1;
                    mp_sqrt(s, s);
                    s.w[N - 1] += 1;
                    mp_shr(s, s, 1);
                    log_mantissa(s, t);
                    log_core(m, d.e - 57, a);
                    mp_add(a.v, a.v, t);
                    mp_load(t, kLn2[0]);
                    mp_add(a.v, a.v, t);
                    a.err = 29;
                } else {
                    // acsch, |x| <= 1: ln(1 + sqrt(1 + x^2)) - ln|x|, x^2 =
                    // m_x^2 10^2e within 2 20 + 1 + 3 + 1 = 45 u, the root
                    // within 22.5 + 17, 1 + root in [2, 2.42) and its log
                    // within 39.5 / 2 + 1 + 7.01, ln|x| within 8 u: 37 u.
                    Mp<N> mx, s, t;
                    mp_from_scaled(mx, m, 57);
                    mp_mul(s, mx, mx);
                    if (-2 * d.e >= 300) {
                        mp_zero(s);
                    } else {
                        Mp<N> p;
                        mp_pow10_neg(p, -2 * d.e);
                        mp_mul(s, s, p);
                    }
                    s.w[N - 1] += 1;
                    mp_sqrt(s, s);
                    s.w[N - 1] += 1;
                    log_small(s, t);
                    log_core(m, d.e - 57, a);  // ln|x| <= 0
                    mp_add(a.v, a.v, t);
                    a.neg = false;
                    a.err = 37;
                }
                a.neg = d.neg;
                return true;
            },
            mode, r);
    }
    *rp = r;
}


// acosh x (x >= 1) and asech x (0 < x <= 1); see the file's head.
void acosh_asech(const DecReal* xp, bool asech, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const Int256 m = to_binary(d.m);
    if (asech && records::is_zero(x)) {
        cr_set_pole(r, false);
    } else if (records::is_zero(x) || d.neg || (asech ? d.e > 0 || (d.e == 0 && !is_one(d)) : d.e < 0)) {
        cr_set_error(r);
    } else if (is_one(d)) {
        records::set_zero(r);
    } else {
        // Near 1: d = |x - 1| exact, D 10^-k, and x^2 - 1 = d (2 + d) for acosh
        // below 2, 1 - x^2 = d (1 + x) for asech from 0.5.
        const bool near = asech ? (d.e == -1 && d.m.w[3] >= 5000) : (d.e == 0 && d.m.w[3] < 2000);
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                Mp<N> s, t, mx;
                double e_s;
                if (near) {
                    const int k = asech ? 58 : 57;
                    Fixed4 dm;
                    if (asech) {
                        dm = pow10_fixed(58);
                        fx_sub(dm, d.m);
                    } else {
                        dm = d.m;
                        fx_sub(dm, pow10_fixed(57));
                    }
                    const Int256 db = to_binary(dm);
                    const int nd = digit_count(dm);
                    // f: acosh 2 + d, asech 1 + x, each within 2 u and below 3;
                    // P = m_d f within 3 2 + 10 2 + 1 = 27 u.
                    Mp<N> md, f;
                    mp_from_scaled(md, db, nd - 1);
                    mp_from_scaled(f, asech ? m : db, k);
                    f.w[N - 1] += asech ? 1 : 2;
                    mp_mul(md, md, f);
                    e_s = sqrt_scaled(md, 27, nd - 1 - k, s);
                    if (!asech) {
                        mp_from_scaled(t, db, 57);  // d within 2 u
                        mp_add(s, s, t);
                        e_s += 2;
                    }
                } else if (asech) {
                    // x < 0.5: x^2 = (m_x / 10)^2 10^(2(e+1)) within 2 (0.2 + 1) + 5 u,
                    // 4 (1 - x^2) within 4 that, its root within that + 17.
                    mp_from_scaled(mx, m, 58);
                    square_scaled(mx, -(d.e + 1), t);
                    mp_set_int(s, 1);
                    mp_sub(s, s, t);
                    mp_shl(s, s, 2);
                    mp_sqrt(s, s);
                    mp_shr(s, s, 1);
                    e_s = 4 * (2 * 1.2 + 5) / (2 * 1.73) + 17 + 1;
                } else {
                    // x >= 2: w = 1/x^2 within 17 u (square_scaled of 1/m_x at
                    // 6 u), sqrt(4 (1 - w)) within 68 / 3.46 + 17, halved.
                    mp_from_scaled(mx, m, 57);
                    mp_recip(t, mx);
                    square_scaled(t, d.e, t);
                    mp_set_int(s, 1);
                    mp_sub(s, s, t);
                    mp_shl(s, s, 2);
                    mp_sqrt(s, s);
                    mp_shr(s, s, 1);
                    e_s = (68 / 3.46 + 17) / 2 + 1;
                }
                // ln(1 + S) (+ ln x for acosh from 2, - ln x for asech): the
                // logarithm of A = 1 + S in [1, 4) within e_s + 7.01 u, ln x
                // within 8 u.
                s.w[N - 1] += 1;
                log_small(s, a.v);
                double e = e_s + 7.01;
                if (asech || !near) {
                    Approx<N> lx;
                    log_core(m, d.e - 57, lx);  // asech: ln x < 0, its magnitude added
                    mp_add(a.v, a.v, lx.v);
                    e += 8;
                }
                a.err = whole_units(e);
                a.q = 0;
                a.neg = false;
                return true;
            },
            mode, r);
    }
    *rp = r;
}
}  // namespace
}  // namespace cr
}  // namespace decreal

using namespace decreal;
using namespace decreal::cr;

void dec_cr_atanh(const DecReal* x, DecRounding mode, DecReal* r) noexcept { inverse_hyperbolic(x, Fn::atanh, mode, r); }
void dec_cr_acoth(const DecReal* x, DecRounding mode, DecReal* r) noexcept { inverse_hyperbolic(x, Fn::acoth, mode, r); }
void dec_cr_asinh(const DecReal* x, DecRounding mode, DecReal* r) noexcept { inverse_hyperbolic(x, Fn::asinh, mode, r); }
void dec_cr_acsch(const DecReal* x, DecRounding mode, DecReal* r) noexcept { inverse_hyperbolic(x, Fn::acsch, mode, r); }
void dec_cr_acosh(const DecReal* x, DecRounding mode, DecReal* r) noexcept { acosh_asech(x, false, mode, r); }
void dec_cr_asech(const DecReal* x, DecRounding mode, DecReal* r) noexcept { acosh_asech(x, true, mode, r); }
