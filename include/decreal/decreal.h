// decreal: decimal floating-point arithmetic with 58 significant digits.
//
// Every value is a DecReal, a 32-byte packed-BCD record:
//   byte 0      flags (DR_NEG, DR_EXPNEG, DR_OVERFLOW, DR_ERROR)
//   bytes 1-2   exponent magnitude 0000..9999, four BCD digits
//   bytes 3-31  mantissa d0.d1...d57, two BCD digits per byte, d0 != 0
// Zero is 32 zero bytes; a record is zero exactly when byte 3 is zero.
//
// Operations take pointers, operands first and result last; the result may
// alias an operand. Errors never throw: an undefined result becomes a marked
// substitute (the error zero, DR_MAX or DR_NEG_MAX).
//
// Each thread has its own kernel register file, so operations on different
// threads never interfere.
#ifndef DECREAL_DECREAL_H
#define DECREAL_DECREAL_H

#include <cstdint>
#include <iosfwd>

// ---------------------------------------------------------------------------
// The value record and its flags
// ---------------------------------------------------------------------------

struct DecReal {
    std::uint8_t bytes[32];
};
static_assert(sizeof(DecReal) == 32, "DecReal must be exactly 32 bytes");

constexpr std::uint8_t DR_NEG = 0x80;       // the value is negative
constexpr std::uint8_t DR_EXPNEG = 0x40;    // the exponent is negative
constexpr std::uint8_t DR_OVERFLOW = 0x20;  // saturated magnitude standing for a too-large result
constexpr std::uint8_t DR_ERROR = 0x02;     // substitute for an undefined result

// The table of named constants, in its fixed order.
constexpr int DR_CONSTANT_COUNT = 25;
extern const DecReal DR_CONSTANTS[DR_CONSTANT_COUNT];

inline constexpr const DecReal& DR_ZERO = DR_CONSTANTS[0];
inline constexpr const DecReal& DR_ONE = DR_CONSTANTS[1];
inline constexpr const DecReal& DR_MINUS_ONE = DR_CONSTANTS[2];
inline constexpr const DecReal& DR_TWO = DR_CONSTANTS[3];
inline constexpr const DecReal& DR_HALF = DR_CONSTANTS[4];
inline constexpr const DecReal& DR_MAX = DR_CONSTANTS[5];
inline constexpr const DecReal& DR_NEG_MAX = DR_CONSTANTS[6];
inline constexpr const DecReal& DR_BIG999 = DR_CONSTANTS[7];
inline constexpr const DecReal& DR_SQRT2 = DR_CONSTANTS[8];
inline constexpr const DecReal& DR_PI = DR_CONSTANTS[9];
inline constexpr const DecReal& DR_TWO_PI = DR_CONSTANTS[10];
inline constexpr const DecReal& DR_HALF_PI = DR_CONSTANTS[11];
inline constexpr const DecReal& DR_QUARTER_PI = DR_CONSTANTS[12];
inline constexpr const DecReal& DR_TWO_OVER_PI = DR_CONSTANTS[13];
inline constexpr const DecReal& DR_DEG_TO_RAD = DR_CONSTANTS[14];
inline constexpr const DecReal& DR_RAD_TO_DEG = DR_CONSTANTS[15];
inline constexpr const DecReal& DR_E = DR_CONSTANTS[16];
inline constexpr const DecReal& DR_LN2 = DR_CONSTANTS[17];
inline constexpr const DecReal& DR_LN10 = DR_CONSTANTS[18];
inline constexpr const DecReal& DR_EXP_LIMIT = DR_CONSTANTS[19];
inline constexpr const DecReal& DR_SQRT_2PI = DR_CONSTANTS[20];
inline constexpr const DecReal& DR_LN_SQRT_2PI = DR_CONSTANTS[21];
inline constexpr const DecReal& DR_GAMMA_LIMIT = DR_CONSTANTS[22];
inline constexpr const DecReal& DR_EULER = DR_CONSTANTS[23];
inline constexpr const DecReal& DR_SQRT_PI = DR_CONSTANTS[24];

// ---------------------------------------------------------------------------
// Value operations: no arithmetic, no shared state
// ---------------------------------------------------------------------------

void dec_zero(DecReal* r);
void dec_copy(const DecReal* x, DecReal* r);
void dec_abs(const DecReal* x, DecReal* r);
void dec_nabs(const DecReal* x, DecReal* r);
void dec_neg(const DecReal* x, DecReal* r);

// ---------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------

void dec_add(const DecReal* a, const DecReal* b, DecReal* r);  // a + b, truncated
void dec_sub(const DecReal* a, const DecReal* b, DecReal* r);  // a - b, truncated
void dec_mul(const DecReal* a, const DecReal* b, DecReal* r);  // a * b, rounded half up
void dec_div(const DecReal* a, const DecReal* b, DecReal* r);  // a / b
void dec_sqrt(const DecReal* a, DecReal* r);                   // square root, truncated

int dec_cmp(const DecReal* a, const DecReal* b);  // -1, 0 or +1
void dec_max(const DecReal* a, const DecReal* b, DecReal* r);
void dec_min(const DecReal* a, const DecReal* b, DecReal* r);
void dec_int(const DecReal* x, DecReal* r);   // integer part, toward zero
void dec_frac(const DecReal* x, DecReal* r);  // fractional part, sign of x

// ---------------------------------------------------------------------------
// Trigonometric and inverse trigonometric functions (radians)
// ---------------------------------------------------------------------------

void dec_sin(const DecReal* x, DecReal* r);
void dec_cos(const DecReal* x, DecReal* r);
void dec_tan(const DecReal* x, DecReal* r);
void dec_cot(const DecReal* x, DecReal* r);
void dec_sec(const DecReal* x, DecReal* r);
void dec_csc(const DecReal* x, DecReal* r);
void dec_abs_sin(const DecReal* x, DecReal* r);

void dec_atan(const DecReal* x, DecReal* r);
void dec_atan2(const DecReal* x, const DecReal* y, DecReal* r);  // angle of (x, y), 0 to 2pi
void dec_acot(const DecReal* x, DecReal* r);
void dec_asin(const DecReal* x, DecReal* r);
void dec_acos(const DecReal* x, DecReal* r);
void dec_acsc(const DecReal* x, DecReal* r);
void dec_asec(const DecReal* x, DecReal* r);

// ---------------------------------------------------------------------------
// Logarithms, exponential and power
// ---------------------------------------------------------------------------

void dec_ln(const DecReal* x, DecReal* r);
void dec_log10(const DecReal* x, DecReal* r);
void dec_exponent(const DecReal* x, DecReal* r);  // the decimal exponent of x as a value

void dec_exp(const DecReal* x, DecReal* r);
void dec_pow(const DecReal* a, const DecReal* b, DecReal* r);  // a ^ b
void dec_exp10(const DecReal* x, DecReal* r);
// c[0] + c[1]*x + ... + c[n]*x^n
void dec_poly(const DecReal* c, const DecReal* x, DecReal* r, int n);

// ---------------------------------------------------------------------------
// Hyperbolic and inverse hyperbolic functions
// ---------------------------------------------------------------------------

void dec_sinh(const DecReal* x, DecReal* r);
void dec_cosh(const DecReal* x, DecReal* r);
void dec_tanh(const DecReal* x, DecReal* r);
void dec_coth(const DecReal* x, DecReal* r);
void dec_csch(const DecReal* x, DecReal* r);
void dec_sech(const DecReal* x, DecReal* r);
void dec_asinh(const DecReal* x, DecReal* r);
void dec_acosh(const DecReal* x, DecReal* r);
void dec_atanh(const DecReal* x, DecReal* r);
void dec_acoth(const DecReal* x, DecReal* r);
void dec_asech(const DecReal* x, DecReal* r);
void dec_acsch(const DecReal* x, DecReal* r);

// ---------------------------------------------------------------------------
// Hypotenuse and log-gamma
// ---------------------------------------------------------------------------

void dec_hypot(const DecReal* x, const DecReal* y, DecReal* r);
void dec_lgamma(const DecReal* x, DecReal* r);

// ---------------------------------------------------------------------------
// Text conversion
//
// The text form is 66 characters plus NUL (buffers of 67):
//   sign, d0, ".", d1..d57, "E", exponent sign, four exponent digits.
// ---------------------------------------------------------------------------

constexpr int DR_TEXT_SIZE = 67;       // buffer size of the text form
constexpr int DR_FIXED_SIZE = 80;      // buffer size of dec_to_fixed

void dec_round(const DecReal* x, DecReal* r, int n);  // n significant digits, half away from zero
void dec_to_text(char* out, const DecReal* x);
void text_form_to_dec(const char* form, DecReal* r);
void text_normalise(const char* s, int len, char* out);
void dec_from_text(const char* s, DecReal* r);
void text_read(char* out);  // one word from standard input, as a text form
void dec_read(DecReal* r);  // one word from standard input, as a value
// out needs n + 9 characters (n clamped to 1..58)
void dec_to_text_digits(char* out, const DecReal* x, int n);
// out needs DR_FIXED_SIZE characters
void dec_to_fixed(char* out, const DecReal* x, int f);

// ---------------------------------------------------------------------------
// Double conversion
// ---------------------------------------------------------------------------

void dec_from_double(const double* d, DecReal* r);  // six significant digits, as "%lg"
double dec_to_double(const DecReal* x);

// ---------------------------------------------------------------------------
// Complex numbers
// ---------------------------------------------------------------------------

struct DecComplex {
    DecReal re;
    DecReal im;

    DecComplex();                                      // (0, 0)
    DecComplex(const DecReal& re, const DecReal& im);  // parts copied whole, flags included
    DecComplex(double re, double im);                  // each part six significant digits
    DecComplex(const DecComplex&) = default;
    DecComplex operator=(DecComplex src);              // returns a copy of the new value
};

DecComplex operator*(const DecComplex& a, DecComplex b);  // complex product
DecComplex operator*(double d, DecComplex z);             // d * z, each part multiplied

DecComplex cx_exp(DecComplex z);
DecComplex cx_log(DecComplex z);  // imaginary part in [0, 2pi)
DecComplex cx_pow(DecComplex z, DecComplex w);
DecComplex cx_sin(DecComplex z);
DecComplex cx_atan(DecComplex z);

// Writes "(" re "," newline " " im ")" newline, flushing after each line.
std::ostream& operator<<(std::ostream& os, DecComplex z);

extern const DecComplex CX_I;
extern const DecComplex CX_ONE;
extern const DecComplex CX_HALF;
extern const DecReal CX_REAL_ONE;
extern const DecReal CX_REAL_HALF;

#endif  // DECREAL_DECREAL_H
