// The decimal pseudo-division of the logarithm (engines/ln_division.cpp).
#ifndef DECREAL_ENGINES_LN_DIVISION_H
#define DECREAL_ENGINES_LN_DIVISION_H

#include <cstdint>

#include "engines/fixed_point.h"

namespace decreal {

// 10^60 within the top limb of a Fixed4 (10^54 .. 10^71): the tens unit of Y.
constexpr std::uint64_t kGapTensUnit = 1000000;

// S ~ ln(10/m) in units of 10^-64 for Y = (10 - m) 10^59 < 10^60, the sum
// the register loop below leaves in Work1.
Fixed4 gap_sum(Fixed4 y);

void k_form_gap();           // RegA = m - 10 for RegA = x, 1.1 <= m < 9.9
void k_load_gap();           // Work2 = Y = 10 - m from RegA = m - 10; Work1,3,4 = 0
void k_pseudo_divide_gap();  // Work1 = S ~ ln(10/m)

}  // namespace decreal

#endif  // DECREAL_ENGINES_LN_DIVISION_H
