// decreal::Real and decreal::Complex: value types over the C interface of
// <decreal/decreal.h>, with the operators, functions, text conversions and
// standard-library hooks that C++ code expects of a number.
//
// A Real is exactly one DecReal (32 bytes, trivially copyable); every
// operator and function is the library's own operation on that record, with
// the same rounding and the same substitutes. record() crosses to the C
// interface without copying digits.
//
// Order and equality. ==, <, ... compare the values exactly: the sign, then
// the signed exponent, then the 58 mantissa digits. The marks DR_ERROR and
// DR_OVERFLOW take no part (the error zero equals 0, DR_MAX equals the
// unmarked 9.99...9E+9999), and std::hash<Real> agrees with ==. This is a
// strict weak order, so std::sort, std::map and std::unordered_set work.
// dec_cmp is a different relation: it compares through the kernel's
// truncating subtraction, so it calls two values equal whenever their
// difference vanishes at 58 digits (1 and 0.99...9 with 58 nines compare
// equal there, and so do 1 and 0.99...98, but not 0.99...9 and 0.99...98);
// it stays as it is for the C interface.
//
// Text. Reading is strict: an optional sign, digits with an optional point
// (at least one digit), an optional e or E with an optional sign and digits;
// more than 58 significant digits round half to even (dec_from_text
// truncates); an exponent beyond +-9999 is out of range. Writing gives the
// shortest text that reads back to the same value (to_string, to_chars), or
// follows a stream's flags as a double does; fixed notation never switches to
// scientific, and every rounding to a shown place is half to even. Text never
// shows the marks.
//
// Flags. flags() and clear_flags() read and clear the per-thread sticky
// flags DR_FLAG_INVALID, DR_FLAG_DIVZERO, DR_FLAG_OVERFLOW and
// DR_FLAG_UNDERFLOW of the C interface; they never change a result.
#ifndef DECREAL_REAL_HPP
#define DECREAL_REAL_HPP

#include <decreal/decreal.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace decreal {

namespace detail {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The record of sign, decimal exponent e (-9999..9999) and 58 digits
// d0..d57 (d0 != 0).
constexpr DecReal make_record(bool negative, int e, const std::uint8_t* d) {
    DecReal r{};
    const int m = e < 0 ? -e : e;
    r.bytes[0] = static_cast<std::uint8_t>((negative ? DR_NEG : 0) | (e < 0 ? DR_EXPNEG : 0));
    r.bytes[1] = static_cast<std::uint8_t>(((m / 1000) << 4) | (m / 100 % 10));
    r.bytes[2] = static_cast<std::uint8_t>(((m / 10 % 10) << 4) | (m % 10));
    for (int k = 0; k < 29; ++k) r.bytes[3 + k] = static_cast<std::uint8_t>((d[2 * k] << 4) | d[2 * k + 1]);
    return r;
}

// DR_MAX or DR_NEG_MAX, built where the constant table is out of reach.
constexpr DecReal saturated_record(bool negative) {
    DecReal r{};
    r.bytes[0] = static_cast<std::uint8_t>(DR_OVERFLOW | (negative ? DR_NEG : 0));
    for (int k = 1; k < 32; ++k) r.bytes[k] = 0x99;
    return r;
}

constexpr DecReal integer_record(bool negative, std::uint64_t m) {
    if (m == 0) return DecReal{};
    std::uint8_t rev[20] = {};
    int n = 0;
    for (; m != 0; m /= 10) rev[n++] = static_cast<std::uint8_t>(m % 10);
    std::uint8_t d[58] = {};
    for (int k = 0; k < n; ++k) d[k] = rev[n - 1 - k];
    return make_record(negative, n - 1, d);
}

template <class T>
constexpr bool is_below_zero(T v) {
    if constexpr (std::is_signed<T>::value) {
        return v < 0;
    } else {
        return false;
    }
}

template <class T>
constexpr std::uint64_t magnitude(T v) {
    const auto u = static_cast<std::uint64_t>(v);
    return is_below_zero(v) ? 0 - u : u;
}

constexpr int exponent_of(const DecReal& x) {
    const int m = (x.bytes[1] >> 4) * 1000 + (x.bytes[1] & 15) * 100 + (x.bytes[2] >> 4) * 10 + (x.bytes[2] & 15);
    return (x.bytes[0] & DR_EXPNEG) ? -m : m;
}

constexpr int sign_of(const DecReal& x) { return x.bytes[3] == 0 ? 0 : ((x.bytes[0] & DR_NEG) ? -1 : 1); }

// The exact order of two values: -1, 0 or +1.
constexpr int compare(const DecReal& a, const DecReal& b) {
    const int sa = sign_of(a);
    const int sb = sign_of(b);
    if (sa != sb) return sa < sb ? -1 : 1;
    if (sa == 0) return 0;
    const int ea = exponent_of(a);
    const int eb = exponent_of(b);
    int c = 0;
    if (ea != eb) {
        c = ea < eb ? -1 : 1;
    } else {
        for (int k = 3; k < 32 && c == 0; ++k) {
            if (a.bytes[k] != b.bytes[k]) c = a.bytes[k] < b.bytes[k] ? -1 : 1;
        }
    }
    return sa > 0 ? c : -c;
}

// The outcome of reading a number from [first, last). ptr: in prefix mode
// the end of the number read (first when there is none); in whole mode the
// position of the first character that cannot continue a number (last on
// success). value is valid only when ec is std::errc().
struct Scan {
    const char* ptr;
    std::errc ec;
    DecReal value;
};

// Reads a number; whole = the text must be exactly one number.
constexpr Scan scan(const char* first, const char* last, bool whole) noexcept {
    Scan s{first, std::errc::invalid_argument, DecReal{}};
    const char* p = first;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint8_t d[58] = {};
    int count = 0;                // significant digits kept, at most 58
    int round_digit = -1;         // the 59th significant digit
    bool sticky = false;          // a non-zero digit after the 59th
    bool any = false;             // a digit was seen
    std::int64_t int_sig = 0;     // significant digits before the point
    std::int64_t frac_zeros = 0;  // zeros after the point before the first significant digit
    bool fraction = false;
    for (;;) {
        if (p != last && is_digit(*p)) {
            const int v = *p - '0';
            any = true;
            if (count == 0 && round_digit < 0 && v == 0) {
                if (fraction) ++frac_zeros;
            } else {
                if (!fraction) ++int_sig;
                if (count < 58) {
                    d[count++] = static_cast<std::uint8_t>(v);
                } else if (round_digit < 0) {
                    round_digit = v;
                } else if (v != 0) {
                    sticky = true;
                }
            }
            ++p;
        } else if (p != last && *p == '.' && !fraction) {
            fraction = true;
            ++p;
        } else {
            break;
        }
    }
    if (!any) {
        s.ptr = whole ? p : first;
        return s;
    }
    std::int64_t e = int_sig > 0 ? int_sig - 1 : -frac_zeros - 1;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool exp_negative = false;
        if (q != last && (*q == '+' || *q == '-')) {
            exp_negative = *q == '-';
            ++q;
        }
        if (q == last || !is_digit(*q)) {
            if (whole) {
                s.ptr = q;
                return s;
            }
        } else {
            std::int64_t x = 0;
            for (; q != last && is_digit(*q); ++q) {
                if (x < 1000000000) x = x * 10 + (*q - '0');
            }
            e += exp_negative ? -x : x;
            p = q;
        }
    }
    if (whole && p != last) {
        s.ptr = p;
        return s;
    }
    s.ptr = p;
    if (count == 0) {  // every digit was zero
        s.ec = std::errc();
        return s;
    }
    if (round_digit > 5 || (round_digit == 5 && (sticky || (d[57] & 1) != 0))) {
        int k = 57;
        while (k >= 0 && d[k] == 9) d[k--] = 0;
        if (k >= 0) {
            ++d[k];
        } else {
            d[0] = 1;
            ++e;
        }
    }
    if (e > 9999 || e < -9999) {
        s.ec = std::errc::result_out_of_range;
        return s;
    }
    s.ec = std::errc();
    s.value = make_record(negative, static_cast<int>(e), d);
    return s;
}

constexpr std::size_t length(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

// A record from a text that is known to be a number in range.
constexpr DecReal constant(const char* s) { return scan(s, s + length(s), true).value; }

}  // namespace detail

// A decimal value of 58 significant digits: one DecReal with the operators of a number.
class DECREAL_API Real {
public:
    // Zero.
    constexpr Real() noexcept : r_{} {}

    // Every integer exactly (all 20 digits of a uint64_t).
    template <class T, std::enable_if_t<std::is_integral<T>::value && sizeof(T) <= 8, int> = 0>
    constexpr Real(T v) noexcept  // NOLINT: implicit, as an integer converts to double
        : r_(detail::integer_record(detail::is_below_zero(v), detail::magnitude(v))) {}

    // The record itself, flags included.
    constexpr explicit Real(const DecReal& r) noexcept : r_(r) {}

    // The shortest decimal that reads back to the same double (0.1 is 0.1).
    // An infinity gives DR_MAX or DR_NEG_MAX, a NaN the error zero.
    explicit Real(double d) noexcept;

    // Strict text (see the top of this header); throws std::invalid_argument
    // naming the position of the first bad character, or std::out_of_range
    // for an exponent beyond +-9999.
    explicit Real(const char* text);
    explicit Real(std::string_view text);

    // The binary value of d itself, rounded half to even to 58 digits.
    static Real exact(double d) noexcept;

    constexpr const DecReal& record() const noexcept { return r_; }
    constexpr DecReal& record() noexcept { return r_; }

    // The double nearest to the value (dec_to_double).
    explicit operator double() const noexcept { return dec_to_double(&r_); }

    Real& operator+=(const Real& b) noexcept {
        dec_add(&r_, &b.r_, &r_);
        return *this;
    }
    Real& operator-=(const Real& b) noexcept {
        dec_sub(&r_, &b.r_, &r_);
        return *this;
    }
    Real& operator*=(const Real& b) noexcept {
        dec_mul(&r_, &b.r_, &r_);
        return *this;
    }
    Real& operator/=(const Real& b) noexcept {
        dec_div(&r_, &b.r_, &r_);
        return *this;
    }

private:
    DecReal r_;
};

static_assert(sizeof(Real) == 32, "a Real is exactly one DecReal");
static_assert(std::is_trivially_copyable<Real>::value, "a Real copies as its 32 bytes");

// Each operator forms its result in a record of its own: the in-place form
// (a copy of a, the operation on that copy, a copy out) measured 10 to 25 ns
// more than the C call.
namespace detail {
template <void (*F)(const DecReal*, const DecReal*, DecReal*)>
inline Real operate(const Real& a, const Real& b) noexcept {
    Real r;
    F(&a.record(), &b.record(), &r.record());
    return r;
}
}  // namespace detail

inline Real operator+(const Real& a, const Real& b) noexcept { return detail::operate<dec_add>(a, b); }
inline Real operator-(const Real& a, const Real& b) noexcept { return detail::operate<dec_sub>(a, b); }
inline Real operator*(const Real& a, const Real& b) noexcept { return detail::operate<dec_mul>(a, b); }
inline Real operator/(const Real& a, const Real& b) noexcept { return detail::operate<dec_div>(a, b); }
inline Real operator+(const Real& a) noexcept { return a; }
inline Real operator-(const Real& a) noexcept {
    Real r;
    dec_neg(&a.record(), &r.record());
    return r;
}

constexpr bool operator==(const Real& a, const Real& b) noexcept { return detail::compare(a.record(), b.record()) == 0; }
constexpr bool operator!=(const Real& a, const Real& b) noexcept { return detail::compare(a.record(), b.record()) != 0; }
constexpr bool operator<(const Real& a, const Real& b) noexcept { return detail::compare(a.record(), b.record()) < 0; }
constexpr bool operator<=(const Real& a, const Real& b) noexcept { return detail::compare(a.record(), b.record()) <= 0; }
constexpr bool operator>(const Real& a, const Real& b) noexcept { return detail::compare(a.record(), b.record()) > 0; }
constexpr bool operator>=(const Real& a, const Real& b) noexcept { return detail::compare(a.record(), b.record()) >= 0; }

constexpr bool is_zero(const Real& x) noexcept { return x.record().bytes[3] == 0; }
constexpr bool is_negative(const Real& x) noexcept { return detail::sign_of(x.record()) < 0; }
// The error zero, or any value carrying DR_ERROR (such as DR_MAX from a
// division by zero).
constexpr bool is_error(const Real& x) noexcept { return (x.record().bytes[0] & DR_ERROR) != 0; }
// A saturated substitute: DR_MAX or DR_NEG_MAX standing for a larger result.
constexpr bool is_overflow(const Real& x) noexcept { return (x.record().bytes[0] & DR_OVERFLOW) != 0; }

// ---------------------------------------------------------------------------
// Functions, by their <cmath> names and the library's own
// ---------------------------------------------------------------------------

namespace detail {
using Unary = void (*)(const DecReal*, DecReal*);
using Binary = void (*)(const DecReal*, const DecReal*, DecReal*);
template <Unary F>
inline Real apply(const Real& x) noexcept {
    Real r;
    F(&x.record(), &r.record());
    return r;
}
template <Binary F>
inline Real apply(const Real& a, const Real& b) noexcept {
    Real r;
    F(&a.record(), &b.record(), &r.record());
    return r;
}
}  // namespace detail

inline Real abs(const Real& x) noexcept { return detail::apply<dec_abs>(x); }
inline Real fabs(const Real& x) noexcept { return detail::apply<dec_abs>(x); }
inline Real sqrt(const Real& x) noexcept { return detail::apply<dec_sqrt>(x); }
inline Real sin(const Real& x) noexcept { return detail::apply<dec_sin>(x); }
inline Real cos(const Real& x) noexcept { return detail::apply<dec_cos>(x); }
inline Real tan(const Real& x) noexcept { return detail::apply<dec_tan>(x); }
inline Real cot(const Real& x) noexcept { return detail::apply<dec_cot>(x); }
inline Real sec(const Real& x) noexcept { return detail::apply<dec_sec>(x); }
inline Real csc(const Real& x) noexcept { return detail::apply<dec_csc>(x); }
inline Real abs_sin(const Real& x) noexcept { return detail::apply<dec_abs_sin>(x); }
inline Real asin(const Real& x) noexcept { return detail::apply<dec_asin>(x); }
inline Real acos(const Real& x) noexcept { return detail::apply<dec_acos>(x); }
inline Real atan(const Real& x) noexcept { return detail::apply<dec_atan>(x); }
inline Real acot(const Real& x) noexcept { return detail::apply<dec_acot>(x); }
inline Real asec(const Real& x) noexcept { return detail::apply<dec_asec>(x); }
inline Real acsc(const Real& x) noexcept { return detail::apply<dec_acsc>(x); }
inline Real sinh(const Real& x) noexcept { return detail::apply<dec_sinh>(x); }
inline Real cosh(const Real& x) noexcept { return detail::apply<dec_cosh>(x); }
inline Real tanh(const Real& x) noexcept { return detail::apply<dec_tanh>(x); }
inline Real coth(const Real& x) noexcept { return detail::apply<dec_coth>(x); }
inline Real sech(const Real& x) noexcept { return detail::apply<dec_sech>(x); }
inline Real csch(const Real& x) noexcept { return detail::apply<dec_csch>(x); }
inline Real asinh(const Real& x) noexcept { return detail::apply<dec_asinh>(x); }
inline Real acosh(const Real& x) noexcept { return detail::apply<dec_acosh>(x); }
inline Real atanh(const Real& x) noexcept { return detail::apply<dec_atanh>(x); }
inline Real acoth(const Real& x) noexcept { return detail::apply<dec_acoth>(x); }
inline Real asech(const Real& x) noexcept { return detail::apply<dec_asech>(x); }
inline Real acsch(const Real& x) noexcept { return detail::apply<dec_acsch>(x); }
inline Real exp(const Real& x) noexcept { return detail::apply<dec_exp>(x); }
inline Real exp10(const Real& x) noexcept { return detail::apply<dec_exp10>(x); }
inline Real log(const Real& x) noexcept { return detail::apply<dec_ln>(x); }
inline Real ln(const Real& x) noexcept { return detail::apply<dec_ln>(x); }
inline Real log10(const Real& x) noexcept { return detail::apply<dec_log10>(x); }
inline Real lgamma(const Real& x) noexcept { return detail::apply<dec_lgamma>(x); }
inline Real pow(const Real& x, const Real& y) noexcept { return detail::apply<dec_pow>(x, y); }
inline Real hypot(const Real& x, const Real& y) noexcept { return detail::apply<dec_hypot>(x, y); }

// The angle of the point (x, y) in (-pi, pi], arguments in <cmath>'s order.
// It is dec_atan2(x, y), whose angle lies in [0, 2pi), less 2pi when y is
// negative and that angle is at least pi (so a point just below the negative
// x-axis gives -pi). The origin gives dec_atan2's pi/2.
inline Real atan2(const Real& y, const Real& x) noexcept {
    Real r;
    dec_atan2(&x.record(), &y.record(), &r.record());
    if (is_negative(y) && detail::compare(r.record(), DR_PI) >= 0) dec_sub(&r.record(), &DR_TWO_PI, &r.record());
    return r;
}

// x^n for an integer n by dec_powi: exact whenever x^n has 58 digits or
// fewer, so pow(Real(2), 10) == 1024 and pow(Real(-2), 3) == -8. An integer
// exponent of any type chooses this form over pow(Real, Real) (dec_pow); a
// double exponent takes neither (Real(double) is explicit), as Real * double
// does not compile. An unsigned n beyond int64_t is (x^(n/2))^2 x^(n mod 2).
template <class T, std::enable_if_t<std::is_integral<T>::value && sizeof(T) <= 8, int> = 0>
inline Real pow(const Real& x, T n) noexcept {
    Real r;
    if constexpr (std::is_unsigned<T>::value && sizeof(T) == 8) {
        if (n > static_cast<T>(INT64_MAX)) {
            dec_powi(&x.record(), static_cast<std::int64_t>(n / 2), &r.record());
            dec_mul(&r.record(), &r.record(), &r.record());
            if (n & 1) dec_mul(&r.record(), &x.record(), &r.record());
            return r;
        }
    }
    dec_powi(&x.record(), static_cast<std::int64_t>(n), &r.record());
    return r;
}

// x - n y with n = trunc(x / y), exactly, the sign of x (dec_fmod).
inline Real fmod(const Real& x, const Real& y) noexcept { return detail::apply<dec_fmod>(x, y); }

// Gamma(x), rounded once to nearest from 73 digits (dec_tgamma): exact
// factorials; the poles give DR_MAX or DR_NEG_MAX.
inline Real tgamma(const Real& x) noexcept { return detail::apply<dec_tgamma>(x); }

// ln |Gamma(x)| as lgamma, and in *sign (when not null) the sign of Gamma(x),
// as lgamma_r beside <cmath> (dec_lgamma_sign).
inline Real lgamma_r(const Real& x, int* sign) noexcept {
    Real r;
    dec_lgamma_sign(&x.record(), &r.record(), sign);
    return r;
}

// ---------------------------------------------------------------------------
// Rounding to places and to integers, 64-bit integers
// ---------------------------------------------------------------------------

// The rounding rules of DecRounding.
enum class Rounding {
    half_even = DR_ROUND_HALF_EVEN,            // to nearest, a tie to the even digit (banker's rounding)
    half_up = DR_ROUND_HALF_UP,                // to nearest, a tie away from zero
    half_down = DR_ROUND_HALF_DOWN,            // to nearest, a tie toward zero
    toward_zero = DR_ROUND_TOWARD_ZERO,        // truncation
    away_from_zero = DR_ROUND_AWAY_FROM_ZERO,  // up in magnitude whenever a digit is dropped
    floor = DR_ROUND_FLOOR,                    // toward minus infinity
    ceiling = DR_ROUND_CEILING,                // toward plus infinity
};

namespace detail {
inline Real round_int(const Real& x, Rounding mode) noexcept {
    Real r;
    dec_round_int(&x.record(), static_cast<DecRounding>(mode), &r.record());
    return r;
}
}  // namespace detail

// x rounded exactly to `places` digits after the point (negative places: to
// tens, hundreds, ...) by mode (dec_quantize). The error zero, with
// DR_FLAG_INVALID, when x has more than 58 digits before the point and its
// last digit lies above the place asked for (1E+60 to 2 places).
inline Real quantize(const Real& x, int places, Rounding mode = Rounding::half_even) noexcept {
    Real r;
    dec_quantize(&x.record(), places, static_cast<DecRounding>(mode), &r.record());
    return r;
}

// The integer roundings of <cmath> (dec_round_int); a value of 58 or more
// integer digits is already an integer and comes back as it is.
inline Real floor(const Real& x) noexcept { return detail::round_int(x, Rounding::floor); }
inline Real ceil(const Real& x) noexcept { return detail::round_int(x, Rounding::ceiling); }
inline Real trunc(const Real& x) noexcept { return detail::round_int(x, Rounding::toward_zero); }
// To nearest, a tie away from zero: round(2.5) = 3, round(-0.5) = -1.
inline Real round(const Real& x) noexcept { return detail::round_int(x, Rounding::half_up); }
// To nearest, a tie to even: nearbyint(2.5) = 2.
inline Real nearbyint(const Real& x) noexcept { return detail::round_int(x, Rounding::half_even); }

// The result of to_int64 and to_uint64, in the manner of <charconv>: ec is
// std::errc() with the rounded integer in value; result_out_of_range when
// that integer lies outside T or x is saturated (value is then the nearest
// bound of T); invalid_argument for an error substitute (value 0). Every
// failure raises DR_FLAG_INVALID; nothing wraps.
template <class T>
struct IntegerResult {
    T value;
    std::errc ec;
    explicit operator bool() const noexcept { return ec == std::errc(); }
};

// x rounded to an integer by mode (toward zero by default, as a cast).
DECREAL_API IntegerResult<std::int64_t> to_int64(const Real& x, Rounding mode = Rounding::toward_zero) noexcept;
DECREAL_API IntegerResult<std::uint64_t> to_uint64(const Real& x, Rounding mode = Rounding::toward_zero) noexcept;

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

namespace detail {

// How a value is to be written: the notation, its precision and the marks
// that printf's flags add.
struct FormatStyle {
    char kind = 's';     // 's' shortest, 'f' fixed, 'e' scientific, 'g' general
    int precision = -1;  // < 0: every significant digit ('f', 'e'), 6 ('g')
    char sign = '-';     // '-' only a minus, '+' always a sign, ' ' a blank for +
    bool upper = false;  // 'E' in the exponent
    bool alt = false;    // keep the point and the trailing zeros, as printf's '#'
};

// A written number as at most three pieces, each some characters followed by
// a run of zeros, so that a fixed text of ten thousand digits needs no
// buffer of that size.
struct TextLayout {
    struct Piece {
        std::uint8_t offset;
        std::uint8_t length;
        std::uint64_t zeros;
    };
    char chars[128];
    Piece pieces[3];
    int count;
    std::uint64_t size;  // characters in all
    int sign_size;       // 1 when the text starts with a sign, else 0
};

// Lays x out as style asks: the formatter behind to_chars and the stream output.
DECREAL_API void layout(TextLayout& out, const DecReal& x, const FormatStyle& style) noexcept;
// Writes the whole text at out (which has room for size characters).
DECREAL_API void write(const TextLayout& t, char* out) noexcept;

}  // namespace detail

// Reads the longest number at the start of [first, last), as <charconv>
// does (a leading "+" is accepted too): ptr is its end. invalid_argument
// when none starts there (ptr = first), result_out_of_range when its
// exponent lies beyond +-9999; value is left unchanged on failure.
DECREAL_API std::from_chars_result from_chars(const char* first, const char* last, Real& value) noexcept;

// Writes x into [first, last) without a terminating NUL, never past last;
// value_too_large (ptr = last) when the text does not fit.
//   no format          the shortest text that reads back to x: fixed or
//                      scientific, whichever is shorter (fixed on a tie)
//   fixed              every digit, never an exponent (1E+30 shows 31 digits)
//   scientific         d.ddd...e+XX with every significant digit
//   general            as no format
//   with a precision   as printf's %.*f, %.*e, %.*g: digits after the point,
//                      or significant digits for general, rounded half to even
// chars_format::hex is not a decimal form: invalid_argument.
// The shortest text that reads back to x.
DECREAL_API std::to_chars_result to_chars(char* first, char* last, const Real& x) noexcept;
// x in the notation fmt, every significant digit.
DECREAL_API std::to_chars_result to_chars(char* first, char* last, const Real& x, std::chars_format fmt) noexcept;
// x in the notation fmt with a printf precision, rounded half to even.
DECREAL_API std::to_chars_result to_chars(char* first, char* last, const Real& x, std::chars_format fmt,
                                          int precision) noexcept;

// The shortest text that reads back to x: "0.3", "1024", "-1.5e-20".
DECREAL_API std::string to_string(const Real& x);
// x in the notation fmt with a printf precision, as to_chars writes it.
DECREAL_API std::string to_string(const Real& x, std::chars_format fmt, int precision);

// The result of decreal::parse: on success ec is std::errc() and position is
// the length of the text; on failure position is the offset of the first
// character that cannot continue a number (the length when the text ends too
// soon) and value is zero.
struct ParseResult {
    Real value;
    std::size_t position;
    std::errc ec;
    explicit operator bool() const noexcept { return ec == std::errc(); }
};

// Reads text that must be exactly one number; never throws.
DECREAL_API ParseResult parse(std::string_view text) noexcept;

// As a double: the stream's floatfield (fixed, scientific, default; both
// together give the shortest text), precision, showpos, showpoint,
// uppercase, width, fill and adjustfield, and the decimal point of the
// stream's locale (no digit grouping). Rounding is half to even.
DECREAL_API std::ostream& operator<<(std::ostream& os, const Real& x);
// Reads the longest run of "+-.0123456789eE" after the usual skipping of
// white space (the locale's decimal point standing for "."), which must be
// exactly one number of at most 1024 characters: otherwise failbit is set
// and x is left unchanged.
DECREAL_API std::istream& operator>>(std::istream& is, Real& x);

// ---------------------------------------------------------------------------
// Status flags of this thread
// ---------------------------------------------------------------------------

inline unsigned flags() noexcept { return dec_flags(); }
inline void clear_flags() noexcept { dec_clear_flags(); }

// ---------------------------------------------------------------------------
// The literal: 2.5_dr, 1e-20_dr, 1'000_dr. Its digits come from the source
// text (never through a double), half to even past 58 digits; a literal that
// is not a decimal number or is out of range does not compile.
// ---------------------------------------------------------------------------

namespace detail {
template <char... C>
struct Literal {
    static constexpr std::size_t size() {
        std::size_t n = 0;
        for (char c : {C...}) n += c != '\'';
        return n;
    }
    struct Text {
        char c[sizeof...(C) + 1];
    };
    static constexpr Text text() {
        Text t{};
        std::size_t n = 0;
        for (char c : {C...}) {
            if (c != '\'') t.c[n++] = c;
        }
        return t;
    }
    static constexpr Text chars = text();
    static constexpr Scan result = scan(chars.c, chars.c + size(), true);
};
}  // namespace detail

inline namespace literals {
template <char... C>
constexpr Real operator""_dr() {
    using L = detail::Literal<C...>;
    static_assert(L::result.ec != std::errc::invalid_argument, "a _dr literal must be a decimal number");
    static_assert(L::result.ec != std::errc::result_out_of_range, "a _dr literal's exponent must lie within +-9999");
    return Real(L::result.value);
}
}  // namespace literals

// ---------------------------------------------------------------------------
// decreal::Complex
// ---------------------------------------------------------------------------

// Two Reals, real part first. + and - work part by part; * is the library's
// complex product (four dec_mul, one dec_sub, one dec_add); / multiplies by
// the conjugate with that product and divides both parts by the norm.
// exp, sin and atan are cx_exp, cx_sin and cx_atan; log is cx_log with its
// imaginary part taken into (-pi, pi] as arg does (cx_log keeps [0, 2pi));
// pow(z, w) is exp(log(z) * w) over that principal logarithm.
class Complex {
public:
    constexpr Complex() noexcept = default;
    constexpr Complex(const Real& re, const Real& im = Real()) noexcept : re_(re), im_(im) {}  // NOLINT
    explicit Complex(const DecComplex& z) noexcept : re_(z.re), im_(z.im) {}
    explicit operator DecComplex() const noexcept { return DecComplex(re_.record(), im_.record()); }

    constexpr const Real& real() const noexcept { return re_; }
    constexpr const Real& imag() const noexcept { return im_; }
    constexpr void real(const Real& v) noexcept { re_ = v; }
    constexpr void imag(const Real& v) noexcept { im_ = v; }

    Complex& operator+=(const Complex& b) noexcept {
        re_ += b.re_;
        im_ += b.im_;
        return *this;
    }
    Complex& operator-=(const Complex& b) noexcept {
        re_ -= b.re_;
        im_ -= b.im_;
        return *this;
    }
    Complex& operator*=(const Complex& b) noexcept;
    Complex& operator/=(const Complex& b) noexcept;

private:
    Real re_;
    Real im_;
};

inline Complex& Complex::operator*=(const Complex& b) noexcept {
    return *this = Complex(DecComplex(*this) * DecComplex(b));
}

inline Complex operator+(Complex a, const Complex& b) noexcept { return a += b; }
inline Complex operator-(Complex a, const Complex& b) noexcept { return a -= b; }
inline Complex operator*(Complex a, const Complex& b) noexcept { return a *= b; }
inline Complex operator/(Complex a, const Complex& b) noexcept { return a /= b; }
inline Complex operator+(const Complex& a) noexcept { return a; }
inline Complex operator-(const Complex& a) noexcept { return Complex(-a.real(), -a.imag()); }
constexpr bool operator==(const Complex& a, const Complex& b) noexcept {
    return a.real() == b.real() && a.imag() == b.imag();
}
constexpr bool operator!=(const Complex& a, const Complex& b) noexcept { return !(a == b); }

constexpr Real real(const Complex& z) noexcept { return z.real(); }
constexpr Real imag(const Complex& z) noexcept { return z.imag(); }
inline Complex conj(const Complex& z) noexcept { return Complex(z.real(), -z.imag()); }
inline Real abs(const Complex& z) noexcept { return hypot(z.real(), z.imag()); }
inline Real arg(const Complex& z) noexcept { return atan2(z.imag(), z.real()); }
inline Real norm(const Complex& z) noexcept { return z.real() * z.real() + z.imag() * z.imag(); }

inline Complex& Complex::operator/=(const Complex& b) noexcept {
    const Real n = norm(b);
    const Complex p = *this * conj(b);
    re_ = p.real() / n;
    im_ = p.imag() / n;
    return *this;
}

inline Complex exp(const Complex& z) noexcept { return Complex(cx_exp(DecComplex(z))); }
inline Complex sin(const Complex& z) noexcept { return Complex(cx_sin(DecComplex(z))); }
inline Complex atan(const Complex& z) noexcept { return Complex(cx_atan(DecComplex(z))); }
inline Complex log(const Complex& z) noexcept {
    Complex r(cx_log(DecComplex(z)));
    if (is_negative(z.imag()) && detail::compare(r.imag().record(), DR_PI) >= 0) {
        r.imag(r.imag() - Real(DR_TWO_PI));
    }
    return r;
}
inline Complex pow(const Complex& z, const Complex& w) noexcept {
    return Complex(cx_exp(DecComplex(log(z)) * DecComplex(w)));
}

// "(re,im)" as std::complex writes it: each part under the stream's flags,
// the width applied to the whole.
DECREAL_API std::ostream& operator<<(std::ostream& os, const Complex& z);

}  // namespace decreal

namespace std {

template <>
struct hash<decreal::Real> {
    std::size_t operator()(const decreal::Real& x) const noexcept {
        const DecReal& r = x.record();
        if (r.bytes[3] == 0) return 0;
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&h](std::uint64_t v) {
            h ^= v;
            h *= 1099511628211ull;
        };
        mix(static_cast<std::uint64_t>(r.bytes[0] & DR_NEG));
        mix(static_cast<std::uint64_t>(decreal::detail::exponent_of(r) + 10000));
        for (int k = 3; k < 32; ++k) mix(r.bytes[k]);
        return static_cast<std::size_t>(h);
    }
};

template <>
class numeric_limits<decreal::Real> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = false;
    static constexpr bool has_quiet_NaN = false;
    static constexpr bool has_signaling_NaN = false;
    static constexpr float_denorm_style has_denorm = denorm_absent;
    static constexpr bool has_denorm_loss = false;
    // Addition, subtraction and square root truncate, multiplication rounds
    // half up, division does either: no one style describes them.
    static constexpr float_round_style round_style = round_indeterminate;
    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int radix = 10;
    static constexpr int digits = 58;
    static constexpr int digits10 = 58;
    static constexpr int max_digits10 = 58;
    // As radix^(e-1) with a mantissa in [0.1, 1): min is 1E-9999, max below 1E+10000.
    static constexpr int min_exponent = -9998;
    static constexpr int min_exponent10 = -9999;
    static constexpr int max_exponent = 10000;
    static constexpr int max_exponent10 = 9999;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    static constexpr decreal::Real min() noexcept { return decreal::Real(decreal::detail::constant("1e-9999")); }
    static constexpr decreal::Real max() noexcept { return decreal::Real(decreal::detail::saturated_record(false)); }
    static constexpr decreal::Real lowest() noexcept { return decreal::Real(decreal::detail::saturated_record(true)); }
    static constexpr decreal::Real epsilon() noexcept { return decreal::Real(decreal::detail::constant("1e-57")); }
    // One unit of the last digit: the truncating operations may be off by that much.
    static constexpr decreal::Real round_error() noexcept { return decreal::Real(1); }
    static constexpr decreal::Real infinity() noexcept { return decreal::Real(); }
    static constexpr decreal::Real quiet_NaN() noexcept { return decreal::Real(); }
    static constexpr decreal::Real signaling_NaN() noexcept { return decreal::Real(); }
    static constexpr decreal::Real denorm_min() noexcept { return min(); }
};

}  // namespace std

#endif  // DECREAL_REAL_HPP
