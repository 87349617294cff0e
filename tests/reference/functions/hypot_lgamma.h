// Register-level cores of the hypotenuse and the log-gamma function.
#ifndef DECREAL_REF_FUNCTIONS_HYPOT_LGAMMA_H
#define DECREAL_REF_FUNCTIONS_HYPOT_LGAMMA_H

namespace decreal_ref {

void k_hypot();   // RegR = sqrt(x^2 + y^2), x in RegA, y in RegB
void k_lgamma();  // RegR = RegA = ln |Gamma(x)|, x in RegA

}  // namespace decreal_ref

#endif  // DECREAL_REF_FUNCTIONS_HYPOT_LGAMMA_H
