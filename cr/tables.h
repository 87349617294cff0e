// The constants and argument-reduction tables of the correctly rounded
// functions (generated: tools/gen_cr_tables.py writes cr/tables.cpp).
//
// An Entry is floor(v 2^1024) for 0 <= v < 2^64 as 17 limbs, the integer part
// first, then the sixteen fraction limbs from the top; mp_load (cr/mp.h) cuts
// it to a working precision, below v by less than one unit of the last limb
// kept.
#ifndef DECREAL_CR_TABLES_H
#define DECREAL_CR_TABLES_H

#include <cstdint>

namespace decreal {
namespace cr {

constexpr int kEntryLimbs = 17;
using Entry = std::uint64_t[kEntryLimbs];

extern const Entry kLn2[1];       // ln 2
extern const Entry kLn10[1];      // ln 10
extern const Entry kInvLn2[1];    // 1 / ln 2
extern const Entry kInvLn10[1];   // 1 / ln 10
extern const Entry kPiHalf[1];    // pi / 2
extern const Entry kExpHigh[149]; // exp(j / 64)
extern const Entry kExpLow[64];   // exp(k / 4096)
extern const Entry kInvFact[64];  // 1 / i!
extern const Entry kRecip[96];    // 1 / i, entry 0 zero
// ln(1 + t) reduction, two stages: c_j = ceil(2^16 / (1 + j/64)) in
// kLogHighC with -ln(c_j 2^-16) in kLogHigh; c_k = ceil(2^24 / (1 + k/4096))
// in kLogLowC with -ln(c_k 2^-24) in kLogLow.
extern const Entry kLogHigh[64];
extern const Entry kLogLow[65];
extern const std::uint32_t kLogHighC[64];
extern const std::uint32_t kLogLowC[65];
// (2i)! / (4^i i!^2 (2i+1)): asinh(x) / x = sum (-1)^i c_i x^2i.
extern const Entry kAsinh[64];
// 10^-k as 10^-k 2^s(k) in [1, 2) with s(k) = ceil(k log2 10), k < 160.
extern const Entry kPow10Neg[160];
extern const std::int16_t kPow10NegShift[160];

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_TABLES_H
