// Register-level routines of the inverse trigonometric functions.
#ifndef DECREAL_FUNCTIONS_INVERSE_TRIG_H
#define DECREAL_FUNCTIONS_INVERSE_TRIG_H

namespace decreal {

// RegR = arctan(RegA), in [-pi/2, pi/2]; never marked.
void k_atan();
// RegR = arcsin(RegA), or the error zero for |RegA| > 1.
void k_asin();
// RegR = a (1 - a^2/3 + a^4/5 - ...), n terms, a = RegA; keeps a in Save1
// and a^2 in Save2.
void k_atan_series(int n);

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_INVERSE_TRIG_H
