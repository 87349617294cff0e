// Shared pieces of the correctly rounded complex functions (cr/complex*.cpp).
#ifndef DECREAL_CR_COMPLEX_H
#define DECREAL_CR_COMPLEX_H

#include <decreal/decreal.h>

namespace decreal {
namespace cx {

// True when the call must stop: an unknown mode or a part carrying DR_ERROR;
// r is then the error zero in both parts (DR_FLAG_INVALID).
bool reject(DecRounding mode, const DecComplex& a, DecComplex& r);
bool reject(DecRounding mode, const DecComplex& a, const DecComplex& b, DecComplex& r);

}  // namespace cx
}  // namespace decreal

#endif  // DECREAL_CR_COMPLEX_H
