// Correctly rounded gamma functions: dec_cr_tgamma (Gamma x) and
// dec_cr_lgamma (ln |Gamma x|).
//
// Method. Each attempt computes L = ln |Gamma x| with a proven absolute
// bound (or, next to the zeros of L at 1 and 2, a relative one); tgamma is
// then exp L by exp_core (cr/exp_core.h) with the sign of Gamma. The
// series' coefficients and degrees come from tools/gen_cr_gamma_tables.py
// (cr/gamma_tables.h), per precision step s with u = 2^-256, 2^-512, 2^-960
// and the Stirling series' least argument Z0 = 40, 90, 180.
//   a >= Z0        Stirling: ln Gamma a = a (ln a - 1) + ln sqrt(2 pi)
//                  - ln(a)/2 + S(a), S(a) = (1/a) sum c'_k w^(k-1), w =
//                  (Z0 / a)^2 <= 1, c'_k = |c_k| / Z0^(2k-2) with alternating
//                  signs; the term count K is the least whose first left-out
//                  term is below u/4 (a remainder of the sign and below the
//                  size of that term, for real a > 0). For a >= 10^12 the sum
//                  is held as A 10^q + B, q the exponent of a, A = a 10^-q
//                  (ln a - 1), so that the integer limb never overflows.
//   1/64 <= a < Z0 the recurrence: ln Gamma a = ln Gamma(a + n) - ln P,
//                  P = a (a+1) ... (a+n-1), n = Z0 - floor(a), P held as a
//                  mantissa in [1, 2) times 2^s.
//   |x| < 1/64     ln Gamma x = -ln|x| + ln Gamma(1 + x), and
//                  Gamma x = exp(ln Gamma(1 + x)) / x, with
//                  ln Gamma(1 + d) = d H1(d), H1(d) = -g + sum (-1)^(j+1)
//                  zeta(j+1) d^j / (j+1) (g Euler's constant), a series in d
//                  whose error is relative to d.
//   x near 1, 2    (lgamma, |d| < 1/64 with x = 1 + d or 2 + d, d exact in
//                  decimal) ln Gamma(1 + d) = d H1(d) and
//                  ln Gamma(2 + d) = d H2(d), H2(d) = (1 - g) + sum (-1)^j
//                  (zeta(j+1) - 1) d^j / (j+1): every digit relative to the
//                  value, however close x lies to 1 or 2.
//   x <= -1/64     reflection: |Gamma x| = pi / (sin(pi h) Gamma(1 - x)) with h
//                  the distance of x to the nearest integer, exact in decimal
//                  (the digits after the point, or 1 minus them); sin(pi h)
//                  by sin t / t (t = pi h <= pi/4) or cos(pi (1/2 - h)) for
//                  h > 1/4, the decimal 1/2 - h exact too; so
//                  L = -ln h - ln(sin(pi h) / (pi h)) - ln Gamma(1 - x) or
//                  L = ln pi - ln sin(pi h) - ln Gamma(1 - x). The sign of
//                  Gamma x is (-1)^(floor|x| + 1).
// Every bound is a sum of named terms where it is computed, in units u.
//
// Exact and special cases, before any attempt:
//   tgamma of a positive integer n <= 100 is (n - 1)! rounded once from the
//   exact product (exact while it has 58 digits or fewer after its trailing
//   zeros, 26 <= n excluded); above 100, (n - 1)! has more than 58 digits
//   and is no midpoint (it has more factors 2 than 5, so its last non-zero
//   digit is even), so the Ziv loop ends. lgamma(1) = lgamma(2) = 0.
//   Poles, x = 0 and the negative integers: tgamma gives DR_MAX, or
//   DR_NEG_MAX at an odd -n (the sign of the limit from the right), lgamma
//   DR_MAX, each with DR_FLAG_DIVZERO.
//   tgamma of x >= 3300 overflows; of a non-integer x <= -3300 it lies below
//   1E-10100 (|Gamma x| <= pi / (2 h Gamma(1 - x)), h >= 10^-54) and
//   underflows. |x| < 10^-121: Gamma x = 1/x - g + O(x), a hair of relative
//   size below 10^-121 from 1/x, below 1/x for x > 0 and beyond it for x < 0
//   (cr_round_reciprocal_near).
// Every other result is taken to be irrational (transcendence of
// Gamma at rationals is known only at some points; the cap of cr/ziv.h
// counts any case that is not).
#include <decreal/decreal.h>

#include <cmath>

#include "cr/exp_core.h"
#include "cr/gamma_tables.h"
#include "cr/log_core.h"

namespace decreal {
namespace cr {
namespace {

template <int N>
constexpr int step_of() {
    return N == kStep1 ? 0 : (N == kStep2 ? 1 : 2);
}

template <int N>
struct Signed {
    Mp<N> m;
    bool neg;
};

// a += (-1)^neg b. Exact.
template <int N>
void add_to(Signed<N>& a, const Mp<N>& b, bool neg) {
    if (a.neg == neg) {
        mp_add(a.m, a.m, b);
    } else if (mp_absdiff(a.m, a.m, b)) {
        a.neg = neg;
    }
}

// ln Gamma of a positive argument as A 10^q + B (A at the scale 10^q, B at
// scale 1), with bounds err_a, err_b in u.
template <int N>
struct Parts {
    Signed<N> a, b;
    int q;
    double err_a, err_b;
};

// The value A + B 10^-q as an attempt, within err_a + the scaled err_b.
template <int N>
void combine(const Parts<N>& p, Approx<N>& out) {
    Signed<N> v = p.a;
    double err = p.err_a;
    if (p.q == 0) {
        add_to(v, p.b.m, p.b.neg);
        err += p.err_b;
    } else if (p.q < 300) {
        // 10^-q within 3 u (q >= 12 here) times |B| < 2^15, B's own error
        // times 10^-q, the cut.
        Mp<N> t;
        mp_pow10_neg(t, p.q);
        const double b = mp_to_double(p.b.m) + 1;
        mp_mul(t, t, p.b.m);
        add_to(v, t, p.b.neg);
        err += 3 * b + p.err_b * 1e-12 + 1;
    } else {
        err += 1;  // |B| 10^-q < 2^15 10^-300, below u at every step
    }
    out.v = v.m;
    out.neg = v.neg && !mp_is_zero(v.m);
    out.q = p.q;
    out.err = static_cast<u64>(err) + 1;
}

// Bit length of an integer limb.
inline int bits_of(u64 w) { return w == 0 ? 0 : 64 - __builtin_clzll(w); }

// ln z for 40 <= z < 2^64 known within 2 u: z = y 2^(b-1), y in [1, 2)
// within 2/2^(b-1) + 1 u (the shift), ln y within 5.01 + 1.07 u
// (log_mantissa), (b - 1) ln 2 within 1.01 u: within 8 u.
template <int N>
void ln_of(const Mp<N>& z, Mp<N>& out) {
    const int b = bits_of(z.w[N - 1]);
    Mp<N> y, l2;
    mp_shr(y, z, b - 1);
    log_mantissa(y, out);
    mp_const_times_int(l2, kLn2[0], static_cast<u64>(b - 1));
    mp_add(out, out, l2);
}

// 1/z for 40 <= z < 2^64 known within 2 u: 1/y within 4 + 1.07 u
// (mp_recip of y in [1, 2), y's error times 1/y^2 <= 1), shifted back by
// b - 1 >= 5 bits: within 5.07/32 + 1 < 2 u.
template <int N>
void recip_of(const Mp<N>& z, Mp<N>& out) {
    const int b = bits_of(z.w[N - 1]);
    Mp<N> y, r;
    mp_shr(y, z, b - 1);
    mp_recip(r, y);
    mp_shr(out, r, b - 1);
}

const Entry* stirling_table(int s) { return s == 0 ? kStirling1 : (s == 1 ? kStirling2 : kStirling3); }

// The least term count K whose first left-out term |c_(K+1)| / z^(2K+1) is
// below 2^-(B+2) = u/4, for z >= Z0 with log2 z >= lz (a lower bound); at
// most the step's count at Z0, where the generator verified the bound.
int stirling_count(int s, double lz) {
    const int bits = s == 0 ? 256 : (s == 1 ? 512 : 960);
    const int kmax = kStirlingTerms[s];
    for (int k = 1; k < kmax; ++k) {
        if (kStirlingLog2[k] - (2.0 * k + 1) * lz < -(bits + 2)) return k;  // kStirlingLog2[k] = log2|c_(k+1)|
    }
    return kmax;
}

// ln Gamma a for a = T 10^qt >= 1/64 (T below 10^72, at most 59 digits when
// a < 10^12; qt <= 0 then). Error, in u (Z the scaled argument, l = ln a):
//   e_Z   = 2                          Z (mp_from_scaled; a + n adds integers)
//   e_l   = 8                          ln a (log_core or ln_of)
//   e_r   = 5                          1/a: recip_of, or 1/Z (4 + 2) times
//                                      10^-q (3) plus the cut
//   A     = Z (l - 1):  Z e_l + l e_Z + 1
//   S     = (1/a) H(w), w = (Z0/a)^2 within 2 Z0 e_r + 1, H by Horner with
//           w <= 1: 2 per term, 2 K + 2 <= 276; w's error times |H'| <
//           10^-6; S: H/40... (1/40) 276 + (1/12) 5 + 1 + 1/4 (the
//           remainder) < 10
//   B     = ln sqrt(2 pi) + S - l/2 - ln P:
//           1 + 10 + (e_l / 2 + 1) + e_P
//   e_P   = n + 3 (64 + 1 + ln n) + 6.02   ln P: the relative error of P
//           grows by at most 3/f + 1 per factor f = a + i (f within 2 u,
//           the product's cut, the normalising shift), sum 1/f <= 64 + 1 +
//           ln n for a >= 1/64; log_mantissa 5.01, s ln 2 1.01.
template <int N>
void lngamma_parts(const Fixed4& t, int qt, Parts<N>& p) {
    constexpr int s = step_of<N>();
    const u64 z0 = static_cast<u64>(kStirlingZ0[s]);
    const Int256 tb = to_binary(t);
    const int nd = digit_count(t);
    const int ea = nd - 1 + qt;
    Mp<N> z, lnz, rz;
    double e_lnp = 0;
    Mp<N> lnp;
    mp_zero(lnp);
    p.q = 0;
    double lz;  // a lower bound of log2 z
    if (ea >= 12) {
        p.q = ea;
        mp_from_scaled(z, tb, nd - 1);
        Approx<N> l;
        log_core(tb, qt, l);
        lnz = l.v;
        if (p.q < 300) {
            Mp<N> r0, p10;
            mp_recip(r0, z);
            mp_pow10_neg(p10, p.q);
            mp_mul(rz, r0, p10);
        } else {
            mp_zero(rz);  // 1/a < 10^-300, below u
        }
        lz = std::log2(mp_to_double(z)) + p.q * 3.3219280948873623 - 1e-6;
    } else {
        mp_from_scaled(z, tb, -qt);
        if (z.w[N - 1] >= z0) {
            Approx<N> l;
            log_core(tb, qt, l);
            lnz = l.v;
        } else {
            // P = a (a + 1) ... (a + n - 1) = pm 2^sh, z = a + n.
            const u64 n = z0 - z.w[N - 1];
            Mp<N> pm;
            mp_set_int(pm, 1);
            std::int64_t sh = 0;
            for (u64 i = 0; i < n; ++i) {
                mp_mul(pm, pm, z);
                const int b = bits_of(pm.w[N - 1]);
                if (b > 1) {
                    mp_shr(pm, pm, b - 1);
                    sh += b - 1;
                } else if (b == 0) {
                    const int lead = __builtin_clzll(pm.w[N - 2] | 1) + 1;  // a < 1: a product in [1/64, 1)
                    mp_shl(pm, pm, lead);
                    sh -= lead;
                }
                z.w[N - 1] += 1;
            }
            log_mantissa(pm, lnp);
            Mp<N> l2;
            mp_const_times_int(l2, kLn2[0], static_cast<u64>(sh < 0 ? -sh : sh));
            if (sh >= 0) {
                mp_add(lnp, lnp, l2);
            } else {
                mp_sub(lnp, lnp, l2);  // P > 1 after n >= 1 factors from a >= 1/64 up to Z0: not reached
            }
            e_lnp = static_cast<double>(n) + 3 * (65 + std::log(static_cast<double>(n) + 1)) + 6.02;
            ln_of(z, lnz);
        }
        recip_of(z, rz);
        lz = std::log2(mp_to_double(z)) - 1e-6;
    }
    // A = Z (ln a - 1), ln a > ln 40 > 1.
    Mp<N> lm1 = lnz;
    lm1.w[N - 1] -= 1;
    mp_mul(p.a.m, z, lm1);
    p.a.neg = false;
    p.err_a = (mp_to_double(z) + 1) * 8 + (mp_to_double(lnz) + 1) * 2 + 1;
    // S = (1/a) sum c'_k w^(k-1).
    Mp<N> w, h, sum;
    mp_mul_int(w, rz, z0);
    mp_mul(w, w, w);
    const int k = stirling_count(s, lz);
    mp_horner(h, stirling_table(s), 0, k - 1, w, true);
    mp_mul(sum, rz, h);
    // B = ln sqrt(2 pi) + S - ln(a)/2 - ln P.
    mp_load(p.b.m, kGammaConst[2]);
    p.b.neg = false;
    mp_add(p.b.m, p.b.m, sum);
    Mp<N> half;
    mp_shr(half, lnz, 1);
    add_to(p.b, half, true);
    add_to(p.b, lnp, true);
    p.err_b = 1 + 10 + (4 + 1) + e_lnp;
}

// The series d H(d) of ln Gamma(1 + d) or ln Gamma(2 + d) for 0 < |d| <
// 1/64, d = (-1)^neg D 10^-k exactly (D of nd digits, k < 160): the value
// m_d H 10^(nd - 1 - k), m_d = D 10^-(nd-1) in [1, 10). H's sign pattern:
// at 1, H1(d) = -(g - b1 d + b2 d^2 - ...) for d > 0 and -(g + b1 |d| + ...)
// for d < 0; at 2, H2(d) = a0 + d (a1 - a2 d + ...) for d > 0 and
// a0 - |d| (a1 + a2 |d| + ...) for d < 0 (b_j, a_j the positive table entries). The sign of d H is
// -sgn(d) at 1 and sgn(d) at 2. Error in u:
//   e_H = 2.04 + 0.84 e_t + 0.03     Horner with t = |d| <= 2^-6 (each step 2,
//                                    the inner error times t), t's error times
//                                    |H'| <= 0.84, the tail
//   e_V = m_d e_H + |H| e_m + 1      m_d < 10 and within e_m = 2 u
// with e_t = 2 (d from mp_from_scaled): e_H <= 3.8, e_V <= 41.
template <int N>
void near_series(const Entry* table, int degree, bool at_two, const Fixed4& dm, int k, bool neg, Approx<N>& out) {
    const Int256 db = to_binary(dm);
    const int nd = digit_count(dm);
    Mp<N> t, h, md;
    mp_from_scaled(t, db, k);
    if (at_two) {
        // H2 = a0 + d (a1 - a2 d + ...) for d > 0, a0 - |d| (a1 + a2 |d| + ...)
        // for d < 0: the inner sum within 2.04 + 2 0.2 u, times t (< 1.7 u),
        // a0's cut: within the same 3.8 u.
        Mp<N> g, a0;
        mp_horner(g, table, 1, degree - 1, t, !neg);
        mp_mul(g, g, t);
        mp_load(a0, table[0]);
        if (neg) {
            mp_sub(h, a0, g);
        } else {
            mp_add(h, a0, g);
        }
    } else {
        mp_horner(h, table, 0, degree, t, !neg);
    }
    mp_from_scaled(md, db, nd - 1);
    mp_mul(out.v, md, h);
    out.err = 42;
    out.q = nd - 1 - k;
    out.neg = at_two ? neg : !neg;
}

// ln Gamma(1 + x) for 0 < |x| < 1/64 at scale 1 (the value is below 0.012):
// x = (-1)^neg M 10^(e-57), e <= -2. Error in u:
//   x as a number: from mp_from_scaled (2 u) while 57 - e < 160; else
//   M 10^-57 (2 u) times 10^e (3 u): 10 3 + 2 + 1 = 33; below 10^-300 x is
//   taken as 0 (x^2 < 10^-600 is what that drops);
//   H1 by Horner: 2.04 + 0.84 33 + 0.03 < 30;
//   the value x H1 = M' H1 10^e: M' e_H + H e_m + 1 <= 303 at scale 10^e, then
//   times 10^e (3 u): 3 |M' H1| + 303 10^-2 + 1 < 23, or below u for e <= -300.
template <int N>
void lngamma_one_plus(const Int256& mb, int e, bool neg, Signed<N>& out, double& err) {
    constexpr int s = step_of<N>();
    Mp<N> m, xm, h, p;
    mp_from_scaled(m, mb, 57);
    if (57 - e < 160) {
        mp_from_scaled(xm, mb, 57 - e);
    } else if (e > -300) {
        mp_pow10_neg(p, -e);
        mp_mul(xm, m, p);
    } else {
        mp_zero(xm);
    }
    mp_horner(h, kGammaNear1, 0, kGammaNear1Degree[s], xm, !neg);
    out.neg = !neg;
    if (e > -300) {
        mp_mul(h, m, h);
        mp_pow10_neg(p, -e);
        mp_mul(out.m, h, p);
        err = 23;
    } else {
        mp_zero(out.m);
        err = 1;
    }
}

// The exact decimal parts of a negative non-integer x (|x| = M 10^(e-57),
// -2 <= e <= 56): its distance h to the nearest integer, h = H 10^-k, and
// for h > 1/4 the decimal 1/2 - h = Hq 10^-k; 1 - x = T 10^(e-57); the
// parity of floor|x|. False for an integer.
struct Reflection {
    Fixed4 t;
    Int256 h, hq;
    int k;
    bool small_h;  // h <= 1/4
    bool odd;      // floor|x| odd
};

bool reflection_of(const Decoded& d, Reflection& r) {
    r.k = 57 - d.e;
    Fixed4 f = d.m;
    r.odd = false;
    if (d.e >= 0) {
        Fixed4 ip, back;
        fx_shift_down(ip, d.m, r.k);
        fx_shift_up(back, ip, r.k);
        fx_sub(f, back);
        r.odd = (ip.w[0] & 1) != 0;
    }
    if (digit_count(f) == 0) return false;
    const Fixed4 one = pow10_fixed(r.k);
    Fixed4 g = one;
    fx_sub(g, f);
    const Fixed4 h = fx_cmp(f, g) <= 0 ? f : g;
    Fixed4 h4 = h;
    fx_add_multiple(h4, h, 3);
    r.small_h = fx_cmp(h4, one) <= 0;
    r.h = to_binary(h);
    if (!r.small_h) {
        Fixed4 half = pow10_fixed(r.k - 1);
        fx_add_multiple(half, half, 4);  // 5 10^(k-1)
        fx_sub(half, h);
        r.hq = to_binary(half);
    }
    r.t = d.m;
    fx_add(r.t, one);
    return true;
}

// E = ln pi - ln sin(pi h) as a positive number, within 25 u:
//   h <= 1/4   E = -ln h - ln(sin t / t), t = pi h. ln h within 8 u
//              (log_core); t within pi 2 + h + 1 < 7.6, t^2 within
//              2 t 7.6 + 1 < 13; sin t / t by Horner in t^2 <= 0.617
//              (2/(1 - 0.617) = 5.23), t^2's error times 1/6, the tail 0.25:
//              within 7.7; ln of y = 2 sin t / t in [1.8, 2): 5.01 + 2 7.7 / 1.8,
//              ln 2 1: 8 + 15 = 23.
//   h > 1/4    E = ln pi + ln 2 - ln(2 cos t), t = pi (1/2 - h) <= pi/4; cos t
//              within 5.23 + 13/2 + 0.25 < 12, y = 2 cos t in [1.41, 2]:
//              1 + 1 + 5.01 + 2 12 / 1.41 < 25.
// A computed y of 2 or more (the value within the error of 1) leaves its
// logarithm 0: within the same bound.
template <int N>
void reflection_term(const Reflection& r, Mp<N>& e) {
    constexpr int s = step_of<N>();
    Mp<N> hm, pi, t, y, ly, l2;
    mp_from_scaled(hm, r.small_h ? r.h : r.hq, r.k);
    mp_load(pi, kGammaConst[0]);
    mp_mul(t, pi, hm);
    mp_mul(t, t, t);
    mp_horner(y, kInvFactLong, r.small_h ? 1 : 0, kSineDegree[s], t, true, 2);
    mp_shl(y, y, 1);
    mp_load(l2, kLn2[0]);
    if (r.small_h) {
        Approx<N> lh;
        log_core(r.h, -r.k, lh);  // ln h < 0
        e = lh.v;
    } else {
        mp_load(e, kGammaConst[1]);
    }
    if (y.w[N - 1] < 2) {
        log_mantissa(y, ly);
        mp_add(e, e, l2);
        mp_sub(e, e, ly);
    }
}

// --- the record level ---------------------------------------------------------

// The operand's classes.
bool is_integer(const Decoded& d) {
    if (d.e >= 57) return true;
    if (d.e < 0) return false;
    Fixed4 ip, back;
    fx_shift_down(ip, d.m, 57 - d.e);
    fx_shift_up(back, ip, 57 - d.e);
    return fx_cmp(back, d.m) == 0;
}

// The integer value of an integer record below 10^4 (of an invalid record,
// whose limbs may exceed 10^18, some value of its low limb).
u64 small_integer(const Decoded& d) {
    Fixed4 ip;
    fx_shift_down(ip, d.m, 57 - d.e);
    return ip.w[0];
}

// A negative integer -n is odd.
bool odd_integer(const Decoded& d) {
    if (d.e > 57) return false;
    Fixed4 ip;
    fx_shift_down(ip, d.m, 57 - d.e);
    return (ip.w[0] & 1) != 0;
}

Fixed4 scaled_15625(int j) {  // 15625 10^j: 10^(j+6) / 64
    Fixed4 one{{15625, 0, 0, 0}}, r;
    fx_shift_up(r, one, j);
    return r;
}

// |x| < 1/64.
bool below_64th(const Decoded& d) { return d.e <= -3 || (d.e == -2 && fx_cmp(d.m, scaled_15625(53)) < 0); }

// x = c + d with c = 1 or 2 and 0 < |d| < 1/64: |d| = D 10^-k, neg for d < 0.
bool near_integer(const Decoded& d, int c, Fixed4& dm, int& k, bool& neg) {
    if (d.neg) return false;
    if (d.e == 0) {
        Fixed4 cm = pow10_fixed(57);
        if (c == 2) fx_add(cm, pow10_fixed(57));
        neg = fx_cmp(d.m, cm) < 0;
        dm = neg ? cm : d.m;
        fx_sub(dm, neg ? d.m : cm);
        k = 57;
        return digit_count(dm) > 0 && fx_cmp(dm, scaled_15625(51)) < 0;
    }
    if (d.e == -1 && c == 1) {
        dm = pow10_fixed(58);
        fx_sub(dm, d.m);
        k = 58;
        neg = true;
        return fx_cmp(dm, scaled_15625(52)) < 0;
    }
    return false;
}

// ln |Gamma x| for a valid x that is no pole and not near 1 or 2 (lgamma) and
// no |x| < 1/64: as an attempt at scale 10^q.
template <int N>
void lngamma_general(const Decoded& d, const Reflection& refl, Approx<N>& a) {
    Parts<N> p;
    if (!d.neg) {
        lngamma_parts(d.m, d.e - 57, p);
    } else {
        lngamma_parts(refl.t, d.e - 57, p);
        Mp<N> e;
        reflection_term(refl, e);
        p.a.neg = !p.a.neg;
        p.b.neg = !p.b.neg;
        add_to(p.b, e, false);
        p.err_b += 25;
    }
    combine(p, a);
}

enum class Fn { tgamma, lgamma };

void gamma_any(const DecReal* xp, Fn fn, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const bool tg = fn == Fn::tgamma;
    if (records::is_zero(x)) {
        cr_set_pole(r, false);
        *rp = r;
        return;
    }
    if (is_integer(d)) {
        if (d.neg) {
            cr_set_pole(r, tg && odd_integer(d));
        } else if (tg && (d.e >= 4 || (d.e == 3 && small_integer(d) >= 3300))) {
            cr_set_overflow(r, false, mode);
        } else if (!tg && d.e == 0 && small_integer(d) <= 2) {
            records::set_zero(r);  // ln Gamma 1 = ln Gamma 2 = 0
        } else if (tg && d.e <= 2 && small_integer(d) <= 100) {
            // (n - 1)! exactly in base-10^18 limbs (100! < 10^158), rounded once.
            u64 y[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
            for (u64 f = 2; f < small_integer(d); ++f) {
                u64 c = 0;
                for (u64& w : y) {
                    const u128 v = static_cast<u128>(w) * f + c;
                    c = static_cast<u64>(v / fx::kLimbBase);
                    w = static_cast<u64>(v % fx::kLimbBase);
                }
            }
            cr_round_limbs18(false, y, 9, 0, false, mode, r);
        } else {
            const Reflection none{};
            cr_ziv(
                [&](auto step, auto& a) {
                    constexpr int N = decltype(step)::value;
                    Approx<N> l;
                    lngamma_general(d, none, l);
                    if (tg) exp_core(false, l.v, l.err, a);
                    else a = l;
                    return true;
                },
                mode, r);
        }
        *rp = r;
        return;
    }
    // x is no integer from here on.
    // |x| >= 3300: the top limb of M holds its first four digits.
    const bool beyond_3300 = d.e >= 4 || (d.e == 3 && d.m.w[3] >= 3300);
    if (tg && !d.neg && beyond_3300) {
        cr_set_overflow(r, false, mode);
        *rp = r;
        return;
    }
    Reflection refl{};
    if (d.neg && !below_64th(d)) reflection_of(d, refl);
    if (tg && d.neg && beyond_3300) {
        const u64 one[1] = {1};
        cr_round_limbs18(!refl.odd, one, 1, -30000, true, mode, r);  // |Gamma x| < 1E-10100
        *rp = r;
        return;
    }
    if (tg && d.e <= -122) {
        cr_round_reciprocal_near(x, d.neg, mode, r);
        *rp = r;
        return;
    }
    Fixed4 dm;
    int k = 0;
    bool dneg = false;
    const bool near1 = !tg && near_integer(d, 1, dm, k, dneg);
    const bool near2 = !tg && !near1 && near_integer(d, 2, dm, k, dneg);
    const Int256 mb = to_binary(d.m);
    cr_ziv(
        [&](auto step, auto& a) {
            constexpr int N = decltype(step)::value;
            constexpr int s = step_of<N>();
            if (near1 || near2) {
                near_series(near1 ? kGammaNear1 : kGammaNear2, near1 ? kGammaNear1Degree[s] : kGammaNear2Degree[s],
                            near2, dm, k, dneg, a);
                return true;
            }
            if (below_64th(d)) {
                Signed<N> l1;
                double e1;
                lngamma_one_plus(mb, d.e, d.neg, l1, e1);
                if (tg) {
                    // exp(l1) / x: exp_core within 54 + 11 e1; 1/M' (M' in [1,
                    // 10) within 2 u) within 4 + 2 u and at most 1; the
                    // product: 10.08 6 + exp's error + 1.
                    exp_core(l1.neg, l1.m, static_cast<u64>(e1) + 1, a);
                    Mp<N> m, rm;
                    mp_from_scaled(m, mb, 57);
                    mp_recip(rm, m);
                    mp_mul(a.v, a.v, rm);
                    a.err += 62;
                    a.q -= d.e;
                    a.neg = d.neg;
                } else {
                    // -ln|x| (log_core, 8 u; positive) + ln Gamma(1 + x).
                    Approx<N> lx;
                    log_core(mb, d.e - 57, lx);
                    Signed<N> v{lx.v, false};
                    add_to(v, l1.m, l1.neg);
                    a.v = v.m;
                    a.neg = false;
                    a.q = 0;
                    a.err = 8 + static_cast<u64>(e1) + 1;
                }
                return true;
            }
            Approx<N> l;
            lngamma_general(d, refl, l);
            if (!tg) {
                a = l;
                return true;
            }
            exp_core(l.neg, l.v, l.err, a);
            a.neg = d.neg && !refl.odd;
            return true;
        },
        mode, r);
    *rp = r;
}

}  // namespace
}  // namespace cr
}  // namespace decreal

using namespace decreal;
using namespace decreal::cr;

void dec_cr_tgamma(const DecReal* x, DecRounding mode, DecReal* r) noexcept { gamma_any(x, Fn::tgamma, mode, r); }
void dec_cr_lgamma(const DecReal* x, DecRounding mode, DecReal* r) noexcept { gamma_any(x, Fn::lgamma, mode, r); }
