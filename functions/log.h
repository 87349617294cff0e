// Natural logarithm core and its pieces, on the kernel register file.
// Every routine clobbers RegA, RegB, RegR, Work1..Work4, Save1..Save3,
// DigitCount and TermIndex; callers keep nothing there across a call.
#ifndef DECREAL_FUNCTIONS_LOG_H
#define DECREAL_FUNCTIONS_LOG_H

#include <decreal/decreal.h>

#include "kernel/registers.h"

namespace decreal {

void k_ln();                     // RegR = ln RegA, or a substitute
void k_get_exponent();           // RegR = exponent e of RegA as a value
void k_get_exponent_plus_one();  // RegR = e + 1 as a value
void k_ln_series(int n);         // RegR = ln RegA by n artanh terms (always 17; kept to 2..20)

namespace steps {
DecReal ln(const DecReal& x);  // ln x as a value (functions/steps.h), or a substitute
}  // namespace steps

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_LOG_H
