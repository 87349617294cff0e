// Internal helpers of the addition core (kernel/add.cpp).
#ifndef DECREAL_REF_KERNEL_ADD_H
#define DECREAL_REF_KERNEL_ADD_H

namespace decreal_ref {

// Exchanges the 32 bytes of RegA and RegB.
void k_swap_ab();
// Clears Work1 and Work2, loads RegA's mantissa into Work1 (d0 at position 4)
// and RegB's mantissa shifted d digits toward the bottom into Work2; digits
// past position 65 are dropped. d is 0..57.
void k_align(int d);
// Work2 = Work1 + Work2 over bytes 1..32, normalised by at most one digit;
// returns the shift (0 or 1).
int k_add_mantissas();
// Work2 = Work1 - Work2 over bytes 2..32; returns true when a borrow left
// byte 2 (the second mantissa was the larger).
bool k_sub_mantissas();
// RegR mantissa = Work2 positions 4..61.
void k_store_mantissa();

// k_add that also reports whether RegR is zero only because the exact
// difference lay below the smallest exponent -9999; its sign is then the sign
// of RegA (the operand of larger magnitude).
bool k_add_underflowed();

}  // namespace decreal_ref

#endif  // DECREAL_REF_KERNEL_ADD_H
