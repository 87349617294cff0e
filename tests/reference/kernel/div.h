// Steps of the division core k_div (kernel/div.cpp).
#ifndef DECREAL_REF_KERNEL_DIV_H
#define DECREAL_REF_KERNEL_DIV_H

namespace decreal_ref {

// Clears Work1 and Work2; the dividend's mantissa (RegB) goes to Work1
// bytes 2..30, its first digit at position 4.
void k_load_dividend();
// Chooses the next quotient digit into QuotDigit from the eight-digit heads
// of the remainder and of the multiples, subtracts that multiple (repairing
// once when the heads misled) and multiplies the remainder by ten.
void k_quotient_digit();
// Stores QuotDigit at Work2 position 65 - DigitCount.
void k_store_quotient_digit();

}  // namespace decreal_ref

#endif  // DECREAL_REF_KERNEL_DIV_H
