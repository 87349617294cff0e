// Steps of the square-root core k_sqrt (kernel/sqrt.cpp).
#ifndef DECREAL_REF_KERNEL_SQRT_H
#define DECREAL_REF_KERNEL_SQRT_H

namespace decreal_ref {

// Clears Work1 and Work2 and puts half the radicand's mantissa M (RegA) in
// Work1 bytes 2..31, units digit at position 4; for an odd exponent
// magnitude it is then shifted one digit toward the top (half of 10 M).
void k_load_radicand();

}  // namespace decreal_ref

#endif  // DECREAL_REF_KERNEL_SQRT_H
