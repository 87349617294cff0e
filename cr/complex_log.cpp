// Complex logarithms: cx_cr_log and cx_cr_log10.
//
// Method, for z = x + iy:
//   imaginary part   arg z = atan2(y, x) in (-pi, pi] (dec_cr_atan2: the
//                    exact value rounded once); on the cut, the negative
//                    real axis, the +0 side: log(-1) = i pi. log10 divides
//                    the angle by ln 10 (one product at one limb more).
//   real part        ln |z| = ln(S) / 2 with S = x^2 + y^2, taken exactly
//                    (cr/complex_exact.h), and d = S - 1 exactly, so that no
//                    digit is lost next to the unit circle:
//                      d = 0            0 exactly (|z| = 1: 0.6 + 0.8i)
//                      S = 10^j         log10: j / 2 exactly (1 + 3i: 0.5)
//                      |d| < 10^-5      log1p(d) / 2 = d h(d) / 2, relative
//                                       (h(d) = ln(1 + d) / d by its series)
//                      otherwise        ln(T 10^q) / 2 by log_core, T the 76
//                                       leading digits of S
//                    log10 multiplies by 1 / ln 10.
// Error of the real part, in u of the first step (256 bits): log_core's 8,
// the cut of S to 76 digits (relative 10^-75 of S: below 120 u of ln S),
// the halving and the product by 1/ln 10; near one m_d h within 44 u
// (log1p_small's terms) plus the cut of d to 76 digits (relative 10^-75:
// 1200 u of a value below 10). Both are below 10^-70 of the value, so the
// first step's interval either decides the rounding (correctly rounded) or
// its midpoint is rounded: faithful (cx_faithful, cr/complex.h).
// z = 0: the pole, -DR_MAX with DR_FLAG_DIVZERO, and arg 0 = 0.
#include <decreal/decreal.h>

#include "cr/complex.h"
#include "cr/complex_exact.h"
#include "cr/atan_core.h"
#include "cr/log_core.h"

namespace decreal {
namespace cx {
namespace {

using cr::Approx;
using cr::Int256;
using cr::Mp;
using cr::u64;

void leading_76(const Quotient& x, Int256& t, std::int64_t& q, int& digits) {
    ex_leading_76(x.w, x.n, x.q, t, q, digits);
}

// ln |z| (ten: log10 |z|) for z != 0, into r faithfully.
void log_abs(const DecReal& x, const DecReal& y, bool ten, DecRounding mode, DecReal& r) {
    Exact<lb::kMantLimbs> ex, ey;
    Exact<2 * lb::kMantLimbs> xx, yy;
    ex_from_record(x, ex);
    ex_from_record(y, ey);
    ex_mul(ex, ex, xx);
    ex_mul(ey, ey, yy);
    Quotient s, d;
    Exact<1> one{{1}, 1, 0, false};
    if (!ex_add(xx, yy, false, s) || !ex_add(s, one, true, d)) {
        cr_set_error(r);
        return;
    }
    if (d.n == 0) {
        records::set_zero(r);
        return;
    }
    if (ten && s.n > 0) {
        // |z|^2 = 10^j exactly (one digit 1, every other zero): log10 |z| = j / 2.
        int j = -1;
        bool power = true;
        for (int i = 0; i + 1 < s.n && power; ++i) power = s.w[i] == 0;
        for (int p = 0; p < 8 && power && j < 0; ++p) {
            if (s.w[s.n - 1] == lb::kPow10[p]) j = p;
        }
        if (power && j >= 0) {
            const std::int64_t e = s.q + 8 * (s.n - 1) + j;
            cr::cr_round_exact_int(e < 0, static_cast<u64>(e < 0 ? -e : e) * 5, -1, mode, r);
            return;
        }
    }
    Int256 t;
    std::int64_t q;
    int digits;
    int top = 1;
    while (top < 8 && d.w[d.n - 1] >= lb::kPow10[top]) ++top;
    const std::int64_t d_exp = d.q + 8 * (d.n - 1) + top - 1;  // the exponent of d's first digit
    const bool near_one = d_exp < -5;
    leading_76(near_one ? d : s, t, q, digits);
    const bool d_neg = d.neg;
    cx_faithful(
        [&](auto& a) {
            constexpr int N = cr::kStep1;
            if (near_one) {
                // ln(1 + d) = m_d h(d) 10^(q + digits - 1): t = |d| within 2 u
                // (below 10^-150: 0 within 1 u, h's change below 10^-150).
                Mp<N> td, h, md;
                const std::int64_t k = -q;
                if (k < 160) {
                    cr::mp_from_scaled(td, t, static_cast<int>(k));
                } else {
                    cr::mp_zero(td);
                }
                cr::mp_horner(h, cr::kRecip, 1, cr::log1p_series_degree<N>(), td, !d_neg);
                cr::mp_from_scaled(md, t, digits - 1);
                cr::mp_mul(a.v, md, h);
                a.err = 44 + 1200;
                a.q = q + digits - 1;
                a.neg = d_neg;
            } else {
                cr::log_core(t, q, a);
                a.err += 120;
            }
            // Halved: the bound halved plus the cut.
            cr::mp_shr(a.v, a.v, 1);
            a.err = a.err / 2 + 2;
            if (ten) {
                cr::mp_times_const(a.v, a.v, cr::kInvLn10[0]);
                a.err = a.err / 2 + 2;  // times 1/ln 10 < 0.44, plus 1.01
            }
        },
        mode, r);
}

// arg(z) / ln 10 for z != 0, into r faithfully: atan2's attempt (cr/atan_core.h,
// its bound below 1200 u of a value above 10^-1 relative, or absolute with
// the value at least 10^-5 / 2) times 1/ln 10 at one limb more.
void arg_over_ln10(const DecReal& x, const DecReal& y, DecRounding mode, DecReal& r) {
    if (records::is_zero(y) && !records::is_neg(x)) {
        records::set_zero(r);
        return;
    }
    const cr::Atan2Parts p(y, x);
    cx_faithful(
        [&](auto& a) {
            cr::atan2_attempt(p, a);
            cr::mp_times_const(a.v, a.v, cr::kInvLn10[0]);
            a.err = a.err / 2 + 2;
        },
        mode, r);
}

}  // namespace

void log_parts(const DecComplex& z, bool ten, DecRounding mode, DecComplex& r) {
    const DecReal x = cr_value(z.re), y = cr_value(z.im);
    if (records::is_zero(x) && records::is_zero(y)) {
        cr_set_pole(r.re, true);
        records::set_zero(r.im);
        return;
    }
    log_abs(x, y, ten, mode, r.re);
    if (!ten) {
        dec_cr_atan2(&y, &x, mode, &r.im);
        return;
    }
    arg_over_ln10(x, y, mode, r.im);
}

}  // namespace cx
}  // namespace decreal

void cx_cr_log(const DecComplex* z, DecRounding mode, DecComplex* rp) noexcept {
    DecComplex r;
    if (!decreal::cx::reject(mode, *z, r)) decreal::cx::log_parts(*z, false, mode, r);
    *rp = r;
}

void cx_cr_log10(const DecComplex* z, DecRounding mode, DecComplex* rp) noexcept {
    DecComplex r;
    if (!decreal::cx::reject(mode, *z, r)) decreal::cx::log_parts(*z, true, mode, r);
    *rp = r;
}
