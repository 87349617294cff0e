// Hypotenuse and log-gamma.
//
// Hypotenuse: sqrt(x^2 + y^2); the square root truncates, so the result is
// at most one unit of the 58th digit low (plus the rounding of the squares).
// Operands beyond 10^+-4000, whose squares could leave the exponent range,
// are first scaled by a power of ten, which changes no digit.
//
// Log-gamma, by the domain of x:
//   x >= 30       the Stirling series with exactly 28 terms:
//                 (x - 1/2) ln x - x + ln sqrt(2 pi) + sum B(2k) / (2k (2k-1) x^(2k-1)),
//                 its own error below 10^-58 relative; a few units of the
//                 58th digit in all, except where the mantissa of x lies just
//                 below 1.1: the logarithm's series keeps about 3e-48
//                 absolute there, which (x - 1/2) multiplies (lgamma(109.21)
//                 is some 2e8 units off). These are the library's published
//                 figures and stay as they are. When (x - 1/2) ln x leaves the
//                 exponent range (x above about 4E+9995) the result is DR_MAX.
//   0 < x < 30    ln Gamma(x) = ln Gamma(x + n) - ln(x (x+1) ... (x+n-1)) with
//                 the least n that brings x + n to 30 or more; the difference
//                 of two values near 71 leaves an absolute error of a few
//                 units of 10^-56, at most about 10^-55 (relative where the
//                 result is above 1). x = 1 and x = 2 give exactly zero.
//   x = 0, and negative integers (every x <= -10^57 is one): poles, DR_MAX.
//   other x < 0   ln |Gamma(x)| = ln pi - ln sin(pi g) - ln Gamma(1 - x), where
//                 g is the distance from x to the nearest integer, taken
//                 exactly from the fractional part, so no precision is lost
//                 to the size of x. Where pi g or pi (1/2 - g) lies between
//                 10^-4 and 10^-3 (the sine's short series would keep some 46
//                 digits there) sin(pi g) comes from four angle doublings of
//                 pi g / 16. The pseudo-rotation's 10^-58 absolute costs
//                 some 10^-56 relative just above g = 10^-3 / pi; in all
//                 about 10^-55 absolute (relative where the result is above 1).
// The logarithms that this method takes of its own intermediates (the
// product of the shift factors, sin(pi g), and 1 - x in the series of the
// reflection) step around the logarithm's weak window: a mantissa in
// [1.05, 1.1), where its 17-term series keeps only about 3e-48 absolute,
// goes in doubled (ln 2y - ln 2; 2y is exact and its mantissa lies in
// [2.1, 2.2), on the pseudo-division), which keeps a few units of 10^-57.
#include "functions/hypot_lgamma.h"

#include "functions/log.h"
#include "functions/series.h"
#include "functions/sin_cos.h"
#include "functions/tables.h"
#include "kernel/digits.h"
#include "kernel/form.h"
#include "functions/steps.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

constexpr DecReal kThirty = dr_form("+3.000000000000000000000000000000000000000000000000000000000E+0001");
constexpr int kStirlingTerms = 28;
constexpr int kHypotRange = 4000;  // larger operand exponents are scaled away
constexpr DecReal kSixteenth = dr_form("+6.250000000000000000000000000000000000000000000000000000000E-0002");

DecReal saturated() {
    DecReal r;
    records::set_saturated(r, false);
    return r;
}

// True when the mantissa of y lies in [1.05, 1.1), the logarithm's weak window.
bool in_ln_window(const DecReal& y) { return y.bytes[3] == 0x10 && y.bytes[4] >= 0x50; }

// ln y for y > 0, around the logarithm's weak window (see above).
DecReal ln_steady(const DecReal& y) {
    if (!in_ln_window(y)) return steps::ln(y);
    const DecReal l = steps::ln(steps::add(y, y));
    return steps::add(l, steps::negated(DR_LN2));
}

// The Stirling series on x > 0, term for term from the last coefficient,
// with ln_x = ln x.
DecReal stirling(const DecReal& x, const DecReal& ln_x) {
    DecReal a = steps::add(x, steps::negated(DR_HALF));
    a = steps::mul(ln_x, a);
    if (a.bytes[0] & DR_OVERFLOW) return saturated();  // beyond 10^9999
    a = steps::add(a, steps::negated(x));
    a = steps::add(a, DR_LN_SQRT_2PI);
    return steps::add(a, lgamma_stirling_sum(x, kStirlingTerms));
}

// ln Gamma(x) for x > 0. From 30 on the series takes ln x plainly, unless
// `steady` asks for the window to be stepped around (the reflection does).
DecReal lgamma_positive(const DecReal& x, bool steady) {
    if (steps::cmp(x, kThirty) >= 0) return stirling(x, steady ? ln_steady(x) : steps::ln(x));
    if (steps::cmp(x, DR_ONE) == 0 || steps::cmp(x, DR_TWO) == 0) return DR_ZERO;
    // Gamma(x) = Gamma(z) / (x (x+1) ... (z-1)) with z the first of x + 1,
    // x + 2, ... that reaches 30; at most 30 steps for any x > 0.
    DecReal product = x;
    DecReal z = steps::add(x, DR_ONE);
    for (int n = 1; n < 30 && steps::cmp(z, kThirty) < 0; ++n) {
        product = steps::mul(product, z);
        z = steps::add(z, DR_ONE);
    }
    const DecReal g = stirling(z, steps::ln(z));  // 30 <= z < 31: outside the window
    const DecReal lp = ln_steady(product);
    return steps::add(g, steps::negated(lp));
}

// ln |Gamma(x)| for x < 0 by the reflection Gamma(x) Gamma(1 - x) = pi / sin(pi x).
DecReal lgamma_negative(const DecReal& x) {
    const Reflection f = lgamma_reflection(x);
    if (records::is_zero(f.g)) return saturated();  // a pole
    const DecReal ls = ln_steady(sin_pi(f.g));
    const DecReal lpi = steps::ln(DR_PI);
    const DecReal reflected = lgamma_positive(steps::add(DR_ONE, steps::negated(x)), true);
    const DecReal d = steps::add(lpi, steps::negated(ls));
    return steps::add(d, steps::negated(reflected));
}

// True for 10^-4 <= t < 10^-3, where the sine's short series (on the angle,
// or on its distance from pi/2) keeps only some 46 digits.
bool in_short_series_gap(const DecReal& t) { return records::is_expneg(t) && records::exp_magnitude(t) == 4; }

// sin t and cos t for t in that gap, from t/16 (where the series is exact to
// the last digit) by four doublings: sin 2a = 2 sin a cos a,
// cos 2a = 1 - 2 sin^2 a. A few units of the 58th digit.
void sin_cos_by_doubling(const DecReal& t, DecReal& s, DecReal& c) {
    s = steps::sin(steps::mul(t, kSixteenth));
    c = steps::sqrt(steps::add(DR_ONE, steps::negated(steps::mul(s, s))));
    for (int i = 0; i < 4; ++i) {
        const DecReal q = steps::mul(s, s);
        const DecReal p = steps::mul(s, c);
        s = steps::add(p, p);
        c = steps::add(DR_ONE, steps::negated(steps::add(q, q)));
    }
}

}  // namespace

DecReal lgamma_stirling_sum(const DecReal& x, int terms) {
    const DecReal w = steps::div(DR_ONE, steps::mul(x, x));
    const DecReal s = steps::add(TabStirling[0], series_in(w, terms, TabStirling));
    return steps::div(s, x);
}

DecReal sin_pi(const DecReal& g) {
    const DecReal t = steps::mul(DR_PI, g);
    DecReal s, c;
    if (in_short_series_gap(t)) {
        sin_cos_by_doubling(t, s, c);
        return s;
    }
    const DecReal h = steps::add(DR_HALF, steps::negated(g));  // exact when g is near 1/2
    const DecReal pi_h = records::is_zero(h) ? h : steps::mul(DR_PI, h);
    if (!records::is_zero(h) && in_short_series_gap(pi_h)) {
        sin_cos_by_doubling(pi_h, s, c);
        return c;  // sin(pi g) = cos(pi h)
    }
    return steps::sin(t);
}

Reflection lgamma_reflection(const DecReal& x) {
    Reflection f{steps::frac(x), false};  // -1 < frac < 0, exact
    // The units digit of |x|; every |x| from 10^58 on is a multiple of ten.
    const int e = records::exponent(x);
    const int units = e < 0 ? 0 : (e <= 57 ? ds_get_digit(x.bytes, 6 + e) : 0);
    f.even = units % 2 == 0;
    f.g.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
    if (steps::cmp(f.g, DR_HALF) > 0) f.g = steps::add(DR_ONE, steps::negated(f.g));  // exact: g has 58 digits at most
    return f;
}

DecReal steps::hypot(DecReal x, DecReal y) {
    // Squares of operands beyond 10^+-4000 could leave the exponent range:
    // move both by the same power of ten first (exact; the radicand moves by
    // an even power, so the root keeps its digits) and move the root back.
    // A partner that falls below the range becomes zero, as its square
    // would next to the other's anyway.
    int e = records::is_zero(x) ? -10000 : records::exponent(x);
    if (!records::is_zero(y) && records::exponent(y) > e) e = records::exponent(y);
    const int shift = (e > kHypotRange || (e < -kHypotRange && e > -10000)) ? e : 0;
    if (shift != 0) {
        if (!records::is_zero(x)) records::set_exponent(x, records::exponent(x) - shift);
        if (!records::is_zero(y)) records::set_exponent(y, records::exponent(y) - shift);
    }
    DecReal r = steps::sqrt(steps::add(steps::mul(x, x), steps::mul(y, y)));
    if (shift != 0 && !records::is_zero(r)) records::set_exponent(r, records::exponent(r) + shift);
    return r;
}

DecReal steps::lgamma(const DecReal& x) {
    DecReal result;
    if (records::is_zero(x)) {
        result = saturated();
    } else if (records::is_neg(x)) {
        result = lgamma_negative(x);
    } else {
        result = lgamma_positive(x, false);
    }
    return result;
}

}  // namespace decreal

using namespace decreal;

void dec_hypot(const DecReal* x, const DecReal* y, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = steps::hypot(*x, *y);
}

void dec_lgamma(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = steps::lgamma(*x);
}

void dec_lgamma_sign(const DecReal* x, DecReal* r, int* sign) noexcept {
    const decreal::FlagFrame frame(r);
    const DecReal v = *x;
    *r = steps::lgamma(v);
    int s = 1;
    if (records::is_neg(v)) {
        const Reflection f = lgamma_reflection(v);
        if (!records::is_zero(f.g) && f.even) s = -1;
    }
    if (sign != nullptr) *sign = s;
}
