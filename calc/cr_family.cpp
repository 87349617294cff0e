// The calculator's view of the correctly rounded family: a table from the
// calculator's function names to the dec_cr_ calls, and the arithmetic.
#include "calc/cr_family.h"

#include "calc/functions.h"

namespace calc {
namespace {

using Unary = void (*)(const DecReal*, DecRounding, DecReal*) noexcept;
using Binary = void (*)(const DecReal*, const DecReal*, DecRounding, DecReal*) noexcept;

// One row ties a calculator name to one library call. Exactly one of f1 and f2 is set, and which
// one it is fixes the argument count that cr_function accepts for the name.
struct CrEntry {
    const char* name;
    Unary f1;
    Binary f2;
};

// Searched from the top, so a name should have one row only. log and ln share dec_cr_ln. The order
// here is also the order in which cr_function_names prints the names.
const CrEntry kCr[] = {
    {"cbrt", dec_cr_cbrt, nullptr},   {"exp2", dec_cr_exp2, nullptr},   {"expm1", dec_cr_expm1, nullptr},
    {"log2", dec_cr_log2, nullptr},   {"log1p", dec_cr_log1p, nullptr},
    {"sqrt", dec_cr_sqrt, nullptr},   {"hypot", nullptr, dec_cr_hypot}, {"exp", dec_cr_exp, nullptr},
    {"exp10", dec_cr_exp10, nullptr}, {"log", dec_cr_ln, nullptr},      {"ln", dec_cr_ln, nullptr},
    {"log10", dec_cr_log10, nullptr}, {"sinh", dec_cr_sinh, nullptr},   {"cosh", dec_cr_cosh, nullptr},
    {"tanh", dec_cr_tanh, nullptr},   {"coth", dec_cr_coth, nullptr},   {"sech", dec_cr_sech, nullptr},
    {"csch", dec_cr_csch, nullptr},   {"pow", nullptr, dec_cr_pow},     {"asinh", dec_cr_asinh, nullptr},
    {"atanh", dec_cr_atanh, nullptr}, {"acoth", dec_cr_acoth, nullptr}, {"acsch", dec_cr_acsch, nullptr},
    {"acosh", dec_cr_acosh, nullptr}, {"asech", dec_cr_asech, nullptr}, {"asin", dec_cr_asin, nullptr},
    {"acos", dec_cr_acos, nullptr},   {"atan", dec_cr_atan, nullptr},   {"acot", dec_cr_acot, nullptr},
    {"asec", dec_cr_asec, nullptr},   {"acsc", dec_cr_acsc, nullptr},   {"atan2", nullptr, dec_cr_atan2},
    {"tgamma", dec_cr_tgamma, nullptr}, {"lgamma", dec_cr_lgamma, nullptr},
    {"erf", dec_cr_erf, nullptr},     {"erfc", dec_cr_erfc, nullptr},
    {"sin", dec_cr_sin, nullptr},     {"cos", dec_cr_cos, nullptr},     {"tan", dec_cr_tan, nullptr},
    {"cot", dec_cr_cot, nullptr},     {"sec", dec_cr_sec, nullptr},     {"csc", dec_cr_csc, nullptr},
};

// Indexed by the numeric value of DecRounding, so the order must follow the enumerators 0 to 6.
// Both rounding_name and parse_rounding depend on it.
const char* const kModeNames[7] = {"half_even", "half_up", "half_down", "toward_zero", "away_from_zero", "floor",
                                   "ceiling"};

}  // namespace

const char* rounding_name(DecRounding mode) {
    const int m = static_cast<int>(mode);
    // The range is tested before the table is read, so a value outside 0 to 6 gives "?" instead of
    // an access past the array.
    return m >= 0 && m < 7 ? kModeNames[m] : "?";
}

bool parse_rounding(std::string_view word, DecRounding& mode) {
    // The match is exact, case included. mode is written only on a match, so after false the
    // caller still has its earlier mode.
    for (int i = 0; i < 7; ++i) {
        if (word == kModeNames[i]) {
            mode = static_cast<DecRounding>(i);
            return true;
        }
    }
    return false;
}

// args must hold at least n values. out is written only when a call is made, so after false the
// evaluator can go on to the function's own implementation.
bool cr_function(std::string_view name, const Real* args, int n, DecRounding mode, Real& out) {
    for (const CrEntry& e : kCr) {
        if (name != e.name) continue;
        // The row and n must agree: hypot with n = 1 finds its row, but f1 is null and f2 needs
        // two arguments, so the answer is false.
        if (e.f1 && n == 1) e.f1(&args[0].record(), mode, &out.record());
        else if (e.f2 && n == 2) e.f2(&args[0].record(), &args[1].record(), mode, &out.record());
        else return false;
        return true;
    }
    return false;
}

// Any op other than + - * divides. A zero divisor is not tested here, because Evaluator::eval
// reports it before calling.
Real cr_arith(char op, const Real& a, const Real& b, DecRounding mode) {
    Real r;
    switch (op) {
        case '+': dec_cr_add(&a.record(), &b.record(), mode, &r.record()); break;
        case '-': dec_cr_sub(&a.record(), &b.record(), mode, &r.record()); break;
        case '*': dec_cr_mul(&a.record(), &b.record(), mode, &r.record()); break;
        default: dec_cr_div(&a.record(), &b.record(), mode, &r.record()); break;
    }
    return r;
}

// Returns true for all operands, which lets eval make the call inside a condition. An undefined
// power is found afterwards in out, by Evaluator::check.
bool cr_power(const Real& x, const Real& y, DecRounding mode, Real& out) {
    long long n = 0;
    // The test also delivers the exponent: 2^3 goes to dec_cr_powi with n = 3, while 2^0.5 goes to
    // dec_cr_pow with y itself.
    if (exact_integer(y, n)) dec_cr_powi(&x.record(), n, mode, &out.record());
    else dec_cr_pow(&x.record(), &y.record(), mode, &out.record());
    return true;
}

using ComplexUnary = void (*)(const DecComplex*, DecRounding, DecComplex*) noexcept;
using ComplexToReal = void (*)(const DecComplex*, DecRounding, DecReal*) noexcept;

// As in CrEntry one pointer is set, but here it tells the kind of result: f gives a complex
// number, g a real one.
struct CrComplexEntry {
    const char* name;
    ComplexUnary f;
    ComplexToReal g;
};

const CrComplexEntry kCrComplex[] = {
    {"sqrt", cx_cr_sqrt, nullptr}, {"log", cx_cr_log, nullptr}, {"ln", cx_cr_log, nullptr},
    {"log10", cx_cr_log10, nullptr}, {"abs", nullptr, cx_cr_abs}, {"arg", nullptr, cx_cr_arg},
    {"atan", cx_cr_atan, nullptr},   {"atanh", cx_cr_atanh, nullptr}, {"exp", cx_cr_exp, nullptr},
    {"sin", cx_cr_sin, nullptr},     {"cos", cx_cr_cos, nullptr},     {"sinh", cx_cr_sinh, nullptr},
    {"cosh", cx_cr_cosh, nullptr},
};

bool cr_complex_function(std::string_view name, const Complex& z, DecRounding mode, Value& out) {
    // The cx_cr_ calls work on DecComplex, so z is converted once here and a complex result is
    // converted back through Complex(r).
    const DecComplex x(z);
    for (const CrComplexEntry& e : kCrComplex) {
        if (name != e.name) continue;
        // g is called without a test of its own, so a row with neither pointer would call through
        // null. There is no argument count either: eval comes here only for calls with one
        // argument.
        if (e.f) {
            DecComplex r;
            e.f(&x, mode, &r);
            out = Value::of(Complex(r));
        } else {
            Real r;
            e.g(&x, mode, &r.record());
            out = Value::real(r);
        }
        return true;
    }
    return false;
}

// Follows cr_arith: an op other than + - * divides, and the caller has already refused a divisor
// whose two parts are both zero.
Complex cr_complex_arith(char op, const Complex& a, const Complex& b, DecRounding mode) {
    const DecComplex x(a), y(b);
    DecComplex r;
    switch (op) {
        case '+': cx_cr_add(&x, &y, mode, &r); break;
        case '-': cx_cr_sub(&x, &y, mode, &r); break;
        case '*': cx_cr_mul(&x, &y, mode, &r); break;
        default: cx_cr_div(&x, &y, mode, &r); break;
    }
    return Complex(r);
}

std::string cr_function_names() {
    std::string s;
    // The space goes before every name but the first, giving "cbrt exp2 expm1 ..." with none at
    // the end.
    for (const CrEntry& e : kCr) s += std::string(s.empty() ? "" : " ") + e.name;
    return s;
}

// The real function names come from kCr, but the complex names and those in the --defined text are
// written out by hand. A new row in kCrComplex shows up here only if the text is edited too.
std::string family_line(const Family& f) {
    if (f.defined)
        return "In force: the library's defined digits (--defined) for every operation the defined family has;\n"
               "cbrt exp2 expm1 log2 log1p erf erfc, which it lacks, are correctly rounded (half_even).\n";
    return std::string("In force: correctly rounded results, rounding ") + rounding_name(f.rounding) +
           ", for + - * / ^ and " + cr_function_names() +
           "; for complex numbers + - * / abs arg (each part rounded once) and log ln log10 atan atanh exp sin cos "
           "sinh cosh (faithful parts); the defined digits elsewhere.\n";
}

}  // namespace calc
