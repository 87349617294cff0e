// Correctly rounded inverse trigonometric functions: dec_cr_atan, asin, acos,
// acot, atan2, asec, acsc.
//
// Method, for |x| = m_x 10^e (m_x = M 10^-57 in [1, 10)); every error bound
// is stated where it is computed:
//   |x| < 10^-30   atan x = x (1 - x^2/3 + ...) lies strictly between |x| and
//                  its neighbour a hundredth of a unit of its last digit
//                  below (x^2/3 < 10^-60 relative): cr_round_near.
//   |x| < 10^-5    x h(x^2), h(s) = sum (-s)^i / (2i+1) (degree 7, 15, 28:
//                  10^-10 to the degree plus one is below 1 u), relative.
//   otherwise      X = |x| for |x| <= 1, X = 1/|x| above (atan |x| = pi/2 -
//                  atan X); X is halved in angle, X <- X / (1 + sqrt(1 + X^2))
//                  (tan(t/2) = tan t / (1 + sec t)), until X <= 1/16 (at most
//                  four times), then atan X = X h(X^2) with the degree the
//                  size of X^2 needs, times 2^k back. Absolute, in u.
//   asin, acos     |x| <= 1 (else the error zero): asin x = x (1 + x^2/6 ...)
//                  below 10^-30 as atan's tiny case, above it; x sum c_i x^2i
//                  (the asinh coefficients, all positive) below 10^-5; else
//                  asin a = 2 atan(a / (1 + S)), acos a = 2 atan(S / (1 + a)),
//                  S = sqrt(1 - a^2) taken of d (1 + a) with d = 1 - a exact
//                  from a = 0.1, and acos x = pi - acos a for x < 0.
//   acot           atan(1/x), odd, in (-pi/2, pi/2] (acot 0 = pi/2): from
//                  10^60, 1/x moved a hair toward zero; from 10^5, y h(y^2)
//                  at y = 1/|x| (relative); from 1, atan's reduction at
//                  1/|x|; below 1, pi/2 - atan |x|.
//   atan2(y, x)    in (-pi, pi], <cmath>'s order. t = |y|/|x| = (M_y / M_x)
//                  10^-k, k = e_x - e_y, is never formed as a record: its
//                  quotient of the two exact mantissas is taken on the
//                  fixed-point layer (quotient_scaled). x > 0: from k >= 62
//                  (t < 10^-61) y/|x| moved a hair toward zero
//                  (cr_round_quotient_near); from k >= 6 (t < 10^-5) t h(t^2)
//                  relative at 10^-k; otherwise atan t by the reduction at t
//                  or 1/t (pi/2 - atan(1/t) above 1). x < 0: pi - atan t,
//                  absolute. The sign is y's. Zero operands, as <cmath> gives
//                  them for +0 (this library has no signed zero):
//                  atan2(0, x > 0) = atan2(0, 0) = 0, atan2(0, x < 0) = pi,
//                  atan2(y > 0, 0) = pi/2, atan2(y < 0, 0) = -pi/2.
//   asec, acsc     |x| >= 1 (else the error zero): asec x = acos(1/x) in
//                  [0, pi], acsc x = asin(1/x) in [-pi/2, pi/2]. 1/x is never
//                  rounded: for 1 <= |x| < 2, with d = |x| - 1 exact and S =
//                  sqrt(d (|x| + 1)) = sqrt(x^2 - 1) (sqrt_scaled),
//                  asec |x| = 2 atan(S / (|x| + 1)), acsc |x| = 2 atan(1 /
//                  (|x| + S)); from 2, with y = 1/|x| <= 1/2 on the layer and
//                  C = sqrt(1 - y^2), acsc |x| = 2 atan(y / (1 + C)) and asec
//                  |x| = pi/2 - acsc |x|; acsc from 10^5 y h(y^2) with asin's
//                  series (relative), from 10^60 1/x moved a hair away from
//                  zero. asec(-|x|) = pi - asec |x|, acsc is odd.
// Exact cases: atan 0 = asin 0 = acos 1 = asec 1 = 0, atan2(0, x >= 0) = 0;
// every other result is irrational (transcendental at a non-zero algebraic
// argument, and pi/2, pi at acos 0, asin +-1, acos -1, asec -1, acsc +-1 and
// the axes of atan2).
#include <decreal/decreal.h>

#include "cr/atan_core.h"
#include "cr/log_core.h"
#include "cr/sqrt_scaled.h"

namespace decreal {
namespace cr {
namespace {

// a = |x| < 1 absolute, returning its bound: mp_from_scaled (2 u) while
// the scale is tabled; then m_x (2 u, below 10) times 10^-e (3 u) and cut:
// 33 u; below 10^-289, under 1 u, as 0 within 1 u.
template <int N>
double abs_below_one(const Decoded& d, const Int256& m, Mp<N>& a) {
    if (57 - d.e < 160) {
        mp_from_scaled(a, m, 57 - d.e);
        return 2;
    }
    if (-d.e >= 290) {
        mp_zero(a);
        return 1;
    }
    Mp<N> p;
    mp_from_scaled(a, m, 57);
    mp_pow10_neg(p, -d.e);
    mp_mul(a, a, p);
    return 33;
}

// S = sqrt(1 - a^2) for a = |x| < 1 (d.e <= -1, a within 2 u), returning
// its bound. a < 0.1 within e_a: a^2 within 0.2 e_a + 1 u, 4 (1 - a^2) in
// [3.96, 4] within 4 times that, its root within that / 3.98 + 17, halved
// and cut. a >= 0.1: 1 - a^2 =
// d (1 + a) with d = 1 - a exact, D 10^-58: P = m_d (1 + a) within 3 2 +
// 10 2 + 1 = 27 u (m_d = D 10^-(nd-1)), sqrt_scaled of P 10^(nd-1-58).
template <int N>
double sqrt_one_minus_square(const Decoded& d, const Int256& m, Mp<N>& s) {
    if (d.e <= -2) {
        Mp<N> t, one;
        const double e_a = abs_below_one(d, m, t);
        mp_mul(t, t, t);
        mp_set_int(one, 1);
        mp_sub(s, one, t);
        mp_shl(s, s, 2);
        mp_sqrt(s, s);
        mp_shr(s, s, 1);
        return (4 * (0.2 * e_a + 1) / 3.98 + 17) / 2 + 1;
    }
    Fixed4 dm = pow10_fixed(58);
    fx_sub(dm, d.m);
    const Int256 db = to_binary(dm);
    const int nd = digit_count(dm);
    Mp<N> md, f;
    mp_from_scaled(md, db, nd - 1);
    mp_from_scaled(f, m, 58);
    f.w[N - 1] += 1;
    mp_mul(md, md, f);
    return sqrt_scaled(md, 27, nd - 1 - 58, s);
}

// 1/|x| for |x| >= 1 (e >= 0) within the returned bound: 1/m_x within 4 + 2
// u (m_x within 2 u, slope <= 1); times 10^-e (3 u, below 10^-289 from e >=
// 290: 0 within 1 u) and cut: within 10 u.
template <int N>
double reciprocal_above_one(const Decoded& d, const Int256& m, Mp<N>& y) {
    Mp<N> mx;
    mp_from_scaled(mx, m, 57);
    mp_recip(y, mx);
    if (d.e >= 290) {
        mp_zero(y);
        return 1;
    }
    if (d.e == 0) return 6;
    Mp<N> p;
    mp_pow10_neg(p, d.e);
    mp_mul(y, y, p);
    return 10;
}

// asin x (acos false) or acos x for |x| <= 1; see the file's head.
void asin_acos(const DecReal* xp, bool acos, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const Int256 m = to_binary(d.m);
    const bool zero = records::is_zero(x);
    const bool one = !zero && is_one(d);
    if (!zero && !one && d.e >= 0) {
        cr_set_error(r);
    } else if (zero && !acos) {
        records::set_zero(r);
    } else if (one && acos && !d.neg) {
        records::set_zero(r);
    } else if (!acos && d.e <= -31) {
        cr_round_near(x, true, mode, r);
    } else {
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                a.q = 0;
                a.neg = false;
                if (zero || one) {
                    // acos 0 = asin 1 = pi/2, acos -1 = pi: the constant
                    // within 1 u, doubled within 2.
                    mp_load(a.v, kPiHalf[0]);
                    a.err = 1;
                    if (acos && one) {
                        mp_add(a.v, a.v, a.v);
                        a.err = 2;
                    }
                    a.neg = !acos && d.neg;
                    return true;
                }
                if (!acos && d.e <= -6) {
                    // x h(x^2), h(s) = sum c_i s^i (kAsinh, every term
                    // positive): x^2 within 1 u, h within 2.01 + 1 + 0.6 <
                    // 4 u, m_x h within 2 1.01 + 40 + 1 u. Relative.
                    Mp<N> t, h, mx;
                    mp_from_scaled(t, m, 57 - d.e);
                    mp_mul(t, t, t);
                    mp_horner(h, kAsinh, 0, odd_series_degree<N>(), t, false);
                    mp_from_scaled(mx, m, 57);
                    mp_mul(a.v, mx, h);
                    a.err = 46;
                    a.q = d.e;
                    a.neg = d.neg;
                    return true;
                }
                // asin a = 2 atan(a / (1 + S)), acos a = 2 atan(S / (1 + a)),
                // S = sqrt(1 - a^2), both arguments in [0, 1]. The divisor
                // in [1, 2] within e_D, 1/D within 4 + e_D (slope <= 1), the
                // quotient within e_num R + num e_R + 1 (R, num <= 1).
                Mp<N> s, num, den, rr, aa;
                const double e_s = sqrt_one_minus_square(d, m, s);
                const double e_a = abs_below_one(d, m, aa);
                const double e_num = acos ? e_s : e_a, e_den = acos ? e_a : e_s;
                num = acos ? s : aa;
                den = acos ? aa : s;
                den.w[N - 1] += 1;
                mp_recip(rr, den);
                mp_mul(num, num, rr);
                double e = atan_reduced(num, e_num + 4 + e_den + 1, a.v);
                mp_shl(a.v, a.v, 1);
                e *= 2;
                if (acos && d.neg) {
                    // acos x = pi - acos a: pi within 2 u.
                    Mp<N> pi;
                    mp_load(pi, kPiHalf[0]);
                    mp_add(pi, pi, pi);
                    mp_sub(a.v, pi, a.v);
                    e += 2;
                }
                a.err = whole_units(e);
                a.neg = !acos && d.neg;
                return true;
            },
            mode, r);
    }
    *rp = r;
}

// asec x (acsc false) or acsc x for |x| >= 1; see the file's head.
void asec_acsc(const DecReal* xp, bool acsc, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const Int256 m = to_binary(d.m);
    const bool zero = records::is_zero(x);
    const bool one = !zero && is_one(d);
    if (zero || d.e < 0) {
        cr_set_error(r);
    } else if (one && !acsc && !d.neg) {
        records::set_zero(r);
    } else if (acsc && d.e >= 60) {
        cr_round_reciprocal_near(x, true, mode, r);
    } else {
        Fixed4 two = pow10_fixed(57);
        two.w[3] *= 2;
        const bool below_two = d.e == 0 && fx_cmp(d.m, two) < 0;
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                a.q = 0;
                a.neg = acsc && d.neg;
                if (one) {
                    // acsc +-1 = +-pi/2 within 1 u, asec -1 = pi within 2.
                    mp_load(a.v, kPiHalf[0]);
                    a.err = 1;
                    if (!acsc) {
                        mp_add(a.v, a.v, a.v);
                        a.err = 2;
                    }
                    return true;
                }
                if (acsc && d.e >= 5) {
                    // y h(y^2), y = r 10^-e, r = 1/m_x within 2 + 4 u, r in
                    // (0.1, 1]; r^2 within 2 6 + 1 = 13 u, times 10^-2e (3 u,
                    // at most 10^-10) and cut: 13 10^-10 + 3 + 1 < 5 u; h
                    // (asin's series, every term positive) within 2.01 + 1 +
                    // 5 0.2 < 4.1 u, h < 1.1; r h within 6 1.1 + 4.1 + 1 < 12
                    // u. Relative at 10^-e.
                    Mp<N> mx, y, t, p, h;
                    mp_from_scaled(mx, m, 57);
                    mp_recip(y, mx);
                    mp_mul(t, y, y);
                    mp_pow10_neg(p, 2 * d.e);
                    mp_mul(t, t, p);
                    mp_horner(h, kAsinh, 0, odd_series_degree<N>(), t, false);
                    mp_mul(a.v, y, h);
                    a.err = 12;
                    a.q = -d.e;
                    return true;
                }
                Mp<N> arg, one_v;
                mp_set_int(one_v, 1);
                double e_arg;
                if (below_two) {
                    // 1 < |x| < 2: d = |x| - 1 = D 10^-57 exact, m_d = D
                    // 10^-(nd-1) in [1, 10) within 2 u, F = |x| + 1 in (2, 3)
                    // within 2 u, P = m_d F in [2, 30) within 2 3 + 10 2 + 1
                    // = 27 u, S = sqrt(P 10^(nd-1-57)) = sqrt(x^2 - 1) below
                    // 1.74 within e_S (sqrt_scaled).
                    Fixed4 dm = d.m;
                    fx_sub(dm, pow10_fixed(57));
                    const Int256 db = to_binary(dm);
                    const int nd = digit_count(dm);
                    Mp<N> md, f, p, s, rr;
                    mp_from_scaled(md, db, nd - 1);
                    mp_from_scaled(f, m, 57);
                    f.w[N - 1] += 1;
                    mp_mul(p, md, f);
                    const double e_s = sqrt_scaled(p, 27, nd - 1 - 57, s);
                    if (!acsc) {
                        // S / F < 3^-1/2: 1/F within 4 + 2/4 u (slope 1/F^2
                        // <= 1/4), at most 1/2; S R within e_S / 2 + 1.74 4.5
                        // + 1 u.
                        mp_recip(rr, f);
                        mp_mul(arg, s, rr);
                        e_arg = e_s / 2 + 1.74 * 4.5 + 1;
                    } else {
                        // 1 / (|x| + S): |x| + S in (1, 3.74) within 2 + e_S
                        // u, its reciprocal within 4 + 2 + e_S (slope <= 1).
                        Mp<N> ax;
                        mp_from_scaled(ax, m, 57);
                        mp_add(ax, ax, s);
                        mp_recip(arg, ax);
                        e_arg = 6 + e_s;
                    }
                } else {
                    // |x| >= 2: y = 1/|x| <= 1/2 within e_y; C = sqrt(1 - y^2):
                    // y^2 within 2 e_y y + 1 <= e_y + 1 u, 4 (1 - y^2) in
                    // [3, 4) within 4 (e_y + 1), its root within that / (2
                    // sqrt 3) + 17 (slope <= 1 / (2 sqrt 3)), halved and cut:
                    // e_C = (1.155 (e_y + 1) + 17) / 2 + 1. y = 0 (from e =
                    // 290): C = 1 within 1 u.
                    Mp<N> y, c, den, rr;
                    const double e_y = reciprocal_above_one(d, m, y);
                    double e_c = 1;
                    if (mp_is_zero(y)) {
                        c = one_v;
                    } else {
                        mp_mul(c, y, y);
                        mp_sub(c, one_v, c);
                        mp_shl(c, c, 2);
                        mp_sqrt(c, c);
                        mp_shr(c, c, 1);
                        e_c = (1.155 * (e_y + 1) + 17) / 2 + 1;
                    }
                    // y / (1 + C) <= 1/2 (acsc |x| = 2 atan of it, and asec
                    // |x| = pi/2 - acsc |x|, at least pi/3: the reduction
                    // of the smaller argument): 1 + C in (1.86, 2] within
                    // e_C, its reciprocal within 4 + e_C, at most 0.54; y R
                    // within 0.54 e_y + (4 + e_C) / 2 + 1 u.
                    mp_add(den, one_v, c);
                    mp_recip(rr, den);
                    mp_mul(arg, y, rr);
                    e_arg = e_y + (4 + e_c) / 2 + 1;
                }
                at_most_one(arg);
                // Twice the arc tangent; asec from 2: pi/2 (1 u) -+ that for
                // x >< 0; below 2, asec(-|x|) = pi - asec |x| (pi within 2 u).
                double e = 2 * atan_reduced(arg, e_arg, a.v);
                mp_shl(a.v, a.v, 1);
                if (!acsc && !below_two) {
                    Mp<N> ph;
                    mp_load(ph, kPiHalf[0]);
                    if (d.neg) {
                        mp_add(a.v, ph, a.v);
                    } else {
                        mp_sub(a.v, ph, a.v);
                    }
                    e += 1;
                } else if (!acsc && d.neg) {
                    Mp<N> pi;
                    mp_load(pi, kPiHalf[0]);
                    mp_add(pi, pi, pi);
                    mp_sub(a.v, pi, a.v);
                    e += 2;
                }
                a.err = whole_units(e);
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

void dec_cr_atan(const DecReal* xp, DecRounding mode, DecReal* rp) noexcept {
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
    } else if (d.e <= -31) {
        cr_round_near(x, false, mode, r);
    } else {
        const bool above_one = d.e >= 0 && !is_one(d);
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                if (d.e <= -6) {
                    // x h(x^2): x^2 within 1 u (|x| within 2 u, below 10^-5),
                    // h within 2.01 + 1 + 0.5 < 4 u, m_x h within 2 + 40 + 1 u.
                    Mp<N> t, h, mx;
                    mp_from_scaled(t, m, 57 - d.e);
                    mp_mul(t, t, t);
                    mp_horner(h, kRecip, 1, odd_series_degree<N>(), t, true, 2);
                    mp_from_scaled(mx, m, 57);
                    mp_mul(a.v, mx, h);
                    a.err = 43;
                    a.q = d.e;
                } else {
                    Mp<N> y;
                    double e_y = 2;  // |x| <= 1: mp_from_scaled
                    if (!above_one) {
                        mp_from_scaled(y, m, 57 - d.e);
                    } else {
                        // 1/m_x within 4 + 2 u (m_x within 2 u, slope <= 1);
                        // times 10^-e (3 u, below 10^-289 from e >= 290: 0
                        // within 1 u) and cut: within 10 u.
                        Mp<N> mx;
                        mp_from_scaled(mx, m, 57);
                        mp_recip(y, mx);
                        e_y = 6;
                        if (d.e >= 290) {
                            mp_zero(y);
                            e_y = 1;
                        } else if (d.e > 0) {
                            Mp<N> p;
                            mp_pow10_neg(p, d.e);
                            mp_mul(y, y, p);
                            e_y = 10;
                        }
                    }
                    double e = atan_reduced(y, e_y, a.v);
                    if (above_one) {
                        // pi/2 - atan(1/|x|): the constant within 1 u.
                        Mp<N> ph;
                        mp_load(ph, kPiHalf[0]);
                        mp_sub(a.v, ph, a.v);
                        e += 1;
                    }
                    a.err = whole_units(e);
                    a.q = 0;
                }
                a.neg = d.neg;
                return true;
            },
            mode, r);
    }
    *rp = r;
}

void dec_cr_acot(const DecReal* xp, DecRounding mode, DecReal* rp) noexcept {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const Int256 m = to_binary(d.m);
    const bool zero = records::is_zero(x);
    if (!zero && d.e >= 60) {
        cr_round_reciprocal_near(x, false, mode, r);
    } else {
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                a.q = 0;
                a.neg = !zero && d.neg;
                if (zero) {
                    mp_load(a.v, kPiHalf[0]);  // within 1 u
                    a.err = 1;
                    return true;
                }
                Mp<N> mx, y;
                mp_from_scaled(mx, m, 57);
                if (d.e >= 5) {
                    // y h(y^2), y = r 10^-e, r = 1/m_x within 2 + 4 u; y^2
                    // within 2 6 10^-5 + 1 + 3 + 1 < 6 u; h within 2.01 + 1 +
                    // 6/3 < 6 u; r h within 6 + 6 + 1 u. Relative.
                    Mp<N> t, p, h;
                    mp_recip(y, mx);
                    mp_mul(t, y, y);
                    mp_pow10_neg(p, 2 * d.e);
                    mp_mul(t, t, p);
                    mp_horner(h, kRecip, 1, odd_series_degree<N>(), t, true, 2);
                    mp_mul(a.v, y, h);
                    a.err = 13;
                    a.q = -d.e;
                    return true;
                }
                double e;
                if (d.e >= 0) {
                    // 1/m_x within 6 u, times 10^-e (3 u) and cut: 10 u.
                    mp_recip(y, mx);
                    double e_y = 6;
                    if (d.e > 0) {
                        Mp<N> p;
                        mp_pow10_neg(p, d.e);
                        mp_mul(y, y, p);
                        e_y = 10;
                    }
                    e = atan_reduced(y, e_y, a.v);
                } else {
                    // pi/2 (1 u) - atan |x|.
                    Mp<N> ax, ph;
                    const double e_a = abs_below_one(d, m, ax);
                    e = atan_reduced(ax, e_a, a.v) + 1;
                    mp_load(ph, kPiHalf[0]);
                    mp_sub(a.v, ph, a.v);
                }
                a.err = whole_units(e);
                return true;
            },
            mode, r);
    }
    *rp = r;
}

void dec_cr_asin(const DecReal* x, DecRounding mode, DecReal* r) noexcept { asin_acos(x, false, mode, r); }
void dec_cr_acos(const DecReal* x, DecRounding mode, DecReal* r) noexcept { asin_acos(x, true, mode, r); }

void dec_cr_asec(const DecReal* x, DecRounding mode, DecReal* r) noexcept { asec_acsc(x, false, mode, r); }
void dec_cr_acsc(const DecReal* x, DecRounding mode, DecReal* r) noexcept { asec_acsc(x, true, mode, r); }

void dec_cr_atan2(const DecReal* yp, const DecReal* xp, DecRounding mode, DecReal* rp) noexcept {
    DecReal r;
    if (cr_reject(mode, r, *yp, *xp)) {
        *rp = r;
        return;
    }
    const DecReal y = cr_value(*yp), x = cr_value(*xp);
    const Atan2Parts p(y, x);
    if (p.y_zero && (p.x_zero || !p.x_neg)) {
        records::set_zero(r);
    } else if (!p.y_zero && !p.x_zero && !p.x_neg && p.k >= 62) {
        // t < 10^-61: t - t^3/3 lies within t^2/3 < 10^-122 relative below t.
        cr_round_quotient_near(y, x, false, mode, r);
    } else {
        cr_ziv(
            [&](auto step, auto& a) {
                atan2_attempt<decltype(step)::value>(p, a);
                return true;
            },
            mode, r);
    }
    *rp = r;
}
