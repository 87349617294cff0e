// decreal::Real, decreal::cr::Real and decreal::Complex: value types over
// the C interface of <decreal/decreal.h>, with the operators, functions, text
// conversions and standard-library hooks that C++ code expects of a number.
//
// A real type is BasicReal<F>: exactly one DecReal (32 bytes, trivially
// copyable) computed by the family F. decreal::Real is the defined family
// (every operator and function is the library's own operation on the record,
// with the same rounding and the same substitutes); decreal::cr::Real is the
// correctly rounded family. Text, streams, order, hash, limits, the exact
// functions and the literal are written once for both. record() crosses to
// the C interface without copying digits.
//
// Errors. A record marked DR_ERROR is this layer's NaN: isnan and is_error
// are true for it, every operation and function with such an operand gives
// the error zero (no flag), text shows it as "error" and the readers read
// "error" back to the error zero. x / 0 is built here: the saturated record
// of x's sign with DR_FLAG_DIVZERO, and 0 / 0 the error zero with
// DR_FLAG_INVALID (the C call gives DR_MAX marked DR_ERROR for both).
//
// Order and equality. ==, <, ... compare the values exactly: the sign, then
// the signed exponent, then the 58 mantissa digits; every error record forms
// one class above every number (as IEEE's total order places NaN), so the
// error zero is not 0. DR_OVERFLOW takes no part (DR_MAX equals the unmarked
// 9.99...9E+9999), and std::hash agrees with ==. This is a strict weak order,
// so std::sort, std::map and std::unordered_set work. dec_cmp is a different
// relation: it compares through the kernel's truncating subtraction, so it
// calls two values equal whenever their difference vanishes at 58 digits (1
// and 0.99...9 with 58 nines compare equal there, and so do 1 and
// 0.99...98, but not 0.99...9 and 0.99...98); it stays as it is for the C
// interface.
//
// Text. Reading is strict: an optional sign, digits with an optional point
// (at least one digit), an optional e or E with an optional sign and digits,
// or the word "error"; more than 58 significant digits round half to even
// (dec_from_text truncates); a number at or above 1E+10000 after that
// rounding reads as the saturated record with DR_FLAG_OVERFLOW, one below
// 1E-9999 as zero with DR_FLAG_UNDERFLOW. Writing gives the shortest text
// that reads back to the same value (to_string, to_chars), or follows a
// stream's flags as a double does; fixed notation never switches to
// scientific, and every rounding to a shown place is half to even. So every
// text written reads back: 9.999E+9999 at three digits is "1e+10000", which
// reads as DR_MAX. The marks other than DR_ERROR are not shown.
//
// Flags. flags() and clear_flags() read and clear the per-thread sticky
// flags DR_FLAG_INVALID, DR_FLAG_DIVZERO, DR_FLAG_OVERFLOW and
// DR_FLAG_UNDERFLOW of the C interface; they never change a result.
#ifndef DECREAL_REAL_HPP
#define DECREAL_REAL_HPP

#include <decreal/decreal.h>

#include <charconv>
#include <cmath>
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

constexpr bool is_error_record(const DecReal& x) { return (x.bytes[0] & DR_ERROR) != 0; }

// The exact order of two values: -1, 0 or +1. Every record marked DR_ERROR
// is one class above every number, as IEEE's total order places NaN.
constexpr int compare(const DecReal& a, const DecReal& b) {
    const bool ea_error = is_error_record(a);
    if (ea_error || is_error_record(b)) return ea_error == is_error_record(b) ? 0 : ea_error ? 1 : -1;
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
// A number beyond the exponent range has ec = result_out_of_range, range
// +1 (at or above 1E+10000 in magnitude: value is the saturated record of
// its sign) or -1 (below 1E-9999: value is zero). The word "error" is the
// error zero.
struct Scan {
    const char* ptr;
    std::errc ec;
    DecReal value;
    int range;
};

// The error zero: the record of an undefined result.
constexpr DecReal error_record() {
    DecReal r{};
    r.bytes[0] = DR_ERROR;
    return r;
}

// Reads a number; whole = the text must be exactly one number.
constexpr Scan scan(const char* first, const char* last, bool whole) noexcept {
    Scan s{first, std::errc::invalid_argument, DecReal{}, 0};
    const char* p = first;
    constexpr char kError[] = "error";
    int matched = 0;
    while (matched < 5 && p + matched != last && p[matched] == kError[matched]) ++matched;
    if (matched == 5) {
        s.ptr = p + 5;
        if (whole && s.ptr != last) return s;
        s.ec = std::errc();
        s.value = error_record();
        return s;
    }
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
        s.range = e > 9999 ? 1 : -1;
        if (e > 9999) s.value = saturated_record(negative);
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

#if defined(__SIZEOF_INT128__)
#define DECREAL_HAS_INT128 1
namespace detail {
__extension__ typedef __int128 int128;
__extension__ typedef unsigned __int128 uint128;
}  // namespace detail
#endif

namespace detail {

// Raises flags on this thread, as the C operations do (for the results this
// layer builds itself).
DECREAL_API void raise_flags(unsigned flags) noexcept;

// The record of an integer of any width: the digits of its magnitude.
template <class U>
constexpr DecReal unsigned_record(bool negative, U m) {
    if (m == 0) return DecReal{};
    std::uint8_t rev[40] = {};
    int n = 0;
    for (; m != 0; m /= 10) rev[n++] = static_cast<std::uint8_t>(m % 10);
    std::uint8_t d[58] = {};
    for (int k = 0; k < n; ++k) d[k] = rev[n - 1 - k];
    return make_record(negative, n - 1, d);
}

// A value's digits d0..d57, its exponent and sign, for the constructions
// that work on digits (nextafter, frexp, the integer conversions).
struct Unpacked {
    std::uint8_t d[58];
    int e;
    bool negative;
};

constexpr Unpacked unpack(const DecReal& x) {
    Unpacked u{};
    for (int k = 0; k < 29; ++k) {
        u.d[2 * k] = static_cast<std::uint8_t>(x.bytes[3 + k] >> 4);
        u.d[2 * k + 1] = static_cast<std::uint8_t>(x.bytes[3 + k] & 15);
    }
    u.e = exponent_of(x);
    u.negative = (x.bytes[0] & DR_NEG) != 0;
    return u;
}

// x with its decimal exponent moved by n, exactly: the saturated record with
// DR_FLAG_OVERFLOW above the range, zero with DR_FLAG_UNDERFLOW below it.
DECREAL_API DecReal scale_record(const DecReal& x, long n) noexcept;
// The neighbour of x one unit of its last digit toward y (nextafter).
DECREAL_API DecReal next_record(const DecReal& x, const DecReal& y) noexcept;
// x - n y with n the integer nearest x / y, a tie to even, exactly, and the
// low three bits of |n| with the sign of x / y in *quo (remquo).
DECREAL_API DecReal remquo_record(const DecReal& x, const DecReal& y, int* quo) noexcept;
// The decimal exponent of x as a value (logb) and as an int (ilogb).
DECREAL_API DecReal logb_record(const DecReal& x) noexcept;

// From a double or a long double: the shortest digits that read back to it
// (exact = false) or its binary value rounded half to even (exact = true);
// an infinity gives the saturated record, a NaN the error zero.
DECREAL_API DecReal from_double(double d, bool exact) noexcept;
DECREAL_API DecReal from_long_double(long double d, bool exact) noexcept;
// The long double nearest to x.
DECREAL_API long double to_long_double(const DecReal& x) noexcept;
// Strict text (see the top of this header): throws std::invalid_argument
// for text that is not a number.
DECREAL_API DecReal from_text(std::string_view text);

#if DECREAL_HAS_INT128
using widest = uint128;
#else
using widest = std::uint64_t;
#endif

// x truncated toward zero to the integer type T, as a cast of a double;
// past T's range the nearest bound, an error record 0, both with
// DR_FLAG_INVALID.
template <class T>
T to_integer(const DecReal& x) noexcept {
    constexpr bool kSigned = static_cast<T>(-1) < static_cast<T>(0);
    const Unpacked u = unpack(x);
    const T high = kSigned ? static_cast<T>(~static_cast<widest>(0) >> (8 * (sizeof(widest) - sizeof(T)) + 1))
                             : static_cast<T>(~static_cast<widest>(0) >> (8 * (sizeof(widest) - sizeof(T))));
    const T low = kSigned ? static_cast<T>(-high - 1) : T(0);
    if (is_error_record(x)) {
        raise_flags(DR_FLAG_INVALID);
        return T(0);
    }
    if (x.bytes[3] == 0 || u.e < 0) return T(0);
    bool out = u.e >= 39 || (x.bytes[0] & DR_OVERFLOW) != 0;
    widest m = 0;
    for (int k = 0; !out && k <= u.e; ++k) {
        const widest next = m * 10 + (k < 58 ? u.d[k] : 0);
        if (next / 10 != m) out = true;
        m = next;
    }
    const widest limit = u.negative ? static_cast<widest>(high) + (kSigned ? 1 : 0) : static_cast<widest>(high);
    if (out || (u.negative && !kSigned && m != 0) || m > limit) {
        raise_flags(DR_FLAG_INVALID);
        return u.negative ? low : high;
    }
    return u.negative ? static_cast<T>(0 - m) : static_cast<T>(m);
}

// T in a parameter that takes no part in deduction, so that an integer
// argument converts to it.
template <class T>
struct identity {
    using type = T;
};
template <class T>
using same_t = typename identity<T>::type;

// Whether the family F has an integer power (F::powi).
template <class F, class = void>
struct has_powi : std::false_type {};
template <class F>
struct has_powi<F, std::void_t<decltype(&F::powi)>> : std::true_type {};

}  // namespace detail

// The record every decreal real type holds: the shared half of Real and
// cr::Real, on which text, order, hash and the predicates work.
class RealBase {
public:
    constexpr const DecReal& record() const noexcept { return r_; }
    constexpr DecReal& record() noexcept { return r_; }

protected:
    constexpr RealBase() noexcept : r_{} {}
    constexpr explicit RealBase(const DecReal& r) noexcept : r_(r) {}

private:
    DecReal r_;
};

// DECREAL_IMPLICIT_FLOATING: 0 (the default) makes construction from a
// double or long double explicit, so that Real * double and pow(x, 0.5) do
// not compile and every binary value enters by a visible conversion. 1 makes
// it implicit, as generic code written for floating-point types needs
// (Boost.Math's static const T mu = 0.5f; <decreal/boost_math.hpp> sets it):
// then a float or double operand converts as Real(double) does. Give it the
// same value in every unit of a program.
#ifndef DECREAL_IMPLICIT_FLOATING
#define DECREAL_IMPLICIT_FLOATING 0
#endif
#if DECREAL_IMPLICIT_FLOATING
#define DECREAL_FLOATING_EXPLICIT
#else
#define DECREAL_FLOATING_EXPLICIT explicit
#endif

// The defined family: the library's own operations (dec_add, dec_sub,
// dec_mul, dec_div, dec_powi), with their rounding.
struct Defined {
    // Addition, subtraction and square root truncate, multiplication rounds
    // half up, division does either: no one style describes them.
    static constexpr std::float_round_style round_style = std::round_indeterminate;
    static void add(const DecReal* a, const DecReal* b, DecReal* r) noexcept { dec_add(a, b, r); }
    static void sub(const DecReal* a, const DecReal* b, DecReal* r) noexcept { dec_sub(a, b, r); }
    static void mul(const DecReal* a, const DecReal* b, DecReal* r) noexcept { dec_mul(a, b, r); }
    static void div(const DecReal* a, const DecReal* b, DecReal* r) noexcept { dec_div(a, b, r); }
    static void powi(const DecReal* x, std::int64_t n, DecReal* r) noexcept { dec_powi(x, n, r); }
};

template <class F>
class BasicReal;

namespace detail {

using Unary = void (*)(const DecReal*, DecReal*);
using Binary = void (*)(const DecReal*, const DecReal*, DecReal*);

// An operation of the C interface on records, an error operand giving the
// error zero (as a NaN propagates) without a flag.
template <Binary Op, class R>
inline R operate(const R& a, const R& b) noexcept {
    R r;
    if (((a.record().bytes[0] | b.record().bytes[0]) & DR_ERROR) != 0) {
        r.record() = error_record();
    } else {
        Op(&a.record(), &b.record(), &r.record());
    }
    return r;
}
template <Unary Op, class R>
inline R apply(const R& x) noexcept {
    R r;
    if (is_error_record(x.record())) {
        r.record() = error_record();
    } else {
        Op(&x.record(), &r.record());
    }
    return r;
}
template <Binary Op, class R>
inline R apply(const R& a, const R& b) noexcept {
    return operate<Op>(a, b);
}

// A correctly rounded C operation (dec_cr_*) by mode, an error operand
// giving the error zero without a flag.
using Rounded1 = void (*)(const DecReal*, DecRounding, DecReal*);
using Rounded2 = void (*)(const DecReal*, const DecReal*, DecRounding, DecReal*);
template <Rounded1 Op, class R>
inline R rounded(const R& x, Rounding mode) noexcept {
    R r;
    if (is_error_record(x.record())) {
        r.record() = error_record();
    } else {
        Op(&x.record(), static_cast<DecRounding>(mode), &r.record());
    }
    return r;
}
template <Rounded2 Op, class R>
inline R rounded(const R& a, const R& b, Rounding mode) noexcept {
    R r;
    if (((a.record().bytes[0] | b.record().bytes[0]) & DR_ERROR) != 0) {
        r.record() = error_record();
    } else {
        Op(&a.record(), &b.record(), static_cast<DecRounding>(mode), &r.record());
    }
    return r;
}
using Rounded3 = void (*)(const DecReal*, const DecReal*, const DecReal*, DecRounding, DecReal*);
template <Rounded3 Op, class R>
inline R rounded(const R& x, const R& y, const R& z, Rounding mode) noexcept {
    R r;
    if (((x.record().bytes[0] | y.record().bytes[0] | z.record().bytes[0]) & DR_ERROR) != 0) {
        r.record() = error_record();
    } else {
        Op(&x.record(), &y.record(), &z.record(), static_cast<DecRounding>(mode), &r.record());
    }
    return r;
}

// a / b, built here where b is zero: 0/0 is the error zero with
// DR_FLAG_INVALID, x/0 the saturated record of x's sign with
// DR_FLAG_DIVZERO (the C call gives DR_MAX marked DR_ERROR for both).
template <Binary Div, class R>
inline R divide(const R& a, const R& b) noexcept {
    if (b.record().bytes[3] != 0 || is_error_record(a.record()) || is_error_record(b.record())) {
        return operate<Div>(a, b);
    }
    R r;
    if (a.record().bytes[3] == 0) {
        r.record() = error_record();
        raise_flags(DR_FLAG_INVALID);
    } else {
        r.record() = saturated_record(sign_of(a.record()) < 0);
        raise_flags(DR_FLAG_DIVZERO);
    }
    return r;
}

}  // namespace detail

// A decimal value of 58 significant digits: one DecReal with the operators of
// a number, computed by the family F (decreal::Real: the defined family;
// decreal::cr::Real: the correctly rounded one).
template <class F>
class BasicReal : public RealBase {
public:
    using family = F;

    // Zero.
    constexpr BasicReal() noexcept = default;

    // Every integer exactly (all 20 digits of a uint64_t, all 39 of an
    // __int128).
    template <class T, std::enable_if_t<std::is_integral<T>::value && sizeof(T) <= 8, int> = 0>
    constexpr BasicReal(T v) noexcept  // NOLINT: implicit, as an integer converts to double
        : RealBase(detail::integer_record(detail::is_below_zero(v), detail::magnitude(v))) {}
#if DECREAL_HAS_INT128
    // (templates, so that no floating-point value converts through them)
    template <class T, std::enable_if_t<std::is_same<T, detail::int128>::value, int> = 0>
    constexpr BasicReal(T v) noexcept  // NOLINT: implicit, exact
        : RealBase(detail::unsigned_record(v < 0, v < 0 ? 0 - static_cast<detail::uint128>(v)
                                                        : static_cast<detail::uint128>(v))) {}
    template <class T, std::enable_if_t<std::is_same<T, detail::uint128>::value, int> = 0>
    constexpr BasicReal(T v) noexcept  // NOLINT: implicit, exact
        : RealBase(detail::unsigned_record(false, v)) {}
#endif

    // The record itself, flags included.
    constexpr explicit BasicReal(const DecReal& r) noexcept : RealBase(r) {}
    // The same record in another family.
    template <class G, std::enable_if_t<!std::is_same<F, G>::value, int> = 0>
    constexpr explicit BasicReal(const BasicReal<G>& x) noexcept : RealBase(x.record()) {}

    // The shortest decimal that reads back to the same double (0.1 is 0.1),
    // or long double. An infinity gives DR_MAX or DR_NEG_MAX, a NaN the error
    // zero. Explicit, unless DECREAL_IMPLICIT_FLOATING is 1 (see below).
    DECREAL_FLOATING_EXPLICIT BasicReal(double d) noexcept : RealBase(detail::from_double(d, false)) {}
    DECREAL_FLOATING_EXPLICIT BasicReal(long double d) noexcept : RealBase(detail::from_long_double(d, false)) {}

    // Strict text (see the top of this header); throws std::invalid_argument
    // naming the position of the first bad character.
    explicit BasicReal(const char* text) : RealBase(detail::from_text(text)) {}
    explicit BasicReal(std::string_view text) : RealBase(detail::from_text(text)) {}

    // The binary value of d itself, rounded half to even to 58 digits.
    static BasicReal exact(double d) noexcept { return BasicReal(detail::from_double(d, true)); }
    static BasicReal exact(long double d) noexcept { return BasicReal(detail::from_long_double(d, true)); }

    // The double nearest to the value (dec_to_double); NaN for an error.
    explicit operator double() const noexcept {
        return detail::is_error_record(record()) ? std::numeric_limits<double>::quiet_NaN() : dec_to_double(&record());
    }
    explicit operator float() const noexcept { return static_cast<float>(static_cast<double>(*this)); }
    explicit operator long double() const noexcept { return detail::to_long_double(record()); }
    // True unless zero; an error is true, as a NaN is.
    explicit constexpr operator bool() const noexcept {
        return record().bytes[3] != 0 || detail::is_error_record(record());
    }
    // Truncated toward zero as a cast of a double; past the range of T the
    // nearest bound, an error 0, both raising DR_FLAG_INVALID.
    template <class T, std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, bool>::value, int> = 0>
    explicit operator T() const noexcept {
        return detail::to_integer<T>(record());
    }
#if DECREAL_HAS_INT128
    explicit operator detail::int128() const noexcept { return detail::to_integer<detail::int128>(record()); }
    explicit operator detail::uint128() const noexcept { return detail::to_integer<detail::uint128>(record()); }
#endif

    BasicReal& operator+=(const BasicReal& b) noexcept { return *this = *this + b; }
    BasicReal& operator-=(const BasicReal& b) noexcept { return *this = *this - b; }
    BasicReal& operator*=(const BasicReal& b) noexcept { return *this = *this * b; }
    BasicReal& operator/=(const BasicReal& b) noexcept { return *this = *this / b; }
    BasicReal& operator++() noexcept { return *this += BasicReal(1); }
    BasicReal& operator--() noexcept { return *this -= BasicReal(1); }
    BasicReal operator++(int) noexcept {
        const BasicReal old = *this;
        *this += BasicReal(1);
        return old;
    }
    BasicReal operator--(int) noexcept {
        const BasicReal old = *this;
        *this -= BasicReal(1);
        return old;
    }

    // The family's operations; an integer operand converts exactly. Each
    // forms its result in a record of its own: the in-place form (a copy of
    // a, the operation on that copy, a copy out) measured 10 to 25 ns more
    // than the C call.
    friend BasicReal operator+(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::operate<F::add>(a, b);
    }
    friend BasicReal operator-(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::operate<F::sub>(a, b);
    }
    friend BasicReal operator*(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::operate<F::mul>(a, b);
    }
    friend BasicReal operator/(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::divide<F::div>(a, b);
    }
    friend BasicReal operator+(const BasicReal& a) noexcept { return a; }
    friend BasicReal operator-(const BasicReal& a) noexcept {
        BasicReal r;
        dec_neg(&a.record(), &r.record());
        return r;
    }

    friend constexpr bool operator==(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::compare(a.record(), b.record()) == 0;
    }
    friend constexpr bool operator!=(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::compare(a.record(), b.record()) != 0;
    }
    friend constexpr bool operator<(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::compare(a.record(), b.record()) < 0;
    }
    friend constexpr bool operator<=(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::compare(a.record(), b.record()) <= 0;
    }
    friend constexpr bool operator>(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::compare(a.record(), b.record()) > 0;
    }
    friend constexpr bool operator>=(const BasicReal& a, const BasicReal& b) noexcept {
        return detail::compare(a.record(), b.record()) >= 0;
    }
};

// decreal::Real: the defined family's digits.
using Real = BasicReal<Defined>;

static_assert(sizeof(Real) == 32, "a Real is exactly one DecReal");
static_assert(std::is_trivially_copyable<Real>::value, "a Real copies as its 32 bytes");

// ---------------------------------------------------------------------------
// Predicates and classification (every family)
// ---------------------------------------------------------------------------

constexpr bool is_zero(const RealBase& x) noexcept { return x.record().bytes[3] == 0 && !detail::is_error_record(x.record()); }
constexpr bool is_negative(const RealBase& x) noexcept {
    return detail::sign_of(x.record()) < 0 && !detail::is_error_record(x.record());
}
// The error zero, or any value carrying DR_ERROR (such as DR_MAX from a
// division by zero in the C interface): the layer's NaN.
constexpr bool is_error(const RealBase& x) noexcept { return detail::is_error_record(x.record()); }
// A saturated substitute: DR_MAX or DR_NEG_MAX standing for a larger result.
constexpr bool is_overflow(const RealBase& x) noexcept { return (x.record().bytes[0] & DR_OVERFLOW) != 0; }

// <cmath>'s classification: an error is NaN, a saturated record (not marked
// DR_ERROR) infinite, every other non-zero value normal.
constexpr bool isnan(const RealBase& x) noexcept { return is_error(x); }
constexpr bool isinf(const RealBase& x) noexcept { return is_overflow(x) && !is_error(x); }
constexpr bool isfinite(const RealBase& x) noexcept { return !is_overflow(x) && !is_error(x); }
constexpr bool isnormal(const RealBase& x) noexcept { return isfinite(x) && x.record().bytes[3] != 0; }
constexpr bool signbit(const RealBase& x) noexcept { return is_negative(x); }
constexpr int fpclassify(const RealBase& x) noexcept {
    return isnan(x) ? FP_NAN : isinf(x) ? FP_INFINITE : x.record().bytes[3] == 0 ? FP_ZERO : FP_NORMAL;
}
// The quiet comparisons: false wherever an operand is an error.
constexpr bool isunordered(const RealBase& x, const RealBase& y) noexcept { return is_error(x) || is_error(y); }
constexpr bool isgreater(const RealBase& x, const RealBase& y) noexcept {
    return !isunordered(x, y) && detail::compare(x.record(), y.record()) > 0;
}
constexpr bool isgreaterequal(const RealBase& x, const RealBase& y) noexcept {
    return !isunordered(x, y) && detail::compare(x.record(), y.record()) >= 0;
}
constexpr bool isless(const RealBase& x, const RealBase& y) noexcept {
    return !isunordered(x, y) && detail::compare(x.record(), y.record()) < 0;
}
constexpr bool islessequal(const RealBase& x, const RealBase& y) noexcept {
    return !isunordered(x, y) && detail::compare(x.record(), y.record()) <= 0;
}
constexpr bool islessgreater(const RealBase& x, const RealBase& y) noexcept {
    return !isunordered(x, y) && detail::compare(x.record(), y.record()) != 0;
}

// ---------------------------------------------------------------------------
// Exact functions (every family: no rounding, or the family's own)
// ---------------------------------------------------------------------------

template <class F>
inline BasicReal<F> abs(const BasicReal<F>& x) noexcept { return detail::apply<dec_abs>(x); }
template <class F>
inline BasicReal<F> fabs(const BasicReal<F>& x) noexcept { return detail::apply<dec_abs>(x); }

// x - n y with n = trunc(x / y), exactly, the sign of x (dec_fmod).
template <class F>
inline BasicReal<F> fmod(const BasicReal<F>& x, const detail::same_t<BasicReal<F>>& y) noexcept {
    return detail::apply<dec_fmod>(x, y);
}
// x - n y with n the integer nearest x / y (a tie to even), exactly; y = 0
// gives the error zero.
template <class F>
inline BasicReal<F> remainder(const BasicReal<F>& x, const detail::same_t<BasicReal<F>>& y) noexcept {
    if (is_error(x) || is_error(y)) return BasicReal<F>(detail::error_record());
    return BasicReal<F>(detail::remquo_record(x.record(), y.record(), nullptr));
}
// remainder, with the low three bits of n and the sign of x / y in *quo.
template <class F>
inline BasicReal<F> remquo(const BasicReal<F>& x, const detail::same_t<BasicReal<F>>& y, int* quo) noexcept {
    *quo = 0;
    if (is_error(x) || is_error(y)) return BasicReal<F>(detail::error_record());
    return BasicReal<F>(detail::remquo_record(x.record(), y.record(), quo));
}

// |x| with the sign of y (an error's sign is +).
template <class F>
inline BasicReal<F> copysign(const BasicReal<F>& x, const detail::same_t<BasicReal<F>>& y) noexcept {
    if (is_error(x)) return x;
    return signbit(y) ? -abs(x) : abs(x);
}
// The next value after x toward y, one unit of x's 58th digit (across a
// power of ten, of the smaller neighbour's); y itself when equal.
template <class F>
inline BasicReal<F> nextafter(const BasicReal<F>& x, const detail::same_t<BasicReal<F>>& y) noexcept {
    if (is_error(x) || is_error(y)) return BasicReal<F>(detail::error_record());
    return BasicReal<F>(detail::next_record(x.record(), y.record()));
}
template <class F>
inline BasicReal<F> nexttoward(const BasicReal<F>& x, const detail::same_t<BasicReal<F>>& y) noexcept {
    return nextafter(x, y);
}
// The larger and the smaller; an error operand gives the other, as a NaN.
template <class F>
inline BasicReal<F> fmax(const BasicReal<F>& x, const detail::same_t<BasicReal<F>>& y) noexcept {
    if (is_error(x)) return y;
    if (is_error(y)) return x;
    return x < y ? y : x;
}
template <class F>
inline BasicReal<F> fmin(const BasicReal<F>& x, const detail::same_t<BasicReal<F>>& y) noexcept {
    if (is_error(x)) return y;
    if (is_error(y)) return x;
    return y < x ? y : x;
}
// x - y (the family's subtraction) when x > y, else 0.
template <class F>
inline BasicReal<F> fdim(const BasicReal<F>& x, const detail::same_t<BasicReal<F>>& y) noexcept {
    if (is_error(x) || is_error(y)) return BasicReal<F>(detail::error_record());
    return x > y ? x - y : BasicReal<F>();
}

// a + t (b - a) by the family's operations; b itself at t = 1.
template <class F>
inline BasicReal<F> lerp(const BasicReal<F>& a, const detail::same_t<BasicReal<F>>& b,
                         const detail::same_t<BasicReal<F>>& t) noexcept {
    if (t == BasicReal<F>(1) && !is_error(a)) return b;
    return a + t * (b - a);
}

// x 10^n, exactly (the radix of these types is 10); saturated with
// DR_FLAG_OVERFLOW above the range, zero with DR_FLAG_UNDERFLOW below it.
template <class F>
inline BasicReal<F> scalbln(const BasicReal<F>& x, long n) noexcept {
    if (is_error(x)) return x;
    return BasicReal<F>(detail::scale_record(x.record(), n));
}
template <class F>
inline BasicReal<F> scalbn(const BasicReal<F>& x, int n) noexcept { return scalbln(x, n); }
// The decimal exponent of x: logb as a value, ilogb as an int. Zero gives
// -DR_MAX with DR_FLAG_DIVZERO (logb) or FP_ILOGB0 (ilogb), an error the
// error zero or FP_ILOGBNAN, a saturated record DR_MAX or INT_MAX.
template <class F>
inline BasicReal<F> logb(const BasicReal<F>& x) noexcept {
    if (is_error(x)) return x;
    return BasicReal<F>(detail::logb_record(x.record()));
}
template <class F>
inline int ilogb(const BasicReal<F>& x) noexcept {
    if (is_error(x)) {
        detail::raise_flags(DR_FLAG_INVALID);
        return FP_ILOGBNAN;
    }
    if (isinf(x)) return std::numeric_limits<int>::max();
    if (x.record().bytes[3] == 0) {
        detail::raise_flags(DR_FLAG_INVALID);
        return FP_ILOGB0;
    }
    return detail::exponent_of(x.record());
}

// x 2^n, the binary scaling of <cmath>: x times 2^k (k <= 192) or 5^k
// (k <= 82) with 10^-k, each power exact and the product rounded once by the
// family's multiplication (one rounding per 192 or 82 steps of n).
template <class F>
inline BasicReal<F> ldexp(const BasicReal<F>& x, int n) noexcept {
    if (is_error(x) || x.record().bytes[3] == 0 || n == 0) return x;
    BasicReal<F> r = x;
    const BasicReal<F> base(n > 0 ? 2 : 5);
    long left = n > 0 ? n : -static_cast<long>(n);
    const long step = n > 0 ? 192 : 82;
    while (left > 0 && !is_zero(r) && isfinite(r)) {
        const long k = left < step ? left : step;
        BasicReal<F> p;
        dec_powi(&base.record(), k, &p.record());  // exact: 2^192 and 5^82 have 58 digits
        // x 5^k 10^-k: the scaling first for a large x, last for a small one,
        // so that neither step leaves the range on the way.
        const bool scale_first = n < 0 && detail::exponent_of(r.record()) > 0;
        if (scale_first) r = scalbln(r, -k);
        r = r * p;
        if (n < 0 && !scale_first) r = scalbln(r, -k);
        left -= k;
    }
    return r;
}
// m and *e with x = m 2^*e and 0.5 <= |m| < 1 (m = ldexp(x, -*e), rounded
// as ldexp rounds); 0 and an error give themselves and *e = 0.
template <class F>
inline BasicReal<F> frexp(const BasicReal<F>& x, int* e) noexcept {
    *e = 0;
    if (is_error(x) || x.record().bytes[3] == 0) return x;
    const detail::Unpacked u = detail::unpack(x.record());
    double lead = 0;
    for (int k = 0; k < 17; ++k) lead = lead * 10 + u.d[k];
    // log2 |x| = (e + log10(lead) - 16) log2(10), within far less than 1.
    const double l2 = (u.e - 16) * 3.32192809488736234787 + std::log2(lead);
    int k = static_cast<int>(std::floor(l2)) + 1;
    BasicReal<F> m = ldexp(x, -k);
    const BasicReal<F> half(detail::constant("0.5"));
    for (int i = 0; i < 4 && (abs(m) >= BasicReal<F>(1) || abs(m) < half); ++i) {
        k += abs(m) >= BasicReal<F>(1) ? 1 : -1;
        m = ldexp(x, -k);
    }
    *e = k;
    return m;
}

// The integer part in *ip and the fractional part, both exact with the sign
// of x (dec_int, dec_frac); a saturated x gives itself and 0.
template <class F>
inline BasicReal<F> modf(const BasicReal<F>& x, BasicReal<F>* ip) noexcept {
    if (is_error(x)) {
        *ip = x;
        return x;
    }
    *ip = detail::apply<dec_int>(x);
    return detail::apply<dec_frac>(x);
}

// x^n for an integer n by the family's integer power (dec_powi in the
// defined family: exact whenever x^n has 58 digits or fewer, so
// pow(Real(2), 10) == 1024 and pow(Real(-2), 3) == -8). An integer exponent
// of any type chooses this form over pow(x, y); a double exponent takes
// neither (Real(double) is explicit), as Real * double does not compile. An
// unsigned n beyond int64_t is (x^(n/2))^2 x^(n mod 2).
template <class F, class T,
          std::enable_if_t<std::is_integral<T>::value && sizeof(T) <= 8 && detail::has_powi<F>::value, int> = 0>
inline BasicReal<F> pow(const BasicReal<F>& x, T n) noexcept {
    BasicReal<F> r;
    if (is_error(x)) return x;
    if constexpr (std::is_unsigned<T>::value && sizeof(T) == 8) {
        if (n > static_cast<T>(INT64_MAX)) {
            F::powi(&x.record(), static_cast<std::int64_t>(n / 2), &r.record());
            r = r * r;
            if (n & 1) r = r * x;
            return r;
        }
    }
    F::powi(&x.record(), static_cast<std::int64_t>(n), &r.record());
    return r;
}

// The integer roundings of <cmath> (dec_round_int, exact); a value of 58 or
// more integer digits is already an integer and comes back as it is.
namespace detail {
template <class R>
inline R round_int(const R& x, Rounding mode) noexcept {
    R r;
    if (is_error_record(x.record())) return x;
    dec_round_int(&x.record(), static_cast<DecRounding>(mode), &r.record());
    return r;
}
}  // namespace detail

template <class F>
inline BasicReal<F> floor(const BasicReal<F>& x) noexcept { return detail::round_int(x, Rounding::floor); }
template <class F>
inline BasicReal<F> ceil(const BasicReal<F>& x) noexcept { return detail::round_int(x, Rounding::ceiling); }
template <class F>
inline BasicReal<F> trunc(const BasicReal<F>& x) noexcept { return detail::round_int(x, Rounding::toward_zero); }
// To nearest, a tie away from zero: round(2.5) = 3, round(-0.5) = -1.
template <class F>
inline BasicReal<F> round(const BasicReal<F>& x) noexcept { return detail::round_int(x, Rounding::half_up); }
// To nearest, a tie to even (the one rounding mode of these types):
// nearbyint(2.5) = 2.
template <class F>
inline BasicReal<F> nearbyint(const BasicReal<F>& x) noexcept { return detail::round_int(x, Rounding::half_even); }
template <class F>
inline BasicReal<F> rint(const BasicReal<F>& x) noexcept { return detail::round_int(x, Rounding::half_even); }
// round and rint as integers, by the rule of the integer conversions.
template <class F>
inline long lround(const BasicReal<F>& x) noexcept { return static_cast<long>(round(x)); }
template <class F>
inline long long llround(const BasicReal<F>& x) noexcept { return static_cast<long long>(round(x)); }
template <class F>
inline long lrint(const BasicReal<F>& x) noexcept { return static_cast<long>(rint(x)); }
template <class F>
inline long long llrint(const BasicReal<F>& x) noexcept { return static_cast<long long>(rint(x)); }

// x rounded exactly to `places` digits after the point (negative places: to
// tens, hundreds, ...) by mode (dec_quantize). The error zero, with
// DR_FLAG_INVALID, when x has more than 58 digits before the point and its
// last digit lies above the place asked for (1E+60 to 2 places).
template <class F>
inline BasicReal<F> quantize(const BasicReal<F>& x, int places, Rounding mode = Rounding::half_even) noexcept {
    BasicReal<F> r;
    dec_quantize(&x.record(), places, static_cast<DecRounding>(mode), &r.record());
    return r;
}

// ---------------------------------------------------------------------------
// Functions of the defined family, by their <cmath> names and the library's own
// ---------------------------------------------------------------------------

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
// sqrt(x^2 + y^2 + z^2) as hypot(hypot(x, y), z): two roundings.
inline Real hypot(const Real& x, const Real& y, const Real& z) noexcept { return hypot(hypot(x, y), z); }

// The angle of the point (x, y) in (-pi, pi], arguments in <cmath>'s order.
// It is dec_atan2(x, y), whose angle lies in [0, 2pi), less 2pi when y is
// negative and that angle is at least pi (so a point just below the negative
// x-axis gives -pi). The origin gives 0, as <cmath>'s atan2(+0, +0) does
// (dec_atan2 gives pi/2 there), so that arg of a complex zero is 0 too.
inline Real atan2(const Real& y, const Real& x) noexcept {
    if (is_error(x) || is_error(y)) return Real(detail::error_record());
    Real r;
    if (is_zero(x) && is_zero(y)) return r;
    dec_atan2(&x.record(), &y.record(), &r.record());
    if (is_negative(y) && detail::compare(r.record(), DR_PI) >= 0) dec_sub(&r.record(), &DR_TWO_PI, &r.record());
    return r;
}

// Gamma(x), correctly rounded half to even (dec_tgamma): exact factorials;
// the poles give DR_MAX or DR_NEG_MAX.
inline Real tgamma(const Real& x) noexcept { return detail::apply<dec_tgamma>(x); }

// ln |Gamma(x)| as lgamma, and in *sign (when not null) the sign of Gamma(x),
// as lgamma_r beside <cmath> (dec_lgamma_sign).
inline Real lgamma_r(const Real& x, int* sign) noexcept {
    if (is_error(x)) {
        if (sign != nullptr) *sign = 1;
        return x;
    }
    Real r;
    dec_lgamma_sign(&x.record(), &r.record(), sign);
    return r;
}

// The <cmath> functions the defined family lacks, from the correctly rounded
// family, half to even (the value's exact result rounded once).
inline Real fma(const Real& x, const Real& y, const Real& z) noexcept {
    return detail::rounded<dec_cr_fma>(x, y, z, Rounding::half_even);
}
inline Real exp2(const Real& x) noexcept { return detail::rounded<dec_cr_exp2>(x, Rounding::half_even); }
inline Real expm1(const Real& x) noexcept { return detail::rounded<dec_cr_expm1>(x, Rounding::half_even); }
inline Real log2(const Real& x) noexcept { return detail::rounded<dec_cr_log2>(x, Rounding::half_even); }
inline Real log1p(const Real& x) noexcept { return detail::rounded<dec_cr_log1p>(x, Rounding::half_even); }
inline Real cbrt(const Real& x) noexcept { return detail::rounded<dec_cr_cbrt>(x, Rounding::half_even); }
// The error function and its complement (the defined family has neither).
inline Real erf(const Real& x) noexcept { return detail::rounded<dec_cr_erf>(x, Rounding::half_even); }
inline Real erfc(const Real& x) noexcept { return detail::rounded<dec_cr_erfc>(x, Rounding::half_even); }

// The error zero, <cmath>'s quiet NaN (the argument is ignored).
inline Real nan(const char*) noexcept { return Real(detail::error_record()); }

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
DECREAL_API IntegerResult<std::int64_t> to_int64(const RealBase& x, Rounding mode = Rounding::toward_zero) noexcept;
DECREAL_API IntegerResult<std::uint64_t> to_uint64(const RealBase& x, Rounding mode = Rounding::toward_zero) noexcept;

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

// Reads the longest number (or the word "error") at the start of
// [first, last), as <charconv> does (a leading "+" is accepted too): ptr is
// its end. invalid_argument when none starts there (ptr = first; value is
// left unchanged). A number at or above 1E+10000 in magnitude after its
// rounding gives result_out_of_range with value the saturated record of its
// sign and DR_FLAG_OVERFLOW, one below 1E-9999 result_out_of_range with
// value zero and DR_FLAG_UNDERFLOW, as strtod gives HUGE_VAL with ERANGE.
DECREAL_API std::from_chars_result from_chars(const char* first, const char* last, RealBase& value) noexcept;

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
DECREAL_API std::to_chars_result to_chars(char* first, char* last, const RealBase& x) noexcept;
// x in the notation fmt, every significant digit.
DECREAL_API std::to_chars_result to_chars(char* first, char* last, const RealBase& x, std::chars_format fmt) noexcept;
// x in the notation fmt with a printf precision, rounded half to even.
DECREAL_API std::to_chars_result to_chars(char* first, char* last, const RealBase& x, std::chars_format fmt,
                                          int precision) noexcept;

// The shortest text that reads back to x: "0.3", "1024", "-1.5e-20".
DECREAL_API std::string to_string(const RealBase& x);
// x in the notation fmt with a printf precision, as to_chars writes it.
DECREAL_API std::string to_string(const RealBase& x, std::chars_format fmt, int precision);

// The result of decreal::parse: on success ec is std::errc() and position is
// the length of the text; on failure position is the offset of the first
// character that cannot continue a number (the length when the text ends too
// soon) and value is zero. A number beyond the exponent range is
// result_out_of_range with the value and the flag of from_chars.
struct ParseResult {
    Real value;
    std::size_t position;
    std::errc ec;
    explicit operator bool() const noexcept { return ec == std::errc(); }
};

// Reads text that must be exactly one number (or "error"); never throws.
DECREAL_API ParseResult parse(std::string_view text) noexcept;

// As a double: the stream's floatfield (fixed, scientific, default; both
// together give the shortest text), precision, showpos, showpoint,
// uppercase, width, fill and adjustfield, and the decimal point of the
// stream's locale (no digit grouping). Rounding is half to even.
DECREAL_API std::ostream& operator<<(std::ostream& os, const RealBase& x);
// Reads the longest run of "+-.0123456789eE" after the usual skipping of
// white space (the locale's decimal point standing for "."), which must be
// exactly one number of at most 1024 characters, or the word "error":
// otherwise failbit is set and x is left unchanged. A number beyond the
// exponent range reads as from_chars gives it, without failbit.
DECREAL_API std::istream& operator>>(std::istream& is, RealBase& x);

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

template <class R, char... C>
constexpr R literal() {
    using L = Literal<C...>;
    static_assert(L::result.ec != std::errc::invalid_argument, "a _dr literal must be a decimal number");
    static_assert(L::result.ec != std::errc::result_out_of_range, "a _dr literal's exponent must lie within +-9999");
    return R(L::result.value);
}
}  // namespace detail

inline namespace literals {
template <char... C>
constexpr Real operator""_dr() {
    return detail::literal<Real, C...>();
}
}  // namespace literals

// ---------------------------------------------------------------------------
// Named constants: decreal::numbers::pi, ... (and pi_v<T> for every family),
// each rounded to nearest at 58 digits
// ---------------------------------------------------------------------------

// Generated by tools/gen_numbers.py (mpmath, 400 bits, rounded to nearest at 58 digits):
// X(name, text) for each constant, in the order of std::numbers.
#define DECREAL_NUMBER_LIST(X) \
    X(e, "2.718281828459045235360287471352662497757247093699959574967")        /* e */ \
    X(log2e, "1.442695040888963407359924681001892137426645954152985934135")        /* log2 e */ \
    X(log10e, "0.4342944819032518276511289189166050822943970058036665661145")        /* log10 e */ \
    X(pi, "3.141592653589793238462643383279502884197169399375105820975")        /* pi */ \
    X(inv_pi, "0.3183098861837906715377675267450287240689192914809128974953")        /* 1/pi */ \
    X(inv_sqrtpi, "0.5641895835477562869480794515607725858440506293289988568441")        /* 1/sqrt(pi) */ \
    X(ln2, "0.6931471805599453094172321214581765680755001343602552541207")        /* ln 2 */ \
    X(ln10, "2.302585092994045684017991454684364207601101488628772976033")        /* ln 10 */ \
    X(sqrt2, "1.414213562373095048801688724209698078569671875376948073177")        /* sqrt(2) */ \
    X(sqrt3, "1.732050807568877293527446341505872366942805253810380628056")        /* sqrt(3) */ \
    X(inv_sqrt3, "0.5773502691896257645091487805019574556476017512701268760186")        /* 1/sqrt(3) */ \
    X(egamma, "0.5772156649015328606065120900824024310421593359399235988058")        /* Euler's constant */ \
    X(phi, "1.618033988749894848204586834365638117720309179805762862135")        /* the golden ratio */ \
    /* end */

namespace numbers {
#define DECREAL_NUMBER_TEMPLATE(name, text) \
    template <class T>                      \
    inline constexpr T name##_v = T(detail::constant(text));
#define DECREAL_NUMBER_VALUE(name, text) inline constexpr Real name = name##_v<Real>;
DECREAL_NUMBER_LIST(DECREAL_NUMBER_TEMPLATE)
DECREAL_NUMBER_LIST(DECREAL_NUMBER_VALUE)
#undef DECREAL_NUMBER_TEMPLATE
#undef DECREAL_NUMBER_VALUE
}  // namespace numbers

// ---------------------------------------------------------------------------
// decreal::cr::Real: the correctly rounded family
// ---------------------------------------------------------------------------

// The same record as decreal::Real (explicit conversions both ways); its
// operators and functions are the correctly rounded dec_cr_ calls: the exact
// result rounded once to 58 digits, half to even, or by the Rounding a free
// function is given. Text, streams, fmt, order, hash, limits and the exact
// functions are Real's own (the templates above). A program switches family
// by one alias: namespace dr = decreal; or namespace dr = decreal::cr; then
// dr::Real, dr::literals, dr::numbers.
namespace cr {

struct Family {
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static void add(const DecReal* a, const DecReal* b, DecReal* r) noexcept { dec_cr_add(a, b, DR_ROUND_HALF_EVEN, r); }
    static void sub(const DecReal* a, const DecReal* b, DecReal* r) noexcept { dec_cr_sub(a, b, DR_ROUND_HALF_EVEN, r); }
    static void mul(const DecReal* a, const DecReal* b, DecReal* r) noexcept { dec_cr_mul(a, b, DR_ROUND_HALF_EVEN, r); }
    static void div(const DecReal* a, const DecReal* b, DecReal* r) noexcept { dec_cr_div(a, b, DR_ROUND_HALF_EVEN, r); }
    static void powi(const DecReal* x, std::int64_t n, DecReal* r) noexcept { dec_cr_powi(x, n, DR_ROUND_HALF_EVEN, r); }
};

using Real = BasicReal<Family>;
static_assert(sizeof(Real) == 32 && std::is_trivially_copyable<Real>::value, "the same record as decreal::Real");

// The four operations by an explicit rule (the operators round half to even).
inline Real add(const Real& a, const Real& b, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_add>(a, b, mode);
}
inline Real sub(const Real& a, const Real& b, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_sub>(a, b, mode);
}
inline Real mul(const Real& a, const Real& b, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_mul>(a, b, mode);
}
// A zero divisor gives the pole of dec_cr_div (the saturated record of a's
// sign with DR_FLAG_DIVZERO; 0/0 the error zero), as the operator does.
inline Real div(const Real& a, const Real& b, Rounding mode = Rounding::half_even) noexcept {
    if (b.record().bytes[3] == 0) return a / b;
    return decreal::detail::rounded<dec_cr_div>(a, b, mode);
}
// x y + z rounded once.
inline Real fma(const Real& x, const Real& y, const Real& z, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_fma>(x, y, z, mode);
}
inline Real sqrt(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_sqrt>(x, mode);
}
inline Real hypot(const Real& x, const Real& y, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_hypot>(x, y, mode);
}
// sqrt(x^2 + y^2 + z^2) rounded once (dec_cr_hypot3).
inline Real hypot(const Real& x, const Real& y, const Real& z, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_hypot3>(x, y, z, mode);
}
inline Real cbrt(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_cbrt>(x, mode);
}
// x^n for an int64 n rounded once (dec_cr_powi); pow(x, n) with any integer
// n is this, half to even.
inline Real powi(const Real& x, std::int64_t n, Rounding mode = Rounding::half_even) noexcept {
    Real r;
    if (is_error(x)) return x;
    dec_cr_powi(&x.record(), n, static_cast<DecRounding>(mode), &r.record());
    return r;
}
inline Real exp(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_exp>(x, mode);
}
inline Real expm1(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_expm1>(x, mode);
}
inline Real exp2(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_exp2>(x, mode);
}
inline Real exp10(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_exp10>(x, mode);
}
inline Real log(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_ln>(x, mode);
}
inline Real ln(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_ln>(x, mode);
}
inline Real log1p(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_log1p>(x, mode);
}
inline Real log2(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_log2>(x, mode);
}
inline Real log10(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_log10>(x, mode);
}

// x^y for a real y (dec_cr_pow); an integer y of an integer type takes powi.
inline Real pow(const Real& x, const Real& y, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_pow>(x, y, mode);
}
inline Real sinh(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_sinh>(x, mode);
}
inline Real cosh(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_cosh>(x, mode);
}
inline Real tanh(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_tanh>(x, mode);
}
inline Real coth(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_coth>(x, mode);
}
inline Real sech(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_sech>(x, mode);
}
inline Real csch(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_csch>(x, mode);
}
inline Real asinh(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_asinh>(x, mode);
}
inline Real acosh(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_acosh>(x, mode);
}
inline Real atanh(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_atanh>(x, mode);
}
inline Real asech(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_asech>(x, mode);
}
inline Real acoth(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_acoth>(x, mode);
}
inline Real acsch(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_acsch>(x, mode);
}
inline Real asin(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_asin>(x, mode);
}
inline Real acos(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_acos>(x, mode);
}
inline Real atan(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_atan>(x, mode);
}
inline Real acot(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_acot>(x, mode);
}
inline Real asec(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_asec>(x, mode);
}
inline Real acsc(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_acsc>(x, mode);
}
// The angle of the point (x, y) in (-pi, pi], <cmath>'s order and its values
// for +0: atan2(0, x >= 0) = 0 (the origin too), atan2(0, x < 0) = pi.
inline Real atan2(const Real& y, const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_atan2>(y, x, mode);
}
// Gamma(x) and ln |Gamma(x)|; poles give max_value (tgamma: its negative at
// an odd -n), as dec_cr_tgamma and dec_cr_lgamma.
inline Real tgamma(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_tgamma>(x, mode);
}
inline Real lgamma(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_lgamma>(x, mode);
}
inline Real erf(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_erf>(x, mode);
}
inline Real erfc(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_erfc>(x, mode);
}
// The trigonometric functions, in radians, for every finite argument, and
// those of pi x (sinpi, cospi, tanpi: exact at the multiples of 1/2).
inline Real sin(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_sin>(x, mode);
}
inline Real cos(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_cos>(x, mode);
}
inline Real tan(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_tan>(x, mode);
}
inline Real cot(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_cot>(x, mode);
}
inline Real sec(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_sec>(x, mode);
}
inline Real csc(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_csc>(x, mode);
}
inline Real sinpi(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_sinpi>(x, mode);
}
inline Real cospi(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_cospi>(x, mode);
}
inline Real tanpi(const Real& x, Rounding mode = Rounding::half_even) noexcept {
    return decreal::detail::rounded<dec_cr_tanpi>(x, mode);
}

// 2.5_dr as a cr::Real (the same reader as decreal's literal).
inline namespace literals {
template <char... C>
constexpr Real operator""_dr() {
    return decreal::detail::literal<Real, C...>();
}
}  // namespace literals

// The constants of decreal::numbers as cr::Real.
namespace numbers {
#define DECREAL_CR_NUMBER(name, text) inline constexpr Real name = decreal::numbers::name##_v<Real>;
DECREAL_NUMBER_LIST(DECREAL_CR_NUMBER)
#undef DECREAL_CR_NUMBER
}  // namespace numbers

}  // namespace cr

// ---------------------------------------------------------------------------
// decreal::Complex
// ---------------------------------------------------------------------------

// Two Reals, real part first. + and - work part by part; * is the library's
// complex product (four products, one subtraction, one addition, as the
// DecComplex product); / multiplies by the conjugate with that product and
// divides both parts by the norm. An error part in an operand makes both
// parts of the result errors.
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

namespace detail {
constexpr bool has_error(const Complex& z) { return is_error(z.real()) || is_error(z.imag()); }
inline Complex error_complex() { return Complex(Real(error_record()), Real(error_record())); }
}  // namespace detail

inline Complex& Complex::operator*=(const Complex& b) noexcept {
    if (detail::has_error(*this) || detail::has_error(b)) return *this = detail::error_complex();
    const Real p1 = re_ * b.re_, p2 = im_ * b.im_, p3 = re_ * b.im_, p4 = im_ * b.re_;
    re_ = p1 - p2;
    im_ = p3 + p4;
    return *this;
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

namespace detail {
inline Complex through(DecComplex (*f)(DecComplex), const Complex& z) noexcept {
    return has_error(z) ? error_complex() : Complex(f(DecComplex(z)));
}
}  // namespace detail

inline Complex exp(const Complex& z) noexcept { return detail::through(cx_exp, z); }
inline Complex sin(const Complex& z) noexcept { return detail::through(cx_sin, z); }
inline Complex atan(const Complex& z) noexcept { return detail::through(cx_atan, z); }
inline Complex log(const Complex& z) noexcept {
    Complex r = detail::through(cx_log, z);
    if (is_negative(z.imag()) && detail::compare(r.imag().record(), DR_PI) >= 0) {
        r.imag(r.imag() - Real(DR_TWO_PI));
    }
    return r;
}
inline Complex pow(const Complex& z, const Complex& w) noexcept { return exp(log(z) * w); }

// The other functions of <complex>, composed of the defined real functions
// (complex/std_functions.cpp): principal values, the branch cuts of C99's
// Annex G, each cut's own line belonging to the side of a +0 part (these
// types have no signed zero).
DECREAL_API Complex sqrt(const Complex& z) noexcept;
DECREAL_API Complex log10(const Complex& z) noexcept;
DECREAL_API Complex cos(const Complex& z) noexcept;
DECREAL_API Complex tan(const Complex& z) noexcept;
DECREAL_API Complex sinh(const Complex& z) noexcept;
DECREAL_API Complex cosh(const Complex& z) noexcept;
DECREAL_API Complex tanh(const Complex& z) noexcept;
DECREAL_API Complex asin(const Complex& z) noexcept;
DECREAL_API Complex acos(const Complex& z) noexcept;
DECREAL_API Complex asinh(const Complex& z) noexcept;
DECREAL_API Complex acosh(const Complex& z) noexcept;
DECREAL_API Complex atanh(const Complex& z) noexcept;
// rho (cos theta + i sin theta).
DECREAL_API Complex polar(const Real& rho, const Real& theta = Real()) noexcept;
// z, or (DR_MAX, 0) when a part is saturated (the projection onto the
// Riemann sphere).
DECREAL_API Complex proj(const Complex& z) noexcept;

// "(re,im)" as std::complex writes it: each part under the stream's flags,
// the width applied to the whole.
DECREAL_API std::ostream& operator<<(std::ostream& os, const Complex& z);
// Reads "re", "(re)" or "(re,im)" as std::complex reads them, each part as
// operator>> reads a Real (so "(error,1)" too); otherwise failbit is set
// and z is left unchanged.
DECREAL_API std::istream& operator>>(std::istream& is, Complex& z);

// ---------------------------------------------------------------------------
// decreal::cr::Complex: the correctly rounded complex functions
// ---------------------------------------------------------------------------

// Two cr::Real parts, real part first, as decreal::Complex holds two Reals
// (explicit conversions both ways, and from and to DecComplex). Its
// operators and functions are the cx_cr_ calls: each part rounded half to
// even, or by the Rounding a free function is given; where a part is a real
// function of the exact parts (+ - * /, abs, arg, norm, sqrt) it is that
// value rounded once, elsewhere (log, log10, atan, atanh, exp, sin, cos, tan,
// sinh, cosh, tanh) one of its two neighbours (docs/reference.md).
// Streams read and write as decreal::Complex's.
namespace cr {

class Complex {
public:
    constexpr Complex() noexcept = default;
    constexpr Complex(const Real& re, const Real& im = Real()) noexcept : re_(re), im_(im) {}  // NOLINT
    explicit Complex(const DecComplex& z) noexcept : re_(z.re), im_(z.im) {}
    explicit Complex(const decreal::Complex& z) noexcept : re_(z.real()), im_(z.imag()) {}
    explicit operator DecComplex() const noexcept { return DecComplex(re_.record(), im_.record()); }
    explicit operator decreal::Complex() const noexcept { return decreal::Complex(decreal::Real(re_), decreal::Real(im_)); }

    constexpr const Real& real() const noexcept { return re_; }
    constexpr const Real& imag() const noexcept { return im_; }
    constexpr void real(const Real& v) noexcept { re_ = v; }
    constexpr void imag(const Real& v) noexcept { im_ = v; }

    Complex& operator+=(const Complex& b) noexcept { return *this = apply(cx_cr_add, *this, b); }
    Complex& operator-=(const Complex& b) noexcept { return *this = apply(cx_cr_sub, *this, b); }
    Complex& operator*=(const Complex& b) noexcept { return *this = apply(cx_cr_mul, *this, b); }
    Complex& operator/=(const Complex& b) noexcept { return *this = apply(cx_cr_div, *this, b); }

    // f(a, b) or f(a) by a rule, through DecComplex.
    static Complex apply(void (*f)(const DecComplex*, const DecComplex*, DecRounding, DecComplex*), const Complex& a,
                         const Complex& b, Rounding mode = Rounding::half_even) noexcept {
        const DecComplex x(a), y(b);
        DecComplex r;
        f(&x, &y, static_cast<DecRounding>(mode), &r);
        return Complex(r);
    }
    static Complex apply(void (*f)(const DecComplex*, DecRounding, DecComplex*), const Complex& a,
                         Rounding mode = Rounding::half_even) noexcept {
        const DecComplex x(a);
        DecComplex r;
        f(&x, static_cast<DecRounding>(mode), &r);
        return Complex(r);
    }

private:
    Real re_;
    Real im_;
};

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

// The four operations by an explicit rule.
inline Complex add(const Complex& a, const Complex& b, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_add, a, b, mode);
}
inline Complex sub(const Complex& a, const Complex& b, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_sub, a, b, mode);
}
inline Complex mul(const Complex& a, const Complex& b, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_mul, a, b, mode);
}
inline Complex div(const Complex& a, const Complex& b, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_div, a, b, mode);
}

// |z| = hypot(re, im) and the norm re^2 + im^2, each rounded once.
inline Real abs(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    const DecComplex x(z);
    Real r;
    cx_cr_abs(&x, static_cast<DecRounding>(mode), &r.record());
    return r;
}
inline Real norm(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return mul(z, conj(z), mode).real();
}
inline Complex sqrt(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_sqrt, z, mode);
}
// The angle atan2(im, re) in (-pi, pi], rounded once.
inline Real arg(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    const DecComplex x(z);
    Real r;
    cx_cr_arg(&x, static_cast<DecRounding>(mode), &r.record());
    return r;
}
// ln|z| + i arg z (faithful real part, arg rounded once); log10 both over ln 10.
inline Complex log(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_log, z, mode);
}
inline Complex log10(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_log10, z, mode);
}
// The inverse tangents (faithful parts; cuts as C's, on the +0 side).
inline Complex atanh(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_atanh, z, mode);
}
inline Complex atan(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_atan, z, mode);
}
// e^z and the functions built like it (faithful parts).
inline Complex exp(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_exp, z, mode);
}
inline Complex sin(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_sin, z, mode);
}
inline Complex cos(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_cos, z, mode);
}
inline Complex sinh(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_sinh, z, mode);
}
inline Complex cosh(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_cosh, z, mode);
}
inline Complex tan(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_tan, z, mode);
}
inline Complex tanh(const Complex& z, Rounding mode = Rounding::half_even) noexcept {
    return Complex::apply(cx_cr_tanh, z, mode);
}

inline std::ostream& operator<<(std::ostream& os, const Complex& z) { return os << decreal::Complex(z); }
inline std::istream& operator>>(std::istream& is, Complex& z) {
    decreal::Complex t(static_cast<decreal::Complex>(z));
    is >> t;
    z = Complex(t);
    return is;
}

}  // namespace cr

}  // namespace decreal

namespace std {

template <class F>
struct hash<decreal::BasicReal<F>> {
    std::size_t operator()(const decreal::BasicReal<F>& x) const noexcept {
        const DecReal& r = x.record();
        if (r.bytes[0] & DR_ERROR) return static_cast<std::size_t>(0x9e3779b97f4a7c15ull);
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

template <class F>
class numeric_limits<decreal::BasicReal<F>> {
    using R = decreal::BasicReal<F>;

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
    static constexpr float_round_style round_style = F::round_style;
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

    static constexpr R min() noexcept { return R(decreal::detail::constant("1e-9999")); }
    // The largest finite value, 9.99...9E+9999 without the saturation mark
    // (equal to DR_MAX in the order).
    static constexpr R max() noexcept { return R(decreal::detail::constant("9.999999999999999999999999999999999999999999999999999999999e9999")); }
    static constexpr R lowest() noexcept { return -max(); }
    static constexpr R epsilon() noexcept { return R(decreal::detail::constant("1e-57")); }
    // One unit of the last digit for the defined family (the truncating
    // operations may be off by that much), one half for a rounding family.
    static constexpr R round_error() noexcept {
        return F::round_style == round_to_nearest ? R(decreal::detail::constant("0.5")) : R(1);
    }
    static constexpr R infinity() noexcept { return R(); }
    static constexpr R quiet_NaN() noexcept { return R(); }
    static constexpr R signaling_NaN() noexcept { return R(); }
    static constexpr R denorm_min() noexcept { return min(); }
};

}  // namespace std

// std::numbers::pi_v<decreal::Real> and the rest, where C++20 has <numbers>.
#if __cplusplus >= 202002L && defined(__has_include)
#if __has_include(<numbers>)
#include <numbers>
namespace std::numbers {
#define DECREAL_STD_NUMBER(name, text) \
    template <class F>                 \
    inline constexpr decreal::BasicReal<F> name##_v<decreal::BasicReal<F>> = decreal::numbers::name##_v<decreal::BasicReal<F>>;
DECREAL_NUMBER_LIST(DECREAL_STD_NUMBER)
#undef DECREAL_STD_NUMBER
}  // namespace std::numbers
#endif
#endif

#endif  // DECREAL_REAL_HPP
