// The reference engine: the digit-serial kernel cores, kept digit for digit
// as they were when the library adopted its faster engine, with a register
// file of their own. Built into the tests only (library decreal_reference),
// beside the library, every symbol in namespace decreal_ref. The differential
// tests and the fuzz target hold the library's operations to these. Why every
// unit is a frozen copy, and what may be mended here: tests/reference/README.md.
//
// A layer added on top goes under tests/reference/<layer>/ in the same
// namespace and calls these cores: the function layer (functions/, complex/)
// is the function code as it was before its fixed-point loops.
#ifndef DECREAL_REFERENCE_H
#define DECREAL_REFERENCE_H

#include <decreal/decreal.h>

namespace decreal_ref {

void dec_add(const DecReal* a, const DecReal* b, DecReal* r);
void dec_sub(const DecReal* a, const DecReal* b, DecReal* r);
void dec_mul(const DecReal* a, const DecReal* b, DecReal* r);
void dec_div(const DecReal* a, const DecReal* b, DecReal* r);
void dec_sqrt(const DecReal* a, DecReal* r);
int dec_cmp(const DecReal* a, const DecReal* b);
void dec_max(const DecReal* a, const DecReal* b, DecReal* r);
void dec_min(const DecReal* a, const DecReal* b, DecReal* r);
void dec_int(const DecReal* x, DecReal* r);
void dec_frac(const DecReal* x, DecReal* r);
void dec_round(const DecReal* x, DecReal* r, int n);

// The function layer (tests/reference/functions/, complex/): the function
// code as it was before the fixed-point loops, on the cores above.
void dec_sin(const DecReal* x, DecReal* r);
void dec_cos(const DecReal* x, DecReal* r);
void dec_tan(const DecReal* x, DecReal* r);
void dec_cot(const DecReal* x, DecReal* r);
void dec_sec(const DecReal* x, DecReal* r);
void dec_csc(const DecReal* x, DecReal* r);
void dec_abs_sin(const DecReal* x, DecReal* r);
void dec_atan(const DecReal* x, DecReal* r);
void dec_atan2(const DecReal* x, const DecReal* y, DecReal* r);
void dec_acot(const DecReal* x, DecReal* r);
void dec_asin(const DecReal* x, DecReal* r);
void dec_acos(const DecReal* x, DecReal* r);
void dec_acsc(const DecReal* x, DecReal* r);
void dec_asec(const DecReal* x, DecReal* r);
void dec_ln(const DecReal* x, DecReal* r);
void dec_log10(const DecReal* x, DecReal* r);
void dec_exponent(const DecReal* x, DecReal* r);
void dec_exp(const DecReal* x, DecReal* r);
void dec_exp10(const DecReal* x, DecReal* r);
void dec_pow(const DecReal* a, const DecReal* b, DecReal* r);
void dec_poly(const DecReal* c, const DecReal* x, DecReal* r, int n);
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
void dec_hypot(const DecReal* x, const DecReal* y, DecReal* r);
void dec_lgamma(const DecReal* x, DecReal* r);
DecComplex cx_exp(DecComplex z);
DecComplex cx_log(DecComplex z);
DecComplex cx_pow(DecComplex z, DecComplex w);
DecComplex cx_sin(DecComplex z);
DecComplex cx_atan(DecComplex z);


}  // namespace decreal_ref

namespace ref = decreal_ref;

#endif  // DECREAL_REFERENCE_H
