// Register-level cores of the hyperbolic functions.
#ifndef DECREAL_REF_FUNCTIONS_HYPERBOLIC_H
#define DECREAL_REF_FUNCTIONS_HYPERBOLIC_H

namespace decreal_ref {

void k_sinh();  // RegR = (e^x - e^-x) * 1/2, x in RegA
void k_cosh();  // RegR = (e^-x + e^x) * 1/2
void k_tanh();  // RegR = (e^x - e^-x) / (e^-x + e^x)

}  // namespace decreal_ref

#endif  // DECREAL_REF_FUNCTIONS_HYPERBOLIC_H
