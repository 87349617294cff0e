// Tangent, cotangent, secant, cosecant and the magnitude of the sine.
//
// Method. The argument is reduced modulo pi: t = x / pi, f = frac t,
// u = pi * f, u + pi when u < 0, then folded into r in [0, pi/2] with the
// result sign kept apart. By the size of r and of c = pi/2 - r:
//   r < 1e-29                 tan r = r
//   1e-29 <= r < 1e-3         Taylor series of tan in r, 2..7 terms by exponent
//   0 < |c| < 1e-3            Laurent series 1/c - c(1/3 + c^2/45 + ...) of
//                             cot c, 2..6 coefficients by exponent
//   otherwise                 the pseudo-rotation of the sine, whose y/x is
//                             the tangent itself
// cot, sec and csc are 1 / tan, 1 / cos and 1 / sin by the kernel division,
// with DR_MAX at the poles they test for. |sin x| = sqrt(T / (1/T + T)),
// T = tan x.
//
// Error. A negative u keeps only its digits down to 1e-57 (the last place of
// pi) after u + pi, and a negative u below 1e-57 is lost: tan of -1e-58 is
// zero. Near a pole c is known to about 1e-57 absolutely, so the result has
// about 57 - E correct digits when |c| ~ 10^-E. The seven-term tangent series
// at exponent -4 leaves up to 1.5e-45 relative, the rows at -5, -6 and -10
// up to 3.6e-51, 8.9e-53 and 5.4e-56; the other rows drop terms below
// about 1e-57 relative. Kernel rounding adds a few units of the 58th digit.
#include "functions/tan.h"

#include "engines/rotation.h"
#include "functions/series.h"
#include "functions/sin_cos.h"
#include "functions/tables.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

// Tangent rows: the first dropped term, T(n) r^2n relative, leaves up to
// 1.5e-45 at exponent -4, 3.6e-51 at -5 (six terms), 8.9e-53 at -6 (five
// terms) and 5.4e-56 at -10 (three terms); the other rows stay near 1e-57.
constexpr TermRow kTanTerms[] = {{4, 7}, {5, 6}, {7, 5}, {9, 4}, {14, 3}, {29, 2}};
constexpr TermRow kCotTerms[] = {{5, 6}, {9, 5}, {14, 4}, {19, 3}, {9999, 2}};

// Sets DR_NEG when s carries it, keeping a sign already there.
void or_sign(DecReal& x, std::uint8_t s) {
    if (!records::is_zero(x)) x.bytes[0] |= static_cast<std::uint8_t>(s & DR_NEG);
}

}  // namespace

Reduced reduce_tan(const DecReal& x) {
    DecReal u = steps::div(x, DR_PI);  // t = x / pi
    if (records::is_zero(u)) {
        // x / pi fell below the exponent range (|x| < pi * 1e-9999): the
        // reduction would give x back, so take it unreduced, signs only.
        u = x;
        u.bytes[0] &= DR_NEG | DR_EXPNEG;
    } else {
        u = steps::mul(DR_PI, steps::frac(u));  // u = pi frac(t)
    }
    if (records::is_neg(u)) u = steps::add(u, DR_PI);  // u in [0, pi]
    if (records::is_neg(steps::add(u, steps::negated(DR_HALF_PI)))) return {u, 0x00};
    return {steps::add(DR_PI, steps::negated(u)), DR_NEG};  // r = pi - u
}

DecReal tan_series(const DecReal& r, int n) {
    n = clamp_terms(n, 2, 7);
    const DecReal q = steps::mul(r, r);
    return steps::mul(r, steps::add(DR_ONE, series_in(q, n, TabTanSeries)));  // r (1 + p)
}

DecReal cot_series(const DecReal& c, int n) {
    n = clamp_terms(n, 2, 6);
    const DecReal q = steps::mul(c, c);
    const DecReal p = steps::mul(c, steps::add(TabCotSeries[0], series_in(q, n, TabCotSeries)));  // c (C0 + p)
    return steps::add(steps::div(DR_ONE, c), steps::negated(p));  // 1/c - p
}

DecReal steps::tan(const DecReal& x) {
    if (records::is_zero(x)) return DR_ZERO;
    const Reduced red = reduce_tan(x);
    const DecReal& r = red.r;
    const std::uint8_t s = red.sign;
    if (records::is_zero(r)) return DR_ZERO;
    const int e = trig_neg_exp(r);
    if (e >= 4) {
        DecReal v = e >= 30 ? r : tan_series(r, terms_for(kTanTerms, e));  // tan r = r below 1e-29
        trig_set_sign(v, s);
        return v;
    }
    const DecReal c = steps::add(DR_HALF_PI, steps::negated(r));  // zero or at least 1e-57 in magnitude
    const int ce = trig_neg_exp(c);
    DecReal v;
    if (!records::is_zero(c) && ce >= 4) {
        v = cot_series(c, terms_for(kCotTerms, ce));
    } else {
        v = rotation_tan(r);  // y / x
    }
    or_sign(v, s);  // c = -1e-57 already gives a negative value
    return v;
}

}  // namespace decreal

using namespace decreal;

void dec_tan(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = steps::tan(*x);
}

// A zero tangent or sine of a non-zero x gives the division's 0x22 substitute.
void dec_cot(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    if (records::is_zero(*x)) {
        records::set_saturated(*r, false);
        return;
    }
    *r = steps::div(DR_ONE, steps::tan(*x));
}

void dec_sec(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    const DecReal c = steps::cos(*x);
    if (records::is_zero(c)) {
        records::set_saturated(*r, false);
        return;
    }
    *r = steps::div(DR_ONE, c);
}

void dec_csc(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    if (records::is_zero(*x)) {
        records::set_saturated(*r, false);
        return;
    }
    *r = steps::div(DR_ONE, steps::sin(*x));
}

// |sin x| = sqrt(T / (1/T + T)), T = tan x; 1/T is the marked DR_MAX when T is zero.
void dec_abs_sin(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    const DecReal t = steps::tan(*x);
    *r = steps::sqrt(steps::div(t, steps::add(steps::div(DR_ONE, t), t)));
}
