// The remainder of a division, as <cmath> fmod: x - n y with n = trunc(x / y),
// the sign of x, |result| < |y|.
//
// Method: the remainder is always exactly a record (it is a multiple of the
// finer of the two last places and below |y|), so it is computed exactly,
// whatever the size of the quotient: with d = E(x) - E(y) >= 0, the mantissa
// of x is reduced modulo that of y, then d times multiplied by ten and
// reduced again (each reduction at most nine subtractions), as in long
// division with only the remainder kept. At most 20000 steps, for operands
// at the two ends of the exponent range. |x| < |y| returns x itself.
//
// Special cases: y = 0, and an x or y carrying DR_ERROR, and a saturated x
// give the error zero; a saturated y (beyond every x) gives x. A zero
// remainder is 32 zero bytes.
#include <decreal/decreal.h>

#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

// Digit strings of 31 bytes: a carry digit at position 3, the 58 mantissa
// digits at positions 4..61 (as loaded into the work areas).
constexpr int kBytes = 31;
constexpr int kD0 = 4;
constexpr int kFirstDigit = 6;  // position of d0 in a record

void load(const DecReal& x, Byte* s) {
    ds_clear(s, kBytes);
    ds_copy(s + 2, x.bytes + 3, 29);
}

// s = s mod y, for s < 10 y: at most nine subtractions. The bound also ends
// the loop for an invalid record (a divisor whose first digit is 0 could
// otherwise take up to 10^58 of them); its result is unspecified.
void reduce(Byte* s, const Byte* y) {
    for (int i = 0; i < 9 && ds_cmp(s, y, kBytes) >= 0; ++i) ds_sub(s, y, kBytes);
}

void fmod(const DecReal& x, const DecReal& y, DecReal& r) {
    if (((x.bytes[0] | y.bytes[0]) & DR_ERROR) || (x.bytes[0] & DR_OVERFLOW) || k_is_zero(y)) {
        k_set_error_zero(r);
        return;
    }
    if (k_is_zero(x)) {
        k_set_zero(r);
        return;
    }
    const int ex = k_exponent(x);
    const int ey = k_exponent(y);
    Byte s[kBytes], m[kBytes];
    load(x, s);
    load(y, m);
    if (ex < ey || (y.bytes[0] & DR_OVERFLOW) || (ex == ey && ds_cmp(s, m, kBytes) < 0)) {
        r = x;
        return;
    }
    reduce(s, m);
    for (int d = ex - ey; d > 0; --d) {
        ds_shift_up(s, 0, kBytes - 1);
        reduce(s, m);
    }
    // s now holds the remainder with the weight of y's d0 at position kD0.
    k_set_zero(r);
    const int first = ds_first_nonzero(s, kD0, kD0 + 58);
    if (first == kD0 + 58) return;
    for (int p = first; p < kD0 + 58; ++p) ds_set_digit(r.bytes, kFirstDigit + p - first, ds_get_digit(s, p));
    r.bytes[0] = k_is_neg(x) ? DR_NEG : 0;
    k_set_exponent(r, ey - (first - kD0));
}

}  // namespace
}  // namespace decreal

void dec_fmod(const DecReal* x, const DecReal* y, DecReal* r) noexcept {
    const DecReal a = *x, b = *y;
    decreal::fmod(a, b, *r);
}
