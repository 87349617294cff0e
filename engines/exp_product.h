// The pseudo-multiplication's rounded product, found from its trial counts
// without running the loop's steps one by one (engines/exp_product.cpp).
#ifndef DECREAL_ENGINES_EXP_PRODUCT_H
#define DECREAL_ENGINES_EXP_PRODUCT_H

#include <decreal/decreal.h>

namespace decreal {

// For the residue r of the exponential's split (0 <= r < ln 10): writes into
// the mantissa bytes 3..31 of y the 58 digits that the pseudo-multiplication
// gives (exp_multiplication_digits), P rounded half up at its 59th digit,
// and returns true. Returns false, y untouched, where the product
// lies too close to a rounding boundary to decide them without the loop, or
// the rounding would carry out of the 58 digits.
bool exp_residue_digits(const DecReal& r, DecReal& y);

}  // namespace decreal

#endif  // DECREAL_ENGINES_EXP_PRODUCT_H
