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
    if ((v.bytes[0] & DR_ERROR) || !valid_rounding(mode)) {
        records::set_error_zero(*r);
        return;
    }
    if (records::is_zero(v) || (!records::is_expneg(v) && records::exp_magnitude(v) >= 57)) {
        *r = v;
        return;
    }
    round_at(v, records::exponent(v), mode, *r);
}
