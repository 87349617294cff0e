// The rounding core shared by quantize, the integer roundings, the integer
// conversion and the correctly rounded family's finishing (cr/finish.cpp).
#ifndef DECREAL_KERNEL_QUANTIZE_H
#define DECREAL_KERNEL_QUANTIZE_H

#include <decreal/decreal.h>

namespace decreal {

// True for the seven rules of DecRounding: the one check of a rule for every
// function that takes one. It takes the rule as an int (DecRounding converts
// to it), so any int a C caller passed is a defined value to test.
bool valid_rounding(int mode);

// What the dropped part of a value is worth, in units of the last digit kept.
enum class Tail { zero, below_half, half, above_half };

// The dropped part of a digit string classed from its first dropped digit
// and whether any digit after it is non-zero.
inline Tail tail_of(int first, bool rest) {
    if (first == 5) return rest ? Tail::above_half : Tail::half;
    if (first > 5) return Tail::above_half;
    return first != 0 || rest ? Tail::below_half : Tail::zero;
}

// True when `mode` moves a value of sign `neg` up one unit in magnitude at
// its last kept digit, given the dropped part and the kept digit's parity.
inline bool rounds_up(DecRounding mode, bool neg, Tail tail, bool last_odd) {
    const bool inexact = tail != Tail::zero;
    switch (mode) {
        case DR_ROUND_HALF_EVEN: return tail == Tail::above_half || (tail == Tail::half && last_odd);
        case DR_ROUND_HALF_UP: return tail == Tail::above_half || tail == Tail::half;
        case DR_ROUND_HALF_DOWN: return tail == Tail::above_half;
        case DR_ROUND_TOWARD_ZERO: return false;
        case DR_ROUND_AWAY_FROM_ZERO: return inexact;
        case DR_ROUND_FLOOR: return inexact && neg;
        case DR_ROUND_CEILING: return inexact && !neg;
    }
    return false;
}

// r = x rounded by `mode` after mantissa digit k (d0..dk kept; k < 57, and
// k < 0 rounds to 0 or to one unit of weight 10^(E - k)), exactly. x is a
// non-zero record without DR_ERROR or DR_OVERFLOW. A carry past exponent
// +9999 saturates; a result that rounds to zero is 32 zero bytes.
void round_at(const DecReal& x, long long k, DecRounding mode, DecReal& r);

}  // namespace decreal

#endif  // DECREAL_KERNEL_QUANTIZE_H
