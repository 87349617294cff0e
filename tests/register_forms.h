// The register forms of the loop engines, for the tests.
//
// The first engine of the library worked on a register file: operand and
// result registers, four work areas of 128 digit positions and a few
// counters. The committed pseudo-operation vectors
// (tests/data/pseudo_vectors.txt, tools/gen_pseudo_vectors.py) record the
// work areas each loop leaves, so the tests keep that register file and the
// routines that load an engine's registers into the areas, run its steps
// (the library's own, engines/) and store them back. The library itself
// takes and returns values and has no register file.
#ifndef DECREAL_TESTS_REGISTER_FORMS_H
#define DECREAL_TESTS_REGISTER_FORMS_H

#include <decreal/decreal.h>

#include <cstdint>

#include "kernel/registers.h"

namespace decreal {

extern DecReal RegA;  // the loop's argument
extern DecReal RegB;
extern DecReal RegR;  // the rotation's ratio
extern std::uint8_t Work1[kWorkBytes];
extern std::uint8_t Work2[kWorkBytes];
extern std::uint8_t Work3[kWorkBytes];
extern std::uint8_t Work4[kWorkBytes];
// The counters the loops leave: the digit count 0 and, for the rotation and
// the arc tangent's division, the units position of Y' (63 - 59).
extern std::uint8_t DigitCount;
extern std::uint8_t DigitCount2;

// Clears the four work areas.
void k_clear_work1234();

// The pseudo-rotation (engines/rotation.cpp): k_load_angle takes RegA = r
// (exponent 0 or negative, magnitude at most 3) into Work1 = Theta (units at
// position 4), Work3 = X = 1 (units at 3), Work2 = Work4 = 0; k_rotate_angle
// leaves Work2 = Y' = y 10^59 (units at 63), Work3 = x and Work4 = the last
// D; k_rotation_ratio then gives RegR = y / x, each cut to 58 digits.
void k_load_angle();
void k_rotate_angle();
void k_rotation_ratio();

// The arc tangent's pseudo-division (engines/atan_division.cpp): Work2 = Y'
// = RegA, Work3 = X = 1; then Work1 = theta ~ arctan(Y'/X), units at 4.
void k_load_ratio();
void k_pseudo_divide();

// The logarithm's pseudo-division (engines/ln_division.cpp): RegA = m - 10
// for RegA = x (1.1 <= m < 9.9); Work2 = Y = 10 - m; then Work1 = S ~
// ln(10/m) (units at 3), Work2 = the last Y, Work3 = the last T, Work4 = the
// last D.
void k_form_gap();
void k_load_gap();
void k_pseudo_divide_gap();

// The exponential's pseudo-multiplication (engines/exp_multiplication.cpp):
// Work1 = R = RegA (0 <= r < ln 10), Work2 = P = 1; then Work2 = P ~ e^R
// (units at 4), Work1 = the last R, Work3 = the last D.
void k_load_residue();
void k_pseudo_multiply();

}  // namespace decreal

#endif  // DECREAL_TESTS_REGISTER_FORMS_H
