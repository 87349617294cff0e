// Every public real operation as a row, so that tests can run the whole
// interface uniformly (allocation, threads, aliasing).
#ifndef DECREAL_TESTS_OPS_TABLE_H
#define DECREAL_TESTS_OPS_TABLE_H

#include <decreal/decreal.h>

namespace dtest {

using UnaryOp = void (*)(const DecReal*, DecReal*);
using BinaryOp = void (*)(const DecReal*, const DecReal*, DecReal*);

struct UnaryRow {
    const char* name;
    UnaryOp fn;
};
struct BinaryRow {
    const char* name;
    BinaryOp fn;
};

// This wrapper and those below fix the extra arguments of operations that need more than an
// operand and a result, so that each fits the UnaryOp pointer type.
inline void round_to_20(const DecReal* x, DecReal* r) { dec_round(x, r, 20); }
inline void quantize_2(const DecReal* x, DecReal* r) { dec_quantize(x, 2, DR_ROUND_HALF_EVEN, r); }
// Floor rounds toward minus infinity: -2.5 gives -3, where truncation would give -2.
inline void floor_int(const DecReal* x, DecReal* r) { dec_round_int(x, DR_ROUND_FLOOR, r); }
inline void powi_7(const DecReal* x, DecReal* r) { dec_powi(x, 7, r); }
// Stands beside powi_7 so that the table covers both signs of the integer exponent; for x = 2 the
// value is 2^-3 = 0.125.
inline void powi_minus_3(const DecReal* x, DecReal* r) { dec_powi(x, -3, r); }
// The third argument is null, so the table runs only that form of the call.
inline void lgamma_sign(const DecReal* x, DecReal* r) { dec_lgamma_sign(x, r, nullptr); }

// No single operand lies in the domain of every row: 0.5 is outside that of acosh, and 2 is
// outside that of asin.
inline const UnaryRow kUnaryOps[] = {
    {"copy", dec_copy},   {"abs", dec_abs},   {"nabs", dec_nabs},
    {"neg", dec_neg},     {"sqrt", dec_sqrt}, {"int", dec_int},
    {"frac", dec_frac},   {"round20", round_to_20},
    {"sin", dec_sin},     {"cos", dec_cos},   {"tan", dec_tan},
    {"cot", dec_cot},     {"sec", dec_sec},   {"csc", dec_csc},
    {"abs_sin", dec_abs_sin},
    {"atan", dec_atan},   {"acot", dec_acot}, {"asin", dec_asin},
    {"acos", dec_acos},   {"acsc", dec_acsc}, {"asec", dec_asec},
    {"ln", dec_ln},       {"log10", dec_log10}, {"exponent", dec_exponent},
    {"exp", dec_exp},     {"exp10", dec_exp10},
    {"sinh", dec_sinh},   {"cosh", dec_cosh}, {"tanh", dec_tanh},
    {"coth", dec_coth},   {"csch", dec_csch}, {"sech", dec_sech},
    {"asinh", dec_asinh}, {"acosh", dec_acosh}, {"atanh", dec_atanh},
    {"acoth", dec_acoth}, {"asech", dec_asech}, {"acsch", dec_acsch},
    {"lgamma", dec_lgamma}, {"lgamma_sign", lgamma_sign}, {"tgamma", dec_tgamma},
    {"quantize2", quantize_2}, {"floor", floor_int}, {"powi7", powi_7}, {"powi-3", powi_minus_3},
};

// Operand order matters for sub, div, pow, atan2 and fmod; the other rows are symmetric as
// mathematical functions.
inline const BinaryRow kBinaryOps[] = {
    {"add", dec_add}, {"sub", dec_sub}, {"mul", dec_mul}, {"div", dec_div},
    {"max", dec_max}, {"min", dec_min}, {"pow", dec_pow}, {"hypot", dec_hypot},
    {"atan2", dec_atan2}, {"fmod", dec_fmod},
};

}  // namespace dtest

#endif  // DECREAL_TESTS_OPS_TABLE_H
