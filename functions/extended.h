// Extended precision for the gamma function: a small floating format of
// nine base-10^9 limbs (81 digits, at least 73 significant), with a binary
// exponent range far beyond a record's, on the stack only.
//
// A Num is (-1)^neg * 0.L0 L1 ... L8 * 10^(9 e), L0 != 0 unless it is zero
// (all limbs zero). Every operation truncates below the last limb, so each
// step is off by at most one unit of the 73rd significant digit; the
// elementary functions below keep about 70 digits, a dozen more than a
// record holds, so that one final rounding to 58 digits is all that shows.
#ifndef DECREAL_FUNCTIONS_EXTENDED_H
#define DECREAL_FUNCTIONS_EXTENDED_H

#include <decreal/decreal.h>

#include <cstdint>

namespace decreal {
namespace ext {

constexpr int kLimbs = 9;
constexpr std::uint32_t kBase = 1000000000u;

struct Num {
    bool neg;
    int e;
    std::uint32_t limb[kLimbs];
};

inline bool is_zero(const Num& a) { return a.limb[0] == 0; }

Num from_dec(const DecReal& x);  // exact: a record's 58 digits always fit
Num from_int(std::int64_t n);    // exact
// a rounded half to even at 58 digits. Returns +1 when the magnitude passes
// 9.99...9E+9999 (r is then DR_MAX or DR_NEG_MAX), -1 when it falls below
// 1E-9999 (r is then zero), 0 otherwise; the first two raise their flag.
int to_dec(const Num& a, DecReal& r);

Num neg(Num a);
Num add(const Num& a, const Num& b);
Num sub(const Num& a, const Num& b);
Num mul(const Num& a, const Num& b);
Num mul_small(const Num& a, std::uint32_t m);  // m < 10^9
Num div_small(const Num& a, std::uint32_t m);  // 0 < m < 10^9
Num recip(const Num& a);                       // 1 / a, a != 0
// e^a for |a| < 10^5: a = k ln 10 + r, e^(r / 2^10) by its Taylor series,
// ten squarings, then k is added to the exponent.
Num exp(const Num& a);
// ln a for a > 0: one Newton step y + a e^(-y) - 1 from the library's
// 58-digit logarithm, which doubles its digits whatever window it took.
Num ln(const Num& a);

}  // namespace ext
}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_EXTENDED_H
