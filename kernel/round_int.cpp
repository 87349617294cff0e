// Rounding to an integer by one of the seven rules: dec_quantize at zero
// places, except that a value with 58 or more integer digits is already an
// integer and comes back unchanged (as does a saturated one), as <cmath>'s
// floor and ceil leave a large double. An error zero, a value carrying
// DR_ERROR and an unknown rule give the error zero.
#include "kernel/quantize.h"

#include "kernel/registers.h"

void dec_round_int(const DecReal* x, DecRounding mode, DecReal* r) noexcept {
    using namespace decreal;
    const DecReal v = *x;
    if ((v.bytes[0] & DR_ERROR) || !k_valid_rounding(mode)) {
        k_set_error_zero(*r);
        return;
    }
    if (k_is_zero(v) || (!k_is_expneg(v) && k_exp_magnitude(v) >= 57)) {
        *r = v;
        return;
    }
    k_round_at(v, k_exponent(v), mode, *r);
}
