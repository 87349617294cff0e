// Correctly rounded error functions: dec_cr_erf, dec_cr_erfc.
//
// Method, for a = |x| = m_x 10^e (m_x in [1, 10)); every error bound is
// stated where it is computed, the Taylor and asymptotic ones summed at run
// time in doubles beside the terms:
//   a < 1           the series erf a = (2/sqrt(pi)) a S(a^2), S(z) = sum
//                   (-z)^n / (n! (2n + 1)), relative at 10^e (erf keeps its
//                   digits for a tiny x: 2x/sqrt(pi) with its hair); erfc =
//                   1 -+ that for x >< 0, and below 10^-61 1 -+ a hair.
//   1 <= a < 27     erfc a = exp(-a^2) erfcx(a), erfcx(a) = exp(a^2) erfc(a)
//                   by its Taylor series at the nearest table point x0 =
//                   round(8a)/8 (kErfcx: x0 = 1 + j/8): erfcx(x0 - d) = sum
//                   b_k d^k, |d| <= 1/16, with b_k = |erfcx^(k)(x0)| / k!
//                   (erfcx is completely monotone: the terms are positive
//                   for a <= x0 and alternate above), b_0 from the
//                   table, b_1 = 2/sqrt(pi) - 2 x0 b_0, (k+1) b_(k+1) =
//                   2 b_(k-1) - 2 x0 b_k (from erfcx' = 2x erfcx - 2/sqrt(pi)).
//                   Cauchy's bound on the circle |t - x0| = x0, where
//                   |erfcx t| <= erfcx(Re t) <= 1, gives b_k <= x0^-k: after K
//                   terms the rest is below r^(K+1) / (1 - r), r = |d|/x0
//                   <= 1/16. The recurrence runs forward, where an error grows
//                   as the coefficients of exp(2 x0 t + t^2) do; its bound E_k
//                   is carried beside it (at most about 2000 u at x0 = 27).
//   27 <= a < 152   the asymptotic series erfc a = exp(-a^2) / (a sqrt(pi))
//                   sum (-1)^n (2n-1)!! / (2a^2)^n, whose rest after any
//                   term before the smallest is below the first term left
//                   out (and has its sign); the smallest is below
//                   exp(-a^2) < 2^-1050, past every step's precision.
//   a >= 152        erfc a < 1E-10010: below the range (underflow, by the
//                   range rule); erfc(151.7) = 1.58E-9997 is computed.
//   erf             odd: a < 1 the series; from 1 1 - erfc a; from 12
//                   (erfc 12 = 1.36E-64) 1 moved a hair toward zero.
//   erfc, x < 0     2 - erfc a from a = 1, 1 + erf a below, and 2 moved a
//                   hair toward zero from a = 12.
// Exact cases: erf 0 = 0, erfc 0 = 1. No other argument is known where the
// value is a 58-digit decimal or a midpoint; the Ziv loop's cap bounds the
// search in any case (cr/ziv.h).
#include <decreal/decreal.h>

#include <cmath>

#include "cr/exp_core.h"
#include "cr/sqrt_scaled.h"

namespace decreal {
namespace cr {

extern const Entry kTwoOverSqrtPi[1];
extern const Entry kErfcx[209];
extern const Entry kErfSeries[164];

namespace {

constexpr int kErfcxEntries = 209;
constexpr int kErfSeriesTerms = 164;

// A signed fixed-point value.
template <int N>
struct Signed {
    Mp<N> m;
    bool neg;
};

// r = a + (-1)^s b, exact.
template <int N>
void signed_add(Signed<N>& r, const Signed<N>& a, const Mp<N>& b, bool s) {
    if (a.neg == s) {
        mp_add(r.m, a.m, b);
        r.neg = a.neg;
    } else {
        const bool b_above = mp_absdiff(r.m, a.m, b);
        r.neg = b_above ? s : a.neg;
    }
}

// r = floor(a / d) for an integer 0 < d < 2^32, as mp_div_int (below a / d
// by less than 1 u) in 64-by-32-bit steps, which the hardware divides
// directly (the remainder stays below d, so each dividend fits 64 bits).
template <int N>
void div_small(Mp<N>& r, const Mp<N>& a, u64 d) {
    u64 rem = 0;
    for (int i = N - 1; i >= 0; --i) {
        const u64 hi = (rem << 32) | (a.w[i] >> 32);
        const u64 qh = hi / d;
        rem = hi - qh * d;
        const u64 lo = (rem << 32) | (a.w[i] & 0xFFFFFFFFu);
        const u64 ql = lo / d;
        rem = lo - ql * d;
        r.w[i] = (qh << 32) | ql;
    }
}

// (2/sqrt(pi)) m_x S(a^2) for a = m_x 10^e < 1 (e <= -1), into v (below
// 11.3, at least 0.84), returning its bound in u; the value is erf a 10^-e.
//   z = a^2: a within 2 u (mp_from_scaled) while 57 - e < 160: within 5 u;
//       below that (a < 10^-102) m_x^2 (within 41 u, below 100) times 10^2e
//       (3 u, at most 10^-204) and cut: within 302 u; from e = -150 0
//       within 1 u.
//   S by Horner on c_n = 1/(n! (2n + 1)) (kErfSeries) to the degree K where
//       z^(K+1) / (K+1)! falls below 1 u (z < 2^-lz): every partial sum
//       c_i - z acc is positive (acc <= c_(i+1) < c_i); each step adds the
//       product's and the coefficient's cut and z's error times acc <= 1/3:
//       e_S = K (2 + e_z / 3) + 1, and 1 u for the rest.
//   m_x S within 2 + 10 e_S + 1, below 10; times 2/sqrt(pi) (1 u) and cut:
//       1.13 (10 e_S + 3) + 10 + 1.
template <int N>
double erf_small(const Decoded& d, const Int256& m, Mp<N>& v) {
    Mp<N> z, mx;
    mp_from_scaled(mx, m, 57);
    double e_z;
    if (57 - d.e < 160) {
        mp_from_scaled(z, m, 57 - d.e);
        mp_mul(z, z, z);
        e_z = 5;
    } else if (d.e > -150) {
        Mp<N> p;
        mp_mul(z, mx, mx);
        mp_pow10_neg(p, -2 * d.e);
        mp_mul(z, z, p);
        e_z = 302;
    } else {
        mp_zero(z);
        e_z = 1;
    }
    int lz = 64 * (N - 1);  // z < 2^-lz (z < 1)
    for (int i = N - 2; i >= 0; --i) {
        if (z.w[i] != 0) {
            lz = 64 * (N - 2 - i) + __builtin_clzll(z.w[i]);
            break;
        }
    }
    int K = 0;
    double fall = lz;  // -log2 of z^(K+1) / (K+1)!
    while (fall < 64.0 * (N - 1) && K < kErfSeriesTerms - 1) {
        ++K;
        fall += lz + std::log2(static_cast<double>(K + 1));
    }
    Mp<N> s, c;
    mp_horner(s, kErfSeries, 0, K, z, true);
    const double e_s = K * (2 + e_z / 3) + 2;
    mp_load(c, kTwoOverSqrtPi[0]);
    mp_mul(v, mx, s);
    mp_mul(v, v, c);
    return 1.13 * (10 * e_s + 3) + 11;
}

// erfc a for 1 <= a < 27 (d.e 0 or 1) as v 10^q, v in [0.02, 4.4), returning
// the bound in u; see the file's head.
template <int N>
double erfc_taylor(const Decoded& d, const Int256& m, Mp<N>& v, std::int64_t& q) {
    // A = a within 2 u, below the true value; everything below is computed
    // at A, and the last term of the bound moves erfc(A) to erfc(a):
    // |erfc'/erfc| = (2/sqrt(pi)) / erfcx <= 2a + 2 (erfcx(a) >= 1/(a sqrt(pi)
    // + 1) from a = 1).
    Mp<N> a, x0, dd;
    mp_from_scaled(a, m, 57 - d.e);
    Mp<N> a8;
    mp_shl(a8, a, 3);
    const u64 ip_raw = a8.w[N - 1] + (a8.w[N - 2] >> 63);  // round(8A)
    // 8 <= ip <= 216 for a valid record; an invalid one is held to the table.
    u64 ip = ip_raw;
    ip = ip < 8 ? 8 : (ip > 8 + kErfcxEntries - 1 ? 8 + kErfcxEntries - 1 : ip);
    const int j = static_cast<int>(ip - 8);
    mp_set_int(x0, ip);
    mp_shr(x0, x0, 3);  // exact
    const bool dneg = mp_absdiff(dd, x0, a);  // |d| = |x0 - A| <= 1/16 (an invalid record: any)
    const double x0d = static_cast<double>(ip) / 8;
    const double dv = mp_to_double(dd);
    const double rho = dv / x0d;
    // Terms: the rest (d/x0)^(K+1) / (1 - d/x0) below 2^-(64(N-1)) u.
    int K = 0;
    if (rho > 0) {
        const double need = 64.0 * (N - 1) + 2;
        K = static_cast<int>(std::ceil(need / -std::log2(rho)));
    }
    // b_0 (1 u), b_1 = 2/sqrt(pi) - 2 x0 b_0 (2 x0 b_0 = ip b_0 / 4: the
    // product exact, the quarter cut, 2 x0 times b_0's unit: 2 x0 + 2 u).
    // The sum S = b_0 + b_1 d + ..., p_k = |d|^k within 1.07 u (|d| <=
    // 1/16), the sign of a term that of b_k, flipped for an odd k when d < 0.
    Signed<N> b_prev, b_cur, sum;
    mp_load(b_prev.m, kErfcx[j]);
    b_prev.neg = false;
    double e_prev = 1, e_cur = 2 * x0d + 2;
    {
        Mp<N> t, c;
        mp_mul_int(t, b_prev.m, ip);
        mp_shr(t, t, 2);
        mp_load(c, kTwoOverSqrtPi[0]);
        b_cur.neg = mp_absdiff(b_cur.m, c, t);
    }
    sum = b_prev;
    double e_sum = e_prev;
    Mp<N> p = dd;
    double pd = dv;  // |d|^k
    for (int k = 1; k <= K; ++k) {
        // term b_k d^k within E_k |d|^k + |b_k| 1.07 + 1 (|b_k| <= 1.1).
        Mp<N> term;
        mp_mul(term, b_cur.m, p);
        signed_add(sum, sum, term, b_cur.neg != (dneg && (k & 1) != 0));
        e_sum += e_cur * pd + 2.3;
        // b_(k+1) = (2 b_(k-1) - 2 x0 b_k) / (k + 1): 2 x0 b_k = ip b_k / 4
        // (exact product, the quarter cut); the dividend D times 1/(k + 1)
        // from kRecip (its cut times D, the product's cut: D + 1 u, D read
        // as a double and widened by 1) or divided (1 u): E_(k+1) = (2
        // E_(k-1) + 2 x0 E_k + 1) / (k + 1) + D + 2.
        Mp<N> t, u2;
        mp_mul_int(t, b_cur.m, ip);
        mp_shr(t, t, 2);
        Signed<N> nb;
        mp_add(u2, b_prev.m, b_prev.m);
        nb.m = u2;
        nb.neg = b_prev.neg;
        signed_add(nb, nb, t, !b_cur.neg);
        const double dividend = mp_to_double(nb.m) + 1;
        if (k + 1 < 96) {
            Mp<N> r1;
            mp_load(r1, kRecip[k + 1]);
            mp_mul(nb.m, nb.m, r1);
        } else {
            div_small(nb.m, nb.m, static_cast<u64>(k + 1));
        }
        const double e_next = (2 * e_prev + 2 * x0d * e_cur + 1) / (k + 1) + dividend + 2;
        b_prev = b_cur;
        b_cur = nb;
        e_prev = e_cur;
        e_cur = e_next;
        mp_mul(p, p, dd);
        pd *= dv;
    }
    e_sum += 1;  // the rest after K terms
    // S is positive (at least erfcx(27) = 0.0209, below erfcx(1) = 0.428);
    // an invalid record can bring anything here: its sign is dropped.
    // exp(-A^2) = 10^n E, E in [1, 10.08), A^2 within 1 u: E within 54 + 11
    // u (exp_core). v = E S within 0.43 e_E + 10.08 e_S + 1, plus the move
    // from A to a: v (2a + 2) 2.02 u <= 4.4 (2a + 2) 2.02.
    Mp<N> z;
    mp_mul(z, a, a);
    Approx<N> ex;
    exp_core(true, z, 1, ex);
    mp_mul(v, ex.v, sum.m);
    q = ex.q;
    const double av = mp_to_double(a);
    return 0.43 * static_cast<double>(ex.err) + 10.08 * e_sum + 1 + 4.4 * (2 * av + 2) * 2.02;
}

// erfc a for 27 <= a < 152 (d.e 1 or 2) as v 10^q, returning the bound in u.
template <int N>
double erfc_asymptotic(const Decoded& d, const Int256& m, Mp<N>& v, std::int64_t& q) {
    // y = 1/m_x in (0.1, 1] within 6 u (1/a = y 10^-e); w = 1/(2a^2) = y^2
    // 10^-2e / 2 within (2 6 + 1) 10^-2 + 3 + 1 < 5 u (10^-2e within 3 u), at
    // most 1/1458.
    Mp<N> mx, y, w, pw;
    mp_from_scaled(mx, m, 57);
    mp_recip(y, mx);
    mp_mul(w, y, y);
    mp_pow10_neg(pw, 2 * d.e);
    mp_mul(w, w, pw);
    mp_shr(w, w, 1);
    const double e_w = 5;
    // S = sum (-1)^n t_n, t_n = t_(n-1) (2n - 1) w: t_n within e_n =
    // (2n - 1) (w e_(n-1) + t_(n-1) e_w) + 1 (the product by the integer
    // exact). The terms fall while (2n + 1) w < 1; the sum stops at the
    // first term that is zero (its true value within e_n: the rest is below
    // that) or the last falling one (the rest below it: then the bound is
    // large and the next step is tried). Every partial sum lies in (1 -
    // 1/1458, 1].
    Mp<N> t, s;
    mp_set_int(t, 1);
    mp_set_int(s, 1);
    const double wd = mp_to_double(w);
    double e_t = 0, e_s = 0, td = 1;
    for (int n = 1;; ++n) {
        Mp<N> nt;
        mp_mul_int(nt, t, static_cast<u64>(2 * n - 1));
        mp_mul(nt, nt, w);
        e_t = (2 * n - 1) * (wd * e_t + td * e_w) + 1;
        td *= (2 * n - 1) * wd;
        if (mp_is_zero(nt)) {
            e_s += e_t;
            break;
        }
        t = nt;
        if (n % 2 == 1) {
            mp_sub(s, s, t);
        } else {
            mp_add(s, s, t);
        }
        e_s += e_t;
        if ((2 * n + 1) * wd >= 0.99) {
            e_s += td * std::ldexp(1.0, 64 * (N - 1)) + e_t;
            break;
        }
    }
    // erfc a = exp(-a^2) y (1/sqrt(pi)) S 10^-e. A = a within 2 u: A^2 within
    // 2 2 152 + 1 = 609 u, exp(-A^2) = 10^n E with E within 54 + 11 609 u.
    // y S within 6 + e_S + 1, below 1; times 1/sqrt(pi) (the halved constant,
    // 1.5 u) and cut: 0.57 (e_S + 7) + 2.5, below 0.57; times E: 0.57 e_E +
    // 10.08 (0.57 (e_S + 7) + 2.5) + 1.
    Mp<N> a, z, c;
    mp_from_scaled(a, m, 57 - d.e);
    mp_mul(z, a, a);
    Approx<N> ex;
    exp_core(true, z, 609, ex);
    mp_load(c, kTwoOverSqrtPi[0]);
    mp_shr(c, c, 1);
    mp_mul(v, y, s);
    mp_mul(v, v, c);
    mp_mul(v, v, ex.v);
    q = ex.q - d.e;
    return 0.57 * static_cast<double>(ex.err) + 10.08 * (0.57 * (e_s + 7) + 2.5) + 1;
}

// A value strictly between c - 10^-60 and c (above false) or c and c +
// 10^-60 (above true), c = 1 or 2, with the sign neg.
void round_near_int(bool neg, int c, bool above, DecRounding mode, DecReal& r) {
    const u64 nines = fx::kLimbBase - 1;
    const u64 top = static_cast<u64>(c) * 1000000;
    const u64 y[4] = {above ? 0 : nines, above ? 0 : nines, above ? 0 : nines, above ? top : top - 1};
    cr_round_limbs18(neg, y, 4, -60, true, mode, r);
}

// A positive value below 1E-10000 by the range rule.
void round_tiny_positive(DecRounding mode, DecReal& r) {
    const u64 one[1] = {1};
    cr_round_limbs18(false, one, 1, -30000, true, mode, r);
}

// Scales w 10^q (w below 11.3, q <= -1) to an absolute value within e_w /
// 10 + 35 u (10^q within 3 u, at most 0.1); 0 within 1 u from q = -300.
template <int N>
double absolute(Mp<N>& w, std::int64_t q, double e_w) {
    if (q <= -300) {
        mp_zero(w);
        return 1;
    }
    Mp<N> p;
    mp_pow10_neg(p, static_cast<int>(-q));
    mp_mul(w, w, p);
    return e_w / 10 + 35;
}

void erf_erfc(const DecReal* xp, bool erfc, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const Int256 m = to_binary(d.m);
    const bool zero = records::is_zero(x);
    // a >= 1, 12, 27, 152 (the mantissa's top limb holds its first four
    // digits)
    const bool from_one = !zero && d.e >= 0;
    const bool from_12 = d.e >= 2 || (d.e == 1 && d.m.w[3] >= 1200);
    const bool from_27 = d.e >= 2 || (d.e == 1 && d.m.w[3] >= 2700);
    const bool from_152 = d.e >= 3 || (d.e == 2 && d.m.w[3] >= 1520);
    if (zero) {
        if (erfc) {
            cr_round_exact_int(false, 1, 0, mode, r);
        } else {
            records::set_zero(r);
        }
    } else if (!erfc && from_12) {
        round_near_int(d.neg, 1, false, mode, r);
    } else if (erfc && d.neg && from_12) {
        round_near_int(false, 2, false, mode, r);
    } else if (erfc && !d.neg && from_152) {
        round_tiny_positive(mode, r);
    } else if (erfc && d.e <= -62) {
        // 1 -+ (2/sqrt(pi)) a (1 - ...), (2/sqrt(pi)) a < 10^-60.
        round_near_int(false, 1, d.neg, mode, r);
    } else {
        cr_ziv(
            [&](auto step, auto& out) {
                constexpr int N = decltype(step)::value;
                out.neg = false;
                out.q = 0;
                if (!from_one) {
                    Mp<N> w;
                    const double e_w = erf_small(d, m, w);
                    if (!erfc) {
                        out.v = w;
                        out.q = d.e;
                        out.neg = d.neg;
                        out.err = whole_units(e_w);
                        return true;
                    }
                    // erfc = 1 -+ erf a, erf a < 0.85.
                    const double e = absolute(w, d.e, e_w);
                    Mp<N> one;
                    mp_set_int(one, 1);
                    if (d.neg) {
                        mp_add(out.v, one, w);
                    } else {
                        mp_sub(out.v, one, w);
                    }
                    out.err = whole_units(e);
                    return true;
                }
                Mp<N> w;
                std::int64_t q;
                const double e_w = from_27 ? erfc_asymptotic(d, m, w, q) : erfc_taylor(d, m, w, q);
                if (erfc && !d.neg) {
                    out.v = w;
                    out.q = q;
                    out.err = whole_units(e_w);
                    return true;
                }
                // erf a = 1 - erfc a, erfc(-a) = 2 - erfc a (a < 12, q <= -1:
                // erfc a < 0.16).
                const double e = absolute(w, q, e_w);
                Mp<N> c;
                mp_set_int(c, erfc ? 2 : 1);
                mp_sub(out.v, c, w);
                out.neg = !erfc && d.neg;
                out.err = whole_units(e);
                return true;
            },
            mode, r);
    }
    *rp = r;
}

}  // namespace
}  // namespace cr
}  // namespace decreal

void dec_cr_erf(const DecReal* x, DecRounding mode, DecReal* r) noexcept {
    decreal::cr::erf_erfc(x, false, mode, r);
}
void dec_cr_erfc(const DecReal* x, DecRounding mode, DecReal* r) noexcept {
    decreal::cr::erf_erfc(x, true, mode, r);
}
