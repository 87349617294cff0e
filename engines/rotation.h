// The decimal pseudo-rotation of the sine, cosine and tangent
// (engines/rotation.cpp).
#ifndef DECREAL_ENGINES_ROTATION_H
#define DECREAL_ENGINES_ROTATION_H

#include <decreal/decreal.h>

#include <cstdint>

#include "engines/fixed_point.h"

namespace decreal {

// y / x = tan r for r of exponent 0 or negative and magnitude at most 3,
// each of y and x cut to 58 digits and divided by the kernel.
DecReal rotation_tan(const DecReal& r);

// The steps of the rotation, k = 0..58.
constexpr int kRotationSteps = 59;

// The rotation registers as integers: Theta in units of 10^-63 (the digits
// below take no part in a trial), Y' = y 10^k in units of 10^-62 and X and D
// in units of 10^-62; moved is set once a step accepts a trial.
struct Rotation {
    Fixed4 theta;
    Fixed7 y;
    Fixed4 x;
    Fixed4 d;
    bool moved;
};

// The trial counts n[k] of the 59 steps for Theta (which they use up).
void rotation_counts(Fixed4& theta, std::uint8_t (&n)[kRotationSteps]);
// Steps from .. to - 1 with those counts on y, x and d.
void rotation_steps(Rotation& s, const std::uint8_t (&n)[kRotationSteps], int from, int to);

}  // namespace decreal

#endif  // DECREAL_ENGINES_ROTATION_H
