// The decimal pseudo-division of the arc tangent (engines/atan_division.cpp).
#ifndef DECREAL_ENGINES_ATAN_DIVISION_H
#define DECREAL_ENGINES_ATAN_DIVISION_H

#include "engines/fixed_point.h"

namespace decreal {

// theta ~ arctan(Y' 10^-63) 10^63 for a loaded Y' = a 10^63 < 10^64 (X = 1),
// the angle sum the register loop below leaves in Work1.
Fixed4 ratio_angle(Fixed4 y);

// Work2 = Y' = RegA (10^-2 <= RegA < 10, or zero), Work3 = X = 1,
// Work1 = Work4 = 0.
void k_load_ratio();
// The 59-step pseudo-division over the work areas: Work1 = theta ~ arctan(Y'/X).
void k_pseudo_divide();

}  // namespace decreal

#endif  // DECREAL_ENGINES_ATAN_DIVISION_H
