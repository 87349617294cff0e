// The multi-precision fixed-point layer of the correctly rounded functions.
//
// An Mp<N> is a non-negative binary fixed-point number of N 64-bit limbs,
// least significant first: w[N-1] is the integer part (below 2^64) and
// w[0..N-2] the fraction, so the unit of the last place is u = 2^-(64(N-1)).
// Signs are carried beside the numbers by the callers. Every operation either
// is exact or truncates (the result never above the exact one) by less than
// the stated number of units u, so a caller's error bound is a plain sum of
// such terms.
//
// The precisions are compile-time steps (kSteps below); the functions run a
// step and move to the next one when the rounding test cannot decide.
#ifndef DECREAL_CR_MP_H
#define DECREAL_CR_MP_H

#include <cmath>
#include <cstdint>

#include "cr/tables.h"
#include "kernel/compiler.h"

namespace decreal {
namespace cr {

using u64 = std::uint64_t;

template <int N>
struct Mp {
    static_assert(N >= 2 && N <= kEntryLimbs, "precision outside the tables");
    u64 w[N];
};

// The precision steps: 256, 512 and 960 fraction bits (77, 154 and 289
// digits).
constexpr int kStep1 = 5, kStep2 = 9, kStep3 = 16;

template <int N>
inline void mp_zero(Mp<N>& r) {
    for (int i = 0; i < N; ++i) r.w[i] = 0;
}

// r = n, an integer.
template <int N>
inline void mp_set_int(Mp<N>& r, u64 n) {
    mp_zero(r);
    r.w[N - 1] = n;
}

template <int N>
inline bool mp_is_zero(const Mp<N>& a) {
    u64 o = 0;
    for (int i = 0; i < N; ++i) o |= a.w[i];
    return o == 0;
}

// A table entry cut to N limbs: below it by less than 1 u.
template <int N>
inline void mp_load(Mp<N>& r, const Entry& e) {
    for (int i = 0; i < N; ++i) r.w[N - 1 - i] = e[i];
}

template <int N>
inline int mp_cmp(const Mp<N>& a, const Mp<N>& b) {
    for (int i = N - 1; i >= 0; --i) {
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
}

// r = a + b; returns the carry out of the integer limb. Exact.
template <int N>
inline u64 mp_add(Mp<N>& r, const Mp<N>& a, const Mp<N>& b) {
    u64 c = 0;
    for (int i = 0; i < N; ++i) {
        const u128 s = static_cast<u128>(a.w[i]) + b.w[i] + c;
        r.w[i] = static_cast<u64>(s);
        c = static_cast<u64>(s >> 64);
    }
    return c;
}

// r = a - b modulo 2^(64N); returns the borrow (1 when a < b). Exact.
template <int N>
inline u64 mp_sub(Mp<N>& r, const Mp<N>& a, const Mp<N>& b) {
    u64 borrow = 0;
    for (int i = 0; i < N; ++i) {
        const u128 d = static_cast<u128>(a.w[i]) - b.w[i] - borrow;
        r.w[i] = static_cast<u64>(d);
        borrow = static_cast<u64>(d >> 64) & 1;
    }
    return borrow;
}

// r = |a - b|; returns true when a < b. Exact.
template <int N>
inline bool mp_absdiff(Mp<N>& r, const Mp<N>& a, const Mp<N>& b) {
    if (mp_cmp(a, b) >= 0) {
        mp_sub(r, a, b);
        return false;
    }
    mp_sub(r, b, a);
    return true;
}

// r = a * m for an integer m; returns the limb above the integer limb (the
// product is exact when it is 0).
template <int N>
inline u64 mp_mul_int(Mp<N>& r, const Mp<N>& a, u64 m) {
    u64 c = 0;
    for (int i = 0; i < N; ++i) {
        const u128 p = static_cast<u128>(a.w[i]) * m + c;
        r.w[i] = static_cast<u64>(p);
        c = static_cast<u64>(p >> 64);
    }
    return c;
}

// r = a * b truncated to N limbs: below the product by less than 1 u.
// The product must be below 2^64. r may be a or b.
template <int N>
inline void mp_mul(Mp<N>& r, const Mp<N>& a, const Mp<N>& b) {
    u64 p[2 * N];
    for (int i = 0; i < 2 * N; ++i) p[i] = 0;
    for (int i = 0; i < N; ++i) {
        u64 c = 0;
        const u64 ai = a.w[i];
        for (int j = 0; j < N; ++j) {
            const u128 t = static_cast<u128>(ai) * b.w[j] + p[i + j] + c;
            p[i + j] = static_cast<u64>(t);
            c = static_cast<u64>(t >> 64);
        }
        p[i + N] = c;
    }
    for (int i = 0; i < N; ++i) r.w[i] = p[i + N - 1];
}

// r = floor(a / d) for an integer 0 < d: below a / d by less than 1 u.
template <int N>
inline void mp_div_int(Mp<N>& r, const Mp<N>& a, u64 d) {
    u64 rem = 0;
    for (int i = N - 1; i >= 0; --i) {
        const u128 cur = (static_cast<u128>(rem) << 64) | a.w[i];
        r.w[i] = static_cast<u64>(cur / d);
        rem = static_cast<u64>(cur % d);
    }
}

// r = floor(a / 2^s), s >= 0: below a / 2^s by less than 1 u.
template <int N>
inline void mp_shr(Mp<N>& r, const Mp<N>& a, int s) {
    const int q = s >> 6, b = s & 63;
    for (int i = 0; i < N; ++i) {
        const int j = i + q;
        const u64 lo = j < N ? a.w[j] : 0;
        const u64 hi = j + 1 < N ? a.w[j + 1] : 0;
        r.w[i] = b == 0 ? lo : (lo >> b) | (hi << (64 - b));
    }
}

// r = a 2^s, s >= 0; the bits above the integer limb are lost.
template <int N>
inline void mp_shl(Mp<N>& r, const Mp<N>& a, int s) {
    const int q = s >> 6, b = s & 63;
    for (int i = N - 1; i >= 0; --i) {
        const int j = i - q;
        const u64 hi = j >= 0 ? a.w[j] : 0;
        const u64 lo = j - 1 >= 0 ? a.w[j - 1] : 0;
        r.w[i] = b == 0 ? hi : (hi << b) | (lo >> (64 - b));
    }
}

// The bits of the fraction from 2^-1 down to 2^-k as an integer (k <= 64).
template <int N>
inline u64 mp_top_fraction_bits(const Mp<N>& a, int k) {
    return a.w[N - 2] >> (64 - k);
}

// An integer below 2^256 as four limbs (least significant first).
struct Int256 {
    u64 w[4];
};

// r = M 10^-k for an integer M < 2^256 and 0 <= k < 160, where the value is
// below 2^63: below M 10^-k by less than 2 u (1 u from the table entry,
// which carries one limb more than r, 1 u from the truncation).
template <int N>
inline void mp_from_scaled(Mp<N>& r, const Int256& m, int k) {
    // T = 10^-k 2^s in [1, 2) at N + 1 limbs; M T has 4 + N + 1 limbs.
    constexpr int L = N + 1;
    // A valid record keeps k in range; an invalid one (a nibble above 9) can
    // bring any k here, which is held to the table: an unspecified result,
    // never a read outside it.
    k = k < 0 ? 0 : (k > 159 ? 159 : k);
    Mp<L> t;
    mp_load(t, kPow10Neg[k]);
    u64 p[L + 4];
    for (int i = 0; i < L + 4; ++i) p[i] = 0;
    for (int i = 0; i < 4; ++i) {
        u64 c = 0;
        for (int j = 0; j < L; ++j) {
            const u128 v = static_cast<u128>(m.w[i]) * t.w[j] + p[i + j] + c;
            p[i + j] = static_cast<u64>(v);
            c = static_cast<u64>(v >> 64);
        }
        p[i + L] = c;
    }
    // p has L - 1 = N fraction limbs; r = floor(p 2^-s) with N - 1 fraction
    // limbs, i.e. bits taken from bit 64 + s of p upward.
    const int s = kPow10NegShift[k] + 64;
    const int q = s >> 6, b = s & 63;
    for (int i = 0; i < N; ++i) {
        const int j = i + q;
        const u64 lo = j < L + 4 ? p[j] : 0;
        const u64 hi = j + 1 < L + 4 ? p[j + 1] : 0;
        r.w[i] = b == 0 ? lo : (lo >> b) | (hi << (64 - b));
    }
}

// r = 10^-k for 0 <= k < 300: within 3 u (one table entry, or the product
// of two for k >= 160: 2 u each times a factor below 1, and the cut).
template <int N>
inline void mp_pow10_neg(Mp<N>& r, int k) {
    const Int256 one{{1, 0, 0, 0}};
    if (k < 160) {
        mp_from_scaled(r, one, k);
        return;
    }
    Mp<N> a;
    mp_from_scaled(a, one, 150);
    mp_from_scaled(r, one, k - 150);
    mp_mul(r, r, a);
}

// r = n c for a table constant c and an integer n, computed at N + 1 limbs
// and cut: below n c by less than 1 + n 2^-64 u.
template <int N>
inline void mp_const_times_int(Mp<N>& r, const Entry& c, u64 n) {
    Mp<N + 1> t;
    mp_load(t, c);
    mp_mul_int(t, t, n);
    for (int i = 0; i < N; ++i) r.w[i] = t.w[i + 1];
}

// r = a c for a table constant c, computed at N + 1 limbs and cut: below
// a c by less than 1 + (a + 1) 2^-64 u, a's own error aside. a c < 2^64.
template <int N>
inline void mp_times_const(Mp<N>& r, const Mp<N>& a, const Entry& c) {
    Mp<N + 1> t, k;
    t.w[0] = 0;
    for (int i = 0; i < N; ++i) t.w[i + 1] = a.w[i];
    mp_load(k, c);
    mp_mul(t, t, k);
    for (int i = 0; i < N; ++i) r.w[i] = t.w[i + 1];
}

// Bit length of an integer (0 for zero).
inline int bit_length(const Int256& m) {
    for (int i = 3; i >= 0; --i) {
        if (m.w[i] != 0) return 64 * i + 64 - __builtin_clzll(m.w[i]);
    }
    return 0;
}

// r = m 2^-(b-1) in [1, 2) for an integer m of bit length b, 1 <= b <= 64(N-1) + 1: exact.
template <int N>
inline void mp_normalised(Mp<N>& r, const Int256& m, int b) {
    Mp<N> t;
    mp_zero(t);
    for (int i = 0; i < 4 && i < N; ++i) t.w[i] = m.w[i];
    mp_shl(r, t, 64 * (N - 1) - (b - 1));
}

// An Mp's value as a double (the top two limbs), for estimates only.
template <int N>
inline double mp_to_double(const Mp<N>& a) {
    return static_cast<double>(a.w[N - 1]) + static_cast<double>(a.w[N - 2]) * 0x1p-64;
}

// r = 1/a for 1 <= a < 10 (a exact): within 4 u of 1/a.
// Newton's iteration r += r (1 - a r) from a double's 50 bits: an input within
// eps gives one within 10 eps^2 + 3 u (1 u each from the products a r and
// r d, and r < 1 times the 1 u of d), so the iteration count makes
// 10 eps^2 far below u.
template <int N>
constexpr int recip_iterations() {
    int bits = 50, i = 0;
    while (bits < 64 * (N - 1) + 8) {
        bits = 2 * bits - 4;
        ++i;
    }
    return i;
}

template <int N>
inline void mp_recip(Mp<N>& r, const Mp<N>& a) {
    const double seed = 1.0 / mp_to_double(a);  // in (0.1, 1]
    mp_zero(r);
    const u64 top = static_cast<u64>(seed * 0x1p53);  // seed 2^53, below 2^53 + 1
    if (top >= (u64{1} << 53)) {
        r.w[N - 1] = 1;
    } else {
        r.w[N - 2] = top << 11;
    }
    for (int i = 0; i < recip_iterations<N>(); ++i) {
        Mp<N> ar, d, rd;
        mp_mul(ar, a, r);
        Mp<N> one;
        mp_set_int(one, 1);
        if (mp_absdiff(d, one, ar)) {  // a r > 1
            mp_mul(rd, r, d);
            mp_sub(r, r, rd);
        } else {
            mp_mul(rd, r, d);
            mp_add(r, r, rd);
        }
    }
}

// r = sqrt(a) for 1 <= a < 4 (a exact): within 17 u. Newton's iteration for
// y = 1/sqrt(a), y += y (1 - a y^2) / 2, from a double's 50 bits: an input
// within eps gives one within 2 eps^2 + 4 u (the products a y^2, y d and
// the halving), so recip_iterations steps leave 4 u; then a y, within
// 4 a + 1 <= 17 u.
template <int N>
inline void mp_sqrt(Mp<N>& r, const Mp<N>& a) {
    // a is in [1, 4) for every valid record; one that is not (an invalid
    // record can bring a zero here) is held to that range for the seed, so
    // the conversion below stays defined.
    double ad = mp_to_double(a);
    ad = ad >= 1.0 ? (ad <= 4.0 ? ad : 4.0) : 1.0;
    const double seed = 1.0 / std::sqrt(ad);  // in [0.5, 1]
    Mp<N> y;
    mp_zero(y);
    const u64 top = static_cast<u64>(seed * 0x1p53);
    if (top >= (u64{1} << 53)) {
        y.w[N - 1] = 1;
    } else {
        y.w[N - 2] = top << 11;
    }
    Mp<N> one;
    mp_set_int(one, 1);
    for (int i = 0; i < recip_iterations<N>(); ++i) {
        Mp<N> t, d;
        mp_mul(t, y, y);
        mp_mul(t, t, a);
        const bool over = mp_absdiff(d, one, t);  // a y^2 > 1
        mp_mul(d, d, y);
        mp_shr(d, d, 1);
        if (over) {
            mp_sub(y, y, d);
        } else {
            mp_add(y, y, d);
        }
    }
    mp_mul(r, a, y);
}

// Horner's rule over table coefficients: r = sum_{i=0..n} s^i c[first+k i] t^i
// (k the stride, 1 or 2) with s = +1, or s = -1 when alternate (each partial
// sum then stays positive: the callers' c[first+k i] exceed t
// c[first+k(i+1)]). For t < 2^-11 and coefficients at most 1, within 2.01 u
// of the polynomial's value on the exact coefficients: each step adds at
// most 1 u of product truncation and 1 u of coefficient cut, and the inner
// sum's error is multiplied by t.
template <int N>
inline void mp_horner(Mp<N>& r, const Entry* c, int first, int n, const Mp<N>& t, bool alternate, int stride = 1) {
    Mp<N> acc, ci;
    mp_load(acc, c[first + stride * n]);
    for (int i = n - 1; i >= 0; --i) {
        mp_mul(acc, acc, t);
        mp_load(ci, c[first + stride * i]);
        if (alternate) {
            mp_sub(acc, ci, acc);
        } else {
            mp_add(acc, ci, acc);
        }
    }
    r = acc;
}

}  // namespace cr
}  // namespace decreal

#endif  // DECREAL_CR_MP_H
