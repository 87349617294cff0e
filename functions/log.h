// The natural logarithm as a value, the exponent of a record as a value,
// and the logarithm's series.
#ifndef DECREAL_FUNCTIONS_LOG_H
#define DECREAL_FUNCTIONS_LOG_H

#include <decreal/decreal.h>

namespace decreal {

// The exponent e of x as a value, or e + 1 with plus_one.
DecReal exponent_value(const DecReal& x, bool plus_one);
// ln v by n artanh terms (always 17; kept to 2..20).
DecReal ln_series(const DecReal& v, int n);

namespace steps {
DecReal ln(const DecReal& x);  // ln x as a value (functions/steps.h), or a substitute
}  // namespace steps

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_LOG_H
