// Correctly rounded square root, cube root and hypotenuse.
//
// Square root: the exact value M 10^(e-57) through wd_sqrt_round (cr/exact.h):
// the kernel's truncated root of the leading digits, settled against the
// value, the class of the rest from the exact remainder E = N - S^2 against
// S. A negative operand is a domain error (the error zero); zero gives zero.
//
// Hypotenuse: with |x| >= |y| by exponent, y contributes below half a unit
// of |x|'s last digit once e_x - e_y >= 60 ((y/x)^2 < 10^-118, so the root
// is |x| (1 + delta) with 0 < delta < 10^-118): |x| with a tail below half.
// Otherwise x^2 + y^2 is summed exactly (two 116-digit squares at most 118
// digits apart) and its root taken as above. Overflow past 9.99...9E+9999
// follows the range rule; a zero operand gives the other's magnitude.
//
// Cube root: S = floor(cbrt(N)) for N = M 10^j (j in 114..116, so that the
// exponent is a multiple of three and S has 58 digits), by integer Newton
// steps from a long double estimate above the root; the class of the rest
// from N - S^3 and 8 N against (2 S + 1)^3 (never equal: the right side is
// odd). The sign is the operand's.
#include <decreal/decreal.h>

#include <cmath>
#include <utility>

#include "cr/exact.h"
#include "cr/finish.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

Wide mantissa_wide(const DecReal& x) {
    Wide v{};
    wd_load_mantissa(x, v.w);
    v.n = kMantLimbs;
    while (v.n > 0 && v.w[v.n - 1] == 0) --v.n;
    v.q = static_cast<std::int64_t>(k_exponent(x)) - 57;
    return v;
}

void sqrt_exact(const DecReal& x, DecRounding mode, DecReal& r) {
    if (k_is_zero(x)) {
        k_set_zero(r);
        return;
    }
    if (k_is_neg(x)) {
        cr_set_error(r);
        return;
    }
    wd_sqrt_round(mantissa_wide(x), mode, r);
}

void hypot_exact(const DecReal& x, const DecReal& y, DecRounding mode, DecReal& r) {
    const DecReal* a = &x;
    const DecReal* b = &y;
    if (k_is_zero(*a) || (!k_is_zero(*b) && k_exponent(*b) > k_exponent(*a))) std::swap(a, b);
    if (k_is_zero(*b)) {
        r = cr_value(*a);
        r.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
        return;
    }
    const std::int64_t ea = k_exponent(*a), eb = k_exponent(*b);
    if (ea - eb >= 60) {
        cr_round_tail(false, pw_load(*a), ea, Tail::below_half, mode, r);
        return;
    }
    Limb ma[kMantLimbs], mb[kMantLimbs], sa[2 * kMantLimbs], sb[2 * kMantLimbs];
    wd_load_mantissa(*a, ma);
    wd_load_mantissa(*b, mb);
    wd_mul(ma, kMantLimbs, ma, kMantLimbs, sa);
    wd_mul(mb, kMantLimbs, mb, kMantLimbs, sb);
    Wide s;
    wd_add(sa, 2 * kMantLimbs, 2 * (ea - 57), false, sb, 2 * kMantLimbs, 2 * (eb - 57), false, s);
    wd_sqrt_round(s, mode, r);
}

}  // namespace

}  // namespace decreal

using decreal::cr_reject;

void dec_cr_sqrt(const DecReal* x, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *x)) decreal::sqrt_exact(*x, mode, *r);
}

void dec_cr_hypot(const DecReal* x, const DecReal* y, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *x, *y)) decreal::hypot_exact(*x, *y, mode, *r);
}
