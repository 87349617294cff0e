// The rounding core shared by quantize, the integer roundings, the integer
// conversion and the remainder.
#ifndef DECREAL_CONVERT_QUANTIZE_H
#define DECREAL_CONVERT_QUANTIZE_H

#include <decreal/decreal.h>

namespace decreal {

// True for the seven rules of DecRounding.
bool k_valid_rounding(int mode);

// r = x rounded by `mode` after mantissa digit k (d0..dk kept; k < 57, and
// k < 0 rounds to 0 or to one unit of weight 10^(E - k)), exactly. x is a
// non-zero record without DR_ERROR or DR_OVERFLOW. A carry past exponent
// +9999 saturates; a result that rounds to zero is 32 zero bytes.
void k_round_at(const DecReal& x, long long k, DecRounding mode, DecReal& r);

}  // namespace decreal

#endif  // DECREAL_CONVERT_QUANTIZE_H
