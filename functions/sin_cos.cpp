// Sine and cosine.
//
// Method. The argument is reduced modulo 2*pi: t = x / 2pi, f = frac t,
// u = 2pi * f, then folded into r in [0, pi/2] with the result sign kept in
// the reduction. By the size of r and of c = pi/2 - r:
//   r < 1e-99                 sin r = r
//   1e-99 <= r < 1e-3         Taylor series of sin in r, 2..6 terms by exponent
//   0 < |c| < 1e-3            Taylor series of cos in c, 2..6 terms by exponent
//   otherwise                 59-step decimal pseudo-rotation (base-10 CORDIC)
//                             giving t = y/x = tan r; sin r = t / sqrt(1 + t^2)
// The cosine is the sine of x + pi/2 (the sum truncated to 58 digits).
//
// The pseudo-rotation itself is engines/rotation.cpp.
//
// Error. The reduction costs about one unit of the 58th digit of x / 2pi, so
// an argument with m integer digits in x / 2pi loses about m digits; from
// |x / 2pi| >= 1e57 on the fraction is zero and so is the result. The six-term
// series at exponent -4 (1e-4 <= r or |c| < 1e-3) leave a truncation error of
// up to 1.6e-46 (sine) and 2e-45 (cosine) relative; the other sine rows drop
// less than 2e-58, the other cosine rows less than 3e-57 (E = 5, 6 and 10). The rotation discards Theta < 1e-58 and
// cuts D by less than 1e-62 per accepted trial (at most ~500 trials); the
// kernel operations that follow add a few units of the 58th digit.
#include "functions/sin_cos.h"

#include "engines/rotation.h"
#include "functions/series.h"
#include "functions/tables.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr TermRow kSinTerms[] = {{6, 6}, {9, 5}, {15, 4}, {19, 3}, {9999, 2}};
constexpr TermRow kCosTerms[] = {{5, 6}, {7, 5}, {9, 4}, {14, 3}, {9999, 2}};

}  // namespace

Reduced reduce_sin(const DecReal& x) {
    DecReal u = steps::div(x, DR_TWO_PI);  // t = x / 2pi
    if (records::is_zero(u)) {
        // x / 2pi fell below the exponent range (|x| < 2pi * 1e-9999): the
        // reduction would give x back, so take it unreduced, signs only.
        u = x;
        u.bytes[0] &= DR_NEG | DR_EXPNEG;
    } else {
        u = steps::mul(steps::frac(u), DR_TWO_PI);  // u = frac(t) 2pi
    }
    std::uint8_t sign = u.bytes[0] & DR_NEG;
    DecReal r = u;
    r.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);  // r = |u|
    const DecReal d = steps::add(r, steps::negated(DR_PI));
    if (!records::is_neg(d)) {  // r >= pi: r - pi, the sign turned
        sign ^= DR_NEG;
        r = d;
    }
    if (!records::is_neg(steps::add(r, steps::negated(DR_HALF_PI)))) r = steps::add(DR_PI, steps::negated(r));  // pi - r
    return {r, sign};
}

DecReal sin_series(const DecReal& a, int n) {
    n = clamp_terms(n, 2, 6);
    if (square_negligible(a)) return a;  // 1 + p is 1 and a 1 is a (N1, N2)
    const DecReal q = steps::mul(a, a);
    if (series_negligible(q) && is_plain(a)) return a;
    return steps::mul(a, steps::add(DR_ONE, series_in(q, n, TabSinSeries)));  // a (1 + p)
}

DecReal cos_series(const DecReal& c, int n) {
    n = clamp_terms(n, 2, 6);
    if (square_negligible(c)) return DR_ONE;  // N1
    const DecReal q = steps::mul(c, c);
    if (series_negligible(q)) return DR_ONE;
    return steps::add(DR_ONE, series_in(q, n, TabCosSeries));  // 1 + p
}

DecReal steps::sin(const DecReal& x) {
    if (records::is_zero(x)) return DR_ZERO;
    const Reduced red = reduce_sin(x);
    const DecReal& r = red.r;
    const std::uint8_t s = red.sign;
    if (records::is_zero(r)) return DR_ZERO;
    const int e = trig_neg_exp(r);
    DecReal v;
    if (e >= 100) {
        v = r;  // sin r = r
    } else if (e >= 4) {
        DecReal a = r;
        trig_set_sign(a, s);
        return sin_series(a, terms_for(kSinTerms, e));
    } else {
        const DecReal c = steps::add(DR_HALF_PI, steps::negated(r));  // zero or at least 1e-57 in magnitude
        const int ce = trig_neg_exp(c);
        if (!records::is_zero(c) && ce >= 4) {
            v = cos_series(c, terms_for(kCosTerms, ce));
        } else {
            const DecReal t = rotation_tan(r);                                          // t = y / x = tan r
            v = steps::div(t, steps::sqrt(steps::add(DR_ONE, steps::mul(t, t))));  // t / sqrt(1 + t^2)
        }
    }
    trig_set_sign(v, s);
    return v;
}

DecReal steps::cos(const DecReal& x) { return steps::sin(steps::add(x, DR_HALF_PI)); }

}  // namespace decreal

void dec_sin(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = decreal::steps::sin(*x);
}

void dec_cos(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = decreal::steps::cos(*x);
}
