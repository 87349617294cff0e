// The correctly rounded family by name, for the tests that run every member
// from one table: the committed cases (test_cr_cases), the differential test
// against MPFR (test_cr_mpfr) and the fuzz targets. A member joins the table
// when it lands in the header.
#ifndef DECREAL_TESTS_CR_FUNCTIONS_H
#define DECREAL_TESTS_CR_FUNCTIONS_H

#include <decreal/decreal.h>

#include <cstdint>
#include <cstring>

namespace dtest {

struct CrFunction {
    const char* name;
    int arity;  // record operands: 1, 2 or 3; powi has 1 and its int64 exponent
    void (*f1)(const DecReal*, DecRounding, DecReal*) noexcept;
    void (*f2)(const DecReal*, const DecReal*, DecRounding, DecReal*) noexcept;
    void (*f3)(const DecReal*, const DecReal*, const DecReal*, DecRounding, DecReal*) noexcept;
    void (*fi)(const DecReal*, std::int64_t, DecRounding, DecReal*) noexcept;
    bool powi() const { return fi != nullptr; }

    // Calls the member on the operands x (x[0..arity-1]) with exponent n for powi.
    void call(const DecReal* x, std::int64_t n, DecRounding mode, DecReal* r) const {
        if (f1) f1(&x[0], mode, r);
        else if (f2) f2(&x[0], &x[1], mode, r);
        else if (f3) f3(&x[0], &x[1], &x[2], mode, r);
        else fi(&x[0], n, mode, r);
    }
};

inline constexpr CrFunction cr_unary(const char* name, void (*f)(const DecReal*, DecRounding, DecReal*) noexcept) {
    return {name, 1, f, nullptr, nullptr, nullptr};
}
inline constexpr CrFunction cr_binary(const char* name,
                                      void (*f)(const DecReal*, const DecReal*, DecRounding, DecReal*) noexcept) {
    return {name, 2, nullptr, f, nullptr, nullptr};
}

// The seven modes in DecRounding's order, by the names the data use.
inline constexpr const char* kCrModeNames[7] = {"half_even", "half_up", "half_down", "toward_zero",
                                                "away_from_zero", "floor", "ceiling"};

inline constexpr CrFunction cr_ternary(
    const char* name, void (*f)(const DecReal*, const DecReal*, const DecReal*, DecRounding, DecReal*) noexcept) {
    return {name, 3, nullptr, nullptr, f, nullptr};
}
inline constexpr CrFunction cr_powi(const char* name,
                                    void (*f)(const DecReal*, std::int64_t, DecRounding, DecReal*) noexcept) {
    return {name, 1, nullptr, nullptr, nullptr, f};
}

// Every member on main, then an end mark (a null name).
inline const CrFunction kCrFunctions[] = {
    cr_binary("add", dec_cr_add),
    cr_binary("sub", dec_cr_sub),
    cr_binary("mul", dec_cr_mul),
    cr_binary("div", dec_cr_div),
    cr_ternary("fma", dec_cr_fma),
    cr_unary("sqrt", dec_cr_sqrt),
    cr_unary("cbrt", dec_cr_cbrt),
    cr_binary("hypot", dec_cr_hypot),
    cr_ternary("hypot3", dec_cr_hypot3),
    cr_unary("exp", dec_cr_exp),
    cr_unary("expm1", dec_cr_expm1),
    cr_unary("exp2", dec_cr_exp2),
    cr_unary("exp10", dec_cr_exp10),
    cr_unary("ln", dec_cr_ln),
    cr_unary("log1p", dec_cr_log1p),
    cr_unary("log2", dec_cr_log2),
    cr_unary("log10", dec_cr_log10),
    cr_binary("pow", dec_cr_pow),
    cr_powi("powi", dec_cr_powi),
    cr_unary("sinh", dec_cr_sinh),
    cr_unary("cosh", dec_cr_cosh),
    cr_unary("tanh", dec_cr_tanh),
    cr_unary("coth", dec_cr_coth),
    cr_unary("sech", dec_cr_sech),
    cr_unary("csch", dec_cr_csch),
    cr_unary("asinh", dec_cr_asinh),
    cr_unary("acosh", dec_cr_acosh),
    cr_unary("atanh", dec_cr_atanh),
    cr_unary("acoth", dec_cr_acoth),
    cr_unary("asech", dec_cr_asech),
    cr_unary("acsch", dec_cr_acsch),
    cr_unary("asin", dec_cr_asin),
    cr_unary("acos", dec_cr_acos),
    cr_unary("atan", dec_cr_atan),
    cr_unary("acot", dec_cr_acot),
    cr_binary("atan2", dec_cr_atan2),
    cr_unary("asec", dec_cr_asec),
    cr_unary("acsc", dec_cr_acsc),
    cr_unary("tgamma", dec_cr_tgamma),
    cr_unary("lgamma", dec_cr_lgamma),
    cr_unary("erf", dec_cr_erf),
    cr_unary("erfc", dec_cr_erfc),
    cr_unary("sin", dec_cr_sin),
    cr_unary("cos", dec_cr_cos),
    cr_unary("tan", dec_cr_tan),
    cr_unary("cot", dec_cr_cot),
    cr_unary("sec", dec_cr_sec),
    cr_unary("csc", dec_cr_csc),
    cr_unary("sinpi", dec_cr_sinpi),
    cr_unary("cospi", dec_cr_cospi),
    cr_unary("tanpi", dec_cr_tanpi),
    {nullptr, 0, nullptr, nullptr, nullptr, nullptr},
};

inline const CrFunction* cr_function(const char* name) {
    for (const CrFunction* f = kCrFunctions; f->name; ++f)
        if (std::strcmp(f->name, name) == 0) return f;
    return nullptr;
}

}  // namespace dtest

#endif
