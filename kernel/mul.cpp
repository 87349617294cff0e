// Multiplication: RegR = RegA * RegB, the value-level mul_values for both.
//
// The result is the one of the schoolbook method in decimal that this
// multiplication has always had, computed exactly by a faster route. That
// method adds the multiples of the multiplier's high digits (d0, d2, ...,
// d56) first, one place too low, shifts its product area one digit toward
// the top over its first 70 positions only, then adds the multiples of the
// low digits. With A and B the mantissas as 58-digit integers, B_high the
// multiplier with its low digits taken as zero and
//   H = (10^3 * A * B_high) mod 10^58
// (the part of the high-digit sum that did not move), the area then holds
//   W = 10^4 * A * B - 9 * H,
// and only X = floor(W / 10^58), its first 70 positions, decides the result:
//   X < 10^61 (product below 10)   X = 10 X, exponent + 0; else exponent + 1;
//   X = X + 5000                   (half a unit of the 59th digit);
//   X >= 10^62 (rounding carried)  R = X / 10^5, exponent + 1; else R = X / 10^4,
// truncating, and the mantissa is R. So the result is the correctly rounded
// product or, when the exact digits after the 58th begin with 50 (product
// below 10) or 500 (10 and above), one unit in the last place below it;
// which of the two can depend on the operand order.
//
// Route: P = A * B exactly in base-10^8 limbs; X lies in
// [floor(P / 10^54) - 9, floor(P / 10^54)], and unless that range straddles
// a rounding boundary or the normalisation threshold (about one product in
// a few hundred) its upper end gives the result. Otherwise H is formed and
// X computed exactly.
//
// Exponent: the signed sum of the operand exponents plus the one above; a
// sum outside -9999..+9999 saturates to DR_MAX / DR_NEG_MAX (too large) or
// becomes zero (too small). Flags: DR_NEG from the two signs and DR_EXPNEG;
// the operands' marks drop. A zero operand gives zero.
#include <decreal/decreal.h>

#include "kernel/limbs.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr Limb k10e5 = 100000;
constexpr Limb k10e6 = 1000000;

// The rounding and normalisation steps on the 70-digit head X (eight limbs,
// X < 10^64): R (bottom-aligned) and the exponent step.
int finish(Limb* x, Limb* r) {
    int step = 1;
    if (x[7] < k10e5) {
        lb_shift_up_digits<1>(x, kMantLimbs);
        step = 0;
    }
    lb_add_small(x, kMantLimbs, 5000);
    if (x[7] >= k10e6) {
        lb_shift_down_digits<5>(x, r, kMantLimbs);
        ++step;
    } else {
        lb_shift_down_digits<4>(x, r, kMantLimbs);
    }
    return step;
}

// True when every X in [x - 9, x] gives the result of x.
bool decided(const Limb* x) {
    const Limb low = x[0];
    if (x[7] >= k10e5) {
        // Straddling 10^61 from above needs x - 9 < 10^61 <= x.
        bool at_threshold = x[7] == k10e5;
        for (int i = 1; i < 7 && at_threshold; ++i) at_threshold = x[i] == 0;
        if (at_threshold && low < 9) return false;
        return low % 10000 < 5000 || low % 10000 >= 5009;
    }
    // Below 10^61 the digits are rounded at one place higher (10 X + 5000).
    return low % 1000 < 500 || low % 1000 >= 509;
}

// The exact X = floor((P - 9 * 10^8 * H) / 10^66).
void exact_head(const DecReal& b, const Limb* ta, const Limb* p, Limb* x) {
    Limb tbh[kMantLimbs], q[2 * kMantLimbs];
    lb_load_top_high_digits(b, tbh);
    lb_mul(ta, tbh, q, kMantLimbs);  // A * B_high * 10^12
    // H = floor((q mod 10^67) / 10^9) as eight limbs; 9 H below 9 * 10^58.
    Limb h[kMantLimbs + 1];
    for (int i = 0; i < kMantLimbs; ++i) h[i] = q[i + 1];
    h[kMantLimbs - 1] %= 1000;
    lb_div_small(h, kMantLimbs, 10);
    h[kMantLimbs] = lb_mul_small(h, kMantLimbs, 9);
    Limb z[2 * kMantLimbs];
    for (int i = 0; i < 2 * kMantLimbs; ++i) z[i] = p[i];
    lb_sub(z + 1, h, kMantLimbs + 1);
    for (int i = 0; i < kMantLimbs; ++i) x[i] = z[i + 8];
    lb_div_small(x, kMantLimbs, 100);
}

}  // namespace

void mul_values(const DecReal& a, const DecReal& b, DecReal& r) {
    if (k_is_zero(a) || k_is_zero(b)) {
        k_set_zero(r);
        return;
    }
    Limb ta[kMantLimbs], tb[kMantLimbs], p[2 * kMantLimbs];
    lb_load_top(a, ta);
    lb_load_top(b, tb);
    lb_mul(ta, tb, p, kMantLimbs);  // A * B * 10^12
    Limb x[kMantLimbs];
    lb_shift_down_digits<2>(p + 8, x, kMantLimbs);  // floor(A * B / 10^54)
    if (!decided(x)) exact_head(b, ta, p, x);
    Limb m[kMantLimbs];
    const int step = finish(x, m);
    const int e = k_exponent(a) + k_exponent(b) + step;
    r.bytes[0] = static_cast<std::uint8_t>((a.bytes[0] ^ b.bytes[0]) & DR_NEG);
    lb_store_bottom(m, r);
    k_set_exponent(r, e);
}

void k_mul() { mul_values(RegA, RegB, RegR); }

}  // namespace decreal

void dec_mul(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    DecReal t;
    decreal::mul_values(*a, *b, t);
    *r = t;
}
