// The trigonometric attempt for other members (the complex functions,
// cr/complex_exp.cpp): sin x or cos x at the first precision step with its
// proven bound, by the reduction and the rotations of cr/trig.cpp.
#ifndef DECREAL_CR_TRIG_CORE_H
#define DECREAL_CR_TRIG_CORE_H

#include <decreal/decreal.h>

#include "cr/ziv.h"

namespace decreal {
namespace cr {

// sin x (cosine: cos x) for a non-zero x: the value
// (-1)^neg v 10^q within err u of the first step (absolute from 10^-4 of
// the reduced argument, relative below it).
void sin_cos_first_step(const DecReal& x, bool cosine, Approx<kStep1>& a);

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_TRIG_CORE_H
