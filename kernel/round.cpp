// Rounding to n significant digits, half away from zero.
//
// Method: the 58 mantissa digits go to Work1 with d0 at position 4 and a zero
// carry digit at position 3; a 5 is added at the first dropped digit (d(n))
// with the carry passed toward d0. A carry out of d0 moves the digits one
// place down and adds one to the exponent. Every digit after the first n is
// then cleared. The sign is not looked at, so ties go away from zero.
// Domain: n is clamped to 1..58; n = 58 returns the value unchanged, zero
// stays zero. Error: at most half a unit of the n-th digit, exact ties away
// from zero.
//
// The result keeps the whole flags byte of x (DR_ERROR survives); a value
// carrying DR_OVERFLOW comes back unchanged. A carry past exponent +9999
// gives the saturated magnitude 9.999...9E+9999 with only x's DR_NEG.
//
// Contract of k_round: reads RegA; writes RegR; destroys Work1, Work2 and
// NormShift. RegA, RegB, Work3, Work4 and the save slots are left alone.
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {
constexpr int kCarryPos = 3;  // carry digit in front of d0
constexpr int kD0Pos = 4;     // d0 of the loaded mantissa
}  // namespace

void k_round(int n) {
    if (n < 1) n = 1;
    if (n > 58) n = 58;
    if (RegA.bytes[0] & DR_OVERFLOW) {
        RegR = RegA;
        return;
    }
    k_clear_work12();
    ds_copy(&Work1[2], &RegA.bytes[3], 29);
    ds_add_digit(Work1, 0, kD0Pos + n, 5);
    NormShift = ds_get_digit(Work1, kCarryPos) != 0 ? 1 : 0;
    if (NormShift) ds_shift_down(Work1, 1, 31);

    // Clear every digit after the first n.
    int cut = kD0Pos + n;
    if (cut & 1) {
        ds_set_digit(Work1, cut, 0);
        ++cut;
    }
    ds_clear(&Work1[cut >> 1], kWorkBytes - (cut >> 1));

    ds_copy(RegR.bytes, RegA.bytes, 3);
    ds_copy(&RegR.bytes[3], &Work1[2], 29);
    if (!NormShift) return;

    // One more unit of exponent: the signed exponent grows by one, which
    // shrinks a negative exponent's magnitude (and clears DR_EXPNEG at 0).
    const int e = k_exponent(RegR) + 1;
    if (e > 9999) {
        k_set_saturated(RegR, k_is_neg(RegA));
        RegR.bytes[0] &= DR_NEG;
        return;
    }
    k_set_exponent(RegR, e);
}

}  // namespace decreal

void dec_round(const DecReal* x, DecReal* r, int n) noexcept {
    decreal::RegA = *x;
    decreal::k_round(n);
    *r = decreal::RegR;
}
