// Register-level routines of the inverse trigonometric functions.
#ifndef DECREAL_REF_FUNCTIONS_INVERSE_TRIG_H
#define DECREAL_REF_FUNCTIONS_INVERSE_TRIG_H

namespace decreal_ref {

// RegR = arctan(RegA), in [-pi/2, pi/2]; never marked.
void k_atan();
// RegR = arcsin(RegA), or the error zero for |RegA| > 1.
void k_asin();
// RegR = a (1 - a^2/3 + a^4/5 - ...), n terms, a = RegA; keeps a in Save1
// and a^2 in Save2.
void k_atan_series(int n);
// Work2 = Y' = RegA (10^-2 <= RegA < 10, or zero), Work3 = X = 1,
// Work1 = Work4 = 0.
void k_load_ratio();
// The 59-step pseudo-division over the work areas: Work1 = theta ~ arctan(Y'/X).
void k_pseudo_divide();

}  // namespace decreal_ref

#endif  // DECREAL_REF_FUNCTIONS_INVERSE_TRIG_H
