// The reference engine: the digit-serial kernel cores, kept digit for digit
// as they were when the library adopted its faster engine, with a register
// file of their own. Built into the tests only (library decreal_reference),
// beside the library, every symbol in namespace decreal_ref. The differential
// tests and the fuzz target hold the library's operations to these.
//
// A layer added on top (for example the function layer) goes under
// tests/reference/<layer>/ in the same namespace and calls these cores.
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

}  // namespace decreal_ref

namespace ref = decreal_ref;

#endif  // DECREAL_REFERENCE_H
