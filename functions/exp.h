// The exponential, the power and the polynomial as values.
#ifndef DECREAL_FUNCTIONS_EXP_H
#define DECREAL_FUNCTIONS_EXP_H

#include <decreal/decreal.h>

namespace decreal {
namespace steps {

DecReal exp(const DecReal& x);  // e^x as a value (functions/steps.h), or a substitute
// p = e^x and q = e^-x, each as steps::exp gives it, from one exponential.
void exp_pair(const DecReal& x, DecReal& p, DecReal& q);
// For a plain record x with 0 < |x| < 10^-33: t >= 0 with e^|x| = 1 + t and
// e^-|x| = 1 - t as steps::exp gives them, and true; false for any other x.
bool tiny_exp_offset(const DecReal& x, DecReal& t);
DecReal pow(const DecReal& a, const DecReal& b);               // a^b, or a substitute
DecReal poly(const DecReal* c, const DecReal& x, int n);  // c[0] + c[1] x + ... + c[n] x^n

}  // namespace steps
}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_EXP_H
