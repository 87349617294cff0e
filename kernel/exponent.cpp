// The substitute values, each built in this one place, and the one place
// that decides what an out-of-range exponent becomes.
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

void k_set_zero(DecReal& r) { ds_clear(r.bytes, 32); }

void k_set_underflow(DecReal& r) {
    ds_clear(r.bytes, 32);
    k_raise(DR_FLAG_UNDERFLOW);
}

void k_set_error_zero(DecReal& r) {
    ds_clear(r.bytes, 32);
    r.bytes[0] = DR_ERROR;
    k_raise(DR_FLAG_INVALID);
}

void k_set_saturated(DecReal& r, bool negative) {
    r = negative ? DR_NEG_MAX : DR_MAX;
    k_raise(DR_FLAG_OVERFLOW);
}

void k_set_saturated_error(DecReal& r) {
    k_set_saturated(r, false);
    r.bytes[0] |= DR_ERROR;
    k_raise(DR_FLAG_INVALID);
}

bool k_set_exponent(DecReal& r, int e) {
    if (e > 9999) {
        k_set_saturated(r, k_is_neg(r));
        return false;
    }
    if (e < -9999) {
        k_set_underflow(r);
        return false;
    }
    const int m = e < 0 ? -e : e;
    r.bytes[1] = TabBinToBcd[m / 100];
    r.bytes[2] = TabBinToBcd[m % 100];
    if (e < 0) {
        r.bytes[0] |= DR_EXPNEG;
    } else {
        r.bytes[0] &= static_cast<std::uint8_t>(~DR_EXPNEG);
    }
    return true;
}

}  // namespace decreal
