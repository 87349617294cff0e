// Conversions between records and 64-bit integers.
//
// From an integer: its decimal digits become the mantissa, exactly (every
// 64-bit integer has at most 20 digits).
// To an integer: x rounded to an integer by the chosen rule (dec_round_int),
// then its digits, at most 19 of them, accumulated in 64 bits. A result
// outside [-2^63, 2^63 - 1], a saturated x or an unknown rule reports
// DR_INT_RANGE and gives the nearest bound; an error substitute reports
// DR_INT_INVALID and gives 0. Both raise DR_FLAG_INVALID; nothing wraps.
//
// decreal::to_int64 reports the same through std::errc. decreal::to_uint64
// takes a value above 2^63 - 1 as 2^63 + (x - 2^63): the difference is exact
// (its digits lie among x's and the units), and rounding it by any rule
// moves it by the same integer as rounding x, 2^63 being even.
#include <decreal/decreal.h>
#include <decreal/real.hpp>

#include <cstdint>

#include "kernel/quantize.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

constexpr int kFirstDigit = 6;  // position of d0 in a record

void from_magnitude(std::uint64_t u, bool neg, DecReal& r) {
    records::set_zero(r);
    if (u == 0) return;
    int d[20];
    int n = 0;
    for (; u != 0; u /= 10) d[n++] = static_cast<int>(u % 10);
    for (int i = 0; i < n; ++i) ds_set_digit(r.bytes, kFirstDigit + i, d[n - 1 - i]);
    r.bytes[0] = neg ? DR_NEG : 0;
    records::set_exponent(r, n - 1);
}

std::int64_t fail(int* status, int code, std::int64_t value) {
    raise_status(DR_FLAG_INVALID);
    if (status != nullptr) *status = code;
    return value;
}

}  // namespace
}  // namespace decreal

void dec_from_int64(int64_t n, DecReal* r) noexcept {
    const std::uint64_t u = n < 0 ? 0u - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    decreal::from_magnitude(u, n < 0, *r);
}

void dec_from_uint64(uint64_t n, DecReal* r) noexcept { decreal::from_magnitude(n, false, *r); }

int64_t dec_to_int64(const DecReal* x, DecRounding mode, int* status) noexcept {
    using namespace decreal;
    const DecReal v = *x;
    const bool neg = records::is_neg(v);
    const std::int64_t bound = neg ? INT64_MIN : INT64_MAX;
    if (v.bytes[0] & DR_ERROR) return fail(status, DR_INT_INVALID, 0);
    if ((v.bytes[0] & DR_OVERFLOW) || !valid_rounding(mode)) return fail(status, DR_INT_RANGE, bound);
    if (status != nullptr) *status = DR_INT_OK;
    if (records::is_zero(v)) return 0;
    if (!records::is_expneg(v) && records::exp_magnitude(v) >= 19) return fail(status, DR_INT_RANGE, bound);
    DecReal n;
    dec_round_int(&v, mode, &n);
    if (records::is_zero(n)) return 0;
    const int e = records::exponent(n);  // 0..19 after a carry
    if (e >= 19) return fail(status, DR_INT_RANGE, bound);
    std::uint64_t u = 0;
    for (int i = 0; i <= e; ++i) u = 10 * u + static_cast<std::uint64_t>(ds_get_digit(n.bytes, kFirstDigit + i));
    const std::uint64_t limit = neg ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    if (u > limit) return fail(status, DR_INT_RANGE, bound);
    if (!neg) return static_cast<std::int64_t>(u);
    return u == limit ? INT64_MIN : -static_cast<std::int64_t>(u);
}

namespace decreal {

IntegerResult<std::int64_t> to_int64(const RealBase& x, Rounding mode) noexcept {
    int status;
    const std::int64_t v = dec_to_int64(&x.record(), static_cast<DecRounding>(mode), &status);
    if (status == DR_INT_INVALID) return {0, std::errc::invalid_argument};
    return {v, status == DR_INT_OK ? std::errc() : std::errc::result_out_of_range};
}

IntegerResult<std::uint64_t> to_uint64(const RealBase& x, Rounding mode) noexcept {
    constexpr std::uint64_t two63 = std::uint64_t{1} << 63;
    const DecRounding m = static_cast<DecRounding>(mode);
    const DecReal& v = x.record();
    int status;
    if (!(v.bytes[0] & (DR_ERROR | DR_OVERFLOW)) && detail::compare(v, Real(INT64_MAX).record()) > 0) {
        DecReal h, d;
        dec_from_uint64(two63, &h);
        dec_sub(&v, &h, &d);
        const std::int64_t k = dec_to_int64(&d, m, &status);  // -1 at least
        if (status != DR_INT_OK) return {UINT64_MAX, std::errc::result_out_of_range};
        return {two63 + static_cast<std::uint64_t>(k), std::errc()};
    }
    const std::int64_t k = dec_to_int64(&v, m, &status);
    if (status == DR_INT_INVALID) return {0, std::errc::invalid_argument};
    if (status == DR_INT_RANGE) return {k < 0 ? 0 : UINT64_MAX, std::errc::result_out_of_range};
    if (k < 0) {
        raise_status(DR_FLAG_INVALID);
        return {0, std::errc::result_out_of_range};
    }
    return {static_cast<std::uint64_t>(k), std::errc()};
}

}  // namespace decreal
