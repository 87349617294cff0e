// The decimal pseudo-division of the logarithm (engines/ln_division.cpp).
#ifndef DECREAL_ENGINES_LN_DIVISION_H
#define DECREAL_ENGINES_LN_DIVISION_H

#include <cstdint>

#include "engines/fixed_point.h"

namespace decreal {

// 10^60 within the top limb of a Fixed4 (10^54 .. 10^71): the tens unit of Y.
constexpr std::uint64_t kGapTensUnit = 1000000;

// S ~ ln(10/m) in units of 10^-64 for Y = (10 - m) 10^59 < 10^60: the sum
// of the 59 steps.
Fixed4 ln_division(Fixed4 y);

}  // namespace decreal

#endif  // DECREAL_ENGINES_LN_DIVISION_H
