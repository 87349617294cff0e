// The decimal pseudo-multiplication of the exponential
// (engines/exp_multiplication.cpp).
#ifndef DECREAL_ENGINES_EXP_MULTIPLICATION_H
#define DECREAL_ENGINES_EXP_MULTIPLICATION_H

namespace decreal {

void k_load_residue();      // Work1 = R = RegA (0 <= r < ln 10), Work2 = P = 1, Work3,4 = 0
void k_pseudo_multiply();   // Work2 = P ~ e^R

}  // namespace decreal

#endif  // DECREAL_ENGINES_EXP_MULTIPLICATION_H
