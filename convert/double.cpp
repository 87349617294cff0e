// Double conversion through decimal text, independent of the C locale.
//
// Method: from a double, std::to_chars in the general format with six
// significant digits (exactly the digits of "%lg" in the C locale) is read as
// free text, so the result is exactly the decimal number that text shows; an
// infinity or a NaN shows no digit and gives zero. To a double, the
// 66-character text form is read back with std::from_chars, so all 58 digits
// count and the value is rounded once to the nearest double.
// Error: from a double, the six-digit rounding of "%g"; to a double, the
// correctly rounded decimal-to-binary conversion. Values outside the double
// range give an infinity (too large) or a zero (too small) of their sign.
#include <charconv>
#include <cmath>
#include <limits>

#include <decreal/decreal.h>

void dec_from_double(const double* d, DecReal* r) noexcept {
    char buf[40];
    const std::to_chars_result t = std::to_chars(buf, buf + sizeof buf - 1, *d, std::chars_format::general, 6);
    *t.ptr = '\0';
    dec_from_text(buf, r);
}

double dec_to_double(const DecReal* x) noexcept {
    char buf[DR_TEXT_SIZE];
    dec_to_text(buf, x);
    const char* first = buf[0] == '+' ? buf + 1 : buf;
    double v = 0.0;
    const std::from_chars_result t = std::from_chars(first, buf + DR_TEXT_SIZE - 1, v);
    if (t.ec == std::errc::result_out_of_range) {
        const bool tiny = (x->bytes[0] & DR_EXPNEG) != 0;
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (buf[0] == '-') v = -v;
    } else if (t.ec != std::errc()) {
        v = 0.0;
    }
    return v;
}

// Real from a double: the shortest round-trip digits (std::to_chars), or
// the exact binary value rounded half to even to 58 digits; both are read
// with the strict reader, so no locale takes part.
#include <charconv>
#include <cmath>

#include <decreal/real.hpp>

#include "kernel/registers.h"

namespace decreal {
namespace {
Real special(double d) {
    DecReal r{};
    if (std::isnan(d)) {
        r.bytes[0] = DR_ERROR;
        k_raise(DR_FLAG_INVALID);
    } else {
        r = detail::saturated_record(d < 0);
        k_raise(DR_FLAG_OVERFLOW);
    }
    return Real(r);
}
}  // namespace

Real::Real(double d) noexcept : r_{} {
    if (!std::isfinite(d)) {
        *this = special(d);
        return;
    }
    char buf[64];
    const std::to_chars_result t = std::to_chars(buf, buf + sizeof buf, d);
    r_ = detail::scan(buf, t.ptr, true).value;
}

Real Real::exact(double d) noexcept {
    if (!std::isfinite(d)) return special(d);
    char buf[96];
    const std::to_chars_result t = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 57);
    return Real(detail::scan(buf, t.ptr, true).value);
}

}  // namespace decreal
