// Square-root core: RegR = sqrt(RegA).
//
// Method: the digit-by-digit root by subtraction of successive odd numbers,
// worked on half the radicand so that the k-th odd number of a digit step
// becomes 10 Q + k + 0.5 (Q the root digits so far): the trial value in
// Work2 is Q, the trial digit k and a 5. Digits are found alternately by
// subtracting trials until the remainder turns negative and by adding the
// trials of the next digit back, from 9.5 down, until it turns non-negative
// again (non-restoring), so no step is ever undone. For an odd exponent
// magnitude the mantissa is taken ten times larger and the exponent halved
// toward the matching side.
//
// Accuracy: 59 exact root digits are developed and the first 58 kept, so
// the result is the root truncated to 58 digits (error below one unit of
// the 58th digit, never above the true root).
//
// Domain: zero gives zero; a negative radicand gives the error zero. The
// flags byte holds DR_EXPNEG only; the radicand's marks drop.
#include "kernel/sqrt.h"

#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

// The trial digit of a phase sits at byte p, from 2 up to 31.
constexpr int kFirstTrialByte = 2;
constexpr int kEndTrialByte = 32;

bool exponent_is_odd() { return (ds_get_digit(&RegA.bytes[1], 3) & 1) != 0; }

// Finds the root digit at position 2p by subtracting trials (Q, k, 5) from
// the remainder until it borrows. At most ten subtractions on valid data.
void subtract_phase(int p) {
    Work2[p] = 0x05;
    for (int k = 0; k < 10; ++k) {
        if (ds_sub(Work1 + 1, Work2 + 1, p) != 0) return;
        ds_add_digit(Work2, p, 2 * p, 1);
    }
}

// Finds the root digit at position 2p - 1 by adding trials (Q, k, 5), k from
// 9 down, to the negative remainder until it carries.
void add_phase(int p) {
    ds_set_digit(Work2, 2 * p - 1, 9);
    Work2[p] = 0x50;
    for (int k = 0; k < 10; ++k) {
        if (ds_add(Work1 + 1, Work2 + 1, p) != 0) return;
        ds_set_digit(Work2, 2 * p - 1, ds_get_digit(Work2, 2 * p - 1) - 1);
    }
}

}  // namespace

void k_load_radicand() {
    k_clear_work12();
    ds_copy(Work1 + 2, &RegA.bytes[3], 29);
    ds_halve(Work1 + 2, 30);
    if (exponent_is_odd()) k_shift_left(Work1, 0, 32);
}

void k_sqrt() {
    if (k_is_zero(RegA)) {
        k_set_zero(RegR);
        return;
    }
    if (k_is_neg(RegA)) {
        k_set_error_zero(RegR);
        return;
    }
    k_load_radicand();

    DigitCount = kFirstTrialByte;
    for (;;) {
        subtract_phase(DigitCount);
        k_shift_left(Work1, 0, 32);
        ++DigitCount;
        if (DigitCount == kEndTrialByte) break;
        add_phase(DigitCount);
        k_shift_left(Work1, 0, 32);
    }

    // r0..r57; the 59th digit r58 at position 62 is dropped.
    ds_copy(&RegR.bytes[3], Work2 + 2, 29);

    // Exponent: +E gives +floor(E/2), -E gives -ceil(E/2).
    std::uint8_t e[2] = {RegA.bytes[1], RegA.bytes[2]};
    const bool negative = k_is_expneg(RegA);
    if (ds_halve(e, 2) != 0 && negative) ds_add_digit(e, 0, 3, 1);
    RegR.bytes[1] = e[0];
    RegR.bytes[2] = e[1];
    RegR.bytes[0] = (negative && !ds_is_zero(e, 2)) ? DR_EXPNEG : 0;
}

}  // namespace decreal

void dec_sqrt(const DecReal* a, DecReal* r) noexcept {
    using namespace decreal;
    RegA = *a;
    k_sqrt();
    *r = RegR;
}
