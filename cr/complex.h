// Shared pieces of the correctly rounded complex functions (cr/complex*.cpp).
#ifndef DECREAL_CR_COMPLEX_H
#define DECREAL_CR_COMPLEX_H

#include <decreal/decreal.h>

#include "cr/finish.h"
#include "cr/ziv.h"

namespace decreal {
namespace cx {

// A faithful part of a transcendental function: attempt(Approx<kStep1>&)
// fills the first step's approximation with its proven bound, which the
// caller keeps below 10^-70 of the value. When the rounding test decides
// the interval, r is the correctly rounded record; otherwise the interval,
// far narrower than a unit of the 58th digit, holds a rounding boundary, and
// its midpoint y is rounded to nearest: that record is one of the exact
// value's two neighbours whatever the mode (the mode's own rounding of y
// could step past the boundary's far side: v just below a record R and y
// just above it round away from zero to the record after R).
template <class Attempt>
void cx_faithful(Attempt&& attempt, DecRounding mode, DecReal& r) {
    cr::Approx<cr::kStep1> a;
    attempt(a);
    if (cr::cr_underflow_decided(a, mode, r)) return;
    cr::u64 y[kCrMaxLimbs18];
    std::int64_t q;
    cr::u64 err;
    const int n = cr::to_decimal(a, y, q, err);
    if (cr_ziv_round(a.neg, y, n, q, err, mode, r)) return;
    cr_round_limbs18(a.neg, y, n, q, true, DR_ROUND_HALF_EVEN, r);
}

// The real and imaginary parts of log z (ten: log10 z), z without error parts.
void log_parts(const DecComplex& z, bool ten, DecRounding mode, DecComplex& r);

// True when the call must stop: an unknown mode or a part carrying DR_ERROR;
// r is then the error zero in both parts (DR_FLAG_INVALID).
bool reject(DecRounding mode, const DecComplex& a, DecComplex& r);
bool reject(DecRounding mode, const DecComplex& a, const DecComplex& b, DecComplex& r);

}  // namespace cx
}  // namespace decreal

#endif  // DECREAL_CR_COMPLEX_H
