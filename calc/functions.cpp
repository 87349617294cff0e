// The function and constant tables of the calculator. Every entry calls the
// library's own operation through the C++ interface; nothing here computes
// a value of its own except the choice of power: an integer exponent goes
// through pow(Real, integer), the library's exact integer power, and a
// complex base through binary powering with the complex product.
#include "calc/functions.h"

#include <cstring>

namespace calc {
namespace {

// A lambda without captures converts to the plain function pointers that Function holds. The
// parameter type also picks the overload, so one library name such as sin can serve both a Real
// slot and a Complex slot.
#define CALC_R1(fn) [](const Real& x) { return decreal::fn(x); }
#define CALC_C1(fn) [](const Complex& z) { return decreal::fn(z); }

// Entries are filled by position: name, signature, help, r1, r2, c1, c2, cr, integer_arg. A
// nullptr holds the place of each unused slot before a used one, so abs has three between r1 and
// cr; dropping one would shift the rest. A function of two arguments must fill r2 or c2, since
// arity() reads nothing else. The order here is the order of the help listing.
const Function kFunctions[] = {
    {"sqrt", "sqrt(x)", "square root", CALC_R1(sqrt)},
    {"cbrt", "cbrt(x)", "cube root (correctly rounded in both families)", CALC_R1(cbrt)},
    {"sin", "sin(x)", "sine (radians; complex too)", CALC_R1(sin), nullptr, CALC_C1(sin)},
    {"cos", "cos(x)", "cosine", CALC_R1(cos)},
    {"tan", "tan(x)", "tangent", CALC_R1(tan)},
    {"cot", "cot(x)", "cotangent", CALC_R1(cot)},
    {"sec", "sec(x)", "secant", CALC_R1(sec)},
    {"csc", "csc(x)", "cosecant", CALC_R1(csc)},
    {"abs_sin", "abs_sin(x)", "|sin x|", CALC_R1(abs_sin)},
    {"asin", "asin(x)", "arc sine", CALC_R1(asin)},
    {"acos", "acos(x)", "arc cosine", CALC_R1(acos)},
    {"atan", "atan(x)", "arc tangent (complex too)", CALC_R1(atan), nullptr, CALC_C1(atan)},
    {"atan2", "atan2(y, x)", "angle of the point (x, y), in (-pi, pi]", nullptr,
     [](const Real& y, const Real& x) { return decreal::atan2(y, x); }},
    {"acot", "acot(x)", "arc cotangent", CALC_R1(acot)},
    {"asec", "asec(x)", "arc secant", CALC_R1(asec)},
    {"acsc", "acsc(x)", "arc cosecant", CALC_R1(acsc)},
    {"sinh", "sinh(x)", "hyperbolic sine", CALC_R1(sinh)},
    {"cosh", "cosh(x)", "hyperbolic cosine", CALC_R1(cosh)},
    {"tanh", "tanh(x)", "hyperbolic tangent", CALC_R1(tanh)},
    {"coth", "coth(x)", "hyperbolic cotangent", CALC_R1(coth)},
    {"sech", "sech(x)", "hyperbolic secant", CALC_R1(sech)},
    {"csch", "csch(x)", "hyperbolic cosecant", CALC_R1(csch)},
    {"asinh", "asinh(x)", "inverse hyperbolic sine", CALC_R1(asinh)},
    {"acosh", "acosh(x)", "inverse hyperbolic cosine", CALC_R1(acosh)},
    {"atanh", "atanh(x)", "inverse hyperbolic tangent", CALC_R1(atanh)},
    {"acoth", "acoth(x)", "inverse hyperbolic cotangent", CALC_R1(acoth)},
    {"asech", "asech(x)", "inverse hyperbolic secant", CALC_R1(asech)},
    {"acsch", "acsch(x)", "inverse hyperbolic cosecant", CALC_R1(acsch)},
    {"exp", "exp(x)", "e^x (complex too)", CALC_R1(exp), nullptr, CALC_C1(exp)},
    {"exp10", "exp10(x)", "10^x", CALC_R1(exp10)},
    {"exp2", "exp2(x)", "2^x (correctly rounded in both families)", CALC_R1(exp2)},
    {"expm1", "expm1(x)", "e^x - 1, exact near 0 (correctly rounded in both families)", CALC_R1(expm1)},
    {"log", "log(x)", "natural logarithm (complex too: imaginary part in (-pi, pi])", CALC_R1(log), nullptr,
     CALC_C1(log)},
    {"ln", "ln(x)", "natural logarithm, as log", CALC_R1(log), nullptr, CALC_C1(log)},
    {"log10", "log10(x)", "decimal logarithm", CALC_R1(log10)},
    {"log2", "log2(x)", "binary logarithm (correctly rounded in both families)", CALC_R1(log2)},
    {"log1p", "log1p(x)", "ln(1 + x), exact near 0 (correctly rounded in both families)", CALC_R1(log1p)},
    {"pow", "pow(x, y)", "x^y, as the operator ^ (complex too)", nullptr,
     [](const Real& x, const Real& y) { return power(x, y); }, nullptr,
     [](const Complex& z, const Complex& w) { return power(z, w); }},
    {"hypot", "hypot(x, y)", "sqrt(x^2 + y^2)", nullptr, [](const Real& x, const Real& y) { return decreal::hypot(x, y); }},
    {"lgamma", "lgamma(x)", "ln |gamma(x)|", CALC_R1(lgamma)},
    {"erf", "erf(x)", "error function", CALC_R1(erf)},
    {"erfc", "erfc(x)", "complementary error function 1 - erf(x)", CALC_R1(erfc)},
    {"abs", "abs(x)", "absolute value (modulus of a complex number)", CALC_R1(abs), nullptr, nullptr, nullptr,
     [](const Complex& z) { return decreal::abs(z); }},
    {"tgamma", "tgamma(x)", "gamma function: tgamma(n + 1) = n!", CALC_R1(tgamma)},
    {"floor", "floor(x)", "the largest integer <= x", CALC_R1(floor)},
    {"ceil", "ceil(x)", "the smallest integer >= x", CALC_R1(ceil)},
    {"trunc", "trunc(x)", "integer part, toward zero", CALC_R1(trunc)},
    {"round", "round(x)", "the nearest integer, a tie away from zero", CALC_R1(round)},
    {"nearbyint", "nearbyint(x)", "the nearest integer, a tie to even", CALC_R1(nearbyint)},
    {"quantize", "quantize(x, n)", "x rounded to n places after the point, a tie to even (n < 0: tens, ...)",
     nullptr,
     [](const Real& x, const Real& n) {
         // exact_integer leaves places alone when it fails, so the 0 gives it a defined value in
         // every case. The cast to int below relies on n being small. The closing 1 of this entry
         // is integer_arg, counted from 0, and marks n as the argument to check: quantize(2.345,
         // 2) gives 2.34, the tie going to the even digit.
         long long places = 0;
         exact_integer(n, places);  // the evaluator has checked that n is a small integer
         return decreal::quantize(x, static_cast<int>(places), decreal::Rounding::half_even);
     },
     nullptr, nullptr, nullptr, 1},
    {"fmod", "fmod(x, y)", "x - n*y with n = trunc(x/y), exactly", nullptr,
     [](const Real& x, const Real& y) { return decreal::fmod(x, y); }},
    {"int", "int(x)", "integer part, toward zero", [](const Real& x) {
         // The C routine reads the operand's record and writes its result through the last
         // pointer, so r has to be wrapped in a Real again before it is returned.
         DecReal r;
         dec_int(&x.record(), &r);
         return Real(r);
     }},
    {"frac", "frac(x)", "fractional part, with the sign of x", [](const Real& x) {
         DecReal r;
         dec_frac(&x.record(), &r);
         return Real(r);
     }},
    {"min", "min(x, y)", "the smaller of x and y", nullptr,
     [](const Real& x, const Real& y) {
         DecReal r;
         dec_min(&x.record(), &y.record(), &r);
         return Real(r);
     }},
    {"max", "max(x, y)", "the larger of x and y", nullptr,
     [](const Real& x, const Real& y) {
         DecReal r;
         dec_max(&x.record(), &y.record(), &r);
         return Real(r);
     }},
    {"arg", "arg(z)", "argument of z, in (-pi, pi]", nullptr, nullptr, nullptr, nullptr,
     [](const Complex& z) { return decreal::arg(z); }},
    {"norm", "norm(z)", "|z|^2", nullptr, nullptr, nullptr, nullptr, [](const Complex& z) { return decreal::norm(z); }},
    {"conj", "conj(z)", "complex conjugate", nullptr, nullptr, CALC_C1(conj)},
    {"real", "real(z)", "real part", nullptr, nullptr, nullptr, nullptr, [](const Complex& z) { return decreal::real(z); }},
    {"imag", "imag(z)", "imaginary part", nullptr, nullptr, nullptr, nullptr,
     [](const Complex& z) { return decreal::imag(z); }},
};

#undef CALC_R1
#undef CALC_C1

// Each entry keeps the address of the library's own record, not a copy, so a constant has one
// definition and the table owns nothing.
const Constant kConstants[] = {
    {"pi", &DR_PI, "3.14159..."},
    {"e", &DR_E, "2.71828..., the base of the natural logarithm"},
    {"ln2", &DR_LN2, "ln 2"},
    {"ln10", &DR_LN10, "ln 10"},
    {"sqrt2", &DR_SQRT2, "sqrt(2)"},
    {"sqrt_pi", &DR_SQRT_PI, "sqrt(pi)"},
    {"sqrt_2pi", &DR_SQRT_2PI, "sqrt(2 pi)"},
    {"euler", &DR_EULER, "Euler's constant 0.57721..."},
    {"deg", &DR_DEG_TO_RAD, "pi/180, one degree in radians: sin(30*deg)"},
};

// N is deduced from the array itself, so a table can grow without a count to update. T needs only
// a name member.
template <class T, std::size_t N>
const T* find(const T (&table)[N], std::string_view name) {
    for (const T& t : table) {
        // Compares whole names, case included, and the name need not end in a null character. The
        // first match wins, so a second entry with the same name would never be found.
        if (name == t.name) return &t;
    }
    // An unknown name is an ordinary outcome here, so callers must test for null before using the
    // pointer.
    return nullptr;
}

}  // namespace

const Function* find_function(std::string_view name) { return find(kFunctions, name); }
const Constant* find_constant(std::string_view name) { return find(kConstants, name); }
// Begin and end form a half-open range over a static array: the end pointer is one past the last
// entry and must not be dereferenced.
const Function* functions_begin() { return std::begin(kFunctions); }
const Function* functions_end() { return std::end(kFunctions); }
const Constant* constants_begin() { return std::begin(kConstants); }
const Constant* constants_end() { return std::end(kConstants); }

bool exact_integer(const Real& x, long long& n) {
    const auto v = decreal::to_int64(x);  // toward zero: equal to x only for an integer
    // Converting back and comparing detects a lost fraction: 2.5 becomes 2, and 2 differs from
    // 2.5, while 3 survives unchanged. The test of v comes first because its value counts only
    // when the conversion succeeded. On failure n is not written.
    if (!v || Real(v.value) != x) return false;
    n = v.value;
    return true;
}

namespace {

// z^n by binary powering with the library's complex product, as pow(Real,
// integer) does for a real base: exact whenever every partial product fits
// in 58 digits; 1/z^n for a negative n.
Complex binary_power(const Complex& z, long long n) {
    const Complex one(Real(1));
    Complex r = one;
    Complex b = z;
    // The magnitude is formed in unsigned arithmetic because negating the smallest long long would
    // overflow; this way it gives 2^63.
    unsigned long long m = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    // Takes the bits of m from the lowest up, with b holding z to the power 1, 2, 4 and so on. For
    // n = 5 (binary 101), r becomes z, the middle bit is skipped, then r becomes z * z^4. For n =
    // 0 the loop does not run and the result is 1, even when z is zero.
    while (m) {
        if (m & 1) r = r * b;
        m >>= 1;
        // No squaring after the last bit: the result would go unused, and it could leave the
        // number range although z^n itself fits.
        if (m) b = b * b;
    }
    // One division at the end serves a negative exponent: 2^-3 builds 8, then returns 1/8 = 0.125.
    return n < 0 ? one / r : r;
}

}  // namespace

Real power(const Real& x, const Real& y) {
    long long n;
    // n has no initial value and is read only after exact_integer has returned true. Its integer
    // type selects the library's integer overload of pow; an exponent such as 0.5 goes to the Real
    // overload below.
    if (exact_integer(y, n)) return decreal::pow(x, n);
    return decreal::pow(x, y);
}

Complex power(const Complex& z, const Complex& w) {
    long long n;
    // The exponent counts as an integer only if its imaginary part is zero and its real part is
    // exactly integral: 3+0i is powered by repeated products, while 3+1i and 0.5 take the general
    // power.
    if (decreal::is_zero(decreal::imag(w)) && exact_integer(decreal::real(w), n)) return binary_power(z, n);
    return decreal::pow(z, w);
}

}  // namespace calc
