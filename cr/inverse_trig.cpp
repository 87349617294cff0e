// Correctly rounded inverse trigonometric functions: dec_cr_atan, asin, acos,
// acot.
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
// Exact cases: atan 0 = asin 0 = acos 1 = 0; every other result is
// irrational (transcendental at a non-zero algebraic argument, and pi/2, pi
// at acos 0, asin +-1, acos -1).
#include <decreal/decreal.h>

#include "cr/log_core.h"
#include "cr/sqrt_scaled.h"

namespace decreal {
namespace cr {
namespace {

// atan X for 0 <= X <= 1 within e_x u, into out (absolute, below pi/4);
// returns its bound in u.
template <int N>
double atan_reduced(Mp<N> x, double e_x, Mp<N>& out) {
    // Halvings. X within e, X <= 1: X^2 within 2 e + 1; S = sqrt(1 + X^2)
    // within (2 e + 1) / 2 + 17 (the root's slope is at most 1/2); D = 1 + S
    // in [2, 2.42) the same; R = 1/D within 4 + (e + 17.5) / 4 (slope 1/D^2
    // <= 1/4); X R within e R + X e_R + 1 <= 0.75 e + 9.375 (R <= 1/2).
    int k = 0;
    const u64 sixteenth = u64{1} << 60;
    while (x.w[N - 1] != 0 || x.w[N - 2] > sixteenth) {
        Mp<N> s, rr;
        mp_mul(s, x, x);
        s.w[N - 1] += 1;
        mp_sqrt(s, s);
        s.w[N - 1] += 1;
        mp_recip(rr, s);
        mp_mul(x, x, rr);
        e_x = 0.75 * e_x + 9.375;
        ++k;
    }
    // T = X <= 1/16 within e_T: s = T^2 within e_T / 8 + 1 and below 2^-8.
    // h(s) by Horner on 1/(2i+1) (each below its value by less than 1 u):
    // 2 u a step, the inner error times s: 2.01; the remainder s^(K+1) /
    // (2K+3) below 1 u; s's error times |h'| <= 1/3. Every partial sum
    // c_i - s acc is positive (c_i >= 1/241 > 2^-8 >= s acc).
    Mp<N> s, h, c, one;
    mp_mul(s, x, x);
    int lz = 64 * (N - 1);  // s < 2^-lz
    for (int i = N - 2; i >= 0; --i) {
        if (s.w[i] != 0) {
            lz = 64 * (N - 2 - i) + __builtin_clzll(s.w[i]);
            break;
        }
    }
    const int degree = (64 * (N - 1) + lz - 1) / lz;  // s^(degree+1) < 2^-64(N-1)
    mp_set_int(one, 1);
    mp_div_int(h, one, static_cast<u64>(2 * degree + 1));
    for (int i = degree - 1; i >= 0; --i) {
        mp_mul(h, h, s);
        mp_div_int(c, one, static_cast<u64>(2 * i + 1));
        mp_sub(h, c, h);
    }
    const double e_h = 2.01 + 1 + (e_x / 8 + 1) / 3;
    // T h within e_T h + T e_h + 1 (h <= 1, T <= 1/16), times 2^k exactly.
    mp_mul(out, x, h);
    mp_shl(out, out, k);
    return (e_x + e_h / 16 + 1) * static_cast<double>(1 << k);
}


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
