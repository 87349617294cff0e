// The exponential on the fixed-point layer, shared by dec_cr_exp, exp2,
// exp10, expm1 and the hyperbolic functions.
//
// Method. exp(t) = 10^n exp(R) with n = floor(t / ln 10) (a double estimate,
// corrected until 0 <= R < 2.31), R = t - n ln 10; then R = j/64 + k/4096 + r
// with r < 2^-12 read off R's bits, exp(R) = exp(j/64) exp(k/4096) exp(r)
// from two tables and the Taylor series of exp(r) to degree K, whose
// remainder r^(K+1)/(K+1)! (1 + 2^-11) stays below 1 u: K = 17, 32 and 58 at
// the three steps (2^-216/18! < 2^-268, 2^-396/33! < 2^-518,
// 2^-708/59! < 2^-972).
//
// Error, in units u of the result's last limb, for an argument known within
// e_t u:
//   e_R = e_t + 1 + |n| 2^-64        R (n ln 10 at one limb more, then cut)
//   e_P = 2.01 + 1                   the series: Horner, remainder
//   e_E = 1.02 + 10.1 + 1 = 12.12    exp(j/64) exp(k/4096): two table cuts,
//                                    each times the other factor, one product
//   e_V = 1.0003 e_E + 10.08 e_P + 1 + 10.09 e_R
//       <= 12.13 + 30.35 + 1 + 10.09 (e_t + 1.01) <= 54 + 11 e_t
// (exp(R) < 10.08 for R < 2.31; the last term is exp(R) (e^(e_R u) - 1)).
#ifndef DECREAL_CR_EXP_CORE_H
#define DECREAL_CR_EXP_CORE_H

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cr/mp.h"
#include "cr/ziv.h"

namespace decreal {
namespace cr {

template <int N>
constexpr int exp_series_degree() {
    return N == kStep1 ? 17 : (N == kStep2 ? 32 : 58);
}

// exp(R) for 0 <= R < 2.31 (exact): out.v, within 12.13 + 10.08 e_P + 1 u.
template <int N>
inline void exp_reduced(Mp<N> R, Mp<N>& v) {
    // R < 2.31 puts j at 147 at most; the index is held to the table whatever
    // reaches here.
    const u64 j = std::min<u64>((R.w[N - 1] << 6) | (R.w[N - 2] >> 58), 148);
    R.w[N - 1] = 0;
    R.w[N - 2] &= (u64{1} << 58) - 1;
    const u64 k = R.w[N - 2] >> 52;
    R.w[N - 2] &= (u64{1} << 52) - 1;
    Mp<N> p, e1, e2;
    mp_horner(p, kInvFact, 0, exp_series_degree<N>(), R, false);
    mp_load(e1, kExpHigh[j]);
    mp_load(e2, kExpLow[k]);
    mp_mul(e1, e1, e2);
    mp_mul(v, e1, p);
}

// exp(t) for t = (-1)^neg X, |t| below 2^40, X known within e_t u: the
// value 10^n exp(R) as out (q = n), within 54 + 11 e_t u (see above).
template <int N>
inline void exp_core(bool neg, const Mp<N>& X, u64 e_t, Approx<N>& out) {
    const double t = neg ? -mp_to_double(X) : mp_to_double(X);
    std::int64_t n = static_cast<std::int64_t>(std::floor(t * 0.43429448190325182765));
    Mp<N> R;
    for (int tries = 0; tries < 8; ++tries) {
        Mp<N> nl;
        mp_const_times_int(nl, kLn10[0], static_cast<u64>(n < 0 ? -n : n));
        bool below;  // R < 0
        if (neg == (n < 0)) {
            below = neg ? mp_absdiff(R, nl, X) : mp_absdiff(R, X, nl);
        } else {
            mp_add(R, X, nl);
            below = neg;
        }
        if (below) {
            --n;
        } else if (mp_to_double(R) >= 2.31) {
            ++n;
        } else {
            break;
        }
    }
    exp_reduced(R, out.v);
    out.err = 54 + 11 * e_t;
    out.q = n;
    out.neg = false;
}

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_EXP_CORE_H
