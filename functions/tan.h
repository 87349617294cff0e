// Tangent core, its reduction and its two series. Each routine may clobber
// the register file, the work areas, Save1, Save2 and the scalar working
// bytes; callers keep nothing there across a call.
#ifndef DECREAL_FUNCTIONS_TAN_H
#define DECREAL_FUNCTIONS_TAN_H

#include <decreal/decreal.h>

namespace decreal {

void k_tan();              // RegR = tan RegA
void k_reduce_tan();       // RegA = x (non-zero) -> RegA = r in [0, pi/2], Quadrant = result sign
DecReal tan_series(const DecReal& r, int n);  // r(1 + q(T1 + q(T2 + ...))), q = r^2, n = 2..7 terms
DecReal cot_series(const DecReal& c, int n);  // 1/c - c(C0 + q(C1 + ...)), q = c^2, n = 2..6 coefficients

namespace steps {
DecReal tan(const DecReal& x);  // tan x as a value (functions/steps.h)
}  // namespace steps

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_TAN_H
