// Every function of the library beside the reference engine's, by name, for
// the differential test and the fuzz target that compare them.
#ifndef DECREAL_TESTS_FUNCTION_PAIRS_H
#define DECREAL_TESTS_FUNCTION_PAIRS_H

#include <decreal/decreal.h>

#include <ostream>

#include "reference/reference.h"

namespace dtest {

using F1 = void (*)(const DecReal*, DecReal*);
using F2 = void (*)(const DecReal*, const DecReal*, DecReal*);
using FC = DecComplex (*)(DecComplex);
using FC2 = DecComplex (*)(DecComplex, DecComplex);

// One pair of functions to compare, held in the slots that match its signature: one or two real
// operands, one or two complex ones. A row fills a single pair and leaves the other pointers null,
// so code that walks the table must find the filled slot before it calls. A row with poly set has
// no pointers at all.
struct Fn {
    const char* name;
    F1 lib1 = nullptr, ref1 = nullptr;
    F2 lib2 = nullptr, ref2 = nullptr;
    FC libc = nullptr, refc = nullptr;
    FC2 libc2 = nullptr, refc2 = nullptr;
    bool poly = false;
};

// Fn f{n} sets only the name, and the default initialisers null the rest. The library function
// comes first and the reference second; both have the same type, so the compiler cannot catch a
// swap.
inline Fn one(const char* n, F1 a, F1 b) {
    Fn f{n};
    f.lib1 = a;
    f.ref1 = b;
    return f;
}
inline Fn two(const char* n, F2 a, F2 b) {
    Fn f{n};
    f.lib2 = a;
    f.ref2 = b;
    return f;
}
// FC takes and returns its values directly, so unlike F1 there is no result pointer.
inline Fn cx(const char* n, FC a, FC b) {
    Fn f{n};
    f.libc = a;
    f.refc = b;
    return f;
}


// Unqualified names here are the library's global functions. The decreal_ref prefix is needed on
// the second of each pair: without it a row would compare the library with itself.
inline const Fn kFunctionPairs[] = {
    one("sin", dec_sin, decreal_ref::dec_sin), one("cos", dec_cos, decreal_ref::dec_cos), one("tan", dec_tan, decreal_ref::dec_tan),
    one("cot", dec_cot, decreal_ref::dec_cot), one("sec", dec_sec, decreal_ref::dec_sec), one("csc", dec_csc, decreal_ref::dec_csc),
    one("abs_sin", dec_abs_sin, decreal_ref::dec_abs_sin), one("atan", dec_atan, decreal_ref::dec_atan),
    two("atan2", dec_atan2, decreal_ref::dec_atan2), one("acot", dec_acot, decreal_ref::dec_acot), one("asin", dec_asin, decreal_ref::dec_asin),
    one("acos", dec_acos, decreal_ref::dec_acos), one("acsc", dec_acsc, decreal_ref::dec_acsc), one("asec", dec_asec, decreal_ref::dec_asec),
    one("ln", dec_ln, decreal_ref::dec_ln), one("log10", dec_log10, decreal_ref::dec_log10),
    one("exponent", dec_exponent, decreal_ref::dec_exponent), one("exp", dec_exp, decreal_ref::dec_exp),
    one("exp10", dec_exp10, decreal_ref::dec_exp10), two("pow", dec_pow, decreal_ref::dec_pow), one("sinh", dec_sinh, decreal_ref::dec_sinh),
    one("cosh", dec_cosh, decreal_ref::dec_cosh), one("tanh", dec_tanh, decreal_ref::dec_tanh), one("coth", dec_coth, decreal_ref::dec_coth),
    one("csch", dec_csch, decreal_ref::dec_csch), one("sech", dec_sech, decreal_ref::dec_sech), one("asinh", dec_asinh, decreal_ref::dec_asinh),
    one("acosh", dec_acosh, decreal_ref::dec_acosh), one("atanh", dec_atanh, decreal_ref::dec_atanh),
    one("acoth", dec_acoth, decreal_ref::dec_acoth), one("asech", dec_asech, decreal_ref::dec_asech),
    one("acsch", dec_acsch, decreal_ref::dec_acsch), two("hypot", dec_hypot, decreal_ref::dec_hypot),
    one("lgamma", dec_lgamma, decreal_ref::dec_lgamma), cx("cx_exp", cx_exp, decreal_ref::cx_exp), cx("cx_log", cx_log, decreal_ref::cx_log),
    cx("cx_sin", cx_sin, decreal_ref::cx_sin), cx("cx_atan", cx_atan, decreal_ref::cx_atan),
    [] {
        // No helper fills the FC2 slots, so a lambda called on the spot builds this row.
        Fn f{"cx_pow"};
        f.libc2 = cx_pow;
        f.refc2 = decreal_ref::cx_pow;
        return f;
    }(),
    [] {
        Fn f{"poly"};
        f.poly = true;
        return f;
    }(),
};

// GoogleTest finds this overload by argument-dependent lookup and prints a row by its name instead
// of its raw bytes.
inline void PrintTo(const Fn& f, std::ostream* os) { *os << f.name; }

}  // namespace dtest

#endif  // DECREAL_TESTS_FUNCTION_PAIRS_H
