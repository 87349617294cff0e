// The tables of the correctly rounded trigonometric functions (generated:
// tools/gen_cr_trig_tables.py writes cr/trig_tables.cpp).
#ifndef DECREAL_CR_TRIG_TABLES_H
#define DECREAL_CR_TRIG_TABLES_H

#include <cstdint>

#include "cr/tables.h"

namespace decreal {
namespace cr {

// 2/pi 10^-72 in base-10^18 limbs, most significant first: limb i holds the
// digits of weight 10^(-18 i) .. 10^(-18 i - 17), truncated. Limbs 0..4 are
// zero; limb 5 is 636619772367581343. 10 512 digits reach the window of the
// largest exponent at the third precision step (cr/trig_reduction.h).
constexpr int kTwoOverPiLimbs = 584;
extern const std::uint64_t kTwoOverPi[kTwoOverPiLimbs];

// sin(j / 64), cos(j / 64) for j = 0..64 and sin(k / 4096), cos(k / 4096)
// for k = 0..63, as Entry (cr/tables.h).
extern const Entry kSinHigh[65];
extern const Entry kCosHigh[65];
extern const Entry kSinLow[64];
extern const Entry kCosLow[64];

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_TRIG_TABLES_H
