// The arc tangent on the fixed-point layer, shared by dec_cr_atan, asin,
// acos, acot, atan2, asec, acsc and the complex functions (cr/complex*.cpp):
// atan of a reduced argument, the quotient of two mantissas, and atan2's
// attempt on two records.
#ifndef DECREAL_CR_ATAN_CORE_H
#define DECREAL_CR_ATAN_CORE_H

#include "cr/log_core.h"
#include "cr/sqrt_scaled.h"

namespace decreal {
namespace cr {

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

// X = (M_a / M_b) 10^-k for 58-digit integers M_a, M_b and k >= 0, returning
// its bound. a = M_a 10^-57 and b = M_b 10^-57 in [1, 10) within 2 u each
// (mp_from_scaled); R = 1/b within 4 + 2 u (mp_recip, slope 1/b^2 <= 1), R
// <= 1; a R within 2 R + 10 6 + 1 = 63 u, below 10. k > 0: times 10^-k
// (3 u, at most 0.1) and cut: 63 0.1 + 10 3 + 1 = 37.3 u; from k = 300 (a
// value below 10^-299) 0 within 1 u.
// The mantissas may carry more digits: scale is then their count less one
// (M 10^-scale in [1, 10), within the same 2 u).
template <int N>
double quotient_scaled(const Int256& ma, const Int256& mb, int k, Mp<N>& x, int scale = 57) {
    if (k >= 300) {
        mp_zero(x);
        return 1;
    }
    Mp<N> a, b, rr;
    mp_from_scaled(a, ma, scale);
    mp_from_scaled(b, mb, scale);
    mp_recip(rr, b);
    mp_mul(x, a, rr);
    if (k == 0) return 63;
    Mp<N> p;
    mp_pow10_neg(p, k);
    mp_mul(x, x, p);
    return 37.3;
}

// X held to 1 when its true value is known to be at most 1: the clamp moves
// X toward the true value, so its bound stands.
template <int N>
void at_most_one(Mp<N>& x) {
    if (x.w[N - 1] != 0) mp_set_int(x, 1);
}

// The operands of atan2(y, x) decoded once: t = |y/x| = (M_y / M_x) 10^-k,
// each mantissa M 10^-scale in [1, 10) (58 digits for records; the complex
// functions give longer ones of exact values).
struct Atan2Parts {
    Int256 my, mx;
    bool y_zero, x_zero, y_neg, x_neg, above_one;
    int k;
    int scale;
    Atan2Parts(const DecReal& y, const DecReal& x) {
        const Decoded dy = cr_decode(y), dx = cr_decode(x);
        my = to_binary(dy.m);
        mx = to_binary(dx.m);
        y_zero = records::is_zero(y);
        x_zero = records::is_zero(x);
        y_neg = dy.neg;
        x_neg = dx.neg;
        k = dx.e - dy.e;
        scale = 57;
        above_one = k < 0 || (k == 0 && fx_cmp(dy.m, dx.m) > 0);
    }
    // From mantissas of the same digit count scale + 1 (zero: m = 0) and
    // the exponents of their first digits.
    Atan2Parts(const Int256& m_y, std::int64_t e_y, bool neg_y, const Int256& m_x, std::int64_t e_x, bool neg_x,
               int digits)
        : my(m_y), mx(m_x), y_neg(neg_y), x_neg(neg_x), scale(digits - 1) {
        y_zero = bit_length(my) == 0;
        x_zero = bit_length(mx) == 0;
        const std::int64_t d = e_x - e_y;
        k = static_cast<int>(d > 100000 ? 100000 : (d < -100000 ? -100000 : d));
        int c = 0;
        for (int i = 3; i >= 0 && c == 0; --i) c = my.w[i] == mx.w[i] ? 0 : (my.w[i] < mx.w[i] ? -1 : 1);
        above_one = k < 0 || (k == 0 && c > 0);
    }
};

// atan2(y, x) in (-pi, pi] at step N, for any operands but y = 0 with x >=
// 0 (a zero result): the angle with its bound, relative from t < 10^-5 with
// x > 0, absolute otherwise.
template <int N>
void atan2_attempt(const Atan2Parts& p, Approx<N>& a) {
    a.q = 0;
    a.neg = p.y_neg;
    if (p.y_zero || p.x_zero) {
        // The axes: +-pi/2 within 1 u, pi within 2.
        mp_load(a.v, kPiHalf[0]);
        a.err = 1;
        if (p.y_zero) {
            mp_add(a.v, a.v, a.v);
            a.err = 2;
            a.neg = false;
        }
        return;
    }
    if (!p.x_neg && p.k >= 6) {
        // t < 10^-5: t h(t^2) relative at 10^-k, w = M_y / M_x
        // below 10 within 63 u (quotient_scaled). s = t^2 = w^2
        // 10^-2k: w^2 below 100 within 2 10 63 + 1 = 1261 u, times
        // 10^-2k (3 u, at most 10^-12) and cut: 1261 10^-12 + 100
        // 3 + 1 < 302 u; from 2k = 300 (s < 10^-298) 0 within 1 u.
        // h within 2.01 + 1 + 302/3 < 104 u (Horner, remainder,
        // s's error times |h'| <= 1/3), h <= 1; w h within 63 h +
        // 10 104 + 1 = 1104 u.
        Mp<N> w, s, h;
        quotient_scaled(p.my, p.mx, 0, w, p.scale);
        if (2 * p.k >= 300) {
            mp_zero(s);
        } else {
            Mp<N> pw;
            mp_mul(s, w, w);
            mp_pow10_neg(pw, 2 * p.k);
            mp_mul(s, s, pw);
        }
        mp_horner(h, kRecip, 1, odd_series_degree<N>(), s, true, 2);
        mp_mul(a.v, w, h);
        a.err = 1104;
        a.q = -p.k;
        return;
    }
    // atan of X = t or 1/t (at most 1, within e_X), then pi/2 -
    // it above 1 (pi/2 within 1 u); x < 0: pi - that, which is
    // pi/2 + atan(1/t) above 1 (1 u) and pi - atan t below (pi
    // within 2 u).
    Mp<N> t, c;
    const double e_t = p.above_one ? quotient_scaled(p.mx, p.my, -p.k, t, p.scale)
                                    : quotient_scaled(p.my, p.mx, p.k, t, p.scale);
    at_most_one(t);
    double e = atan_reduced(t, e_t, a.v);
    mp_load(c, kPiHalf[0]);
    if (p.above_one) {
        if (p.x_neg) {
            mp_add(a.v, c, a.v);
        } else {
            mp_sub(a.v, c, a.v);
        }
        e += 1;
    } else if (p.x_neg) {
        mp_add(c, c, c);
        mp_sub(a.v, c, a.v);
        e += 2;
    }
    a.err = whole_units(e);
}

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_ATAN_CORE_H
