// Exponential, power and polynomial cores, on the kernel register file.
// Every routine clobbers RegA, RegB, RegR, Work1..Work4, Save1 and Save3,
// ExpSign and DigitCount; k_pow clobbers everything k_ln does as well.
#ifndef DECREAL_FUNCTIONS_EXP_H
#define DECREAL_FUNCTIONS_EXP_H

#include <decreal/decreal.h>

#include "kernel/registers.h"

namespace decreal {

void k_exp();               // RegR = e^RegA, or a substitute
void k_split_argument();    // RegA = a = |x| > 0: Save3 = n, RegA = r, a = (n + r/ln 10) ln 10
void k_pow();               // RegR = RegA ^ RegB, or a substitute
void k_poly(const DecReal* c, int n);  // RegR = c[0] + c[1] RegA + ... + c[n] RegA^n

// p = e^x and q = e^-x, each as steps::exp gives it, from one exponential.
void exp_pair(const DecReal& x, DecReal& p, DecReal& q);
DecReal power(const DecReal& a, const DecReal& b);                // a^b, or a substitute
DecReal polynomial(const DecReal* c, const DecReal& x, int n);  // c[0] + c[1] x + ... + c[n] x^n

namespace steps {
DecReal exp(const DecReal& x);  // e^x as a value (functions/steps.h), or a substitute
}  // namespace steps

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_EXP_H
