// The <cmath> functions that the C++ layer builds exactly on records, for
// every family: scaling by a power of ten, the neighbour toward a value, the
// IEEE remainder with its quotient bits, the decimal exponent; and the flags
// of the results this layer builds itself.
//
// Method.
//   scale_record   the exponent moved by n; beyond +-9999 the saturated
//                  record (DR_FLAG_OVERFLOW) or zero (DR_FLAG_UNDERFLOW).
//   next_record    one unit added to or taken from the 58th digit, with the
//                  carry or borrow through the digits (9.99...9E+k up is
//                  1E+(k+1), 1E+k down is 9.99...9E+(k-1)); zero steps to
//                  +-1E-9999; past the range as scale_record.
//   remquo_record  r = dec_fmod(x, y) = x - n y, n = trunc(x / y), exact.
//                  n mod 8 from r1 = dec_fmod(x, 1000 y) (1000 y is exact,
//                  and n = 1000 m + trunc(|r1| / |y|)): the quotient
//                  (r1 - r) / y is an integer q below 1000, and its
//                  computed value lies within a few units of the 58th digit
//                  of q, so rounding it to an integer gives q exactly. Then
//                  r moves to r - sign(r) |y| (n + 1) when 2|r| > |y|, or
//                  2|r| = |y| with n odd; 2|r| against |y| is compared on
//                  the digits. The moved remainder is exact: when n >= 1 both
//                  r and y are multiples of the unit of y's 58th digit and
//                  |r - sign(r) |y|| < |y|; when n = 0, |y|/2 < |x| < |y| puts
//                  x at y's exponent or one below with y's leading digit 1,
//                  so x - y needs no digit beyond x's last.
// No allocation; no loop beyond the 58 digits.
#include <decreal/real.hpp>

#include "kernel/registers.h"

namespace decreal {
namespace detail {
namespace {

DecReal saturate(bool negative) {
    raise_status(DR_FLAG_OVERFLOW);
    return saturated_record(negative);
}

DecReal underflow() {
    raise_status(DR_FLAG_UNDERFLOW);
    return DecReal{};
}

// The record of the digits at exponent e, or its substitute beyond the range.
DecReal build(bool negative, long e, const std::uint8_t* d) {
    if (e > 9999) return saturate(negative);
    if (e < -9999) return underflow();
    return make_record(negative, static_cast<int>(e), d);
}

// The sign of 2|a| - |b|, exactly, for non-zero a and b.
int compare_twice(const DecReal& a, const DecReal& b) {
    const Unpacked ua = unpack(a), ub = unpack(b);
    std::uint8_t t[59];  // 2|a|'s digits, t[0] the carry
    int carry = 0;
    for (int k = 57; k >= 0; --k) {
        const int v = 2 * ua.d[k] + carry;
        t[k + 1] = static_cast<std::uint8_t>(v % 10);
        carry = v / 10;
    }
    t[0] = static_cast<std::uint8_t>(carry);
    const int first = carry != 0 ? 0 : 1;
    const int ea = ua.e + (carry != 0 ? 1 : 0);
    if (ea != ub.e) return ea < ub.e ? -1 : 1;
    for (int k = 0; k < 59 - first; ++k) {
        const int da = t[first + k];
        const int db = k < 58 ? ub.d[k] : 0;
        if (da != db) return da < db ? -1 : 1;
    }
    return 0;
}

DecReal magnitude(const DecReal& x) {
    DecReal r = x;
    r.bytes[0] = static_cast<std::uint8_t>(r.bytes[0] & ~DR_NEG);
    return r;
}

}  // namespace

void raise_flags(unsigned flags) noexcept { raise_status(flags); }

DecReal scale_record(const DecReal& x, long n) noexcept {
    if (x.bytes[3] == 0 || n == 0) return x;
    const Unpacked u = unpack(x);
    const long e = static_cast<long>(u.e) + (n > 30000 ? 30000 : n < -30000 ? -30000 : n);
    return build(u.negative, e, u.d);
}

DecReal next_record(const DecReal& x, const DecReal& y) noexcept {
    const int c = compare(x, y);
    if (c == 0) return y;
    const bool up = c < 0;
    if (x.bytes[3] == 0) {
        const std::uint8_t one[58] = {1};
        return make_record(!up, -9999, one);
    }
    Unpacked u = unpack(x);
    long e = u.e;
    if (up != u.negative) {  // away from zero
        int k = 57;
        while (k >= 0 && u.d[k] == 9) u.d[k--] = 0;
        if (k < 0) {
            u.d[0] = 1;
            ++e;
        } else {
            ++u.d[k];
        }
    } else {  // toward zero
        bool power = u.d[0] == 1;
        for (int k = 1; k < 58 && power; ++k) power = u.d[k] == 0;
        if (power) {
            for (std::uint8_t& d : u.d) d = 9;
            --e;
        } else {
            int k = 57;
            while (u.d[k] == 0) u.d[k--] = 9;
            --u.d[k];
        }
    }
    return build(u.negative, e, u.d);
}

DecReal remquo_record(const DecReal& x, const DecReal& y, int* quo) noexcept {
    if (quo != nullptr) *quo = 0;
    if (y.bytes[3] == 0) {
        raise_status(DR_FLAG_INVALID);
        return error_record();
    }
    if (x.bytes[3] == 0) return DecReal{};
    const bool x_negative = (x.bytes[0] & DR_NEG) != 0;
    const bool negative_quotient = x_negative != ((y.bytes[0] & DR_NEG) != 0);
    const DecReal ay = magnitude(y);
    DecReal r;
    dec_fmod(&x, &ay, &r);  // the sign of x, |r| < |y|
    // n mod 8, n = trunc(|x| / |y|).
    DecReal r1 = x;
    if (exponent_of(ay) <= 9996) {
        const DecReal big = scale_record(ay, 3);
        dec_fmod(&x, &big, &r1);
    }
    DecReal q;
    dec_sub(&r1, &r, &q);
    dec_div(&q, &ay, &q);
    dec_round_int(&q, DR_ROUND_HALF_EVEN, &q);
    int n = static_cast<int>(dec_to_int64(&q, DR_ROUND_HALF_EVEN, nullptr));
    if (n < 0) n = -n;
    if (r.bytes[3] != 0) {
        const int c = compare_twice(r, ay);
        if (c > 0 || (c == 0 && (n & 1) != 0)) {
            DecReal ar = magnitude(r), d;
            dec_sub(&ay, &ar, &d);  // |y| - |r|, exact
            r = d;
            if (r.bytes[3] != 0 && !x_negative) r.bytes[0] = static_cast<std::uint8_t>(r.bytes[0] | DR_NEG);
            ++n;
        }
    }
    if (quo != nullptr) *quo = negative_quotient ? -(n & 7) : (n & 7);
    return r;
}

DecReal logb_record(const DecReal& x) noexcept {
    if (x.bytes[0] & DR_OVERFLOW) return saturated_record(false);
    if (x.bytes[3] == 0) {
        raise_status(DR_FLAG_DIVZERO);
        return saturated_record(true);
    }
    DecReal r;
    dec_from_int64(exponent_of(x), &r);
    return r;
}

}  // namespace detail
}  // namespace decreal
