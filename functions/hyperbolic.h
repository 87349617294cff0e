// The hyperbolic sine, cosine and tangent as values.
#ifndef DECREAL_FUNCTIONS_HYPERBOLIC_H
#define DECREAL_FUNCTIONS_HYPERBOLIC_H

#include <decreal/decreal.h>

namespace decreal {
namespace steps {

DecReal sinh(const DecReal& x);  // (e^x - e^-x) * 1/2
DecReal cosh(const DecReal& x);  // (e^-x + e^x) * 1/2
DecReal tanh(const DecReal& x);  // (e^x - e^-x) / (e^-x + e^x)

}  // namespace steps

// The records dec_cosh and dec_sinh give for x, with the flags each raises,
// from one exponential pair.
void cosh_sinh(const DecReal& x, DecReal& c, DecReal& s);
}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_HYPERBOLIC_H
