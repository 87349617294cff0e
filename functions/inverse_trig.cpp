// Inverse trigonometric functions: arc tangent, polar angle, arc cotangent,
// arc sine, arc cosine, arc cosecant and arc secant.
//
// Method. The arc tangent core folds x to a = |x| and takes a = 1/a for
// a >= 10 (the angle is then pi/2 minus the angle of 1/a). Then:
//   a < 10^-57              arctan a = a (the cubic term is below the last digit);
//   10^-57 <= a < 10^-2     fourteen-term Taylor series a (1 - a^2/3 + ... - a^26/27);
//   10^-2 <= a < 10         59-step decimal pseudo-division: the vector (1, a) is
//                           turned onto the x-axis by the angles arctan(10^-k) of
//                           TabAtanPow10, k = 0..58, and the angles used are summed.
// The pseudo-division itself is engines/atan_division.cpp. The arc sine is
// arctan(x / sqrt(1 - x^2)); the other functions are sums with pi/2, pi and
// 2pi.
//
// Error. The series' first omitted term is below 4 units of the 58th digit
// relative; the pseudo-division leaves an angle below arctan(10^-58) and
// cuts its 66-digit sum to 58 digits; the kernel operations round or
// truncate each intermediate. Results are within a few units of the 58th
// digit, except just above |x| = 0.01, where the leftover angle (about
// 10^-58 absolute) is up to 100 units of the result's last place; the arc
// sine family adds the conditioning of x / sqrt(1 - x^2) near |x| = 1.
//
// Domain. The arc tangent, the polar angle and the arc cotangent accept
// every value and never return a mark. |x| > 1 for the arc sine and arc
// cosine, and |x| < 1 for the arc cosecant and arc secant, give the error
// zero. |x| is compared with 1 by the sign of the kernel difference, so a
// value the adder cannot tell from 1 counts as 1.
#include "functions/inverse_trig.h"

#include "engines/atan_division.h"
#include "engines/fixed_point.h"
#include "functions/series.h"
#include "functions/tables.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr int kSeriesTerms = 14;

bool is_negative(const DecReal& v) { return records::is_neg(v) && !records::is_zero(v); }

// Coefficient i of the arc tangent series: 1/(2i+1), negated for odd i.
DecReal series_coef(int i) {
    DecReal c = TabOddRecip[i];
    if (i & 1) records::toggle_sign(c);
    return c;
}

DecReal half_pi_signed_as(const DecReal& x) {
    DecReal v = DR_HALF_PI;
    if (is_negative(x)) v.bytes[0] |= DR_NEG;
    return v;
}

DecReal magnitude(const DecReal& v) {
    DecReal t = v;
    t.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
    return t;
}

DecReal half_pi_minus(const DecReal& v) { return steps::add(DR_HALF_PI, steps::negated(v)); }

// |v| compared with 1 by the sign of the kernel difference.
int compare_magnitude_with_one(const DecReal& v) { return steps::cmp(magnitude(v), DR_ONE); }

}  // namespace

// arctan x: the reciprocal for |x| >= 10, then the series or the
// pseudo-division, the sign of x last.
DecReal steps::atan(const DecReal& x) {
    if (records::is_zero(x)) return DR_ZERO;
    DecReal a = magnitude(x);
    const bool reciprocal = !records::is_expneg(a) && records::exp_magnitude(a) != 0;  // a >= 10
    if (reciprocal) a = steps::div(DR_ONE, a);  // may underflow to zero for the largest arguments
    DecReal angle;
    const int e = records::is_expneg(a) ? records::exp_magnitude(a) : 0;
    if (e >= 58) {
        // arctan a = a to the last digit; the argument's marks are dropped.
        if (reciprocal) {
            angle = DR_HALF_PI;
        } else {
            angle = a;
            angle.bytes[0] = DR_EXPNEG;
        }
    } else {
        if (e >= 3) {
            angle = atan_series(a, kSeriesTerms);
        } else {
            // Y' = a 10^63 = M 10^(6-e) for the mantissa M, below 10^64 for a
            // valid record.
            Fixed4 y;
            fx_shift_up(y, fx_load_mantissa(a), 6 - e);
            if (y.w[3] < 10000000000ULL) {
                fx_to_record(atan_division(y), 63, angle);  // the angle sum theta, cut to 58 digits
            } else {
                angle = atan_division_stepwise(a);
            }
        }
        if (reciprocal) angle = half_pi_minus(angle);
    }
    if (records::is_neg(x)) records::toggle_sign(angle);
    return angle;
}

// arcsin x = arctan(x / sqrt(1 - x^2)), |x| < 1.
DecReal steps::asin(const DecReal& x) {
    if (records::is_zero(x)) return DR_ZERO;
    const int c = compare_magnitude_with_one(x);
    if (c > 0) {
        DecReal r;
        records::set_error_zero(r);
        return r;
    }
    if (c == 0) return half_pi_signed_as(x);
    const DecReal w = steps::add(DR_ONE, steps::negated(steps::mul(x, x)));
    return steps::atan(steps::div(x, steps::sqrt(w)));
}

DecReal atan_series(const DecReal& a, int n) {
    n = clamp_terms(n, 2, 20);
    const DecReal q = steps::mul(a, a);
    if (records::is_expneg(q) && records::exp_magnitude(q) >= 60) {
        // q < 10^-59: every term c(i) q + ... is below |q|, at least 58 places
        // under c(i) (exponent -1 or -2) and under 1, and the kernel's sum
        // returns the operand 58 or more places larger whole; so each Horner
        // sum is c(i) and 1 + (...) is 1.
        return steps::mul(a, DR_ONE);
    }
    return steps::mul(a, steps::add(DR_ONE, series_in(q, n, series_coef)));  // a (1 - q/3 + ...)
}

}  // namespace decreal

using namespace decreal;

void dec_atan(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = steps::atan(*x);
}

// The angle of the point (x, y) in [0, 2pi).
void dec_atan2(const DecReal* x, const DecReal* y, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    const DecReal xv = *x;
    const DecReal yv = *y;
    if (records::is_zero(xv)) {
        *r = is_negative(yv) ? steps::add(DR_TWO_PI, steps::negated(DR_HALF_PI)) : DR_HALF_PI;
        return;
    }
    const DecReal v = steps::atan(steps::div(yv, xv));
    if (is_negative(xv)) {
        *r = steps::add(v, DR_PI);
    } else if (is_negative(yv)) {
        *r = steps::add(v, DR_TWO_PI);
    } else {
        *r = v;
    }
}

void dec_acot(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = half_pi_minus(steps::atan(*x));
}

void dec_asin(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = steps::asin(*x);
}

void dec_acos(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    const DecReal v = steps::asin(*x);
    *r = (v.bytes[0] & DR_ERROR) ? v : half_pi_minus(v);
}

void dec_acsc(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    const DecReal xv = *x;
    const int c = compare_magnitude_with_one(xv);
    if (c < 0) {
        records::set_error_zero(*r);
    } else if (c == 0) {
        *r = half_pi_signed_as(xv);
    } else {
        *r = steps::asin(steps::div(DR_ONE, xv));
    }
}

void dec_asec(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    const DecReal xv = *x;
    const int c = compare_magnitude_with_one(xv);
    if (c < 0) {
        records::set_error_zero(*r);
        return;
    }
    *r = half_pi_minus(c == 0 ? half_pi_signed_as(xv) : steps::asin(steps::div(DR_ONE, xv)));
}
