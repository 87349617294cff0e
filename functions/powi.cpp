// Integer powers x^n for a 64-bit n, by binary powering from the top bit:
// r = x, then for each lower bit of |n| r = r^2 and, where the bit is set,
// r = r x. Every intermediate is x^m for a prefix m of |n|, so none is
// larger than the result (|x| > 1) or smaller (|x| < 1); when the true x^n
// has 58 digits or fewer every product is exact and so is the result
// (2^10 = 1024, (-2)^3 = -8). Otherwise each product rounds half up and the
// result is within |n| units of its 58th digit. A negative n takes one
// division at the end: 1 / x^|n|.
//
// Special cases: x^0 = 1 for every x, 0^0 included. 0 to a negative power
// is DR_MAX with the division-by-zero flag. A power beyond the range
// saturates (DR_MAX or DR_NEG_MAX by the sign of the result), one below it
// is zero; for a negative n the reciprocal of a saturated power is zero and
// that of a vanished one saturates. An x carrying DR_ERROR gives the error
// zero; a saturated x counts as a value beyond the range.
#include <decreal/decreal.h>

#include <cstdint>

#include "functions/steps.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

// Returns true at a pole (0 to a negative power).
bool powi(const DecReal& x, std::int64_t n, DecReal& r) {
    if (n == 0) {
        r = DR_ONE;
        return false;
    }
    if (x.bytes[0] & DR_ERROR) {
        records::set_error_zero(r);
        return false;
    }
    const std::uint64_t m = n < 0 ? 0u - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const bool negative = records::is_neg(x) && (m & 1);
    if (records::is_zero(x)) {
        if (n < 0) {
            records::set_saturated(r, false);
            return true;
        }
        records::set_zero(r);
        return false;
    }
    bool saturated = (x.bytes[0] & DR_OVERFLOW) != 0;
    DecReal p = x;
    int bit = 63;
    while (!((m >> bit) & 1)) --bit;
    for (--bit; bit >= 0 && !saturated && !records::is_zero(p); --bit) {
        p = steps::mul(p, p);
        if ((m >> bit) & 1) p = steps::mul(p, x);
        saturated = (p.bytes[0] & DR_OVERFLOW) != 0;
    }
    if (n > 0) {
        if (saturated) {
            records::set_saturated(r, negative);
        } else if (records::is_zero(p)) {
            records::set_zero(r);  // the product that vanished raised the flag
        } else {
            r = p;
        }
        return false;
    }
    if (saturated) {
        records::set_underflow(r);  // 1 / (beyond the range)
    } else if (records::is_zero(p)) {
        records::set_saturated(r, negative);  // 1 / (below the range)
    } else {
        r = steps::div(DR_ONE, p);
    }
    return false;
}

}  // namespace
}  // namespace decreal

void dec_powi(const DecReal* x, int64_t n, DecReal* r) noexcept {
    const DecReal v = *x;
    bool pole;
    {
        const decreal::FlagFrame frame(r);  // intermediates that left the range count only in the result
        pole = decreal::powi(v, n, *r);
    }
    if (pole) decreal::raise_status(DR_FLAG_DIVZERO);
}
