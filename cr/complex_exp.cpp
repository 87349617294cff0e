// The complex exponential and the functions built like it: cx_cr_exp,
// cx_cr_sin, cx_cr_cos, cx_cr_sinh, cx_cr_cosh, cx_cr_tanh, cx_cr_tan, each
// part faithful (tanh and tan: see tanh_parts).
//
// Method, for z = x + iy, each part a product of two real factors:
//   exp z  = e^x cos y + i e^x sin y
//   sin z  = sin x cosh y + i cos x sinh y
//   cos z  = cos x cosh y - i sin x sinh y
//   sinh z = sinh x cos y + i cosh x sin y
//   cosh z = cosh x cos y + i sinh x sin y
// Each factor is taken at the first precision step with its bound, relative
// to its value (so a product loses nothing, near the axes or anywhere):
//   e^t           exp_core (cr/exp_core.h): 10^n exp(R), within 76 u
//   cosh t        (e^|t| + e^-|t|) / 2, the smaller aligned by 10^-(n1 - n2)
//   sinh t        below 10^-5 t (1 + t^2/3! + ...) relative; above, (e^|t| -
//                 e^-|t|) / 2, whose cancellation costs at most five digits
//   sin t, cos t  the trigonometric attempt (cr/trig_core.h: the reduction
//                 by the table of 2/pi, relative near the zeros and for a
//                 tiny t)
// and the product's bound is e_a (v_b + 1) + e_b (v_a + 1) + 2 u. A factor
// sin 0 or sinh 0 makes its part exactly 0; a part whose exponential factor
// has |t| >= 10^6 is beyond the range (overflow or underflow by its sign).
// Every bound is far below a unit of the 58th digit: cx_faithful
// (cr/complex.h) gives one of the two records next to each exact part.
#include <decreal/decreal.h>

#include <cmath>

#include "cr/complex.h"
#include "cr/exp_core.h"
#include "cr/sqrt_scaled.h"
#include "cr/trig_core.h"
#include "kernel/compiler.h"

namespace decreal {
namespace cx {
namespace {

using cr::Approx;
using cr::Int256;
using cr::Mp;
using cr::u64;
constexpr int N = cr::kStep1;
using A = Approx<N>;

enum class F { exp, cosh, sinh, sin, cos };

// |t| on the layer for |t| < 10^6 (exponent below 6): within 2 u, or 0
// within 1 u below 10^-100. A zero leading digit is a zero, as everywhere
// (an invalid record may carry any exponent and digits after it).
double load_abs(const DecReal& t, Mp<N>& v) {
    if (records::is_zero(t)) {
        cr::mp_zero(v);
        return 2;
    }
    const int e = records::exponent(t);
    if (57 - e >= 160) {
        cr::mp_zero(v);
        return 1;
    }
    cr::mp_from_scaled(v, cr::to_binary(fx_load_mantissa(t)), 57 - e);
    return 2;
}

// v a 10^-d added to (b's scale) for d >= 0: v_b += v_a 10^-d, its bound
// e_a 10^-d + 10 3 + 1 (below 1 u from d = 290).
void add_scaled(Mp<N>& v, const A& a, int d, bool subtract, double& e) {
    if (d >= 290) {
        e += 1;
        return;
    }
    Mp<N> t = a.v;
    if (d > 0) {
        Mp<N> p;
        cr::mp_pow10_neg(p, d);
        cr::mp_mul(t, t, p);
        e += static_cast<double>(a.err) + 31;
    } else {
        e += static_cast<double>(a.err);
    }
    if (subtract) {
        cr::mp_sub(v, v, t);
    } else {
        cr::mp_add(v, v, t);
    }
}

// The factor f(t) at the first step; t non-zero for sinh and sin.
void factor(F f, const DecReal& t, A& a) {
    const bool neg = records::is_neg(t);
    if (f == F::sin || f == F::cos) {
        if (records::is_zero(t)) {  // cos 0 = 1 (sin 0 makes its part zero before)
            cr::mp_set_int(a.v, 1);
            a.q = 0;
            a.neg = false;
            a.err = 1;
            return;
        }
        cr::sin_cos_first_step(t, f == F::cos, a);
        return;
    }
    Mp<N> x;
    const double e_x = load_abs(t, x);
    if (f == F::exp) {
        cr::exp_core(neg, x, static_cast<u64>(e_x), a);
        return;
    }
    if (f == F::sinh && records::exponent(t) < -5) {
        // t h(t^2), h(s) = sum s^i / (2i+1)!: m_t within 2 u, s below 10^-10
        // within 1 u, h within 2.01 + 1 + 1 u; m_t h within 2 1.01 + 10 4.01 + 1.
        Mp<N> s, h, m;
        cr::mp_mul(s, x, x);
        cr::mp_horner(h, cr::kInvFact, 1, 12, s, false, 2);
        cr::mp_from_scaled(m, cr::to_binary(fx_load_mantissa(t)), 57);
        cr::mp_mul(a.v, m, h);
        a.err = 46;
        a.q = records::exponent(t);
        a.neg = neg;
        return;
    }
    A up, down;
    cr::exp_core(false, x, static_cast<u64>(e_x), up);
    cr::exp_core(true, x, static_cast<u64>(e_x), down);
    a.v = up.v;
    double e = static_cast<double>(up.err);
    // up.q - down.q is about 2|t|/ln 10 for a valid argument; only an
    // invalid record's exponents come near int64's range, and from 290 on
    // the difference makes down negligible either way.
    const i128 dq = static_cast<i128>(up.q) - down.q;
    const int d = dq >= 290 ? 290 : dq <= -290 ? -290 : static_cast<int>(dq);
    add_scaled(a.v, down, d, f == F::sinh, e);
    cr::mp_shr(a.v, a.v, 1);
    a.err = cr::whole_units(e / 2 + 1);
    a.q = up.q;
    a.neg = f == F::sinh && neg;
}

// One part f(s) g(t) (negated when minus) into r by the mode.
void part(F f, const DecReal& s, F g, const DecReal& t, bool minus, DecRounding mode, DecReal& r) {
    const bool zero_factor = ((f == F::sin || f == F::sinh) && records::is_zero(s)) ||
                             ((g == F::sin || g == F::sinh) && records::is_zero(t));
    if (zero_factor) {
        records::set_zero(r);
        return;
    }
    // An exponential factor at |t| >= 10^6 is beyond the range.
    const bool huge_s = f != F::sin && f != F::cos && !records::is_zero(s) && records::exponent(s) >= 6;
    const bool huge_t = g != F::sin && g != F::cos && !records::is_zero(t) && records::exponent(t) >= 6;
    if (huge_s || huge_t) {
        A a, b;
        bool neg = minus;
        bool below = false;
        if (huge_s) {
            neg ^= f == F::sinh && records::is_neg(s);
            below = f == F::exp && records::is_neg(s);
        } else {
            factor(f, s, a);
            neg ^= a.neg;
        }
        if (huge_t) {
            neg ^= g == F::sinh && records::is_neg(t);
        } else {
            factor(g, t, b);
            neg ^= b.neg;
        }
        if (below) {
            const u64 one[1] = {1};
            cr_round_limbs18(neg, one, 1, -30000, true, mode, r);
        } else {
            cr_set_overflow(r, neg, mode);
        }
        return;
    }
    cx_faithful(
        [&](A& out) {
            A a, b;
            factor(f, s, a);
            factor(g, t, b);
            cr::mp_mul(out.v, a.v, b.v);
            const double va = cr::mp_to_double(a.v), vb = cr::mp_to_double(b.v);
            out.err = cr::whole_units(static_cast<double>(a.err) * (vb + 1) + static_cast<double>(b.err) * (va + 1) + 2);
            out.q = a.q + b.q;
            out.neg = (a.neg != b.neg) != minus;
        },
        mode, r);
}


// tanh(x + iy) = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y):
// the denominator a sum of two squares (no cancellation), every factor
// relative, so both parts are faithful. |x| >= 10^6: the real part is +-1
// less a hair (e^-2|x| below 10^-800000) and the imaginary part below
// 10^-800000 (underflow, by the sign of sin 2y).
void tanh_parts(const DecReal& x, const DecReal& y, DecRounding mode_re, DecRounding mode_im, DecComplex& r) {
    const bool x_zero = records::is_zero(x), y_zero = records::is_zero(y);
    if (!x_zero && records::exponent(x) >= 6) {
        cr::cr_round_near_one(records::is_neg(x), false, mode_re, r.re);
        if (y_zero) {
            records::set_zero(r.im);
        } else {
            A s, c;
            factor(F::sin, y, s);
            factor(F::cos, y, c);
            const u64 one[1] = {1};
            cr_round_limbs18(s.neg != c.neg, one, 1, -30000, true, mode_im, r.im);
        }
        return;
    }
    // D = sinh^2 x + cos^2 y at the larger scale.
    const auto denominator = [&](Mp<N>& v, std::int64_t& q, double& e) {
        A a, b;
        if (x_zero) {
            cr::mp_zero(a.v);
            a.err = 0;
            a.q = -100000;
            a.neg = false;
        } else {
            factor(F::sinh, x, a);
        }
        factor(F::cos, y, b);
        A a2, b2;
        cr::mp_mul(a2.v, a.v, a.v);
        a2.err = cr::whole_units(2 * static_cast<double>(a.err) * (cr::mp_to_double(a.v) + 1) + 1);
        a2.q = 2 * a.q;
        cr::mp_mul(b2.v, b.v, b.v);
        b2.err = cr::whole_units(2 * static_cast<double>(b.err) * (cr::mp_to_double(b.v) + 1) + 1);
        b2.q = 2 * b.q;
        const A& hi = (x_zero || b2.q > a2.q) ? b2 : a2;
        const A& lo = (x_zero || b2.q > a2.q) ? a2 : b2;
        v = hi.v;
        e = static_cast<double>(hi.err);
        q = hi.q;
        const std::int64_t d = hi.q - lo.q;
        if (!(x_zero && &lo == &a2)) add_scaled(v, lo, d > 1000 ? 1000 : static_cast<int>(d), false, e);
    };
    // num / D with num = f(s) g(s) relative; the quotient by D normalised
    // into [1, 10) by exact doublings and quarterings (its bound scaled alike).
    const auto quotient_part = [&](F f, F g, const DecReal& s, bool minus, DecRounding mode, DecReal& out) {
        cx_faithful(
            [&](A& res) {
                A a, b;
                factor(f, s, a);
                factor(g, s, b);
                Mp<N> num;
                cr::mp_mul(num, a.v, b.v);
                const double e_num = static_cast<double>(a.err) * (cr::mp_to_double(b.v) + 1) +
                                     static_cast<double>(b.err) * (cr::mp_to_double(a.v) + 1) + 2;
                Mp<N> dv;
                std::int64_t dq;
                double e_d;
                denominator(dv, dq, e_d);
                int shift = 0;  // D 2^shift in [1, 10)
                while (dv.w[N - 1] == 0 && shift < 200) {
                    cr::mp_shl(dv, dv, 1);
                    e_d *= 2;
                    ++shift;
                }
                while (dv.w[N - 1] >= 10) {
                    cr::mp_shr(dv, dv, 2);
                    e_d = e_d / 4 + 1;
                    shift -= 2;
                }
                // 1/D' within 4 + e_d (slope at most 1), num 1/D' within
                // e_num + num (4 + e_d) + 1, times 2^shift back.
                Mp<N> rr;
                cr::mp_recip(rr, dv);
                const double vn = cr::mp_to_double(num);
                cr::mp_mul(res.v, num, rr);
                double e = e_num + (vn + 1) * (4 + e_d) + 1;
                if (shift > 0) {
                    cr::mp_shl(res.v, res.v, shift);
                    e *= std::ldexp(1.0, shift);
                } else if (shift < 0) {
                    cr::mp_shr(res.v, res.v, -shift);
                    e = e * std::ldexp(1.0, shift) + 1;
                }
                res.err = cr::whole_units(e);
                res.q = a.q + b.q - dq;
                res.neg = (a.neg != b.neg) != minus;
            },
            mode, out);
    };
    if (x_zero) {
        records::set_zero(r.re);
    } else {
        quotient_part(F::sinh, F::cosh, x, false, mode_re, r.re);
    }
    if (y_zero) {
        records::set_zero(r.im);
    } else {
        quotient_part(F::sin, F::cos, y, false, mode_im, r.im);
    }
}

}  // namespace

void exp_like(int which, const DecComplex& z, DecRounding mode, DecComplex& r) {
    const DecReal x = cr_value(z.re), y = cr_value(z.im);
    if (records::is_zero(x) && records::is_zero(y)) {
        // exp 0 = cos 0 = cosh 0 = 1, sin 0 = sinh 0 = tan 0 = tanh 0 = 0: exact.
        records::set_zero(r.im);
        if (which == 1 || which == 3 || which >= 5) {
            records::set_zero(r.re);
        } else {
            cr::cr_round_exact_int(false, 1, 0, mode, r.re);
        }
        return;
    }
    switch (which) {
        case 0:  // exp: e^x cos y, e^x sin y
            if (records::is_zero(y)) {
                dec_cr_exp(&x, mode, &r.re);
                records::set_zero(r.im);
                return;
            }
            part(F::exp, x, F::cos, y, false, mode, r.re);
            part(F::exp, x, F::sin, y, false, mode, r.im);
            return;
        case 1:  // sin
            part(F::sin, x, F::cosh, y, false, mode, r.re);
            part(F::cos, x, F::sinh, y, false, mode, r.im);
            return;
        case 2:  // cos
            part(F::cos, x, F::cosh, y, false, mode, r.re);
            part(F::sin, x, F::sinh, y, true, mode, r.im);
            return;
        case 3:  // sinh
            part(F::sinh, x, F::cos, y, false, mode, r.re);
            part(F::cosh, x, F::sin, y, false, mode, r.im);
            return;
        case 4:  // cosh
            part(F::cosh, x, F::cos, y, false, mode, r.re);
            part(F::sinh, x, F::sin, y, false, mode, r.im);
            return;
        case 5:  // tanh
            tanh_parts(x, y, mode, mode, r);
            return;
        default: {  // tan z = -i tanh(iz) = (v, -u) for (u, v) = tanh(-y + ix)
            DecReal ny = y;
            records::toggle_sign(ny);
            const DecRounding mirror =
                mode == DR_ROUND_FLOOR ? DR_ROUND_CEILING : (mode == DR_ROUND_CEILING ? DR_ROUND_FLOOR : mode);
            DecComplex t;
            tanh_parts(ny, x, mirror, mode, t);
            r.re = t.im;
            r.im = t.re;
            records::toggle_sign(r.im);
            return;
        }
    }
}

}  // namespace cx
}  // namespace decreal

namespace {

void run(int which, const DecComplex* z, DecRounding mode, DecComplex* rp) {
    DecComplex r;
    if (!decreal::cx::reject(mode, *z, r)) decreal::cx::exp_like(which, *z, mode, r);
    *rp = r;
}

}  // namespace

void cx_cr_exp(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept { run(0, z, mode, r); }
void cx_cr_sin(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept { run(1, z, mode, r); }
void cx_cr_cos(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept { run(2, z, mode, r); }
void cx_cr_sinh(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept { run(3, z, mode, r); }
void cx_cr_cosh(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept { run(4, z, mode, r); }
void cx_cr_tanh(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept { run(5, z, mode, r); }
void cx_cr_tan(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept { run(6, z, mode, r); }
