// The tangent as a value, its reduction and its two series.
#ifndef DECREAL_FUNCTIONS_TAN_H
#define DECREAL_FUNCTIONS_TAN_H

#include <decreal/decreal.h>

#include "functions/sin_cos.h"

namespace decreal {

// x (non-zero) reduced modulo pi to r in [0, pi/2] and the sign of tan x.
Reduced reduce_tan(const DecReal& x);
DecReal tan_series(const DecReal& r, int n);  // r(1 + q(T1 + q(T2 + ...))), q = r^2, n = 2..7 terms
DecReal cot_series(const DecReal& c, int n);  // 1/c - c(C0 + q(C1 + ...)), q = c^2, n = 2..6 coefficients

namespace steps {
DecReal tan(const DecReal& x);  // tan x as a value (functions/steps.h)
}  // namespace steps

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_TAN_H
