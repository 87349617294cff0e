// The hypotenuse and the log-gamma function as values, and the log-gamma
// function's pieces.
#ifndef DECREAL_FUNCTIONS_HYPOT_LGAMMA_H
#define DECREAL_FUNCTIONS_HYPOT_LGAMMA_H

#include <decreal/decreal.h>

namespace decreal {

namespace steps {
DecReal hypot(DecReal x, DecReal y);  // sqrt(x^2 + y^2)
DecReal lgamma(const DecReal& x);     // ln |Gamma(x)|
}  // namespace steps

// The sum of the Stirling series, sum B(2k) / (2k (2k-1) x^(2k-1)) for
// k = 1..terms (terms <= 39), from the last coefficient.
DecReal lgamma_stirling_sum(const DecReal& x, int terms);

// The reflection's split of an x < 0: g = the distance from x to the nearest
// integer (exact; 0 at a pole, at most 1/2), and whether int |x| is even, so
// that Gamma(x) < 0 exactly when `even` (away from the poles), and the pole
// at -n is approached from the right with the sign of (-1)^n.
struct Reflection {
    DecReal g;
    bool even;
};
Reflection lgamma_reflection(const DecReal& x);
// sin(pi g) for 0 < g <= 1/2, to a few units of its 58th digit (also where
// the sine's short series would keep fewer).
DecReal sin_pi(const DecReal& g);

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_HYPOT_LGAMMA_H
