// Rounding to n significant digits, half away from zero.
//
// Method: the 58 mantissa digits go to a work area with d0 at position 4 and a zero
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
#include <cstdint>

#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {
constexpr int kCarryPos = 3;  // carry digit in front of d0
constexpr int kD0Pos = 4;     // d0 of the loaded mantissa
constexpr int kAreaBytes = 32;
}  // namespace

void round_values(const DecReal& x, int n, DecReal& r) {
    if (n < 1) n = 1;
    if (n > 58) n = 58;
    if (x.bytes[0] & DR_OVERFLOW) {
        r = x;
        return;
    }
    std::uint8_t work[kAreaBytes] = {};
    ds_copy(&work[2], &x.bytes[3], 29);
    ds_add_digit(work, 0, kD0Pos + n, 5);
    const bool carried = ds_get_digit(work, kCarryPos) != 0;
    if (carried) ds_shift_down(work, 1, 31);

    // Clear every digit after the first n.
    int cut = kD0Pos + n;
    if (cut & 1) {
        ds_set_digit(work, cut, 0);
        ++cut;
    }
    ds_clear(&work[cut >> 1], kAreaBytes - (cut >> 1));

    const bool negative = records::is_neg(x);
    ds_copy(r.bytes, x.bytes, 3);
    ds_copy(&r.bytes[3], &work[2], 29);
    if (!carried) return;

    // One more unit of exponent: the signed exponent grows by one, which
    // shrinks a negative exponent's magnitude (and clears DR_EXPNEG at 0).
    const int e = records::exponent(r) + 1;
    if (e > 9999) {
        records::set_saturated(r, negative);
        r.bytes[0] &= DR_NEG;
        return;
    }
    records::set_exponent(r, e);
}

}  // namespace decreal

void dec_round(const DecReal* x, DecReal* r, int n) noexcept { decreal::round_values(*x, n, *r); }
