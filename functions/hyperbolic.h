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
}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_HYPERBOLIC_H
