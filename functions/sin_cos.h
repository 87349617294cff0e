// The sine and cosine as values, their reduction and their two series.
#ifndef DECREAL_FUNCTIONS_SIN_COS_H
#define DECREAL_FUNCTIONS_SIN_COS_H

#include <decreal/decreal.h>

#include <cstdint>

#include "kernel/registers.h"

namespace decreal {

// A trigonometric argument reduced to r in [0, pi/2], and the sign (DR_NEG
// or 0) the result takes.
struct Reduced {
    DecReal r;
    std::uint8_t sign;
};
// x (non-zero) reduced modulo 2pi to r in [0, pi/2] and the sign of sin x.
Reduced reduce_sin(const DecReal& x);
DecReal sin_series(const DecReal& a, int n);  // a(1 + q(s1 + q(s2 + ...))), q = a^2, n = 2..6 terms
DecReal cos_series(const DecReal& c, int n);  // 1 + q(c1 + q(c2 + ...)), q = c^2, n = 2..6 terms

namespace steps {
DecReal sin(const DecReal& x);  // sin x as a value (functions/steps.h)
DecReal cos(const DecReal& x);  // the sine of x + pi/2
}  // namespace steps

// Small record helpers of the trigonometric cores. None of them makes -0.
inline void trig_set_sign(DecReal& x, std::uint8_t s) {
    if (!records::is_zero(x)) x.bytes[0] = static_cast<std::uint8_t>((x.bytes[0] & ~DR_NEG) | (s & DR_NEG));
}
// Magnitude E of a negative exponent (|x| < 1); 0 for an exponent >= 0.
inline int trig_neg_exp(const DecReal& x) { return records::is_expneg(x) ? records::exp_magnitude(x) : 0; }

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_SIN_COS_H
