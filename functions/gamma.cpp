// The gamma function.
//
// Method: every step runs in the extended format of functions/extended.h
// (at least 73 digits), and the result is rounded once, half to even, to 58.
//   x a positive integer   (x - 1)! as a product of small integers: exact
//                          whenever it has 58 digits or fewer (Gamma(26) =
//                          25!), correctly rounded otherwise.
//   other x > 0            Gamma(z) / (x (x+1) ... (z-1)) with z = x + n the
//                          first shift at or above 40 (n = 0 from 40 on), and
//                          Gamma(z) = exp((z - 1/2) ln z - z + ln sqrt(2 pi) + S)
//                          with S the Stirling sum of 30 terms B(2k) /
//                          (2k (2k-1) z^(2k-1)), taken in records (it is below
//                          1/480, so its 58 digits reach 10^-60 absolute); the
//                          first term left out is below 4e-63. ln z is the
//                          library's logarithm with one Newton step in
//                          extended precision, which also removes that
//                          logarithm's weak window.
//   x < 0, not an integer  Gamma(x) = pi / (sin(pi g) Gamma(1 - x)) with g the
//                          distance to the nearest integer (see the log-gamma
//                          reflection), exact; sin(pi g) by its Taylor series
//                          in extended precision, so that no digit is lost
//                          next to the poles.
// Error: within one unit of the 58th digit (the final rounding and some
// 10^-69 relative before it).
//
// Special cases: x = 0 and the negative integers (every x <= -10^57) are
// poles: DR_MAX, or DR_NEG_MAX at an odd -n (the sign of the right-hand
// limit), with the division-by-zero flag. Beyond x = 3249.77... the result
// saturates to DR_MAX, and for x <= -3400 (away from the poles) it is below
// 1E-9999 and becomes zero. An error zero in gives the error zero out.
#include <decreal/decreal.h>

#include "functions/extended.h"
#include "functions/extended_constants.h"
#include "functions/hypot_lgamma.h"
#include "functions/steps.h"
#include "kernel/digits.h"
#include "kernel/form.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

constexpr int kStirlingTerms = 30;
constexpr std::uint32_t kShiftTo = 40;
constexpr DecReal kOverflowFrom = dr_form("+3.300000000000000000000000000000000000000000000000000000000E+0003");
constexpr DecReal kUnderflowFrom = dr_form("-3.400000000000000000000000000000000000000000000000000000000E+0003");

// Gamma(z) for z >= 40, not an integer beyond 3400.
ext::Num gamma_stirling(const ext::Num& z) {
    DecReal z58;
    ext::to_dec(z, z58);
    const ext::Num half = ext::div_small(ext::from_int(1), 2);
    ext::Num e = ext::mul(ext::sub(z, half), ext::ln(z));
    e = ext::sub(e, z);
    e = ext::add(e, ext::kLnSqrt2Pi);
    e = ext::add(e, ext::from_dec(lgamma_stirling_sum(z58, kStirlingTerms)));
    return ext::exp(e);
}

// (n - 1)! for a positive integer n <= 3400.
ext::Num factorial_below(int n) {
    ext::Num p = ext::from_int(1);
    for (int k = 2; k < n; ++k) p = ext::mul_small(p, static_cast<std::uint32_t>(k));
    return p;
}

// The integer value of a record that holds one below 10^4.
int small_integer(const DecReal& x) {
    int n = 0;
    const int e = records::exponent(x);
    for (int i = 0; i <= e; ++i) n = 10 * n + ds_get_digit(x.bytes, 6 + i);  // d0 at position 6
    return n;
}

// Gamma(x) for 0 < x < 3300; x is `integer` when it has no fraction digits.
ext::Num gamma_positive(const ext::Num& x, const DecReal& x58, bool integer) {
    if (integer) return factorial_below(small_integer(x58));
    ext::Num z = x;
    ext::Num product = ext::from_int(1);
    const ext::Num limit = ext::from_int(kShiftTo);
    while (ext::sub(z, limit).neg) {
        product = ext::mul(product, z);
        z = ext::add(z, ext::from_int(1));
    }
    const ext::Num g = gamma_stirling(z);
    return ext::mul(g, ext::recip(product));
}

// sin(pi g) for 0 < g <= 1/2 by the Taylor series of the sine at pi g <= pi/2
// (terms below 10^-75 of the sum dropped; no cancellation worth a digit).
ext::Num sin_pi(const DecReal& g) {
    const ext::Num t = ext::mul(ext::kPi, ext::from_dec(g));
    const ext::Num t2 = ext::mul(t, t);
    ext::Num sum = t;
    ext::Num term = t;
    for (std::uint32_t k = 1; k < 60; ++k) {
        term = ext::neg(ext::div_small(ext::mul(term, t2), 2 * k * (2 * k + 1)));
        if (ext::is_zero(term) || term.e < sum.e - ext::kLimbs) break;
        sum = ext::add(sum, term);
    }
    return sum;
}

bool is_integer(const DecReal& x) { return records::is_zero(steps::frac(x)); }

// A pole: the saturated value, and true for the division-by-zero flag.
bool pole(DecReal& r, bool negative) {
    records::set_saturated(r, negative);
    return true;
}

// Returns true at a pole.
bool tgamma(const DecReal& x, DecReal& r) {
    if (x.bytes[0] & DR_ERROR) {
        records::set_error_zero(r);
        return false;
    }
    if (records::is_zero(x)) {
        return pole(r, false);
    }
    if (!records::is_neg(x)) {
        if (steps::cmp(x, kOverflowFrom) >= 0) {
            records::set_saturated(r, false);
            return false;
        }
        (void)ext::to_dec(gamma_positive(ext::from_dec(x), x, is_integer(x)), r);
        return false;
    }
    const Reflection f = lgamma_reflection(x);
    if (records::is_zero(f.g)) {
        return pole(r, !f.even);
    }
    if (steps::cmp(x, kUnderflowFrom) <= 0) {
        records::set_underflow(r);
        return false;
    }
    const ext::Num one_minus_x = ext::sub(ext::from_int(1), ext::from_dec(x));
    DecReal y58;
    ext::to_dec(one_minus_x, y58);
    const ext::Num g = gamma_positive(one_minus_x, y58, false);
    const ext::Num s = sin_pi(f.g);
    ext::Num v = ext::mul(ext::kPi, ext::recip(ext::mul(s, g)));
    if (f.even) v = ext::neg(v);
    (void)ext::to_dec(v, r);
    return false;
}

}  // namespace
}  // namespace decreal

void dec_tgamma(const DecReal* x, DecReal* r) noexcept {
    const DecReal v = *x;
    bool at_pole;
    {
        const decreal::FlagFrame frame(r);
        at_pole = decreal::tgamma(v, *r);
    }
    if (at_pole) decreal::raise_status(DR_FLAG_DIVZERO);
}
