// Division: RegR = RegB / RegA (dividend over divisor), the value-level
// div_values for both; the public dec_div(a, b, r) divides a by b.
//
// With B the dividend's and D the divisor's mantissa as 58-digit integers:
//   B >= D   the mantissa is floor(B * 10^58 / D) rounded half up at its
//            59th digit: the correctly rounded quotient (error at most half a
//            unit of the 58th digit);
//   B < D    the mantissa is floor(B * 10^58 / D), the quotient truncated to
//            58 digits (error below one unit of the 58th digit), and the
//            exponent is one lower.
// These are the digits of the restoring long division in decimal that this
// division has always had; they are computed here by long division in
// base-10^8 limbs (the quotient limb estimated in floating point from the
// leading limbs, then repaired against the exact remainder).
//
// Substitutes, tested in this order: divisor zero gives DR_MAX with
// DR_ERROR; dividend zero gives zero.
// Exponent: dividend's minus divisor's, lowered by one when B < D, formed in
// full; a result outside -9999..+9999 saturates (too large) or becomes zero
// (too small). A divisor at the edges of the range is no exception:
// 5 / 1E+9999 = 5E-9999, 1 / 1E-9999 = 1E+9999.
// Flags: DR_NEG from the two signs and DR_EXPNEG; the operands' marks drop.
#include <decreal/decreal.h>

#include "kernel/limbs.h"
#include "kernel/registers.h"

namespace decreal {

void div_values(const DecReal& b, const DecReal& d, DecReal& r) {
    if (k_is_zero(d)) {
        k_set_saturated_error(r);
        k_raise(DR_FLAG_DIVZERO);
        return;
    }
    if (k_is_zero(b)) {
        k_set_zero(r);
        return;
    }
    Limb td[kMantLimbs], tb[kMantLimbs];
    lb_load_top(d, td);
    lb_load_top(b, tb);
    const bool below = lb_cmp(tb, td, kMantLimbs) < 0;
    // num = B * 10^6 * 10^58 = (tb * 100) * 10^56: seven zero limbs under it.
    Limb num[2 * kMantLimbs] = {};
    for (int i = 0; i < kMantLimbs; ++i) num[7 + i] = tb[i];
    num[7 + kMantLimbs] = lb_mul_small(num + 7, kMantLimbs, 100);
    Limb q[kMantLimbs];
    lb_divide(num, 2 * kMantLimbs, td, kMantLimbs, q);  // floor(B * 10^58 / D), 59 digits at most
    if (!below) {
        lb_add_small(q, kMantLimbs, 5);
        lb_div_small(q, kMantLimbs, 10);
    }
    const int e = k_exponent(b) - k_exponent(d) - (below ? 1 : 0);
    r.bytes[0] = static_cast<std::uint8_t>((b.bytes[0] ^ d.bytes[0]) & DR_NEG);
    lb_store_bottom(q, r);
    k_set_exponent(r, e);
}

void k_div() { div_values(RegB, RegA, RegR); }

}  // namespace decreal

void dec_div(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    DecReal t;
    decreal::div_values(*a, *b, t);
    *r = t;
}
