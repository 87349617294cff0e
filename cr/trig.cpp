// Correctly rounded trigonometric functions: dec_cr_sin, cos, tan, cot, sec,
// csc, and sinpi, cospi, tanpi (of pi x).
//
// Method, for |x| = m_x 10^e (m_x = M 10^-57 in [1, 10)):
//   reduction  |x| < 1: r = |x|, k = 0. |x| >= 1: |x| = (k + f) pi/2 by the
//              decimal table of 2/pi (cr/trig_reduction.h), r = |f| pi/2 <=
//              pi/4, its error relative to r whatever the exponent. For the
//              pi functions the reduction is exact in decimal: |x| mod 2 =
//              k/2 + z, |z| <= 1/4, r = pi |z|.
//   r >= 10^-5 (absolute, r <= 1 + 2^-6): r = j/64 + k/4096 + c, c < 2^-12,
//              sin and cos of j/64 and k/4096 from tables
//              (cr/trig_tables.cpp), of c by their series to degree K in c^2
//              (K = 8, 16, 29: c^(2K+2)/(2K+2)! below 1 u), and the two
//              rotations.
//   r < 10^-4 (relative, r = t 10^q, q <= -5): sin r = t h(r^2) 10^q with
//              h(s) = sum (-s)^i / (2i+1)!, cos r = sum (-s)^i / (2i)!
//              (degree 7, 15, 28: s < 10^-8).
//   tan, cot, sec, csc are the quotients of those; by the quadrant k the
//              function of r is the one asked for or its co-function
//              (sin <-> cos, tan <-> cot, sec <-> csc), with the sign of the
//              quadrant, of f and (odd functions) of x.
// Every error bound is stated where it is computed, in units u of the last
// limb of the step.
//
// Exact cases: sin 0 = tan 0 = 0, cos 0 = sec 0 = 1; every other value of
// the six at a non-zero decimal is transcendental (Lindemann), and no decimal
// but 0 is a pole (cot 0, csc 0: DR_MAX with DR_FLAG_DIVZERO). The pi
// functions are exact at the multiples of 1/2 (sinpi n = 0, sinpi(n + 1/2) =
// +-1, cospi likewise, tanpi n = 0, tanpi(n + 1/4) = +-1 for the quarters,
// tanpi(n + 1/2) a pole: +DR_MAX for n even, -DR_MAX for n odd, the sign of
// the IEEE 754 tanPi); by Niven's theorem no other rational x gives a
// rational value. Decided before any attempt:
//   |x| < 10^-30   sin x = x - x^3/6 and tan x = x + x^3/3 lie a hair
//                  toward zero or away from x (cr_round_near); cos x and
//                  sec x a hair below or above 1;
//   |x| < 10^-60   cot x = 1/x - x/3 and csc x = 1/x + x/6: 1/x rounded, a
//                  hair deciding exact quotients and ties
//                  (cr_round_reciprocal_near);
//   |x| < 10^-30   cospi x is a hair below 1 (sinpi and tanpi of a tiny x
//                  are pi x times 1 -+ a hair, which the attempts decide).
#include <decreal/decreal.h>

#include "cr/log_core.h"
#include "cr/sqrt_scaled.h"
#include "cr/trig_core.h"
#include "cr/trig_reduction.h"
#include "cr/trig_tables.h"

namespace decreal {
namespace cr {
namespace {

enum class Fn { sin, cos, tan, cot, sec, csc };

template <int N>
constexpr int rotation_series_degree() {
    return N == kStep1 ? 8 : (N == kStep2 ? 16 : 29);
}

// r = a b without the products below limb N - 2: below the product by less
// than N - 1 u (the products left out, columns 0..N-3, sum to less than
// N - 2 u at r's scale; 1 u for the cut). The product must be below 2^64.
template <int N>
inline void mul_high(Mp<N>& r, const Mp<N>& a, const Mp<N>& b) {
    u64 p[2 * N];
    for (int k = 0; k < 2 * N; ++k) p[k] = 0;
    for (int i = 0; i < N; ++i) {
        u64 c = 0;
        const u64 ai = a.w[i];
        for (int j = (N - 2 - i > 0 ? N - 2 - i : 0); j < N; ++j) {
            const u128 t = static_cast<u128>(ai) * b.w[j] + p[i + j] + c;
            p[i + j] = static_cast<u64>(t);
            c = static_cast<u64>(t >> 64);
        }
        p[i + N] = c;
    }
    for (int k = 0; k < N; ++k) r.w[k] = p[k + N - 1];
}

// sum (-t)^i c[first + 2 i] for i = 0..n, the alternating series of mp_horner
// with stride 2 (t < 2^-11, coefficients at most 1, each partial sum
// positive) on mul_high: each step N - 1 u of product and 1 u of
// coefficient, the inner error times t: within N + 0.01 u.
template <int N>
inline void series_high(Mp<N>& r, const Entry* c, int first, int n, const Mp<N>& t) {
    Mp<N> acc, ci;
    mp_load(acc, c[first + 2 * n]);
    for (int i = n - 1; i >= 0; --i) {
        mul_high(acc, acc, t);
        mp_load(ci, c[first + 2 * i]);
        mp_sub(acc, ci, acc);
    }
    r = acc;
}

// The reduced argument r >= 0: absolute (q = 0, r = t <= 1 + 2^-6) or
// relative (r = t 10^q, q <= -5, t < 10, so r < 10^-4); t within e u.
template <int N>
struct Reduced {
    Mp<N> t;
    int q;
    double e;
};

// sin r = s 10^q (q the form's), cos r = c, within e_s and e_c u.
template <int N>
struct SinCos {
    Mp<N> s, c;
    int q;
    double e_s, e_c;
};

template <int N>
void sin_cos(const Reduced<N>& r, SinCos<N>& out) {
    out.q = r.q;
    if (r.q == 0) {
        // r = j/64 + k/4096 + c from r's bits (exact), c < 2^-12 within e.
        // An invalid record cannot bring r past 1 + 2^-6 here; j is held to
        // the table all the same.
        const u64 j0 = (r.t.w[N - 1] << 6) | (r.t.w[N - 2] >> 58);
        const u64 j = j0 < 64 ? j0 : 64;
        Mp<N> c = r.t;
        c.w[N - 1] = 0;
        c.w[N - 2] &= (u64{1} << 58) - 1;
        const u64 k = c.w[N - 2] >> 52;
        c.w[N - 2] &= (u64{1} << 52) - 1;
        // c^2 within 2^-11 e + 1; the series by Horner on 1/i! (N + 0.01
        // u, series_high) and the remainder (1 u): sin c / c within N +
        // 1.01 + e_c2 / 6, cos c within N + 1.01 + e_c2 / 2 <= N + 1.51 +
        // 2^-12 e; sin c = c h within e + 2^-12 e_h + 1 <= e + 1.01.
        Mp<N> c2, hs, hc, sc;
        mp_mul(c2, c, c);
        series_high(hs, kInvFact, 1, rotation_series_degree<N>(), c2);
        series_high(hc, kInvFact, 0, rotation_series_degree<N>(), c2);
        mp_mul(sc, c, hs);
        // A = sin(j/64 + k/4096) = S1 C2 + C1 S2, B = cos(...) = C1 C2 - S1 S2
        // (positive: the angle is below pi/2): each product of two entries
        // (1 u each, values <= 1) within 2 + N - 1 u (mul_high), A and B
        // within 2 N + 2.
        Mp<N> s1, c1, s2, c2t, p1, p2, A, B;
        mp_load(s1, kSinHigh[j]);
        mp_load(c1, kCosHigh[j]);
        mp_load(s2, kSinLow[k]);
        mp_load(c2t, kCosLow[k]);
        mul_high(p1, s1, c2t);
        mul_high(p2, c1, s2);
        mp_add(A, p1, p2);
        mul_high(p1, c1, c2t);
        mul_high(p2, s1, s2);
        mp_sub(B, p1, p2);
        // sin r = A cos c + B sin c, cos r = B cos c - A sin c: (2 N + 2)
        // (cos c + sin c) + (N + 1.51 + 2^-12 e) + (e + 1.01) + 2 (N - 1)
        // cuts <= 5 N + 2.53 + 1.0003 e (A, B, cos c <= 1, sin c < 2^-12).
        mul_high(p1, A, hc);
        mul_high(p2, B, sc);
        mp_add(out.s, p1, p2);
        mul_high(p1, B, hc);
        mul_high(p2, A, sc);
        mp_sub(out.c, p1, p2);
        out.e_s = out.e_c = 5 * N + 2.53 + 1.0003 * r.e;
        return;
    }
    // r = t 10^q < 10^-4: r itself within e 10^q + 3 t + 1 <= 32 u (10^q
    // within 3 u, t < 10), s = r^2 within 2 r 32 + 1 < 1.01 u; below
    // 10^-289, r^2 is under 1 u: 0 within 1.
    Mp<N> s;
    if (-r.q < 290) {
        Mp<N> p;
        mp_pow10_neg(p, -r.q);
        mp_mul(s, r.t, p);
        mp_mul(s, s, s);
    } else {
        mp_zero(s);
    }
    // h(s) within 3.01 + 1.01 / 6 < 3.2 u, cos r within 3.01 + 1.01 / 2 <
    // 3.52 u; sin r / 10^q = t h within e h + 3.2 t + 1 <= e + 33.
    Mp<N> h;
    mp_horner(h, kInvFact, 1, odd_series_degree<N>(), s, true, 2);
    mp_horner(out.c, kInvFact, 0, odd_series_degree<N>(), s, true, 2);
    mp_mul(out.s, r.t, h);
    out.e_s = r.e + 33;
    out.e_c = 3.52;
}

// out = num / den for den in [2^-20, 10) and a quotient below 2^62, both
// within their bounds (num null for 1, exact); returns out's bound. den 2^j
// in [1, 10) exactly (j <= 20), its reciprocal within 4 + e_den 2^j (slope
// <= 1, mp_recip), times num (<= num_max) within e_num + num_max (4 + e_den
// 2^j) + 1, times 2^j exactly.
template <int N>
double quotient(const Mp<N>* num, double e_num, Mp<N> den, double e_den, Mp<N>& out) {
    int j = 0;
    if (den.w[N - 1] == 0) {
        j = den.w[N - 2] != 0 ? __builtin_clzll(den.w[N - 2]) + 1 : 64;
        mp_shl(den, den, j);
        if (den.w[N - 1] == 0) den.w[N - 1] = 1;  // den below 2^-64: an invalid record only
    }
    const double scale = static_cast<double>(u64{1} << (j < 62 ? j : 62));
    if (num == nullptr) {
        mp_recip(out, den);
        mp_shl(out, out, j);
        return (4 + e_den * scale) * scale;
    }
    Mp<N> rr;
    mp_recip(rr, den);
    mp_mul(out, *num, rr);
    mp_shl(out, out, j);
    const double num_max = mp_to_double(*num) + 1e-9;
    return (e_num + num_max * (4 + e_den * scale) + 1) * scale;
}

// The value of the function g of r (the one left after the quadrant: sin,
// cos, tan, cot, sec or csc) into a, magnitude only.
template <int N>
void of_reduced(Fn g, const Reduced<N>& r, Approx<N>& a) {
    SinCos<N> sc;
    sin_cos(r, sc);
    double e = 0;
    a.q = 0;
    switch (g) {
        case Fn::sin:
            a.v = sc.s;
            e = sc.e_s;
            a.q = sc.q;
            break;
        case Fn::cos:
            a.v = sc.c;
            e = sc.e_c;
            break;
        case Fn::tan:
            e = quotient(&sc.s, sc.e_s, sc.c, sc.e_c, a.v);
            a.q = sc.q;
            break;
        case Fn::cot:
            e = quotient(&sc.c, sc.e_c, sc.s, sc.e_s, a.v);
            a.q = -sc.q;
            break;
        case Fn::sec:
            e = quotient<N>(nullptr, 0, sc.c, sc.e_c, a.v);
            break;
        case Fn::csc:
            e = quotient<N>(nullptr, 0, sc.s, sc.e_s, a.v);
            a.q = -sc.q;
            break;
    }
    a.err = whole_units(e);
}

// The function of r in quadrant k and its sign: the co-function in odd
// quadrants; sin-like (sin, csc) change sign in quadrants 2 and 3 and with
// f in even ones, cos-like (cos, sec) in quadrants 1 and 2 and with f in odd
// ones, tan-like (tan, cot) with f and in odd quadrants; odd functions also
// with x.
Fn quadrant_function(Fn fn, unsigned k, bool neg_f, bool neg_x, bool& neg) {
    const bool odd = (k & 1) != 0;
    switch (fn) {
        case Fn::sin:
        case Fn::csc:
            neg = neg_x ^ (((k >> 1) & 1) != 0) ^ (!odd && neg_f);
            return odd ? (fn == Fn::sin ? Fn::cos : Fn::sec) : fn;
        case Fn::cos:
        case Fn::sec:
            neg = odd ? ((((k + 1) >> 1) & 1) != 0) ^ neg_f : ((k >> 1) & 1) != 0;
            return odd ? (fn == Fn::cos ? Fn::sin : Fn::csc) : fn;
        case Fn::tan:
        case Fn::cot:
        default:
            neg = neg_x ^ neg_f ^ odd;
            return odd ? (fn == Fn::tan ? Fn::cot : Fn::tan) : fn;
    }
}

// |x| < 1 as the reduced argument itself: absolute from 10^-5 (within 2 u,
// mp_from_scaled), else relative, t = m_x.
template <int N>
void direct(const Decoded& d, const Int256& m, Reduced<N>& r) {
    if (d.e >= -5) {
        mp_from_scaled(r.t, m, 57 - d.e);
        r.q = 0;
    } else {
        mp_from_scaled(r.t, m, 57);
        r.q = d.e;
    }
    r.e = 2;
}

// t = F pi/2 10^-zeros from the decimal reduction: F within 1.01 u
// (reduced_to_binary, the window's and the cut's errors far below 1 u), t
// = F pi/2 within 1.01 pi/2 + 1 + 2^-63 < 2.6 u (mp_times_const), in
// [0.157, 1.571). Up to 4 zeros r is absolute, t 10^-zeros within 2.6 / 10 +
// 3 1.571 + 1 < 6 u; from 5, relative.
template <int N>
void from_half_pi(const HalfPiReduction& h, Reduced<N>& r) {
    Mp<N> f;
    reduced_to_binary(h.f, N + 1, f);
    mp_times_const(r.t, f, kPiHalf[0]);
    r.e = 2.6;
    r.q = 0;
    if (h.zeros >= 5) {
        r.q = -h.zeros;
    } else if (h.zeros > 0) {
        Mp<N> p;
        mp_pow10_neg(p, h.zeros);
        mp_mul(r.t, r.t, p);
        r.e = 6;
    }
}

// x's reduced argument at step N and the quadrant data: x itself below 1,
// else x 2/pi reduced by the decimal table (k the quadrant, neg_f its sign).
template <int N>
void reduce_argument(const Decoded& d, const Int256& m, Reduced<N>& rd, unsigned& k, bool& neg_f) {
    k = 0;
    neg_f = false;
    if (d.e < 0) {
        direct(d, m, rd);
        return;
    }
    HalfPiReduction h;
    reduce_half_pi(d.m, d.e, N + 1, h);
    from_half_pi(h, rd);
    k = h.k;
    neg_f = h.neg;
}

void trig(const DecReal* xp, Fn fn, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const bool zero = records::is_zero(x);
    const bool even = fn == Fn::cos || fn == Fn::sec;
    if (zero) {
        if (fn == Fn::sin || fn == Fn::tan) {
            records::set_zero(r);
        } else if (even) {
            cr_round_exact_int(false, 1, 0, mode, r);
        } else {
            cr_set_pole(r, false);
        }
    } else if (d.e <= -31 && fn != Fn::cot && fn != Fn::csc) {
        if (even) {
            cr_round_near_one(false, fn == Fn::sec, mode, r);
        } else {
            cr_round_near(x, fn == Fn::tan, mode, r);
        }
    } else if (d.e <= -61) {
        cr_round_reciprocal_near(x, fn == Fn::csc, mode, r);
    } else {
        const Int256 m = to_binary(d.m);
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                Reduced<N> rd;
                unsigned k;
                bool neg_f;
                reduce_argument(d, m, rd, k, neg_f);
                bool neg = false;
                const Fn g = quadrant_function(fn, k, neg_f, d.neg, neg);
                of_reduced(g, rd, a);
                a.neg = neg;
                return true;
            },
            mode, r);
    }
    *rp = r;
}

// --- the functions of pi x ---------------------------------------------------

// |x| mod 2 = k/2 + z, |z| <= 1/4, exactly: |z| = Z 10^-S (Z = 0 when z
// = 0), neg_f for z < 0, quarter for |z| = 1/4 exactly.
struct PiReduction {
    unsigned k;
    bool neg_f;
    bool quarter;
    Fixed4 z;
    int s;
};

PiReduction reduce_pi(const Decoded& d) {
    PiReduction p{0, false, false, Fixed4{{0, 0, 0, 0}}, 0};
    if (d.e >= 57) {
        // An integer; from 10^58 a multiple of 10. k = 2 (M mod 2) at e = 57.
        if (d.e == 57) p.k = static_cast<unsigned>(d.m.w[0] & 1) * 2;
        return p;
    }
    if (d.e <= -2) {
        p.z = d.m;
        p.s = 57 - d.e;
        return p;
    }
    // |x| = par + L 10^-D, D = 57 - e digits after the point (1..58), par
    // the parity of the units digit; 2|x| = 2 par + j + 2z, j = round(2 L
    // 10^-D), compared as 4 L against 10^D and 3 10^D.
    const int D = 57 - d.e;
    Fixed4 low = d.m, unit;
    unsigned par = 0;
    if (D < 58) {
        fx_shift_down(unit, d.m, D);
        par = static_cast<unsigned>(unit.w[0] & 1);
        Fixed4 hi;
        fx_shift_up(hi, unit, D);
        fx_sub(low, hi);
    }
    Fixed4 four = low, one_d = pow10_fixed(D), three_d = pow10_fixed(D);
    fx_add(four, four);
    fx_add(four, four);
    fx_add(three_d, one_d);
    fx_add(three_d, one_d);
    const int c1 = fx_cmp(four, one_d), c3 = fx_cmp(four, three_d);
    const unsigned j = c1 <= 0 ? 0 : (c3 <= 0 ? 1 : 2);
    p.quarter = c1 == 0 || c3 == 0;
    p.k = (2 * par + j) & 3;
    // 2 z 10^D = 2 L - j 10^D; |z| = |2 L - j 10^D| 5 10^-(D+1).
    Fixed4 twice = low, jd{{0, 0, 0, 0}};
    fx_add(twice, twice);
    for (unsigned i = 0; i < j; ++i) fx_add(jd, one_d);
    p.neg_f = fx_cmp(twice, jd) < 0;
    if (p.neg_f) {
        p.z = jd;
        fx_sub(p.z, twice);
    } else {
        p.z = twice;
        fx_sub(p.z, jd);
    }
    Fixed4 five = p.z;
    for (int i = 0; i < 4; ++i) fx_add(p.z, five);
    p.s = D + 1;
    return p;
}

void trig_pi(const DecReal* xp, Fn fn, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const PiReduction p = records::is_zero(x) ? PiReduction{0, false, false, Fixed4{{0, 0, 0, 0}}, 0} : reduce_pi(d);
    bool neg = false;
    const Fn g = quadrant_function(fn, p.k, p.neg_f, d.neg, neg);
    const int nz = digit_count(p.z);
    if (nz == 0) {
        // z = 0: sin and tan of r are 0, cos r is 1.
        if (g == Fn::sin || g == Fn::tan) {
            records::set_zero(r);
        } else if (g == Fn::cos) {
            cr_round_exact_int(neg, 1, 0, mode, r);
        } else {
            // tanpi(n + 1/2): the pole with the sign of the quadrant.
            cr_set_pole(r, (p.k == 3) ^ d.neg);
        }
    } else if (d.e <= -31 && g == Fn::cos) {
        // cospi x = 1 - (pi x)^2 / 2 + ... for |x| < 10^-30: a hair below 1.
        cr_round_near_one(false, false, mode, r);
    } else if (p.quarter && (g == Fn::tan || g == Fn::cot)) {
        cr_round_exact_int(neg, 1, 0, mode, r);
    } else {
        const Int256 zb = to_binary(p.z);
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                // m_z = Z 10^-nz in [0.1, 1) within 2 u (mp_from_scaled);
                // t = m_z pi = 2 (m_z pi/2) within 2 (2 pi/2 + 1.01) < 8.3
                // u, in [0.314, 3.15); r = t 10^q, q = nz - s <= 0: absolute
                // at q = 0, from q = -4 t 10^q within 0.83 + 3 3.15 + 1 <
                // 11.3 u, relative from q = -5.
                Reduced<N> rd;
                Mp<N> mz;
                mp_from_scaled(mz, zb, nz);
                mp_times_const(rd.t, mz, kPiHalf[0]);
                mp_shl(rd.t, rd.t, 1);
                rd.e = 8.3;
                rd.q = nz - p.s;
                if (rd.q < 0 && rd.q >= -4) {
                    Mp<N> pw;
                    mp_pow10_neg(pw, -rd.q);
                    mp_mul(rd.t, rd.t, pw);
                    rd.e = 11.3;
                    rd.q = 0;
                }
                of_reduced(g, rd, a);
                a.neg = neg;
                return true;
            },
            mode, r);
    }
    *rp = r;
}

}  // namespace

void sin_cos_first_step(const DecReal& x, bool cosine, Approx<kStep1>& a) {
    constexpr int N = kStep1;
    const Decoded d = cr_decode(x);
    const Int256 m = to_binary(d.m);
    Reduced<N> rd;
    unsigned k;
    bool neg_f;
    reduce_argument(d, m, rd, k, neg_f);
    bool neg = false;
    const Fn g = quadrant_function(cosine ? Fn::cos : Fn::sin, k, neg_f, d.neg, neg);
    of_reduced(g, rd, a);
    a.neg = neg;
}

}  // namespace cr
}  // namespace decreal

using namespace decreal;
using namespace decreal::cr;

void dec_cr_sin(const DecReal* x, DecRounding mode, DecReal* r) noexcept { trig(x, Fn::sin, mode, r); }
void dec_cr_cos(const DecReal* x, DecRounding mode, DecReal* r) noexcept { trig(x, Fn::cos, mode, r); }
void dec_cr_tan(const DecReal* x, DecRounding mode, DecReal* r) noexcept { trig(x, Fn::tan, mode, r); }
void dec_cr_cot(const DecReal* x, DecRounding mode, DecReal* r) noexcept { trig(x, Fn::cot, mode, r); }
void dec_cr_sec(const DecReal* x, DecRounding mode, DecReal* r) noexcept { trig(x, Fn::sec, mode, r); }
void dec_cr_csc(const DecReal* x, DecRounding mode, DecReal* r) noexcept { trig(x, Fn::csc, mode, r); }
void dec_cr_sinpi(const DecReal* x, DecRounding mode, DecReal* r) noexcept { trig_pi(x, Fn::sin, mode, r); }
void dec_cr_cospi(const DecReal* x, DecRounding mode, DecReal* r) noexcept { trig_pi(x, Fn::cos, mode, r); }
void dec_cr_tanpi(const DecReal* x, DecRounding mode, DecReal* r) noexcept { trig_pi(x, Fn::tan, mode, r); }
