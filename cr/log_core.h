// The natural logarithm on the fixed-point layer, shared by dec_cr_ln,
// log1p, log2, log10, pow and the inverse hyperbolic functions.
//
// Method. ln(T 10^q) for an integer T < 2^256 of bit length b:
//   ln(T 10^q) = ln Y + (b - 1) ln 2 + q ln 10,   Y = T 2^-(b-1) in [1, 2), exact.
// ln Y in two table stages: c1 = ceil(2^16 / (1 + j/64)) for the six bits j
// after Y's point gives Z = Y c1 2^-16 in [1, 1 + 2^-6 + 2^-15); c2 =
// ceil(2^24 / (1 + k/4096)) for the twelve bits k after Z's point gives
// Z2 = Z c2 2^-24 in [1, 1 + 2^-12 + 2^-23); then ln Z2 = z h(z), z = Z2 - 1,
// h(z) = sum (-z)^i / (i+1) to degree K with remainder z^(K+1)/(K+2) below
// 1 u (z < 2^-11.99): K = 21, 42, 80 at the three steps.
//   ln Y = z h(z) - ln(c1 2^-16) - ln(c2 2^-24), both tabled.
//
// Error in u:
//   e_z  = 1 + 1                  Z and Z2 cut after their short products
//   e_h  = 2.01 + 1 + 0.5 e_z     Horner, remainder, z's error times |h'| < 0.5
//   e_lz = e_z + 2^-11 e_h + 1    z h: z's error times h < 1, h's times z, cut
//        <= 3.01
//   e_LY = e_lz + 1 + 1 = 5.01    the two table entries
//   ln 2 and ln 10 terms: 1.01 each (one limb more, then cut)
//   total <= 7.03, stated as 8.
#ifndef DECREAL_CR_LOG_CORE_H
#define DECREAL_CR_LOG_CORE_H

#include <algorithm>
#include <cstdint>

#include "cr/mp.h"
#include "cr/ziv.h"

namespace decreal {
namespace cr {

template <int N>
constexpr int log_series_degree() {
    return N == kStep1 ? 21 : (N == kStep2 ? 42 : 80);
}

// Degree of the series ln(1 + d) / d = sum (-d)^i / (i+1) for |d| < 10^-5
// (2^-16.6) with remainder below 1 u: 15, 30, 57.
template <int N>
constexpr int log1p_series_degree() {
    return N == kStep1 ? 15 : (N == kStep2 ? 30 : 57);
}

// ln Y for Y in [1, 2) exact: within 5.01 u.
template <int N>
inline void log_mantissa(const Mp<N>& y, Mp<N>& out) {
    const u64 j = y.w[N - 2] >> 58;
    Mp<N> z;
    mp_mul_int(z, y, kLogHighC[j]);
    mp_shr(z, z, 16);
    // Y in [1, 2) puts Z in [1, 1 + 2^-6]: k <= 64. An invalid record can
    // bring any Y here; the index is held to its table all the same.
    const u64 k = std::min<u64>(z.w[N - 2] >> 52, 64);
    mp_mul_int(z, z, kLogLowC[k]);
    mp_shr(z, z, 24);
    z.w[N - 1] = 0;  // Z2 - 1
    Mp<N> h, t;
    mp_horner(h, kRecip, 1, log_series_degree<N>(), z, true);
    mp_mul(out, z, h);
    mp_load(t, kLogHigh[j]);
    mp_add(out, out, t);
    mp_load(t, kLogLow[k]);
    mp_add(out, out, t);
}

// ln(T 10^q) for 0 < T < 2^256, |q| < 2^32: magnitude and sign in out, within
// 8 u (see above). out.q = 0.
template <int N>
inline void log_core(const Int256& t, std::int64_t q, Approx<N>& out) {
    const int b = bit_length(t);
    Mp<N> y, lnpart;
    mp_normalised(y, t, b);
    log_mantissa(y, out.v);
    mp_const_times_int(lnpart, kLn2[0], static_cast<u64>(b - 1));
    mp_add(out.v, out.v, lnpart);
    out.neg = false;
    if (q != 0) {
        mp_const_times_int(lnpart, kLn10[0], static_cast<u64>(q < 0 ? -q : q));
        if (q > 0) {
            mp_add(out.v, out.v, lnpart);
        } else {
            out.neg = mp_absdiff(out.v, out.v, lnpart);
        }
    }
    out.err = 8;
    out.q = 0;
}

inline Fixed4 pow10_fixed(int k) {  // 10^k < 10^72
    Fixed4 p{{0, 0, 0, 0}};
    p.w[k / 18] = fx_detail::kPow10[k % 18];
    return p;
}

// The operand is exactly 1.
inline bool is_one(const Decoded& d) { return d.e == 0 && fx_cmp(d.m, pow10_fixed(57)) == 0; }

// Degree of the odd series h(y^2) of atanh, asinh, atan and asin at each
// step (|y| below 10^-5).
template <int N>
constexpr int odd_series_degree() {
    return N == kStep1 ? 7 : (N == kStep2 ? 15 : 28);
}

// x = 1 + d with 0 < |d| < 10^-5: |d| = D 10^-k, neg for d < 0.
inline bool near_one(const Decoded& d, Fixed4& dm, int& k, bool& neg) {
    if (d.e == 0) {
        dm = d.m;
        fx_sub(dm, pow10_fixed(57));
        k = 57;
        neg = false;
    } else if (d.e == -1) {
        dm = pow10_fixed(58);
        fx_sub(dm, d.m);
        k = 58;
        neg = true;
    } else {
        return false;
    }
    return digit_count(dm) > 0 && fx_cmp(dm, pow10_fixed(k - 5)) < 0;
}

// ln(1 + d) for d = (-1)^neg D 10^-k, 0 < D 10^-k < 10^-5, as
// m_d h(d) 10^(nd - 1 - k) with m_d = D 10^-(nd-1) in [1, 10) (nd the digit
// count of D): within 44 u.
//   e_h = 2.01 + 1 + 0.51 2         Horner, remainder, |d| within 2 u times |h'|
//   e_V = 2 h + 10 e_h + 1 < 44     m_d within 2 u, m_d < 10, the cut
template <int N>
inline void log1p_small(const Fixed4& dm, int k, bool neg, Approx<N>& out) {
    const Int256 db = to_binary(dm);
    const int nd = digit_count(dm);
    Mp<N> t, h, md;
    mp_from_scaled(t, db, k);
    mp_horner(h, kRecip, 1, log1p_series_degree<N>(), t, !neg);
    mp_from_scaled(md, db, nd - 1);
    mp_mul(out.v, md, h);
    out.err = 44;
    out.q = nd - 1 - k;
    out.neg = neg;
}

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_LOG_CORE_H
