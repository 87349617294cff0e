// Fixed-point integers under the four digit-serial loops (the pseudo-
// rotation, the two pseudo-divisions and the pseudo-multiplication).
//
// A loop register is an exact non-negative integer: its digits at a run of
// digit positions of a work area, the last position its unit. Here it is held
// in base-10^18 limbs, least significant limb first, so that a step is a few
// word operations instead of a pass over packed-BCD bytes. Every cut of the
// loops (a copy moved down s positions with the digits below the area
// dropped) is an exact floor division by 10^s: whole limbs, then one division
// by a power of ten below 10^18 per limb, which the compiler turns into a
// multiplication by its reciprocal (the exponent goes through a switch so
// that each divisor is a constant).
//
// Loads and stores go between these integers and the work areas, position by
// position, so the loops' callers read the registers where they always did;
// records go in and out of the areas at a digit position.
#ifndef DECREAL_ENGINES_FIXED_POINT_H
#define DECREAL_ENGINES_FIXED_POINT_H

#include <decreal/decreal.h>

#include <cstdint>

#include "kernel/check.h"
#include "kernel/compiler.h"
#include "kernel/registers.h"

namespace decreal {

// The limbs of the fixed-point layer, in a namespace of their own: the
// kernel's limbs (kernel/limbs.h) are 10^8.
namespace fx {
constexpr std::uint64_t kLimbBase = 1000000000000000000ULL;  // 10^18
constexpr int kLimbDigits = 18;
}  // namespace fx

// An integer below 10^(18 N); w[0] is the least significant limb.
template <int N>
struct Fixed {
    std::uint64_t w[N];
};

using Fixed4 = Fixed<4>;  // up to 72 digits
using Fixed7 = Fixed<7>;  // up to 126 digits

// The n digits at positions first .. first+n-1 of a digit string (two digits
// a byte, high nibble first), the last one the unit: n <= 18 N.
template <int N>
Fixed<N> fx_load(const std::uint8_t* area, int first, int n) {
    DECREAL_ASSERT(first >= 0 && n >= 0 && n <= fx::kLimbDigits * N);
    Fixed<N> r{};
    int p = first + n - 1;
    for (int i = 0; i < N && p >= first; ++i) {
        std::uint64_t v = 0, scale = 1;
        for (int d = 0; d < fx::kLimbDigits && p >= first; ++d, --p) {
            const std::uint8_t b = area[p >> 1];
            v += scale * static_cast<std::uint64_t>((p & 1) ? (b & 0x0F) : (b >> 4));
            scale *= 10;
        }
        r.w[i] = v;
    }
    return r;
}

// Writes the low n digits of x to positions first .. first+n-1 of a digit
// string; the other positions keep their digits.
template <int N>
void fx_store(std::uint8_t* area, int first, int n, const Fixed<N>& x) {
    int p = first + n - 1;
    for (int i = 0; p >= first; ++i) {
        std::uint64_t v = i < N ? x.w[i] : 0;
        for (int d = 0; d < fx::kLimbDigits && p >= first; ++d, --p) {
            const std::uint8_t digit = static_cast<std::uint8_t>(v % 10);
            v /= 10;
            std::uint8_t& b = area[p >> 1];
            b = (p & 1) ? static_cast<std::uint8_t>((b & 0xF0) | digit) : static_cast<std::uint8_t>((b & 0x0F) | (digit << 4));
        }
    }
}

template <int N>
inline int fx_cmp(const Fixed<N>& a, const Fixed<N>& b) {
    for (int i = N - 1; i >= 0; --i) {
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
}

// a += b modulo 10^(18 N).
template <int N>
inline void fx_add(Fixed<N>& a, const Fixed<N>& b) {
    std::uint64_t c = 0;
    for (int i = 0; i < N; ++i) {
        std::uint64_t s = a.w[i] + b.w[i] + c;
        c = s >= fx::kLimbBase;
        a.w[i] = c ? s - fx::kLimbBase : s;
    }
}

// a += b modulo 10^(18 N), b no wider than a.
template <int N, int M>
inline void fx_add_low(Fixed<N>& a, const Fixed<M>& b) {
    static_assert(M <= N, "the addend is wider than the sum");
    std::uint64_t c = 0;
    for (int i = 0; i < N; ++i) {
        std::uint64_t s = a.w[i] + (i < M ? b.w[i] : 0) + c;
        c = s >= fx::kLimbBase;
        a.w[i] = c ? s - fx::kLimbBase : s;
    }
}

// a -= b modulo 10^(18 N).
template <int N>
inline void fx_sub(Fixed<N>& a, const Fixed<N>& b) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < N; ++i) {
        const std::uint64_t t = b.w[i] + borrow;
        borrow = a.w[i] < t;
        a.w[i] = borrow ? a.w[i] + fx::kLimbBase - t : a.w[i] - t;
    }
}

// a = 10 a modulo 10^(18 N).
template <int N>
inline void fx_mul10(Fixed<N>& a) {
    std::uint64_t c = 0;
    for (int i = 0; i < N; ++i) {
        const std::uint64_t v = a.w[i] * 10 + c;  // < 10^19 + 10 < 2^64
        c = v / fx::kLimbBase;
        a.w[i] = v - c * fx::kLimbBase;
    }
}

namespace fx_detail {

constexpr std::uint64_t kPow10[19] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL};

// r = floor(a / 10^(18 q + R)) for R in 1..17, with constant divisors.
template <int R, int N, int M>
DECREAL_ALWAYS_INLINE void shift_down_r(Fixed<M>& r, const Fixed<N>& a, int q) {
    constexpr std::uint64_t kDiv = kPow10[R];
    constexpr std::uint64_t kMul = kPow10[18 - R];
    for (int i = 0; i < M; ++i) {
        const int j = i + q;
        const std::uint64_t lo = j < N ? a.w[j] / kDiv : 0;
        const std::uint64_t hi = j + 1 < N ? (a.w[j + 1] % kDiv) * kMul : 0;
        r.w[i] = lo + hi;
    }
}

// r = (a * 10^(18 q + R)) modulo 10^(18 M), R in 1..17.
template <int R, int N, int M>
DECREAL_ALWAYS_INLINE void shift_up_r(Fixed<M>& r, const Fixed<N>& a, int q) {
    constexpr std::uint64_t kDiv = kPow10[18 - R];
    constexpr std::uint64_t kMul = kPow10[R];
    for (int i = M - 1; i >= 0; --i) {
        const int j = i - q;
        const std::uint64_t lo = (j >= 0 && j < N) ? (a.w[j] % kDiv) * kMul : 0;
        const std::uint64_t hi = (j - 1 >= 0 && j - 1 < N) ? a.w[j - 1] / kDiv : 0;
        r.w[i] = lo + hi;
    }
}

}  // namespace fx_detail

#define DECREAL_FX_CASES(CALL)                                                                        \
    CALL(1) CALL(2) CALL(3) CALL(4) CALL(5) CALL(6) CALL(7) CALL(8) CALL(9) CALL(10) CALL(11) CALL(12) \
    CALL(13) CALL(14) CALL(15) CALL(16) CALL(17)

// r = floor(a / 10^s), s >= 0, kept to M limbs (the digits above them
// dropped). r must not be a.
template <int M, int N>
inline void fx_shift_down(Fixed<M>& r, const Fixed<N>& a, int s) {
    DECREAL_ASSERT(static_cast<const void*>(&r) != static_cast<const void*>(&a) && s >= 0);
    using namespace fx_detail;
    const int q = s / fx::kLimbDigits;
    switch (s % fx::kLimbDigits) {
#define DECREAL_FX_CASE(R) \
    case R: shift_down_r<R, N, M>(r, a, q); return;
        DECREAL_FX_CASES(DECREAL_FX_CASE)
#undef DECREAL_FX_CASE
        default:
            for (int i = 0; i < M; ++i) r.w[i] = i + q < N ? a.w[i + q] : 0;
    }
}

// r = (a * 10^s) modulo 10^(18 M), s >= 0. r must not be a.
template <int M, int N>
inline void fx_shift_up(Fixed<M>& r, const Fixed<N>& a, int s) {
    DECREAL_ASSERT(static_cast<const void*>(&r) != static_cast<const void*>(&a) && s >= 0);
    using namespace fx_detail;
    const int q = s / fx::kLimbDigits;
    switch (s % fx::kLimbDigits) {
#define DECREAL_FX_CASE(R) \
    case R: shift_up_r<R, N, M>(r, a, q); return;
        DECREAL_FX_CASES(DECREAL_FX_CASE)
#undef DECREAL_FX_CASE
        default:
            for (int i = 0; i < M; ++i) r.w[i] = (i - q >= 0 && i - q < N) ? a.w[i - q] : 0;
    }
}

#undef DECREAL_FX_CASES

// fx_shift_down with the shift's remainder R = s % 18 fixed at compile time
// and q = s / 18 whole limbs: for a loop whose shift stays the same over
// many uses.
template <int R, int M, int N>
DECREAL_ALWAYS_INLINE void fx_shift_down_rq(Fixed<M>& r, const Fixed<N>& a, int q) {
    static_assert(R >= 0 && R < fx::kLimbDigits, "remainder outside a limb");
    if constexpr (R == 0) {
        for (int i = 0; i < M; ++i) r.w[i] = i + q < N ? a.w[i + q] : 0;
    } else {
        fx_detail::shift_down_r<R, N, M>(r, a, q);
    }
}

// fx_shift_down and fx_shift_up with the whole distance a constant, for
// loops unrolled by step.
template <int S, int M, int N>
DECREAL_ALWAYS_INLINE void fx_shift_down_by(Fixed<M>& r, const Fixed<N>& a) {
    static_assert(S >= 0, "negative shift");
    if constexpr (S % fx::kLimbDigits == 0) {
        for (int i = 0; i < M; ++i) r.w[i] = i + S / fx::kLimbDigits < N ? a.w[i + S / fx::kLimbDigits] : 0;
    } else {
        fx_detail::shift_down_r<S % fx::kLimbDigits, N, M>(r, a, S / fx::kLimbDigits);
    }
}

template <int S, int M, int N>
DECREAL_ALWAYS_INLINE void fx_shift_up_by(Fixed<M>& r, const Fixed<N>& a) {
    static_assert(S >= 0, "negative shift");
    if constexpr (S % fx::kLimbDigits == 0) {
        for (int i = 0; i < M; ++i) {
            const int j = i - S / fx::kLimbDigits;
            r.w[i] = (j >= 0 && j < N) ? a.w[j] : 0;
        }
    } else {
        fx_detail::shift_up_r<S % fx::kLimbDigits, N, M>(r, a, S / fx::kLimbDigits);
    }
}

// floor(a / 10^P) mod 100: the two digits at 10^P and 10^(P+1).
template <int P, int N>
inline std::uint64_t fx_digit_pair(const Fixed<N>& a) {
    constexpr int kLimb = P / fx::kLimbDigits, kAt = P % fx::kLimbDigits;
    if constexpr (kAt < fx::kLimbDigits - 1) {
        return kLimb < N ? a.w[kLimb] / fx_detail::kPow10[kAt] % 100 : 0;
    } else {
        const std::uint64_t low = kLimb < N ? a.w[kLimb] / fx_detail::kPow10[kAt] : 0;
        const std::uint64_t high = kLimb + 1 < N ? a.w[kLimb + 1] % 10 : 0;
        return low + 10 * high;
    }
}

// a += n b modulo 10^(18 N), 0 <= n <= 10.
template <int N>
inline void fx_add_multiple(Fixed<N>& a, const Fixed<N>& b, int n) {
    const std::uint64_t m = static_cast<std::uint64_t>(n);
    std::uint64_t c = 0;
    for (int i = 0; i < N; ++i) {
        const std::uint64_t v = a.w[i] + m * b.w[i] + c;  // < 12 10^18 < 2^64
        c = v / fx::kLimbBase;
        a.w[i] = v - c * fx::kLimbBase;
    }
}

// a = a modulo 10^D: the digits of a register that fit its area.
template <int D, int N>
inline void fx_keep(Fixed<N>& a) {
    static_assert(D > 0 && D <= fx::kLimbDigits * N, "digit count outside the integer");
    constexpr int kTop = (D - 1) / fx::kLimbDigits;
    for (int i = kTop + 1; i < N; ++i) a.w[i] = 0;
    a.w[kTop] %= fx_detail::kPow10[D - kTop * fx::kLimbDigits];
}

// A record at a digit position of a work area and back.
//   fx_place_mantissa: the 58 mantissa digits of x go to positions
//     pos .. pos+57 of area (whose bytes there must be clear); nothing for a
//     pos outside 0..69.
//   fx_cut_to_record: the area's digits as a positive 58-digit record, its
//     unit at position units: the first non-zero digit becomes d0 (the
//     digits after the 58th are dropped) and the exponent is its distance
//     from the units position; an area without a non-zero digit gives zero.
void fx_place_mantissa(std::uint8_t* area, const DecReal& x, int pos);
void fx_cut_to_record(const std::uint8_t* area, int units, DecReal& r);

// Records to and from integers directly, without a work area.
//   fx_load_mantissa: the 58 mantissa digits of x as an integer (d57 the
//     unit; a nibble above 9 counts with its value at its place).
//   fx_to_record: a * 10^-f as a positive 58-digit record: the first
//     non-zero digit becomes d0, the digits after the 58th are dropped, zero
//     for a = 0. The same record as fx_cut_to_record of an area holding a's
//     digits with f digits after the units position.
Fixed4 fx_load_mantissa(const DecReal& x);
void fx_store_mantissa(DecReal& r, const Fixed4& m);  // m < 10^58 into d0..d57

// Number of decimal digits of v (0 for v = 0).
inline int fx_digits(std::uint64_t v) {
    int n = 0;
    while (n < fx::kLimbDigits + 1 && v >= fx_detail::kPow10[n]) ++n;
    return n;
}

template <int N>
void fx_to_record(const Fixed<N>& a, int f, DecReal& r);

// The loop tables as integers: arctan(10^-k) in units of 10^-63 and
// ln(1 + 10^-k) in units of 10^-64, k = 0..63, read once from the digit tables.
const Fixed4& fx_atan_pow10(int k);
const Fixed4& fx_ln_one_plus_pow10(int k);
// The first k from which every arctan entry up to k = 63 is exactly 10^(63-k)
// (arctan 10^-k = 10^-k - 10^-3k / 3 + ..., the rest below the last place).
int fx_atan_pow10_exact_from();

template <int N>
void fx_to_record(const Fixed<N>& a, int f, DecReal& r) {
    records::set_zero(r);
    int top = N - 1;
    while (top >= 0 && a.w[top] == 0) --top;
    if (top < 0) return;
    const int len = top * fx::kLimbDigits + fx_digits(a.w[top]);
    Fixed4 m;
    if (len >= 58) {
        fx_shift_down(m, a, len - 58);
    } else {
        fx_shift_up(m, a, 58 - len);
    }
    fx_store_mantissa(r, m);
    records::set_exponent(r, len - 1 - f);
}

}  // namespace decreal

#endif  // DECREAL_ENGINES_FIXED_POINT_H
