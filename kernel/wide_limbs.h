// Mantissas as base-10^16 limbs: the representation of the multiplication's
// head, inline so that its caller keeps every limb in registers.
//
// A mantissa d0.d1...d57 is loaded top-aligned, as M * 10^6 in four limbs
// (little-endian, t[3] = d0..d15, t[0] = d48..d57 and six zeros), each below
// 10^16 for a valid record. Two limbs multiply into one 128-bit product, so
// four columns of at most four products make the head of a 58-digit
// product: ten multiplications where base 10^8 takes thirty-six.
//
// Invalid nibbles (above 9) give limbs up to about 1.7 * 10^16: every step
// below is unsigned arithmetic on fixed indices with bounded loops, so such
// a record gives an unspecified result, never undefined behaviour.
#ifndef DECREAL_KERNEL_WIDE_LIMBS_H
#define DECREAL_KERNEL_WIDE_LIMBS_H

#include <decreal/decreal.h>

#include <cstdint>

#include "kernel/compiler.h"
#include "kernel/limbs.h"
#include "kernel/packed_words.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace decreal {
namespace lb {

using Wide = std::uint64_t;
constexpr std::uint64_t kWideBase = 10000000000000000ull;

#if defined(__SSE2__)
// A 16-bit lane constant hidden from the optimiser: GCC turns a 16-bit
// multiply by a known constant into a chain of shifts and adds, several
// instructions where one multiply suffices.
DECREAL_ALWAYS_INLINE __m128i lanes16(short c) {
    __m128i v = _mm_set1_epi16(c);
    __asm__("" : "+x"(v));
    return v;
}

// Sixteen bytes of packed digits (the first byte the most significant) as
// four base-10^8 limbs, the first in lane 0: nibble pairs to bytes, byte
// pairs to 16-bit lanes, then 16-bit pairs to 32-bit lanes by one
// multiply-add. Every lane keeps its sum for nibbles above 9.
DECREAL_ALWAYS_INLINE __m128i bytes_to_limbs(__m128i x) {
    const __m128i low = _mm_set1_epi8(0x0F);
    const __m128i hi = _mm_and_si128(_mm_srli_epi16(x, 4), low);
    x = _mm_add_epi8(_mm_and_si128(x, low), _mm_add_epi8(_mm_slli_epi16(hi, 3), _mm_slli_epi16(hi, 1)));
    x = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(x, _mm_set1_epi16(0xFF)), lanes16(100)),
                      _mm_srli_epi16(x, 8));
    return _mm_madd_epi16(x, _mm_set_epi16(1, 10000, 1, 10000, 1, 10000, 1, 10000));
}

// Each 16-bit lane n < 10^4 as four packed digits: n = 100 h + l becomes
// 256 (h + 6 th) + (l + 6 tl) with th, tl the tens of h and l.
DECREAL_ALWAYS_INLINE __m128i quads_to_bcd(__m128i n) {
    const __m128i h = _mm_srli_epi16(_mm_mulhi_epu16(n, _mm_set1_epi16(5243)), 3);  // n / 100
    const __m128i l = _mm_sub_epi16(n, _mm_mullo_epi16(h, lanes16(100)));
    const __m128i tenth = _mm_set1_epi16(6554);  // m / 10 for m < 100 from the high half
    const __m128i th = _mm_mulhi_epu16(h, tenth), tl = _mm_mulhi_epu16(l, tenth);
    __m128i x = _mm_add_epi16(n, _mm_mullo_epi16(h, lanes16(156)));
    x = _mm_add_epi16(x, _mm_mullo_epi16(th, lanes16(1536)));
    return _mm_add_epi16(x, _mm_mullo_epi16(tl, lanes16(6)));
}

// Each 32-bit lane v < 10^8 as two 16-bit lanes of four digits each, the
// upper four in the upper lane: v = 10^4 q + m becomes 2^16 q + m. The
// quotient is (v * 3518437209) >> 45, two lanes to a 64-bit product; m needs
// only the low 16 bits of v - 10^4 q. Lanes of 10^8 and above give some word.
DECREAL_ALWAYS_INLINE __m128i limbs_to_quads(__m128i v) {
    const __m128i magic = _mm_set1_epi64x(3518437209);
    const __m128i even = _mm_srli_epi64(_mm_mul_epu32(v, magic), 45);
    const __m128i odd = _mm_slli_epi64(_mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(v, 32), magic), 45), 32);
    const __m128i q = _mm_or_si128(even, odd);
    const __m128i m = _mm_and_si128(_mm_sub_epi16(v, _mm_mullo_epi16(q, lanes16(10000))), _mm_set1_epi32(0xFFFF));
    return _mm_or_si128(_mm_slli_epi32(q, 16), m);
}

// Bytes 0..15 and 16..31 of a record, each read as two aligned 8-byte words:
// a load that matches the width of the stores that wrote the record (eight
// or sixteen bytes) is forwarded from them; a wider one across two stores
// waits for them to reach the cache.
DECREAL_ALWAYS_INLINE void load_halves(const DecReal& x, __m128i& lo, __m128i& hi) {
    const auto* p = reinterpret_cast<const __m128i*>(x.bytes);
    lo = _mm_unpacklo_epi64(_mm_loadl_epi64(p), _mm_loadl_epi64(reinterpret_cast<const __m128i*>(x.bytes + 8)));
    hi = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(x.bytes + 16)),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(x.bytes + 24)));
}
#endif

// M * 10^6 of x's mantissa as four base-10^16 limbs; with high_digits, every
// second digit (d1, d3, ..., d57) taken as zero.
DECREAL_ALWAYS_INLINE void load_top_wide(const DecReal& x, Wide* t, bool high_digits = false) {
#if defined(__SSE2__)
    __m128i lo, hi;
    load_halves(x, lo, hi);
    if (high_digits) {
        lo = _mm_and_si128(lo, _mm_set1_epi8(static_cast<char>(0xF0)));
        hi = _mm_and_si128(hi, _mm_set1_epi8(static_cast<char>(0xF0)));
    }
    const __m128i head = _mm_or_si128(_mm_srli_si128(lo, 3), _mm_slli_si128(hi, 13));  // bytes 3..18
    const __m128i tail = _mm_srli_si128(hi, 3);                                        // bytes 19..31
    // Lanes (l0, l1, l2, l3) of base-10^8 limbs, l0 the highest, become
    // (l0 10^8 + l1, l2 10^8 + l3).
    const __m128i scale = _mm_set1_epi64x(100000000);
    const __m128i lh = bytes_to_limbs(head), lt = bytes_to_limbs(tail);
    const __m128i wh = _mm_add_epi64(_mm_mul_epu32(lh, scale), _mm_srli_epi64(lh, 32));
    const __m128i wt = _mm_add_epi64(_mm_mul_epu32(lt, scale), _mm_srli_epi64(lt, 32));
    t[3] = static_cast<Wide>(_mm_cvtsi128_si64(wh));
    t[2] = static_cast<Wide>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(wh, wh)));
    t[1] = static_cast<Wide>(_mm_cvtsi128_si64(wt));
    t[0] = static_cast<Wide>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(wt, wt)));
#else
    const PackedWords m = pw_load(x);
    const std::uint64_t w[4] = {m.w3, m.w2, m.w1, m.w0};
    for (int k = 0; k < 4; ++k) {
        std::uint64_t v = w[k] & (high_digits ? 0xF0F0F0F0F0F0F0F0ull : ~0ull);
        v -= ((v >> 4) & 0x0F0F0F0F0F0F0F0Full) * 6;
        v -= ((v >> 8) & 0x00FF00FF00FF00FFull) * 156;
        v -= ((v >> 16) & 0x0000FFFF0000FFFFull) * 55536;
        t[k] = (v >> 32) * 100000000 + (v & 0xFFFFFFFFull);
    }
#endif
}

// s = q 10^16 + r with r < 10^16, for s < 2^109 (a column of at most four
// products of limbs below 10^16 is below 4 * 10^32). With u = floor(s / 2^45)
// and the reciprocal m = floor(2^109 / 10^16), the estimate
// floor(u m / 2^64) lies in [q - 2, q], so at most two corrections follow.
DECREAL_ALWAYS_INLINE Wide split_wide(u128 s, Wide& q) {
    constexpr std::uint64_t m = static_cast<std::uint64_t>((static_cast<u128>(1) << 109) / kWideBase);
    const std::uint64_t u = static_cast<std::uint64_t>(s >> 45);
    std::uint64_t e = static_cast<std::uint64_t>((static_cast<u128>(u) * m) >> 64);
    std::uint64_t r = static_cast<std::uint64_t>(s) - e * kWideBase;
    for (int k = 0; k < 2; ++k) {
        const bool over = r >= kWideBase;
        r -= over ? kWideBase : 0;
        e += over;
    }
    q = e;
    return r;
}

// Columns s[0..N-1] (each below 2^109) carried into limbs p[0..N]: each
// column splits into its limb and its quotient, the quotient joins the next
// column's limb (the sum below 5 * 10^16), and that sum splits once more; a
// limb reaching 10^16 after its carry is rare and passed up one at a time.
template <int N>
DECREAL_ALWAYS_INLINE void carry_wide(const u128* s, Wide* p) {
    Wide r[N], q[N], c[N];
    DECREAL_UNROLL(8)
    for (int k = 0; k < N; ++k) r[k] = split_wide(s[k], q[k]);
    p[0] = r[0];
    c[0] = 0;
    DECREAL_UNROLL(8)
    for (int k = 1; k < N; ++k) {
        const Wide v = r[k] + q[k - 1];
        c[k] = v / kWideBase;
        p[k] = v - c[k] * kWideBase;
    }
    bool over = false;
    DECREAL_UNROLL(8)
    for (int k = 2; k < N; ++k) {
        p[k] += c[k - 1];
        over |= p[k] >= kWideBase;
    }
    p[N] = q[N - 1] + c[N - 1];
    if (DECREAL_UNLIKELY(over)) {
        for (int k = 2; k < N; ++k) {
            const Wide v = p[k] / kWideBase;
            p[k] -= v * kWideBase;
            p[k + 1] += v;
        }
    }
}

// The product's head from the columns i + j >= 3 alone: p[0..4] = limbs 3..7
// of P' = sum of a[i] b[j] 10^(16(i+j)) over i + j >= 3. For limbs below
// 10^16, P' <= a b < P' + 10^32 + 2 * 10^48 + 3 * 10^64 (the dropped columns
// 0, 1, 2 hold one, two and three products below 10^32).
DECREAL_ALWAYS_INLINE void mul_head_wide(const Wide* a, const Wide* b, Wide* p) {
    const u128 s[4] = {static_cast<u128>(a[0]) * b[3] + static_cast<u128>(a[1]) * b[2] +
                           static_cast<u128>(a[2]) * b[1] + static_cast<u128>(a[3]) * b[0],
                       static_cast<u128>(a[1]) * b[3] + static_cast<u128>(a[2]) * b[2] + static_cast<u128>(a[3]) * b[1],
                       static_cast<u128>(a[2]) * b[3] + static_cast<u128>(a[3]) * b[2], static_cast<u128>(a[3]) * b[3]};
    carry_wide<4>(s, p);
}

// p[0..7] = a[0..3] * b[0..3], exactly (limbs below 10^16).
inline void mul_wide(const Wide* a, const Wide* b, Wide* p) {
    u128 s[7] = {};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) s[i + j] += static_cast<u128>(a[i]) * b[j];
    }
    carry_wide<7>(s, p);
}

// The 64 digits of r[3..0] (each limb below 10^16) as packed words, the top
// digit of r[3] in the top nibble. Limbs of 10^16 and above give some word.
DECREAL_ALWAYS_INLINE PackedWords pack_wide(const Wide* r) {
#if defined(__SSE2__)
    // Each limb split at 10^8 into two 32-bit lanes, the upper half above.
    const auto halves = [](Wide v) {
        const std::uint64_t h = v / 100000000;
        return static_cast<long long>((h << 32) | (v - h * 100000000));
    };
    const __m128i qa = limbs_to_quads(_mm_set_epi64x(halves(r[3]), halves(r[2])));
    const __m128i qb = limbs_to_quads(_mm_set_epi64x(halves(r[1]), halves(r[0])));
    const __m128i a = quads_to_bcd(qa), b = quads_to_bcd(qb);
    return {static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(a, a))),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(a)),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(b, b))),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(b))};
#else
    Limb l[8];
    for (int k = 0; k < 4; ++k) {
        l[2 * k + 1] = static_cast<Limb>(r[k] / 100000000);
        l[2 * k] = static_cast<Limb>(r[k] % 100000000);
    }
    return pack(l);
#endif
}

}  // namespace lb
}  // namespace decreal

#endif  // DECREAL_KERNEL_WIDE_LIMBS_H
