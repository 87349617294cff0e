/* decreal: decimal floating-point arithmetic with 58 significant digits.
 *
 * Every value is a DecReal, a 32-byte packed-BCD record:
 *   byte 0      flags (DR_NEG, DR_EXPNEG, DR_OVERFLOW, DR_ERROR)
 *   bytes 1-2   exponent magnitude 0000..9999, four BCD digits
 *   bytes 3-31  mantissa d0.d1...d57, two BCD digits per byte, d0 != 0
 * Zero is 32 zero bytes; a record is zero exactly when byte 3 is zero.
 *
 * Operations take pointers, operands first and result last; the result may
 * alias an operand. Errors never throw: an undefined result becomes a marked
 * substitute (the error zero, DR_MAX or DR_NEG_MAX).
 *
 * Operations keep no state between calls but each thread's own status
 * flags, so operations on different threads never interfere.
 *
 * This header is both C (C11) and C++ (C++17). The dec_ and text_ functions
 * and the constants have C linkage; the complex type at the end is C++ only.
 * Every declaration of the library lives here once; the reference manual
 * (docs/reference.md) has an entry for each.
 */
#ifndef DECREAL_DECREAL_H
#define DECREAL_DECREAL_H

#include <stdint.h>

#ifdef __cplusplus
#include <cstdint>
#include <iosfwd>
#endif

/* DECREAL_API marks what the library exports; everything else is hidden.
 * Each public declaration starts with it, on the line that names it. */
#if defined(__GNUC__) || defined(__clang__)
#define DECREAL_API __attribute__((visibility("default")))
#else
#define DECREAL_API
#endif

/* DECREAL_CONSTANT(type, name, value): a compile-time constant, constexpr in
 * C++ and an enumerator in C, so that both can size arrays with it. */
/* DECREAL_NOEXCEPT: the C functions never throw; C++ callers see noexcept. */
#ifdef __cplusplus
#define DECREAL_NOEXCEPT noexcept
#else
#define DECREAL_NOEXCEPT
#endif

#ifdef __cplusplus
#define DECREAL_CONSTANT(type, name, value) constexpr type name = value
#define DECREAL_BEGIN_C extern "C" {
#define DECREAL_END_C }
#else
#define DECREAL_CONSTANT(type, name, value) enum { name = value }
#define DECREAL_BEGIN_C
#define DECREAL_END_C
#endif

DECREAL_BEGIN_C

/* ---------------------------------------------------------------------------
 * The value record and its flags
 * ------------------------------------------------------------------------- */

/* One value: 32 bytes of flags, exponent and mantissa, copied by assignment. */
typedef struct DecReal {
    uint8_t bytes[32];
} DecReal;
#ifdef __cplusplus
static_assert(sizeof(DecReal) == 32, "DecReal must be exactly 32 bytes");
#else
_Static_assert(sizeof(DecReal) == 32, "DecReal must be exactly 32 bytes");
#endif

DECREAL_CONSTANT(uint8_t, DR_NEG, 0x80);       /* the value is negative */
DECREAL_CONSTANT(uint8_t, DR_EXPNEG, 0x40);    /* the exponent is negative */
DECREAL_CONSTANT(uint8_t, DR_OVERFLOW, 0x20);  /* saturated magnitude standing for a too-large result */
DECREAL_CONSTANT(uint8_t, DR_ERROR, 0x02);     /* substitute for an undefined result */

/* The number of named constants in DR_CONSTANTS. */
DECREAL_CONSTANT(int, DR_CONSTANT_COUNT, 25);
/* The table of named constants, in its fixed order (the names follow). */
DECREAL_API extern const DecReal DR_CONSTANTS[DR_CONSTANT_COUNT];

DECREAL_END_C

/* The named constants are the entries of DR_CONSTANTS (the same objects):
 * references in C++, macros in C. Irrational entries are rounded to nearest
 * at 58 digits unless noted. */
#ifdef __cplusplus
inline constexpr const DecReal& DR_ZERO = DR_CONSTANTS[0];  // 0
inline constexpr const DecReal& DR_ONE = DR_CONSTANTS[1];  // 1
inline constexpr const DecReal& DR_MINUS_ONE = DR_CONSTANTS[2];  // -1
inline constexpr const DecReal& DR_TWO = DR_CONSTANTS[3];  // 2
inline constexpr const DecReal& DR_HALF = DR_CONSTANTS[4];  // 0.5
inline constexpr const DecReal& DR_MAX = DR_CONSTANTS[5];  // 9.99...9E+9999 with DR_OVERFLOW: the saturated positive result
inline constexpr const DecReal& DR_NEG_MAX = DR_CONSTANTS[6];  // -9.99...9E+9999 with DR_OVERFLOW: the saturated negative result
inline constexpr const DecReal& DR_BIG999 = DR_CONSTANTS[7];  // 9.99...9E+0999
inline constexpr const DecReal& DR_SQRT2 = DR_CONSTANTS[8];  // sqrt(2)
inline constexpr const DecReal& DR_PI = DR_CONSTANTS[9];  // pi
inline constexpr const DecReal& DR_TWO_PI = DR_CONSTANTS[10];  // 2 pi
inline constexpr const DecReal& DR_HALF_PI = DR_CONSTANTS[11];  // pi/2
inline constexpr const DecReal& DR_QUARTER_PI = DR_CONSTANTS[12];  // pi/4
inline constexpr const DecReal& DR_TWO_OVER_PI = DR_CONSTANTS[13];  // 2/pi
inline constexpr const DecReal& DR_DEG_TO_RAD = DR_CONSTANTS[14];  // pi/180, degrees to radians
inline constexpr const DecReal& DR_RAD_TO_DEG = DR_CONSTANTS[15];  // 180/pi, radians to degrees
inline constexpr const DecReal& DR_E = DR_CONSTANTS[16];  // e
inline constexpr const DecReal& DR_LN2 = DR_CONSTANTS[17];  // ln 2
inline constexpr const DecReal& DR_LN10 = DR_CONSTANTS[18];  // ln 10
inline constexpr const DecReal& DR_EXP_LIMIT = DR_CONSTANTS[19];  // one unit below 10^4 ln 10 (rounded): dec_exp gives DR_MAX from here up
inline constexpr const DecReal& DR_SQRT_2PI = DR_CONSTANTS[20];  // sqrt(2 pi)
inline constexpr const DecReal& DR_LN_SQRT_2PI = DR_CONSTANTS[21];  // ln sqrt(2 pi)
inline constexpr const DecReal& DR_GAMMA_LIMIT = DR_CONSTANTS[22];  // where gamma(x) passes 10^10000 (56 digits cut, then two zeros)
inline constexpr const DecReal& DR_EULER = DR_CONSTANTS[23];  // Euler's constant gamma
inline constexpr const DecReal& DR_SQRT_PI = DR_CONSTANTS[24];  // sqrt(pi)
#else
#define DR_ZERO (DR_CONSTANTS[0])
#define DR_ONE (DR_CONSTANTS[1])
#define DR_MINUS_ONE (DR_CONSTANTS[2])
#define DR_TWO (DR_CONSTANTS[3])
#define DR_HALF (DR_CONSTANTS[4])
#define DR_MAX (DR_CONSTANTS[5])
#define DR_NEG_MAX (DR_CONSTANTS[6])
#define DR_BIG999 (DR_CONSTANTS[7])
#define DR_SQRT2 (DR_CONSTANTS[8])
#define DR_PI (DR_CONSTANTS[9])
#define DR_TWO_PI (DR_CONSTANTS[10])
#define DR_HALF_PI (DR_CONSTANTS[11])
#define DR_QUARTER_PI (DR_CONSTANTS[12])
#define DR_TWO_OVER_PI (DR_CONSTANTS[13])
#define DR_DEG_TO_RAD (DR_CONSTANTS[14])
#define DR_RAD_TO_DEG (DR_CONSTANTS[15])
#define DR_E (DR_CONSTANTS[16])
#define DR_LN2 (DR_CONSTANTS[17])
#define DR_LN10 (DR_CONSTANTS[18])
#define DR_EXP_LIMIT (DR_CONSTANTS[19])
#define DR_SQRT_2PI (DR_CONSTANTS[20])
#define DR_LN_SQRT_2PI (DR_CONSTANTS[21])
#define DR_GAMMA_LIMIT (DR_CONSTANTS[22])
#define DR_EULER (DR_CONSTANTS[23])
#define DR_SQRT_PI (DR_CONSTANTS[24])
#endif
DECREAL_BEGIN_C

/* ---------------------------------------------------------------------------
 * Status flags
 *
 * Each thread keeps four sticky flags. An operation raises a flag when it
 * produces the substitute or the range decision the flag names; nothing
 * clears them but dec_clear_flags. The flags change no result record: every
 * value comes out exactly as it does without them.
 *   DR_FLAG_INVALID    a result was marked DR_ERROR (the error zero of a
 *                      domain error, the DR_MAX with DR_ERROR of a division
 *                      by zero)
 *   DR_FLAG_DIVZERO    a division had a zero divisor (also one inside a
 *                      function)
 *   DR_FLAG_OVERFLOW   a result saturated to DR_MAX or DR_NEG_MAX (too large,
 *                      or a pole that the functions answer with DR_MAX)
 *   DR_FLAG_UNDERFLOW  a non-zero result below 1E-9999 became zero
 *   DR_FLAG_INEXACT    a correctly rounded result (dec_cr_*) is not the exact
 *                      value; the defined functions never raise it
 * ------------------------------------------------------------------------- */

DECREAL_CONSTANT(unsigned, DR_FLAG_INVALID, 0x01);     /* a result was marked DR_ERROR */
DECREAL_CONSTANT(unsigned, DR_FLAG_DIVZERO, 0x02);     /* a division had a zero divisor */
DECREAL_CONSTANT(unsigned, DR_FLAG_OVERFLOW, 0x04);    /* a result saturated to DR_MAX or DR_NEG_MAX */
DECREAL_CONSTANT(unsigned, DR_FLAG_UNDERFLOW, 0x08);   /* a non-zero result became zero */
DECREAL_CONSTANT(unsigned, DR_FLAG_INEXACT, 0x10);     /* a correctly rounded result was rounded */

/* The flags raised on this thread since the last clear. */
DECREAL_API unsigned dec_flags(void) DECREAL_NOEXCEPT;
/* Clears every flag of this thread. */
DECREAL_API void dec_clear_flags(void) DECREAL_NOEXCEPT;

/* ---------------------------------------------------------------------------
 * Value operations: no arithmetic, no shared state; all flags but DR_NEG pass
 * ------------------------------------------------------------------------- */

DECREAL_API void dec_zero(DecReal* r) DECREAL_NOEXCEPT;                   /* r = 0 (32 zero bytes) */
DECREAL_API void dec_copy(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT; /* r = x, the whole record */
DECREAL_API void dec_abs(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* r = |x| */
DECREAL_API void dec_nabs(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT; /* r = -|x|; zero stays unsigned */
DECREAL_API void dec_neg(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* r = -x; zero stays unsigned */

/* ---------------------------------------------------------------------------
 * Arithmetic
 * ------------------------------------------------------------------------- */

DECREAL_API void dec_add(const DecReal* a, const DecReal* b, DecReal* r) DECREAL_NOEXCEPT;  /* a + b, truncated */
DECREAL_API void dec_sub(const DecReal* a, const DecReal* b, DecReal* r) DECREAL_NOEXCEPT;  /* a - b, truncated */
DECREAL_API void dec_mul(const DecReal* a, const DecReal* b, DecReal* r) DECREAL_NOEXCEPT;  /* a * b, rounded half up */
/* a / b, half up when a's mantissa >= b's, else truncated; b = 0 gives DR_MAX with DR_ERROR */
DECREAL_API void dec_div(const DecReal* a, const DecReal* b, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_sqrt(const DecReal* a, DecReal* r) DECREAL_NOEXCEPT;  /* square root, truncated; a < 0 gives the error zero */

/* -1, 0 or +1 by the sign of the truncated a - b (not transitive: no sort comparator) */
DECREAL_API int dec_cmp(const DecReal* a, const DecReal* b) DECREAL_NOEXCEPT;
DECREAL_API void dec_max(const DecReal* a, const DecReal* b, DecReal* r) DECREAL_NOEXCEPT;  /* the larger by dec_cmp */
DECREAL_API void dec_min(const DecReal* a, const DecReal* b, DecReal* r) DECREAL_NOEXCEPT;  /* the smaller by dec_cmp */
DECREAL_API void dec_int(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;   /* integer part, toward zero */
DECREAL_API void dec_frac(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* fractional part x - int(x), sign of x */
/* x - n y with n = trunc(x / y), as fmod in <cmath>: exact (unless below
 * 1E-9999), the sign of x; y = 0 gives the error zero */
DECREAL_API void dec_fmod(const DecReal* x, const DecReal* y, DecReal* r) DECREAL_NOEXCEPT;

/* ---------------------------------------------------------------------------
 * Rounding to places and to integers, 64-bit integer conversions
 * ------------------------------------------------------------------------- */

/* The rounding rules. Any other int is an unknown rule, with the documented
 * result: in C++ the enumeration's underlying type is fixed as int, so that
 * every int a C caller passes is one of its values (an enumeration without a
 * fixed type holds only 0..7 there). */
#ifdef __cplusplus
typedef enum DecRounding : int {
#else
typedef enum DecRounding {
#endif
    DR_ROUND_HALF_EVEN = 0,       /* to nearest, a tie to the even digit (banker's rounding) */
    DR_ROUND_HALF_UP = 1,         /* to nearest, a tie away from zero */
    DR_ROUND_HALF_DOWN = 2,       /* to nearest, a tie toward zero */
    DR_ROUND_TOWARD_ZERO = 3,     /* truncation */
    DR_ROUND_AWAY_FROM_ZERO = 4,  /* up in magnitude whenever a digit is dropped */
    DR_ROUND_FLOOR = 5,           /* toward minus infinity */
    DR_ROUND_CEILING = 6          /* toward plus infinity */
} DecRounding;

/* x rounded exactly to `places` digits after the point (negative places round
 * to tens, hundreds, ...) by `mode`. The error zero (DR_FLAG_INVALID) for a
 * value with more than 58 digits before the point whose last digit lies above
 * the place asked for (1E+60 to 2 places), for an error substitute or a
 * saturated x, and for an unknown mode. */
DECREAL_API void dec_quantize(const DecReal* x, int places, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
/* x rounded to an integer by `mode`; a value of 58 or more integer digits
 * (and a saturated one) comes back unchanged; an error substitute or an
 * unknown mode gives the error zero */
DECREAL_API void dec_round_int(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;

DECREAL_API void dec_from_int64(int64_t n, DecReal* r) DECREAL_NOEXCEPT;    /* exactly */
DECREAL_API void dec_from_uint64(uint64_t n, DecReal* r) DECREAL_NOEXCEPT;  /* exactly */

/* The results of dec_to_int64 in *status. */
DECREAL_CONSTANT(int, DR_INT_OK, 0);       /* the rounded value */
DECREAL_CONSTANT(int, DR_INT_RANGE, 1);    /* outside int64_t, saturated, or an unknown mode: the nearest bound */
DECREAL_CONSTANT(int, DR_INT_INVALID, 2);  /* an error substitute: 0 */
/* x rounded to an integer by `mode` as an int64_t; out of range and error
 * substitutes are reported in *status (when not null) and raise
 * DR_FLAG_INVALID, never wrapped */
DECREAL_API int64_t dec_to_int64(const DecReal* x, DecRounding mode, int* status) DECREAL_NOEXCEPT;

/* ---------------------------------------------------------------------------
 * Trigonometric and inverse trigonometric functions (radians)
 * ------------------------------------------------------------------------- */

DECREAL_API void dec_sin(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;      /* sin x */
DECREAL_API void dec_cos(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;      /* cos x */
DECREAL_API void dec_tan(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;      /* tan x; a pole gives DR_MAX or DR_NEG_MAX */
DECREAL_API void dec_cot(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;      /* cot x = 1 / tan x */
DECREAL_API void dec_sec(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;      /* sec x = 1 / cos x */
DECREAL_API void dec_csc(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;      /* csc x = 1 / sin x */
DECREAL_API void dec_abs_sin(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* |sin x| */

DECREAL_API void dec_atan(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* arc tangent, in (-pi/2, pi/2) */
/* the angle of the point (x, y) in [0, 2pi): note the order, atan2(y, x) in <cmath> */
DECREAL_API void dec_atan2(const DecReal* x, const DecReal* y, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_acot(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* arc cotangent */
DECREAL_API void dec_asin(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* arc sine, |x| <= 1 */
DECREAL_API void dec_acos(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* arc cosine, |x| <= 1 */
DECREAL_API void dec_acsc(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* arc cosecant, |x| >= 1 */
DECREAL_API void dec_asec(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* arc secant, |x| >= 1 */

/* ---------------------------------------------------------------------------
 * Logarithms, exponential and power
 * ------------------------------------------------------------------------- */

DECREAL_API void dec_ln(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;        /* natural logarithm, x > 0 */
DECREAL_API void dec_log10(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;     /* decimal logarithm, x > 0 */
DECREAL_API void dec_exponent(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* the decimal exponent of x as a value */

DECREAL_API void dec_exp(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* e^x, rounded half up */
DECREAL_API void dec_pow(const DecReal* a, const DecReal* b, DecReal* r) DECREAL_NOEXCEPT;  /* a ^ b */
/* x ^ n correctly rounded half to even (dec_cr_powi without the inexact
 * flag): exact whenever x^n is representable; x^0 = 1 (0^0 too); 0 to a
 * negative power is DR_MAX with the division-by-zero flag */
DECREAL_API void dec_powi(const DecReal* x, int64_t n, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_exp10(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* 10^x */
/* c[0] + c[1]*x + ... + c[n]*x^n, by Horner's rule */
DECREAL_API void dec_poly(const DecReal* c, const DecReal* x, DecReal* r, int n) DECREAL_NOEXCEPT;

/* ---------------------------------------------------------------------------
 * Hyperbolic and inverse hyperbolic functions
 * ------------------------------------------------------------------------- */

DECREAL_API void dec_sinh(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;   /* sinh x */
DECREAL_API void dec_cosh(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;   /* cosh x */
DECREAL_API void dec_tanh(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;   /* tanh x; exactly +-1 from |x| >= 100 */
DECREAL_API void dec_coth(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;   /* coth x = 1 / tanh x */
DECREAL_API void dec_csch(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;   /* csch x = 1 / sinh x */
DECREAL_API void dec_sech(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;   /* sech x = 1 / cosh x */
DECREAL_API void dec_asinh(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* inverse hyperbolic sine */
DECREAL_API void dec_acosh(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* inverse hyperbolic cosine, x >= 1 */
DECREAL_API void dec_atanh(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* inverse hyperbolic tangent, |x| < 1 */
DECREAL_API void dec_acoth(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* inverse hyperbolic cotangent, |x| > 1 */
DECREAL_API void dec_asech(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* inverse hyperbolic secant, 0 < x <= 1 */
DECREAL_API void dec_acsch(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;  /* inverse hyperbolic cosecant, x != 0 */

/* ---------------------------------------------------------------------------
 * Hypotenuse and log-gamma
 * ------------------------------------------------------------------------- */

DECREAL_API void dec_hypot(const DecReal* x, const DecReal* y, DecReal* r) DECREAL_NOEXCEPT;  /* sqrt(x^2 + y^2) */
/* ln |gamma(x)|, without its sign (lgamma in <cmath> also sets signgam) */
DECREAL_API void dec_lgamma(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;
/* ln |gamma(x)| exactly as dec_lgamma, and in *sign (when not null) the sign
 * of gamma(x): -1 on (-2k-1, -2k), +1 elsewhere (poles included) */
DECREAL_API void dec_lgamma_sign(const DecReal* x, DecReal* r, int* sign) DECREAL_NOEXCEPT;
/* gamma(x) correctly rounded half to even (dec_cr_tgamma without the
 * inexact flag): exact factorials, gamma(26) = 25!. Poles (0 and the negative
 * integers) give DR_MAX, or DR_NEG_MAX at an odd -n (the sign from the
 * right), with the division-by-zero flag; beyond about 3249.78 the result
 * saturates to DR_MAX. */
DECREAL_API void dec_tgamma(const DecReal* x, DecReal* r) DECREAL_NOEXCEPT;

/* ---------------------------------------------------------------------------
 * Text conversion
 *
 * The text form is 66 characters plus NUL (buffers of 67):
 *   sign, d0, ".", d1..d57, "E", exponent sign, four exponent digits.
 * ------------------------------------------------------------------------- */

DECREAL_CONSTANT(int, DR_TEXT_SIZE, 67);   /* buffer size of the text form */
DECREAL_CONSTANT(int, DR_FIXED_SIZE, 80);  /* buffer size of dec_to_fixed */

/* x rounded to n significant digits (n clamped to 1..58), half away from zero */
DECREAL_API void dec_round(const DecReal* x, DecReal* r, int n) DECREAL_NOEXCEPT;
DECREAL_API void dec_to_text(char* out, const DecReal* x) DECREAL_NOEXCEPT;  /* the text form; out holds DR_TEXT_SIZE */
/* reads a text form; a malformed one gives the error zero */
DECREAL_API void text_form_to_dec(const char* form, DecReal* r) DECREAL_NOEXCEPT;
/* free decimal text of len characters (at most INT_MAX) to a text form in out (DR_TEXT_SIZE) */
DECREAL_API void text_normalise(const char* s, int len, char* out) DECREAL_NOEXCEPT;
/* free decimal text to a value; digits past the 58th are dropped, not rounded */
DECREAL_API void dec_from_text(const char* s, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void text_read(char* out) DECREAL_NOEXCEPT;  /* one word from standard input, as a text form (DR_TEXT_SIZE) */
DECREAL_API void dec_read(DecReal* r) DECREAL_NOEXCEPT;  /* one word from standard input, as a value */
/* x with n significant digits (n clamped to 1..58); out needs n + 9 characters */
DECREAL_API void dec_to_text_digits(char* out, const DecReal* x, int n) DECREAL_NOEXCEPT;
/* x with f decimals, or the text form where that does not fit; out needs DR_FIXED_SIZE */
DECREAL_API void dec_to_fixed(char* out, const DecReal* x, int f) DECREAL_NOEXCEPT;

/* ---------------------------------------------------------------------------
 * Double conversion
 * ------------------------------------------------------------------------- */

/* the double's "%lg" text: six significant digits, not the exact binary value */
DECREAL_API void dec_from_double(const double* d, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API double dec_to_double(const DecReal* x) DECREAL_NOEXCEPT;  /* the nearest double to x */


/* ---------------------------------------------------------------------------
 * Correctly rounded functions
 *
 * Each dec_cr_ function gives the exact mathematical value of its function at
 * the exact argument records, rounded once to 58 significant digits by
 * `mode`. Exact results are exact. A result beyond 9.99...9E+9999 in
 * magnitude saturates to DR_MAX or DR_NEG_MAX with DR_FLAG_OVERFLOW (or to
 * the largest finite value where the mode rounds toward zero); a non-zero
 * result below 1E-9999 in magnitude becomes 0 or +-1E-9999 as the mode
 * requires, with DR_FLAG_UNDERFLOW; a domain error gives the error zero with
 * DR_FLAG_INVALID; a pole gives DR_MAX or DR_NEG_MAX with DR_FLAG_DIVZERO;
 * an operand marked DR_ERROR gives the error zero (other marks are ignored);
 * an unknown mode gives the error zero. DR_FLAG_INEXACT is raised whenever
 * the result is not exact. Operands and result may alias; no call allocates.
 * ------------------------------------------------------------------------- */

DECREAL_API void dec_cr_add(const DecReal* a, const DecReal* b, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_sub(const DecReal* a, const DecReal* b, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_mul(const DecReal* a, const DecReal* b, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_div(const DecReal* a, const DecReal* b, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
/* x * y + z, rounded once */
DECREAL_API void dec_cr_fma(const DecReal* x, const DecReal* y, const DecReal* z, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_sqrt(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_cbrt(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_hypot(const DecReal* x, const DecReal* y, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
/* sqrt(x^2 + y^2 + z^2), rounded once */
DECREAL_API void dec_cr_hypot3(const DecReal* x, const DecReal* y, const DecReal* z, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;

DECREAL_API void dec_cr_exp(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_expm1(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* e^x - 1 */
DECREAL_API void dec_cr_exp2(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_exp10(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_ln(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_log1p(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* ln(1 + x) */
DECREAL_API void dec_cr_log2(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_log10(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_pow(const DecReal* x, const DecReal* y, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_powi(const DecReal* x, int64_t n, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;

DECREAL_API void dec_cr_sinh(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_cosh(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_tanh(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_coth(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_sech(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_csch(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_asinh(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_acosh(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_atanh(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_acoth(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_asech(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_acsch(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_asin(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* arc sine, |x| <= 1, in [-pi/2, pi/2] */
DECREAL_API void dec_cr_acos(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* arc cosine, |x| <= 1, in [0, pi] */
DECREAL_API void dec_cr_atan(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* arc tangent, in (-pi/2, pi/2) */
DECREAL_API void dec_cr_acot(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* atan(1/x), in (-pi/2, pi/2]; acot 0 = pi/2 */
/* the angle of the point (x, y) in (-pi, pi], <cmath>'s order; atan2(0, x >= 0) = 0, atan2(0, x < 0) = pi */
DECREAL_API void dec_cr_atan2(const DecReal* y, const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_asec(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* acos(1/x), |x| >= 1, in [0, pi] */
DECREAL_API void dec_cr_acsc(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* asin(1/x), |x| >= 1, in [-pi/2, pi/2] */
/* gamma(x); poles (0, the negative integers) DR_MAX, DR_NEG_MAX at odd -n */
DECREAL_API void dec_cr_tgamma(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
/* ln |gamma(x)|; poles DR_MAX */
DECREAL_API void dec_cr_lgamma(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_erf(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;   /* error function, odd */
DECREAL_API void dec_cr_erfc(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* 1 - erf x, to its underflow near 151.7 */
DECREAL_API void dec_cr_sin(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* every finite x, 1E+9999 included */
DECREAL_API void dec_cr_cos(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_tan(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_cot(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* cot 0: DR_MAX, DR_FLAG_DIVZERO */
DECREAL_API void dec_cr_sec(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;
DECREAL_API void dec_cr_csc(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* csc 0: DR_MAX, DR_FLAG_DIVZERO */
DECREAL_API void dec_cr_sinpi(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* sin(pi x) */
DECREAL_API void dec_cr_cospi(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* cos(pi x) */
DECREAL_API void dec_cr_tanpi(const DecReal* x, DecRounding mode, DecReal* r) DECREAL_NOEXCEPT;  /* tan(pi x); n + 1/2 a pole */

DECREAL_END_C

/* ---------------------------------------------------------------------------
 * Complex numbers (C++ only)
 * ------------------------------------------------------------------------- */
#ifdef __cplusplus

// A complex number of two DecReal parts.
struct DECREAL_API DecComplex {
    DecReal re;  // real part
    DecReal im;  // imaginary part

    constexpr DecComplex() : re(), im() {}  // (0, 0)
    // Parts copied whole, flags included.
    constexpr DecComplex(const DecReal& r, const DecReal& i) : re(r), im(i) {}
    DecComplex(double re, double im);                  // each part six significant digits
    DecComplex(const DecComplex&) = default;           // copies both parts
    DecComplex operator=(DecComplex src);              // returns a copy of the new value
};

DECREAL_API DecComplex operator*(const DecComplex& a, DecComplex b) noexcept;  // complex product
DECREAL_API DecComplex operator*(double d, DecComplex z) noexcept;             // d * z, each part multiplied

DECREAL_API DecComplex cx_exp(DecComplex z) noexcept;                // e^z
DECREAL_API DecComplex cx_log(DecComplex z) noexcept;                // natural logarithm, imaginary part in [0, 2pi)
DECREAL_API DecComplex cx_pow(DecComplex z, DecComplex w) noexcept;  // z^w = exp(w log z)
DECREAL_API DecComplex cx_sin(DecComplex z) noexcept;                // sine
DECREAL_API DecComplex cx_atan(DecComplex z) noexcept;               // arc tangent

// The correctly rounded complex functions (cx_cr_*): each part of the
// result rounded by `mode`. Where a part is a real function of the exact
// parts (add, sub, mul, div, abs, arg, sqrt) it is that value rounded once;
// the parts of the transcendental functions are faithful (one of the two
// records next to the exact value); the flags are dec_cr_'s. An error part in an operand, or an unknown mode,
// gives the error zero in both parts. Operands and result may alias; no call
// allocates.
DECREAL_API void cx_cr_add(const DecComplex* a, const DecComplex* b, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_sub(const DecComplex* a, const DecComplex* b, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_mul(const DecComplex* a, const DecComplex* b, DecRounding mode, DecComplex* r) noexcept;
// z / 0: a pole (DR_MAX with the part's sign, DR_FLAG_DIVZERO) in each non-zero part of z, 0 in a zero one; 0 / 0 the error zero
DECREAL_API void cx_cr_div(const DecComplex* a, const DecComplex* b, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_abs(const DecComplex* z, DecRounding mode, DecReal* r) noexcept;   // |z| = hypot(re, im)
// the principal root, re >= 0; on the cut (negative real axis) the +0 side: sqrt(-4) = 2i
DECREAL_API void cx_cr_sqrt(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_arg(const DecComplex* z, DecRounding mode, DecReal* r) noexcept;  // atan2(im, re) in (-pi, pi]
// ln|z| + i arg z (log10: both parts over ln 10): the real part faithful, arg correctly rounded
// (log10's faithful); log 0 = (-DR_MAX, 0) with DR_FLAG_DIVZERO; log(-1) = i pi
DECREAL_API void cx_cr_log(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_log10(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
// atanh z = ln((1 + z) / (1 - z)) / 2, faithful parts; cuts on the real axis beyond +-1 (the +0 side: atanh(2) =
// 0.549... + i pi/2); atanh(+-1) a pole in the real part (+-DR_MAX, DR_FLAG_DIVZERO)
DECREAL_API void cx_cr_atanh(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
// atan z = -i atanh(iz), faithful parts; cuts on the imaginary axis beyond +-i (atan(2i) = pi/2 + 0.549...i)
DECREAL_API void cx_cr_atan(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
// e^z, sin, cos, sinh, cosh: faithful parts (each a product of two real factors); a part beyond the range
// saturates or underflows as dec_cr_'s
DECREAL_API void cx_cr_exp(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_sin(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_cos(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_sinh(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_cosh(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
// tanh z = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y), tan z = -i tanh(iz): faithful parts
DECREAL_API void cx_cr_tanh(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;
DECREAL_API void cx_cr_tan(const DecComplex* z, DecRounding mode, DecComplex* r) noexcept;

// Writes "(" re "," newline " " im ")" newline, flushing after each line.
DECREAL_API std::ostream& operator<<(std::ostream& os, DecComplex z);

DECREAL_API extern const DecComplex CX_I;       // (0, 1)
DECREAL_API extern const DecComplex CX_ONE;     // (1, 0)
DECREAL_API extern const DecComplex CX_HALF;    // (0.5, 0)
DECREAL_API extern const DecReal CX_REAL_ONE;   // 1, a copy of DR_ONE
DECREAL_API extern const DecReal CX_REAL_HALF;  // 0.5, a copy of DR_HALF

#endif /* __cplusplus */

#endif /* DECREAL_DECREAL_H */
