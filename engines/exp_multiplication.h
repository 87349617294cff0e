// The decimal pseudo-multiplication of the exponential
// (engines/exp_multiplication.cpp).
#ifndef DECREAL_ENGINES_EXP_MULTIPLICATION_H
#define DECREAL_ENGINES_EXP_MULTIPLICATION_H

#include <decreal/decreal.h>

#include <cstdint>

#include "engines/fixed_point.h"

namespace decreal {

// Into the mantissa bytes 3..31 of y: the 58 digits of P ~ e^r rounded half
// up at its 59th digit, from the 59 steps, for the residue r of the
// exponential's split (0 <= r < ln 10). The digits above them (the exponent
// bytes) are y's own; a rounding that carries out of the 58 digits carries
// into them.
void exp_multiplication_digits(const DecReal& r, DecReal& y);

// The loop's registers as integers: R in units of 10^-64, P in units of
// 10^-65 (P < 10^66), the last accepted D = P 10^-k, and whether any trial
// was accepted.
struct ExpMultiplication {
    Fixed4 r;
    Fixed4 p;
    Fixed4 d;
    bool moved;
};
// R into r_area (units at position 3, 64 fraction digits) and P = 1 into
// p_area (units at position 4); both areas of kWorkBytes bytes, clear before.
void exp_multiplication_load(const DecReal& r, std::uint8_t* r_area, std::uint8_t* p_area);
// The 59 steps.
void exp_multiplication_steps(ExpMultiplication& s);

}  // namespace decreal

#endif  // DECREAL_ENGINES_EXP_MULTIPLICATION_H
