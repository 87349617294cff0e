// Base-10^8 limb arithmetic and the conversions to and from packed digits
// (see limbs.h).
#include "kernel/limbs.h"

#include <cstring>

#include "kernel/compiler.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kernel/packed_words.h"
#include "kernel/registers.h"
#include "kernel/wide_limbs.h"

namespace decreal {

namespace {

// Sixteen packed digits (the first in the top nibble) as two limbs: the first
// eight digits' value in the upper half, the last eight's in the lower. Pairs
// of digits, then pairs of pairs, then halves; every lane keeps its sum even
// for nibbles above 9 (at most 166 666 665 a limb). A lane holding 16 a + b
// becomes 10 a + b by taking 6 a off it (then 156 a of 256 a + b, and
// 55 536 a of 65 536 a + b), so only the upper part is masked.
inline std::uint64_t bcd16_to_limb_pair(std::uint64_t w) {
    w -= ((w >> 4) & 0x0F0F0F0F0F0F0F0Full) * 6;
    w -= ((w >> 8) & 0x00FF00FF00FF00FFull) * 156;
    return w - ((w >> 16) & 0x0000FFFF0000FFFFull) * 55536;
}

#if !defined(__SSE2__)
// A value below 10^8 as eight packed digits, the first in the top nibble.
// Halves of four digits go into 32-bit lanes, pairs into 16-bit lanes, and
// each pair n = 10 t + u becomes 16 t + u = n + 6 t in place; each step adds
// the quotient times (lane width - divisor), so no lane is masked twice.
// Values of 10^8 and above give some word, never undefined behaviour.
inline std::uint32_t limb_to_bcd8(lb::Limb v) {
    const std::uint64_t q = v / 10000;
    std::uint64_t x = v + q * ((1ull << 32) - 10000);
    const std::uint64_t h = ((x * 5243) >> 19) & 0x0000007F0000007Full;  // n / 100 for n < 10^4
    x += h * ((1ull << 16) - 100);
    const std::uint64_t t = ((x * 103) >> 10) & 0x000F000F000F000Full;  // m / 10 for m < 100
    x += t * 6;
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
    return static_cast<std::uint32_t>(x | (x >> 16));
}

inline std::uint64_t bcd16(lb::Limb hi, lb::Limb lo) {
    return (static_cast<std::uint64_t>(limb_to_bcd8(hi)) << 32) | limb_to_bcd8(lo);
}
#endif

// Column sums (each below 2^64 - 10^9) carried into limbs: each column
// splits into its limb and its carry, the carry joins the next column's limb,
// and that sum splits once more. A carry left after that (a limb reaching
// 10^8) is rare and passed up one limb at a time. The last column's carry
// is dropped: callers leave a zero column on top.
template <int N>
inline void carry_columns(const std::uint64_t* col, lb::Limb* p) {
    std::uint64_t s[N];
    std::uint64_t up = 0;
    DECREAL_UNROLL(16)
    for (int k = 0; k < N; ++k) {
        const std::uint64_t h = col[k] / lb::kBase;
        s[k] = col[k] - h * lb::kBase + up;
        up = h;
    }
    up = 0;
    bool over = false;
    DECREAL_UNROLL(16)
    for (int k = 0; k < N; ++k) {
        // Below 2^32: a limb and a carry of at most 2.2 * 10^9.
        const std::uint32_t sk = static_cast<std::uint32_t>(s[k]);
        const std::uint32_t h = sk / static_cast<lb::Limb>(lb::kBase);
        const std::uint64_t v = sk - h * static_cast<lb::Limb>(lb::kBase) + up;
        up = h;
        over |= v >= lb::kBase;
        p[k] = static_cast<lb::Limb>(v);
    }
    if (over) {
        std::uint64_t c = 0;
        for (int k = 0; k < N; ++k) {
            const std::uint64_t v = p[k] + c;
            c = v >= lb::kBase;
            p[k] = static_cast<lb::Limb>(c ? v - lb::kBase : v);
        }
    }
}

// The 8 x 8 limb product.
void mul8(const lb::Limb* a, const lb::Limb* b, lb::Limb* p) {
    constexpr int n = lb::kMantLimbs;
    std::uint64_t col[2 * n] = {};
    DECREAL_UNROLL(8)
    for (int i = 0; i < n; ++i) {
        DECREAL_UNROLL(8)
        for (int j = 0; j < n; ++j) col[i + j] += static_cast<std::uint64_t>(a[i]) * b[j];
    }
    carry_columns<2 * n>(col, p);
}

}  // namespace

#if defined(__SSE2__)
void lb::load_top(const DecReal& x, lb::Limb* t) {
    __m128i lo, hi;
    lb::load_halves(x, lo, hi);
    const __m128i head = _mm_or_si128(_mm_srli_si128(lo, 3), _mm_slli_si128(hi, 13));  // d0..d31
    const __m128i tail = _mm_srli_si128(hi, 3);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 4), _mm_shuffle_epi32(lb::bytes_to_limbs(head), 0x1B));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_shuffle_epi32(lb::bytes_to_limbs(tail), 0x1B));
}
#else
void lb::load_top(const DecReal& x, lb::Limb* t) {
    const PackedWords m = pw_load(x);
    const std::uint64_t w[4] = {m.w0, m.w1, m.w2, m.w3};
    for (int k = 0; k < 4; ++k) {
        const std::uint64_t pair = bcd16_to_limb_pair(w[k]);
        t[7 - 2 * k] = static_cast<lb::Limb>(pair >> 32);
        t[6 - 2 * k] = static_cast<lb::Limb>(pair);
    }
}
#endif

void lb::store_bottom(const lb::Limb* r, DecReal& x) {
    PackedWords m = lb::pack(r);
    pw_shift_up(m, 24);  // the six leading zero digits off the top
    pw_store(m, x);
}

void lb::load_top_scaled(const DecReal& x, int s, lb::Limb* t) {
    PackedWords m = pw_load(x);
    const unsigned bits = 4u * static_cast<unsigned>(s);
    t[8] = static_cast<lb::Limb>(bcd16_to_limb_pair(m.w0 >> (64 - bits)));
    pw_shift_up(m, bits);
#if defined(__SSE2__)
    // The words in memory order (the first digit in the first byte), as the
    // record's bytes are.
    const auto bytes = [](std::uint64_t hi, std::uint64_t lo) {
        return _mm_set_epi64x(static_cast<long long>(__builtin_bswap64(lo)), static_cast<long long>(__builtin_bswap64(hi)));
    };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t + 4), _mm_shuffle_epi32(lb::bytes_to_limbs(bytes(m.w0, m.w1)), 0x1B));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_shuffle_epi32(lb::bytes_to_limbs(bytes(m.w2, m.w3)), 0x1B));
#else
    const std::uint64_t w[4] = {m.w0, m.w1, m.w2, m.w3};
    for (int k = 0; k < 4; ++k) {
        const std::uint64_t pair = bcd16_to_limb_pair(w[k]);
        t[7 - 2 * k] = static_cast<lb::Limb>(pair >> 32);
        t[6 - 2 * k] = static_cast<lb::Limb>(pair);
    }
#endif
}

void lb::store_record(const lb::Limb* r, std::uint32_t head, DecReal& x) {
    PackedWords m = lb::pack(r);
    pw_shift_up(m, 24);  // the six leading zero digits off the top
    pw_store_record(m, head, x);
}

#if defined(__SSE2__)
// Two columns at a time: [a_i b_m, a_i b_(m+1)] is one unsigned multiply of
// the 32-bit lanes 0 and 2, so each pair of columns (k, k + 1) is the sum
// over i of a_i times the pair that starts at b_(k-i).
void lb::mul_high(const lb::Limb* a, const lb::Limb* b, lb::Limb* p) {
    const __m128i a03 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i a47 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 4));
    const __m128i b03 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i b47 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 4));
    // pair[m] holds b_m in lane 0 and b_(m+1) in lane 2 (b_8 = 0).
    const __m128i pair[8] = {_mm_shuffle_epi32(b03, 0x10), _mm_shuffle_epi32(b03, 0x21),
                             _mm_shuffle_epi32(b03, 0x32), _mm_unpacklo_epi64(_mm_srli_si128(b03, 12), b47),
                             _mm_shuffle_epi32(b47, 0x10), _mm_shuffle_epi32(b47, 0x21),
                             _mm_shuffle_epi32(b47, 0x32), _mm_srli_si128(b47, 12)};
    const __m128i ai[8] = {_mm_shuffle_epi32(a03, 0x00), _mm_shuffle_epi32(a03, 0x55),
                           _mm_shuffle_epi32(a03, 0xAA), _mm_shuffle_epi32(a03, 0xFF),
                           _mm_shuffle_epi32(a47, 0x00), _mm_shuffle_epi32(a47, 0x55),
                           _mm_shuffle_epi32(a47, 0xAA), _mm_shuffle_epi32(a47, 0xFF)};
    std::uint64_t col[lb::kMantLimbs + 1];  // columns 7..15; column 15 is zero
    DECREAL_UNROLL(4)
    for (int k = 7; k < 15; k += 2) {
        __m128i sum = _mm_setzero_si128();
        DECREAL_UNROLL(8)
        for (int i = k - 7; i < 8; ++i) sum = _mm_add_epi64(sum, _mm_mul_epu32(ai[i], pair[k - i]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(col + (k - 7)), sum);
    }
    col[lb::kMantLimbs] = 0;
    carry_columns<lb::kMantLimbs + 1>(col, p);
}
#else
void lb::mul_high(const lb::Limb* a, const lb::Limb* b, lb::Limb* p) {
    constexpr int n = lb::kMantLimbs, low = n - 1;
    std::uint64_t col[n + 1] = {};  // columns 7..15; column 15 stays zero
    DECREAL_UNROLL(8)
    for (int i = 0; i < n; ++i) {
        DECREAL_UNROLL(8)
        for (int j = low - i < 0 ? 0 : low - i; j < n; ++j) col[i + j - low] += static_cast<std::uint64_t>(a[i]) * b[j];
    }
    carry_columns<n + 1>(col, p);
}
#endif

#if defined(__SSE2__)
PackedWords lb::pack(const lb::Limb* r) {
    const __m128i a = lb::quads_to_bcd(lb::limbs_to_quads(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + 4))));
    const __m128i b = lb::quads_to_bcd(lb::limbs_to_quads(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r))));
    return {static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(a, a))),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(a)),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(b, b))),
            static_cast<std::uint64_t>(_mm_cvtsi128_si64(b))};
}
#else
PackedWords lb::pack(const lb::Limb* r) { return {bcd16(r[7], r[6]), bcd16(r[5], r[4]), bcd16(r[3], r[2]), bcd16(r[1], r[0])}; }
#endif

void lb::mul(const lb::Limb* a, const lb::Limb* b, lb::Limb* p, int n) {
    if (n == lb::kMantLimbs) {
        mul8(a, b, p);
        return;
    }
    // Column sums of at most eight products below 2.8e16 stay below 2^64.
    std::uint64_t col[2 * lb::kMantLimbs] = {};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) col[i + j] += static_cast<std::uint64_t>(a[i]) * b[j];
    }
    std::uint64_t carry = 0;
    for (int k = 0; k < 2 * n; ++k) {
        const std::uint64_t c = col[k] + carry;
        p[k] = static_cast<lb::Limb>(c % lb::kBase);
        carry = c / lb::kBase;
    }
}

lb::Limb lb::mul_small(lb::Limb* x, int n, lb::Limb m) {
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t c = static_cast<std::uint64_t>(x[i]) * m + carry;
        x[i] = static_cast<lb::Limb>(c % lb::kBase);
        carry = c / lb::kBase;
    }
    return static_cast<lb::Limb>(carry);
}

lb::Limb lb::div_small(lb::Limb* x, int n, lb::Limb d) {
    std::uint64_t rem = 0;
    for (int i = n - 1; i >= 0; --i) {
        const std::uint64_t c = rem * lb::kBase + x[i];
        x[i] = static_cast<lb::Limb>(c / d);
        rem = c % d;
    }
    return static_cast<lb::Limb>(rem);
}

lb::Limb lb::add_small(lb::Limb* x, int n, lb::Limb v) {
    std::uint64_t carry = v;
    for (int i = 0; i < n && carry != 0; ++i) {
        const std::uint64_t c = x[i] + carry;
        x[i] = static_cast<lb::Limb>(c % lb::kBase);
        carry = c / lb::kBase;
    }
    return static_cast<lb::Limb>(carry);
}

lb::Limb lb::sub(lb::Limb* x, const lb::Limb* y, int n) {
    std::int64_t borrow = 0;
    for (int i = 0; i < n; ++i) {
        std::int64_t s = static_cast<std::int64_t>(x[i]) - y[i] - borrow;
        borrow = 0;
        while (s < 0) {
            s += static_cast<std::int64_t>(lb::kBase);
            ++borrow;
        }
        x[i] = static_cast<lb::Limb>(s);
    }
    return static_cast<lb::Limb>(borrow);
}

lb::Limb lb::sub_small(lb::Limb* x, int n, lb::Limb v) {
    for (int i = 0; i < n && v != 0; ++i) {
        const bool under = x[i] < v;
        x[i] = static_cast<lb::Limb>(under ? x[i] + lb::kBase - v : x[i] - v);
        v = under;
    }
    return v;
}

int lb::cmp(const lb::Limb* a, const lb::Limb* b, int n) {
    for (int i = n - 1; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

namespace {

// num[0..nd] -= q * den[0..nd-1] as a signed result: returns the new top
// limb (negative when q was too large); the lower limbs are reduced.
std::int64_t mul_sub(lb::Limb* num, const lb::Limb* den, int nd, std::uint64_t q) {
    std::uint64_t carry = 0;
    std::int64_t borrow = 0;
    for (int i = 0; i < nd; ++i) {
        const std::uint64_t p = q * den[i] + carry;
        carry = p / lb::kBase;
        std::int64_t s = static_cast<std::int64_t>(num[i]) - static_cast<std::int64_t>(p % lb::kBase) - borrow;
        borrow = s < 0;
        if (s < 0) s += static_cast<std::int64_t>(lb::kBase);
        num[i] = static_cast<lb::Limb>(s);
    }
    return static_cast<std::int64_t>(num[nd]) - static_cast<std::int64_t>(carry) - borrow;
}

// num[0..nd-1] += den; returns the carry out.
std::int64_t add_back(lb::Limb* num, const lb::Limb* den, int nd) {
    std::uint64_t c = 0;
    for (int i = 0; i < nd; ++i) {
        const std::uint64_t s = static_cast<std::uint64_t>(num[i]) + den[i] + c;
        c = s >= lb::kBase;
        num[i] = static_cast<lb::Limb>(s - (c ? lb::kBase : 0));
    }
    return static_cast<std::int64_t>(c);
}

}  // namespace

void lb::divide(lb::Limb* num, int nn, const lb::Limb* den, int nd, lb::Limb* q) {
    const double dd = static_cast<double>(den[nd - 1]) * 1e8 + static_cast<double>(den[nd - 2]);
    for (int j = nn - nd - 1; j >= 0; --j) {
        lb::Limb* w = num + j;  // the window w[0..nd]
        const double top = (static_cast<double>(w[nd]) * 1e8 + static_cast<double>(w[nd - 1])) * 1e8 +
                           static_cast<double>(w[nd - 2]);
        const double est = dd > 0 ? top / dd : 0.0;
        std::uint64_t qh = est >= 1.0 ? static_cast<std::uint64_t>(est < 2e8 ? est : 2e8) : 0;
        std::int64_t t = mul_sub(w, den, nd, qh);
        // At most a few repairs for a valid divisor; the bound keeps an
        // invalid one from looping.
        for (int k = 0; k < 4 && t < 0; ++k) {
            t += add_back(w, den, nd);
            --qh;
        }
        for (int k = 0; k < 4 && (t > 0 || (t == 0 && lb::cmp(w, den, nd) >= 0)); ++k) {
            t -= static_cast<std::int64_t>(lb::sub(w, den, nd));
            ++qh;
        }
        w[nd] = static_cast<lb::Limb>(t);
        q[j] = static_cast<lb::Limb>(qh);
    }
}

}  // namespace decreal
