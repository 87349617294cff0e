// Tangent core, its reduction and its two series. Each routine may clobber
// the register file, the work areas, Save1, Save2 and the scalar working
// bytes; callers keep nothing there across a call.
#ifndef DECREAL_REF_FUNCTIONS_TAN_H
#define DECREAL_REF_FUNCTIONS_TAN_H

namespace decreal_ref {

void k_tan();              // RegR = tan RegA
void k_reduce_tan();       // RegA = x (non-zero) -> RegA = r in [0, pi/2], Quadrant = result sign
void k_tan_series(int n);  // RegR = r(1 + q(T1 + q(T2 + ...))), q = r^2, n = 2..7 terms
void k_cot_series(int n);  // RegR = 1/c - c(C0 + q(C1 + ...)), q = c^2, n = 2..6 coefficients

}  // namespace decreal_ref

#endif  // DECREAL_REF_FUNCTIONS_TAN_H
