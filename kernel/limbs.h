// Mantissas as base-10^8 limbs: the representation of multiplication,
// division and square root, and the one place that converts between it and
// the packed digits of a record.
//
// A limb array is little-endian (limb 0 the lowest), every limb 0..10^8-1
// for a valid record. A mantissa d0.d1...d57 is loaded "top-aligned", as the
// integer M * 10^6 (eight full limbs, limb 7 = d0..d7), so that a divisor's
// top limb is at least 10^7. Results are stored "bottom-aligned": the 58-digit
// integer R as eight limbs, limb 7 = its first two digits.
//
// Invalid nibbles (above 9) give limbs up to 166 666 665: every routine here
// stays inside its arrays and its tables, and every loop keeps its bound, so
// such a record gives an unspecified result, never undefined behaviour.
#ifndef DECREAL_KERNEL_LIMBS_H
#define DECREAL_KERNEL_LIMBS_H

#include <decreal/decreal.h>

#include <cstdint>

#include "kernel/packed_words.h"

namespace decreal {

// The 10^8 limbs of the kernel's products and quotients, in a namespace of
// their own: the fixed-point layer's limbs (engines/fixed_point.h) are 10^18.
namespace lb {

using Limb = std::uint32_t;
constexpr std::uint64_t kBase = 100000000;
constexpr int kMantLimbs = 8;

// M * 10^6 of x's mantissa.
void load_top(const DecReal& x, Limb* t);
// Bytes 3..31 of x = the 58 digits of r (bottom-aligned, r < 10^58).
void store_bottom(const Limb* r, DecReal& x);
// M * 10^(6 + s) of x's mantissa (0 < s < 8) as nine limbs t[0..8]: the
// packed digits moved s nibbles up before they become limbs, the s digits
// leaving the top forming t[8]. Scaling by 10^s with no multiplication.
void load_top_scaled(const DecReal& x, int s, Limb* t);
// The whole record x: bytes 0..2 from the low 24 bits of head (flags and
// exponent, records::header_bytes), the 58 digits of r (bottom-aligned) after
// them, written as aligned words (pw_store_record).
void store_record(const Limb* r, std::uint32_t head, DecReal& x);

// The 64 digits of r[7..0] (each limb below 10^8) as packed words, the top
// digit of r[7] in the top nibble.
PackedWords pack(const Limb* r);

// p[0..2n-1] = a[0..n-1] * b[0..n-1].
void mul(const Limb* a, const Limb* b, Limb* p, int n);
// The product's head from the columns i + j >= 7 alone: p[0..8] = limbs
// 7..15 of P' = sum of a[i] b[j] 10^(8(i+j)) over i + j >= 7 (eight limbs
// each). For limbs below 10^8, P' <= a * b < P' + 7.01 * 10^64.
void mul_high(const Limb* a, const Limb* b, Limb* p);
// x[0..n-1] *= m (m < 2^31); returns the carry limb.
Limb mul_small(Limb* x, int n, Limb m);
// x[0..n-1] /= d (0 < d <= 10^8), truncating; returns the remainder.
Limb div_small(Limb* x, int n, Limb d);
// x[0..n-1] += v (v < 10^8); returns the carry out.
Limb add_small(Limb* x, int n, Limb v);
// x[0..n-1] -= y[0..n-1]; returns the borrow out.
Limb sub(Limb* x, const Limb* y, int n);
// x[0..n-1] -= v (v < 10^8); returns the borrow out.
Limb sub_small(Limb* x, int n, Limb v);
// -1, 0 or 1 as a[0..n-1] compares with b[0..n-1].
int cmp(const Limb* a, const Limb* b, int n);

// Shifts by whole decimal digits (0 < K < 8), limb by limb with no carry
// chain, since 10^K divides the base: each limb takes its own digits and the
// K digits its neighbour passes over.
constexpr Limb kPow10[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// y[0..n-1] = floor(x[0..n-1] / 10^K); y may be x.
template <int K>
inline void shift_down_digits(const Limb* x, Limb* y, int n) {
    for (int i = 0; i < n - 1; ++i) y[i] = x[i] / kPow10[K] + (x[i + 1] % kPow10[K]) * kPow10[8 - K];
    y[n - 1] = x[n - 1] / kPow10[K];
}

// x[0..n-1] *= 10^K; the digits leaving the top limb are lost.
template <int K>
inline void shift_up_digits(Limb* x, int n) {
    for (int i = n - 1; i > 0; --i) x[i] = (x[i] % kPow10[8 - K]) * kPow10[K] + x[i - 1] / kPow10[8 - K];
    x[0] = (x[0] % kPow10[8 - K]) * kPow10[K];
}

// Long division: q[0..nn-nd-1] = floor(num / den) and num[0..nd-1] = the
// remainder (the limbs above it become zero). The top nd limbs of num must
// be below den, so that every quotient limb is below 10^8; den[nd-1] should
// be at least 10^7 (a top-aligned mantissa); nd >= 2.
void divide(Limb* num, int nn, const Limb* den, int nd, Limb* q);

// Division's quotient estimate (kernel/div.cpp), for operands loaded top-
// aligned (B * 10^6 and D * 10^6): q[0..8] = Q' with |Q' - B * 10^64 / D| <
// 1.001 (q[8] < 10), when lb::quotient_in_range holds (every limb below 10^8
// and D's top limb from 10^7).
bool quotient_in_range(const Limb* tb, const Limb* td);
void estimate_quotient(const Limb* tb, const Limb* td, Limb* q);

}  // namespace lb
}  // namespace decreal

#endif  // DECREAL_KERNEL_LIMBS_H
