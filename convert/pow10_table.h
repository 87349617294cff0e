// Binary approximations of the powers of ten used by the double conversions
// (generated into pow10_table.cpp by tools/gen_pow10_table.py).
//
// Entry q - kPow10Min holds the 128-bit T (2^127 <= T < 2^128) with
// T * 2^b <= 10^q < (T + 1) * 2^b, b = pow10_exp2(q) - 127: 10^q truncated to
// 128 bits, as {high half, low half}. The entries for q = 0..55 are exact,
// and their high halves alone are exact for q = 0..27.
#ifndef DECREAL_CONVERT_POW10_TABLE_H
#define DECREAL_CONVERT_POW10_TABLE_H

#include <cstdint>

namespace decreal {

constexpr int kPow10Min = -355;
constexpr int kPow10Max = 329;
constexpr int kPow10Count = kPow10Max - kPow10Min + 1;
constexpr int kPow10ExactMax = 55;      // T * 2^b == 10^q for 0 <= q <= this
constexpr int kPow10HeadExactMax = 27;  // the high half alone is exact up to here

extern const std::uint64_t kPow10Table[kPow10Count][2];

// floor(q * log2 10) for kPow10Min <= q <= kPow10Max (the generator checks
// the whole range); the shift of a negative product floors.
constexpr int pow10_exp2(int q) { return (q * 217706) >> 16; }

}  // namespace decreal

#endif  // DECREAL_CONVERT_POW10_TABLE_H
