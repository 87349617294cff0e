// Correctly rounded complex square root: cx_cr_sqrt, each part the exact
// value rounded once.
//
// Method, for z = x + iy, y != 0 (y = 0 is dec_cr_sqrt of x or of -x, the
// root on the imaginary axis for x < 0: the +0 side of the cut):
//   big   = sqrt((|z| + |x|) / 2)      no cancellation: both terms >= 0
//   small = |y| / (2 big)              relative, at y's own exponent
// x >= 0: (big, sign(y) small); x < 0: (small, sign(y) big). z is scaled by
// 10^-2k so that its larger part lies in [1, 100) (the smaller may be far
// below: it is loaded within 33 u, or as 0 within 1 u below 10^-289, which
// leaves big within its bound since big^2 >= 1/2 of the larger part), and
// each part runs the Ziv loop (cr/ziv.h) on its own. Error in u, step by
// step where it is computed below; with X, Y < 100 each within 33 u the
// total stays below 10^4 u, far inside the steps' margin.
//
// Exact cases. If either part is rational both are (big rational makes
// |z| = 2 big^2 - |x| rational and small = |y| / (2 big)); a rational big is
// then a decimal, and one on a rounding boundary has at most 59 digits. So
// big's first approximation rounded to 60 digits, R, is tested exactly:
// 2 R^2 - |x| >= 0 and (2 R^2 - |x|)^2 = x^2 + y^2. When it holds, big = R
// is rounded from its digits and small = |y| / (2 R) by an exact division.
// The test is skipped when the exponents of x and y lie more than 61 apart:
// then no part has 59 digits or fewer (x = u^2 - v^2 with u, v of 59
// digits and v/u below 10^-60, or u - v below 10^-59 u, would need more
// than 58 digits), and every part is irrational or off every boundary.
#include <decreal/decreal.h>

#include "cr/complex.h"
#include "cr/complex_exact.h"
#include "cr/log_core.h"
#include "cr/sqrt_scaled.h"

namespace decreal {
namespace cx {
namespace {

using cr::Approx;
using cr::Int256;
using cr::Mp;
using cr::u64;

// A part p = M 10^(e - 57) scaled by 10^-2k into the layer (the value
// below 100): within 2 u while the scale is tabled, then M 10^-57 times
// 10^-(f - 57) within 33 u, and below 10^-289 as 0 within 1 u.
template <int N>
double load_scaled(const Int256& m, std::int64_t f, Mp<N>& v) {
    if (f < 160) {
        cr::mp_from_scaled(v, m, static_cast<int>(f));
        return 2;
    }
    if (f - 57 >= 290) {
        cr::mp_zero(v);
        return 1;
    }
    Mp<N> p;
    cr::mp_from_scaled(v, m, 57);
    cr::mp_pow10_neg(p, static_cast<int>(f - 57));
    cr::mp_mul(v, v, p);
    return 33;
}

// sqrt(p) for 1/4 <= p < 2^62 within e u, into s; returns its bound. p
// below 1 is multiplied by 4 (exact) and the root halved (the cut 1 u);
// from 4 it is quartered (each cut 1 u) j times and the root doubled j
// times. The root of [1, 4) is within 17 u plus e/2 (slope at most 1/2).
template <int N>
double sqrt_any(Mp<N> p, double e, Mp<N>& s) {
    if (p.w[N - 1] == 0) {
        cr::mp_shl(p, p, 2);
        cr::mp_sqrt(s, p);
        cr::mp_shr(s, s, 1);
        return (4 * e / 2 + 17) / 2 + 1;
    }
    int j = 0;
    while (p.w[N - 1] >= 4) {
        cr::mp_shr(p, p, 2);
        e = e / 4 + 1;
        ++j;
    }
    cr::mp_sqrt(s, p);
    cr::mp_shl(s, s, j);
    return (e / 2 + 17) * static_cast<double>(1 << j);
}

struct Parts {
    Int256 mx, my;       // the mantissas as integers
    std::int64_t fx, fy;  // the scales of X and Y: 57 - (e - 2k)
    std::int64_t ey, k;   // y's exponent, the scaling
    bool x_zero;
};

// big (want_big) or small at step N; see the file's head.
template <int N>
void attempt(const Parts& z, bool want_big, Approx<N>& a) {
    Mp<N> x, y, t, u, s;
    double ex = 1, ey;
    if (z.x_zero) {
        cr::mp_zero(x);
    } else {
        ex = load_scaled(z.mx, z.fx, x);
    }
    ey = load_scaled(z.my, z.fy, y);
    // T = X^2 + Y^2 < 2 10^4: each square within 2 100 e + 1.
    cr::mp_mul(t, x, x);
    cr::mp_mul(u, y, y);
    cr::mp_add(t, t, u);
    const double e_t = 200 * ex + 200 * ey + 2;
    // S = |z'| in [1, 142), P = (S + X) / 2 in [1/2, 121), B = sqrt(P).
    const double e_s = sqrt_any(t, e_t, s);
    cr::mp_add(s, s, x);
    cr::mp_shr(s, s, 1);
    const double e_p = (e_s + ex) / 2 + 1;
    Mp<N> b;
    const double e_b = sqrt_any(s, e_p, b);
    if (want_big) {
        a.v = b;
        a.err = cr::whole_units(e_b);
        a.q = z.k;
        return;
    }
    // small = m_y / (2 B) 10^(e_y - k): 1 / (2 B) from the reciprocal of B
    // in [1, 10) halved, or of 2 B in [1.41, 2): within 4 + e_B (the slope
    // 1/B^2 at most 1 there; halved: half that plus the cut); m_y < 10
    // within 2 u times R < 0.71, R's error times m_y, the cut.
    Mp<N> r, my;
    double e_r;
    if (b.w[N - 1] >= 1) {
        cr::mp_recip(r, b);
        cr::mp_shr(r, r, 1);
        e_r = (4 + e_b) / 2 + 1;
    } else {
        cr::mp_shl(b, b, 1);
        cr::mp_recip(r, b);
        e_r = 4 + 2 * e_b;
    }
    cr::mp_from_scaled(my, z.my, 57);
    cr::mp_mul(a.v, my, r);
    a.err = cr::whole_units(2 * 0.71 + 10 * e_r + 1);
    a.q = z.ey - z.k;
}

// The 60 leading digits of an attempt rounded half up, as an exact value.
template <int N>
void leading_60(const Approx<N>& a, Exact<8>& r) {
    u64 y[cr::kStep3 + 2];
    std::int64_t q;
    u64 err;
    const int n = cr::to_decimal(a, y, q, err);
    // Digits, most significant first.
    unsigned char d[18 * (cr::kStep3 + 2)];
    int nd = 0;
    for (int i = n - 1; i >= 0; --i) {
        u64 v = y[i];
        for (int j = 17; j >= 0; --j) {
            d[nd + j] = static_cast<unsigned char>(v % 10);
            v /= 10;
        }
        nd += 18;
    }
    int first = 0;
    while (first < nd && d[first] == 0) ++first;
    r.n = 0;
    r.neg = false;
    r.q = 0;
    if (first + 61 > nd) return;  // too few digits: no candidate
    // The 60 digits d[first .. first + 59] plus one when the next is >= 5.
    for (int i = 0; i < 8; ++i) r.w[i] = 0;
    for (int i = 0; i < 60; ++i) {
        const int pos = 59 - i;  // decimal position in the 60-digit integer
        r.w[pos / 8] += static_cast<lb::Limb>(d[first + i]) * lb::kPow10[pos % 8];
    }
    if (d[first + 60] >= 5) lb::add_small(r.w, 8, 1);
    r.n = 8;
    r.q = q + (nd - first - 60);
    ex_trim(r);
}

// The exact test of the file's head for the candidate R; true when big = R.
bool is_exact_root(const DecReal& x, const DecReal& y, const Exact<8>& R) {
    if (R.n == 0) return false;
    Exact<8> ax, ey;
    ex_from_record(x, ax);
    ax.neg = false;
    ex_from_record(y, ey);
    Exact<18> r2;
    if (!ex_mul(R, R, r2)) return false;
    r2.w[r2.n] = lb::mul_small(r2.w, r2.n, 2);
    ++r2.n;
    ex_trim(r2);
    Exact<40> w;
    if (!ex_add(r2, ax, true, w) || w.neg) return false;
    Exact<64> w2, x2y2;
    Exact<16> x2, y2;
    if (!ex_mul(w, w, w2) || !ex_mul(ax, ax, x2) || !ex_mul(ey, ey, y2) || !ex_add(x2, y2, false, x2y2)) return false;
    return ex_equal(w2, x2y2);
}

void sqrt_general(const DecReal& x, const DecReal& y, DecRounding mode, DecComplex& r) {
    Parts z;
    const bool x_zero = records::is_zero(x);
    const std::int64_t ex = x_zero ? -100000 : records::exponent(x), ey = records::exponent(y);
    const std::int64_t e = ex > ey ? ex : ey;
    z.k = e >= 0 ? e / 2 : -((1 - e) / 2);
    z.x_zero = x_zero;
    z.mx = cr::to_binary(fx_load_mantissa(x));
    z.my = cr::to_binary(fx_load_mantissa(y));
    z.fx = 57 - (ex - 2 * z.k);
    z.fy = 57 - (ey - 2 * z.k);
    z.ey = ey;
    const bool x_neg = records::is_neg(x), y_neg = records::is_neg(y);
    DecReal& big = x_neg ? r.im : r.re;
    DecReal& small = x_neg ? r.re : r.im;
    const bool big_neg = x_neg && y_neg, small_neg = !x_neg && y_neg;
    const std::int64_t gap = ex > ey ? ex - ey : ey - ex;
    if (x_zero || gap <= 61) {
        Approx<cr::kStep1> a;
        attempt(z, true, a);
        Exact<8> R;
        leading_60(a, R);
        if (is_exact_root(x, y, R)) {
            R.neg = big_neg;
            ex_round(R, mode, big);
            Quotient num, den;
            ex_from_record(y, num);
            num.neg = small_neg;
            for (int i = 0; i < R.n; ++i) den.w[i] = R.w[i];
            den.n = R.n;
            den.w[den.n] = lb::mul_small(den.w, den.n, 2);
            ++den.n;
            den.q = R.q;
            den.neg = false;
            ex_trim(den);
            if (!ex_divide_round(num, den, mode, small)) cr_set_error(small);
            return;
        }
    }
    cr::cr_ziv(
        [&](auto, auto& a) {
            attempt(z, true, a);
            a.neg = big_neg;
            return true;
        },
        mode, big);
    cr::cr_ziv(
        [&](auto, auto& a) {
            attempt(z, false, a);
            a.neg = small_neg;
            return true;
        },
        mode, small);
}

}  // namespace
}  // namespace cx
}  // namespace decreal

void cx_cr_sqrt(const DecComplex* zp, DecRounding mode, DecComplex* rp) noexcept {
    using namespace decreal;
    DecComplex r;
    if (cx::reject(mode, *zp, r)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(zp->re), y = cr_value(zp->im);
    if (records::is_zero(y)) {
        records::set_zero(r.im);
        if (records::is_neg(x)) {
            DecReal ax = x;
            records::toggle_sign(ax);
            dec_cr_sqrt(&ax, mode, &r.im);
            records::set_zero(r.re);
        } else {
            dec_cr_sqrt(&x, mode, &r.re);
            records::set_zero(r.im);
        }
    } else {
        cx::sqrt_general(x, y, mode, r);
    }
    *rp = r;
}
