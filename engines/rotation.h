// The decimal pseudo-rotation of the sine, cosine and tangent
// (engines/rotation.cpp).
#ifndef DECREAL_ENGINES_ROTATION_H
#define DECREAL_ENGINES_ROTATION_H

#include <decreal/decreal.h>

namespace decreal {

// The pseudo-rotation: k_load_angle takes RegA = r (exponent 0 or negative,
// magnitude at most 3) into Work1 = r, Work3 = 1, Work2 = Work4 = 0;
// k_rotate_angle then leaves Work2 = y * 10^59 and Work3 = x, y/x = tan r.
void k_load_angle();
void k_rotate_angle();
// After k_rotate_angle: y and x each cut to 58 digits, RegR = y / x.
void k_rotation_ratio();
// The same rotation on integers without the work areas: y / x for r as
// k_load_angle takes it, the record k_rotation_ratio leaves in RegR.
DecReal rotation_tan(const DecReal& r);

}  // namespace decreal

#endif  // DECREAL_ENGINES_ROTATION_H
