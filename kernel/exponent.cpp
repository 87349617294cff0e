// The substitute values, each built in this one place, and the one place
// that decides what an out-of-range exponent becomes.
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

// Replaces whole records with substitutes and raises the matching status flags; set_exponent uses
// two of them for exponents beyond four digits, and otherwise rewrites just the exponent and its
// sign bit.
void records::set_zero(DecReal& r) { ds_clear(r.bytes, 32); }

void records::set_underflow(DecReal& r) {
    ds_clear(r.bytes, 32);
    raise_status(DR_FLAG_UNDERFLOW);
}

void records::set_error_zero(DecReal& r) {
    ds_clear(r.bytes, 32);
    r.bytes[0] = DR_ERROR;
    raise_status(DR_FLAG_INVALID);
}

void records::set_saturated(DecReal& r, bool negative) {
    r = negative ? DR_NEG_MAX : DR_MAX;
    raise_status(DR_FLAG_OVERFLOW);
}

void records::set_saturated_error(DecReal& r) {
    records::set_saturated(r, false);
    // Must follow set_saturated, which assigns the whole record and would wipe this bit.
    r.bytes[0] |= DR_ERROR;
    raise_status(DR_FLAG_INVALID);
}

// The sign must already be in r, since saturation reads it there; false means r was replaced
// whole.
bool records::set_exponent(DecReal& r, int e) {
    if (e > 9999) {
        records::set_saturated(r, records::is_neg(r));
        return false;
    }
    if (e < -9999) {
        records::set_underflow(r);
        return false;
    }
    const int m = e < 0 ? -e : e;
    // With e = -1234, m / 100 is 12 and m % 100 is 34; the range checks above keep both indices
    // within 0 to 99.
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
