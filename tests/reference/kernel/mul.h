// Steps of the multiplication core k_mul (kernel/mul.cpp).
#ifndef DECREAL_REF_KERNEL_MUL_H
#define DECREAL_REF_KERNEL_MUL_H

namespace decreal_ref {

// Clears Work1 and Work2; the multiplier's mantissa (RegB) goes to Work1
// bytes 2..30.
void k_load_multiplier();
// Adds the multiple of each high (even-position) multiplier digit into the
// product area Work2, the row of multiplier byte j landing at byte 3 + j.
void k_accumulate_high();
// The same for the low (odd-position) multiplier digits.
void k_accumulate_low();

}  // namespace decreal_ref

#endif  // DECREAL_REF_KERNEL_MUL_H
