// The argument reduction of the correctly rounded trigonometric functions:
// |x| = (k + f) pi/2 with k an integer and |f| <= 1/2, for any |x| >= 1 of
// the format, 9.99...E+9999 included.
//
// Method. For |x| = M 10^(e-57) (M the 58-digit mantissa, e >= 0),
//   |x| 2/pi = M' 10^(18 q) T,  T = 2/pi 10^-72 (kTwoOverPi, base 10^18),
//   e + 15 = 18 q + s,  M' = M 10^s < 10^75.
// 10^(18 q) T = I + F with I the limbs 0..q of T as an integer and F =
// 0.t(q+1) t(q+2) ... the limbs after it. Since 10^18 = 0 mod 4, I = t(q)
// mod 4, so
//   k mod 4 = ((M' mod 4)(t(q) mod 4) + floor(M' F)) mod 4,  f = frac(M' F),
// centred: f - 1 and k + 1 when the fraction is 1/2 or more. M' F is a
// product of fixed size whatever e is: M' (5 limbs) by J limbs of F, exact
// but for the limbs of F left out, which put it below M' F by less than
// M' 10^(-18 J) < 10^(75 - 18 J).
//
// Digits kept. The reduced fraction comes out as F_out 10^-zeros, F_out in
// [0.1, 1) in n limbs (n = the caller's precision plus one limb). Its error
// is relative to |f|, whatever zeros |f| starts with: the product is first
// made with J = n + 6 limbs and, when the fraction starts with z zero limbs,
// made again with J = n + 6 + z, so the error of F_out is below
//   10^(75 - 18 J + 18 z + 17) = 10^(-18 n - 16)         the limbs of F left out
//   + 10^(-18 n)                                          F_out cut to n limbs,
// below F_out's value (or above it where f < 0: the complement).
// The worst case. Over every exponent 0..9999 the closest approach of a
// 58-digit argument to a multiple of pi/2 is |f| = 3.22E-62 (61 zero digits,
// |x - k pi/2| = 5.06E-62 at x = 3.168449233393087506675892693975075333728435201385674468915E+5743),
// found by the continued fractions of 10^(e-57) 2/pi
// (tools/search_trig_reduction.py). So z <= 3; the reduction allows
// kMaxZeroLimbs = 4 and kTwoOverPi reaches the largest window that needs.
// Past that (only an invalid record, a nibble above 9, can get there) the
// result is a defined value of no meaning.
#ifndef DECREAL_CR_TRIG_REDUCTION_H
#define DECREAL_CR_TRIG_REDUCTION_H

#include <cstdint>

#include "cr/mp.h"
#include "engines/fixed_point.h"

namespace decreal {
namespace cr {

constexpr int kMaxZeroLimbs = 4;
constexpr int kMaxReducedLimbs = 17;  // n at the third precision step (16 limbs) plus one

struct HalfPiReduction {
    unsigned k;  // k mod 4
    bool neg;    // f < 0
    int zeros;   // |f| = F 10^-zeros
    std::uint64_t f[kMaxReducedLimbs];  // F = sum f[i] 10^(-18 (i + 1)), f[0] >= 10^17
};

// The reduction of |x| = m 10^(e-57), 0 <= e <= 9999, to n <= kMaxReducedLimbs limbs.
void reduce_half_pi(const Fixed4& m, int e, int n, HalfPiReduction& out);

// (hi 2^64 + lo) / 10^18 for hi < 10^18, the remainder in rem.
inline u64 div_limb(u64 hi, u64 lo, u64& rem) {
#if defined(__x86_64__)
    u64 q;
    __asm__("divq %4" : "=a"(q), "=d"(rem) : "a"(lo), "d"(hi), "r"(fx::kLimbBase));
    return q;
#else
    const u128 v = (static_cast<u128>(hi) << 64) | lo;
    rem = static_cast<u64>(v % fx::kLimbBase);
    return static_cast<u64>(v / fx::kLimbBase);
#endif
}

// F = sum f[i] 10^(-18 (i + 1)) (n limbs) in binary: Horner from the last
// limb, v = (v + f[i]) / 10^18, each division below by less than 1 u and
// the earlier ones' errors divided by 10^18: within 1 + 10^-17 u below F.
template <int N>
inline void reduced_to_binary(const std::uint64_t* f, int n, Mp<N>& v) {
    mp_zero(v);
    for (int i = n - 1; i >= 0; --i) {
        v.w[N - 1] = f[i];
        u64 rem = 0;
        for (int j = N - 1; j >= 0; --j) v.w[j] = div_limb(rem, v.w[j], rem);
    }
}

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_TRIG_REDUCTION_H
