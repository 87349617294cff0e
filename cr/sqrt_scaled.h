// Shared helpers of the correctly rounded members built on cr/mp.h: a square
// root of a value given as a mantissa and a power of ten (the relative form
// near 1 of acosh, asech, asin and acos), and bounds in doubles rounded up
// into whole units.
#ifndef DECREAL_CR_SQRT_SCALED_H
#define DECREAL_CR_SQRT_SCALED_H

#include <cmath>

#include "cr/mp.h"

namespace decreal {
namespace cr {

// sqrt(P 10^qd) for 1 <= P < 30 within e_P u and qd <= 0, into S within the
// returned bound: an odd qd moves a 10 into P (the error times 10); P is
// brought below 4 by exact quarterings (each cut 1 u) k times; its root is
// within e_P / 2 + 17 u, times 2^k back, times 10^(qd/2) (3 u, the value
// below 17.4) and cut.
template <int N>
inline double sqrt_scaled(Mp<N> p, double e_p, int qd, Mp<N>& s) {
    if (qd % 2 != 0) {
        mp_mul_int(p, p, 10);
        e_p *= 10;
        --qd;
    }
    int k = 0;
    while (p.w[N - 1] >= 4) {
        mp_shr(p, p, 2);
        e_p = e_p / 4 + 1;
        ++k;
    }
    mp_sqrt(s, p);
    double e = (e_p / 2 + 17) * static_cast<double>(1 << k);
    mp_shl(s, s, k);
    if (-qd / 2 >= 300) {
        mp_zero(s);
        return 1;
    }
    if (qd < 0) {
        Mp<N> t;
        mp_pow10_neg(t, -qd / 2);
        mp_mul(s, s, t);
        e = e * std::pow(10.0, qd / 2) + 17.4 * 3 + 1;
    }
    return e;
}

// A bound in doubles rounded up into whole units.
inline u64 whole_units(double e) { return e < 1e15 ? static_cast<u64>(e) + 1 : u64{1000000000000000}; }

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_SQRT_SCALED_H
