// Complex inverse hyperbolic and circular tangents: cx_cr_atanh and
// cx_cr_atan, each part faithful.
//
// Method, for z = x + iy, every quantity below formed exactly from the parts
// (cr/complex_exact.h) before anything is approximated:
//   real part       atanh z = ln(P / D) / 4 with P = (1 + x)^2 + y^2 and
//                   D = (1 - x)^2 + y^2: r = P / D - 1 = 4x / D; where
//                   |r| < 10^-5, log1p(r) / 4 by the relative series from
//                   r's 76 leading digits (an exact quotient); elsewhere
//                   (ln P - ln D) / 4, each from the 76 leading digits of
//                   the exact P and D (no digit lost: the value is at least
//                   2.5 10^-6 there). x = 0 gives 0 exactly; z = +-1 a pole
//                   (+-DR_MAX with DR_FLAG_DIVZERO).
//   imaginary part  atan2(2y, 1 - x^2 - y^2) / 2, both operands exact and
//                   cut to their 76 leading digits for atan2's attempt
//                   (cr/atan_core.h: relative for a small angle), so the
//                   axes and the unit circle, where 1 - x^2 - y^2 cancels,
//                   lose nothing. y = 0: 0 for |x| <= 1, pi/2 beyond (the
//                   +0 side of the cut: atanh(2) = 0.549... + i pi/2).
//   atan z          -i atanh(iz): with (u, v) = atanh(-y + ix), atan z =
//                   (v, -u); the cuts on the imaginary axis beyond +-i take
//                   the +0 side (atan(2i) = pi/2 + 0.549...i), atan(+-i) is
//                   the pole in the imaginary part.
// Error, in u of the first step: the cut to 76 digits is 10^-75 relative of
// each operand; log_core 8 u, plus 120 u each for the cut, the series
// within 44 u plus 1200 u for the cut (relative, value below 10), atan2's
// attempt its own bound plus 2500 u for both cuts; the quartering and the
// halving add 1 u each. Every bound is below 10^-68 of its value, far
// inside a unit of the 58th digit (cx_faithful, cr/complex.h).
#include <decreal/decreal.h>

#include "cr/atan_core.h"
#include "cr/complex.h"
#include "cr/complex_exact.h"
#include "cr/log_core.h"

namespace decreal {
namespace cx {
namespace {

using cr::Approx;
using cr::Int256;
using cr::Mp;
using cr::u64;

// The exponent of the first digit of a non-zero exact value.
template <int Cap>
std::int64_t first_exponent(const Exact<Cap>& x) {
    int top = 1;
    while (top < 8 && x.w[x.n - 1] >= lb::kPow10[top]) ++top;
    return x.q + 8 * (x.n - 1) + top - 1;
}

// (1 +- x)^2 + y^2 = 1 +- 2x + x^2 + y^2 exactly (minus: 1 - x); false when
// it does not fit.
bool shifted_norm(const DecReal& x, const DecReal& y, bool minus, Quotient& r) {
    Exact<lb::kMantLimbs> ex, ey;
    ex_from_record(x, ex);
    ex_from_record(y, ey);
    Exact<2 * lb::kMantLimbs> xx, yy;
    ex_mul(ex, ex, xx);
    ex_mul(ey, ey, yy);
    Exact<lb::kMantLimbs + 1> two_x;
    for (int i = 0; i < ex.n; ++i) two_x.w[i] = ex.w[i];
    two_x.n = ex.n;
    two_x.w[two_x.n] = lb::mul_small(two_x.w, two_x.n, 2);
    ++two_x.n;
    two_x.q = ex.q;
    two_x.neg = ex.neg != minus;
    ex_trim(two_x);
    const Exact<1> one{{1}, 1, 0, false};
    Quotient a, b;
    return ex_add(xx, yy, false, a) && ex_add(a, two_x, false, b) && ex_add(b, one, false, r);
}

// atanh(x + iy) into r, both parts faithful, each rounded by its own mode.
void atanh_parts(const DecReal& x, const DecReal& y, DecRounding mode_re, DecRounding mode_im, DecComplex& r) {
    Quotient p, d;
    if (!shifted_norm(x, y, false, p) || !shifted_norm(x, y, true, d)) {
        cr_set_error(r.re);
        r.im = r.re;
        return;
    }
    // The real part.
    if (records::is_zero(x)) {
        records::set_zero(r.re);
    } else if (d.n == 0 || p.n == 0) {
        cr_set_pole(r.re, p.n == 0);  // z = 1: +DR_MAX; z = -1: -DR_MAX
    } else {
        // r = 4x / D: its exponent against -5 decides the form.
        Quotient num, den = d;
        Exact<lb::kMantLimbs> ex;
        ex_from_record(x, ex);
        for (int i = 0; i < ex.n; ++i) num.w[i] = ex.w[i];
        num.n = ex.n;
        num.w[num.n] = lb::mul_small(num.w, num.n, 4);
        ++num.n;
        num.q = ex.q;
        num.neg = ex.neg;
        ex_trim(num);
        const bool relative = first_exponent(num) - first_exponent(d) < -6;
        QuotientDigits qd;
        Int256 t, tp, td;
        std::int64_t tq = 0, qp = 0, qdd = 0;
        int kept = 0, kp = 0, kd = 0;
        bool ok = true;
        if (relative) {
            ok = ex_quotient(num, den, 80, qd);
            if (ok) ex_leading_76(qd.w, qd.n, qd.q, t, tq, kept);
        } else {
            ex_leading_76(p.w, p.n, p.q, tp, qp, kp);
            ex_leading_76(d.w, d.n, d.q, td, qdd, kd);
        }
        if (!ok) {
            cr_set_error(r.re);
        } else {
            const bool neg = ex.neg;
            cx_faithful(
                [&](auto& a) {
                    constexpr int N = cr::kStep1;
                    if (relative) {
                        // ln(1 + r) = m_r h(r) 10^(tq + kept - 1), |r| < 10^-5.
                        Mp<N> tr, h, mr;
                        if (-tq < 160) {
                            cr::mp_from_scaled(tr, t, static_cast<int>(-tq));
                        } else {
                            cr::mp_zero(tr);
                        }
                        cr::mp_horner(h, cr::kRecip, 1, cr::log1p_series_degree<N>(), tr, !neg);
                        cr::mp_from_scaled(mr, t, kept - 1);
                        cr::mp_mul(a.v, mr, h);
                        a.err = 44 + 1200;
                        a.q = tq + kept - 1;
                        a.neg = neg;
                    } else {
                        Approx<N> lp, ld;
                        cr::log_core(tp, qp, lp);
                        cr::log_core(td, qdd, ld);
                        // ln P - ln D with their signs.
                        if (lp.neg == ld.neg) {
                            a.neg = cr::mp_absdiff(a.v, lp.v, ld.v) != lp.neg;
                        } else {
                            cr::mp_add(a.v, lp.v, ld.v);
                            a.neg = lp.neg;
                        }
                        a.err = 2 * (8 + 120);
                        a.q = 0;
                    }
                    cr::mp_shr(a.v, a.v, 2);
                    a.err = a.err / 4 + 2;
                },
                mode_re, r.re);
        }
    }
    // The imaginary part: atan2(2y, 1 - x^2 - y^2) / 2.
    Exact<lb::kMantLimbs> ex, ey;
    ex_from_record(x, ex);
    ex_from_record(y, ey);
    Exact<2 * lb::kMantLimbs> xx, yy;
    ex_mul(ex, ex, xx);
    ex_mul(ey, ey, yy);
    Quotient s, b;
    Exact<1> one{{1}, 1, 0, false};
    if (!ex_add(xx, yy, false, s) || !ex_add(one, s, true, b)) {
        cr_set_error(r.im);
        return;
    }
    if (records::is_zero(y)) {
        if (b.neg) {
            // pi / 2 within 1 u.
            cx_faithful(
                [&](auto& a) {
                    cr::mp_load(a.v, cr::kPiHalf[0]);
                    a.err = 1;
                    a.q = 0;
                    a.neg = false;
                },
                mode_im, r.im);
        } else {
            records::set_zero(r.im);
        }
        return;
    }
    Exact<lb::kMantLimbs + 1> a2;
    for (int i = 0; i < ey.n; ++i) a2.w[i] = ey.w[i];
    a2.n = ey.n;
    a2.w[a2.n] = lb::mul_small(a2.w, a2.n, 2);
    ++a2.n;
    a2.q = ey.q;
    a2.neg = ey.neg;
    ex_trim(a2);
    Int256 my, mb;
    std::int64_t qy, qb;
    int ky, kb;
    ex_leading_76(a2.w, a2.n, a2.q, my, qy, ky);
    ex_leading_76(b.w, b.n, b.q, mb, qb, kb);
    // Both mantissas to 76 digits (exact: zeros appended), so that one scale serves.
    const auto widen = [](Int256& m, std::int64_t& q, int k) {
        for (int i = k; i < 76; ++i) {
            u64 c = 0;
            for (u64& w : m.w) {
                const u128 v = static_cast<u128>(w) * 10 + c;
                w = static_cast<u64>(v);
                c = static_cast<u64>(v >> 64);
            }
            --q;
        }
    };
    widen(my, qy, ky);
    if (kb > 0) widen(mb, qb, kb);
    const cr::Atan2Parts parts(my, qy + 75, a2.neg, mb, b.n == 0 ? qy + 75 : qb + 75, b.neg, 76);
    cx_faithful(
        [&](auto& a) {
            cr::atan2_attempt(parts, a);
            cr::mp_shr(a.v, a.v, 1);
            a.err = (a.err + 2500) / 2 + 2;
        },
        mode_im, r.im);
}

}  // namespace
}  // namespace cx
}  // namespace decreal

namespace decreal {
namespace cx {
namespace {

// The mode that rounds -v as the given one rounds v.
DecRounding mirror(DecRounding mode) {
    return mode == DR_ROUND_FLOOR ? DR_ROUND_CEILING : (mode == DR_ROUND_CEILING ? DR_ROUND_FLOOR : mode);
}

}  // namespace
}  // namespace cx
}  // namespace decreal

void cx_cr_atanh(const DecComplex* z, DecRounding mode, DecComplex* rp) noexcept {
    using namespace decreal;
    DecComplex r;
    if (!cx::reject(mode, *z, r)) cx::atanh_parts(cr_value(z->re), cr_value(z->im), mode, mode, r);
    *rp = r;
}

void cx_cr_atan(const DecComplex* z, DecRounding mode, DecComplex* rp) noexcept {
    using namespace decreal;
    DecComplex r;
    if (!cx::reject(mode, *z, r)) {
        // atan z = -i atanh(iz) = (v, -u) for (u, v) = atanh(-y + ix): u is
        // rounded in the mirror of the mode, since it comes back negated.
        DecReal ny = cr_value(z->im);
        records::toggle_sign(ny);
        DecComplex t;
        cx::atanh_parts(ny, cr_value(z->re), cx::mirror(mode), mode, t);
        r.re = t.im;
        r.im = t.re;
        records::toggle_sign(r.im);
    }
    *rp = r;
}
