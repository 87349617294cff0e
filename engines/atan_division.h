// The decimal pseudo-division of the arc tangent (engines/atan_division.cpp).
#ifndef DECREAL_ENGINES_ATAN_DIVISION_H
#define DECREAL_ENGINES_ATAN_DIVISION_H

#include <decreal/decreal.h>

#include <cstdint>

#include "engines/fixed_point.h"

namespace decreal {

// theta ~ arctan(Y' 10^-63) 10^63 for a loaded Y' = a 10^63 < 10^64 (X = 1),
// the angle sum of the 59 steps.
Fixed4 atan_division(Fixed4 y);

// The 59 steps one by one on the loop's registers as integers: Y' = y 10^k
// in units of 10^-63, X in units of 10^-65, theta in units of 10^-63.
void atan_division_steps(Fixed4& y, Fixed4& x, Fixed4& theta);
// Y' = a (10^-2 <= a < 10, or zero; units digit at position 4) into y_area,
// X = 1 into x_area; both areas of kWorkBytes bytes, clear before.
void atan_division_load(const DecReal& a, std::uint8_t* y_area, std::uint8_t* x_area);
// arctan a from the steps one by one, for an a whose Y' does not fit
// atan_division (a record with a nibble above 9): theta cut to 58 digits.
DecReal atan_division_stepwise(const DecReal& a);

}  // namespace decreal

#endif  // DECREAL_ENGINES_ATAN_DIVISION_H
