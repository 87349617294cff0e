// The remainder of a division, as <cmath> fmod: x - n y with n = trunc(x / y),
// the sign of x, |result| < |y|.
//
// Method: the remainder is always exactly a record (it is a multiple of the
// finer of the two last places and below |y|), so it is computed exactly,
// whatever the size of the quotient. With X and Y the 58-digit integer
// mantissas and d = E(x) - E(y) >= 0, |x| mod |y| = (X 10^d mod Y) 10^(E(y)-57).
// The mantissas are taken top-aligned as base-10^8 limbs, X' = X 10^6 and
// Y' = Y 10^6, and X' 10^d mod Y' = 10^6 (X 10^d mod Y).
// - d < 8 (kDirectLimbs + 1) = 56: one long division of X' 10^d by Y',
//   a quotient limb per eight digits of d;
// - beyond: in binary, modulo M = Y' 2^sh (normalized to 256 bits) with
//   A = X' 2^sh, so that A 10^d mod M = 2^sh (X' 10^d mod Y'). With
//   d = 19q + s: A 10^s, then 10^(19q) by binary powering from q's two
//   leading bits, a squaring per further bit and a multiplication by 10^19
//   per set bit, each reduced modulo M. d <= 19998 gives q < 2^11: at most
//   nine squarings, so the time no longer grows with the gap (at the widest
//   gap about six times that of the median pair of tools/run-bench).
// Every step is an exact integer remainder; |x| < |y| returns x itself.
//
// Special cases: y = 0, and an x or y carrying DR_ERROR, and a saturated x
// give the error zero; a saturated y (beyond every x) gives x. A zero
// remainder is 32 zero bytes; one below 1E-9999 is zero with
// DR_FLAG_UNDERFLOW. An invalid record (nibbles above 9) gives some record:
// every step stays inside its arrays and keeps its bounds for it.
#include <decreal/decreal.h>

#include <cstdint>

#include "kernel/compiler.h"
#include "kernel/limbs.h"
#include "kernel/packed_words.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

constexpr int kN = lb::kMantLimbs;
// Up to this many limbs of shift one long division is the cheaper way; above
// it, powering (measured: both cost about 200 ns at 56 digits).
constexpr int kDirectLimbs = 6;

void copy_limbs(const lb::Limb* from, lb::Limb* to) {
    for (int i = 0; i < kN; ++i) to[i] = from[i];
}

// r = X' 10^(8q + s) mod Y' by one long division (q <= kDirectLimbs, s < 8).
void remainder_direct(const lb::Limb* x, const lb::Limb* y, int q, int s, lb::Limb* r) {
    lb::Limb num[kDirectLimbs + kN + 2] = {}, quot[kDirectLimbs + 2];
    copy_limbs(x, num + q);
    num[q + kN] = lb::mul_small(num + q, kN, lb::kPow10[s]);
    lb::divide(num, q + kN + 2, y, kN, quot);  // the top limb stays 0: below y
    copy_limbs(num, r);
}

// Binary residues modulo a normalized M (top bit of m[3] set), four 64-bit
// limbs, little-endian. Remainders by Knuth's algorithm D (TAOCP 4.3.1), each
// quotient limb estimated by a two-by-one division with a precomputed
// reciprocal (Moller and Granlund, "Improved division by invariant integers",
// 2011, algorithm 4), refined by the next limb of M, settled by an add-back.
using u64 = std::uint64_t;

constexpr u64 k1e8 = 100000000, k1e16 = k1e8 * k1e8, k1e19 = k1e16 * 1000;
constexpr u64 kPow10Small[19] = {1,           10,           100,           1000,           10000,
                                 100000,      1000000,      10000000,      k1e8,           k1e8 * 10,
                                 k1e8 * 100,  k1e8 * 1000,  k1e8 * 10000,  k1e8 * 100000,  k1e8 * 1000000,
                                 k1e16 / 10,  k1e16,        k1e16 * 10,    k1e16 * 100};

struct Modulus {
    u64 m[4];
    u64 v;  // floor((2^128 - 1) / m[3]) - 2^64
};

// floor((2^128 - 1) / d) - 2^64, for d with its top bit set.
constexpr u64 reciprocal(u64 d) { return static_cast<u64>(~static_cast<u128>(0) / d); }

// floor((u1 2^64 + u0) / d) with the remainder in rem, for u1 < d, d's top
// bit set, v = reciprocal(d).
inline u64 div2by1(u64 u1, u64 u0, u64 d, u64 v, u64& rem) {
    const u128 p = static_cast<u128>(v) * u1 + ((static_cast<u128>(u1) << 64) | u0);
    u64 q = static_cast<u64>(p >> 64) + 1;
    u64 r = u0 - q * d;
    if (r > static_cast<u64>(p)) {
        --q;
        r += d;
    }
    if (r >= d) {
        ++q;
        r -= d;
    }
    rem = r;
    return q;
}

// w[0..4] = w mod M, for w[1..4] < M (one quotient limb); w[4] becomes 0.
void reduce_limb(u64* w, const Modulus& M) {
    u64 q, rhat;
    bool test = true;
    if (w[4] >= M.m[3]) {  // w[4] = m[3]: the estimate is 2^64 - 1
        q = ~u64{0};
        rhat = w[3] + M.m[3];
        test = rhat >= M.m[3];  // no wrap past 2^64
    } else {
        q = div2by1(w[4], w[3], M.m[3], M.v, rhat);
    }
    // The estimate exceeds the quotient by at most two; the next limb of M
    // takes off both but a rare last one.
    for (int k = 0; k < 2 && test && static_cast<u128>(q) * M.m[2] > ((static_cast<u128>(rhat) << 64) | w[2]); ++k) {
        --q;
        rhat += M.m[3];
        test = rhat >= M.m[3];
    }
    u64 carry = 0, borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 p = static_cast<u128>(q) * M.m[i] + carry;
        carry = static_cast<u64>(p >> 64);
        const u64 lo = static_cast<u64>(p);
        const u64 t = w[i] - lo;
        const u64 b = static_cast<u64>(w[i] < lo) + static_cast<u64>(t < borrow);
        w[i] = t - borrow;
        borrow = b;
    }
    if (static_cast<u128>(carry) + borrow > w[4]) {  // q one too large: add M back
        u64 c = 0;
        for (int i = 0; i < 4; ++i) {
            const u128 s = static_cast<u128>(w[i]) + M.m[i] + c;
            w[i] = static_cast<u64>(s);
            c = static_cast<u64>(s >> 64);
        }
    }
    w[4] = 0;
}

// t = t c mod M, for t < M and c < 2^64: the top four limbs of t c lie
// below M.
void scale_mod(u64* t, u64 c, const Modulus& M) {
    u64 w[5];
    u64 carry = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 p = static_cast<u128>(t[i]) * c + carry;
        w[i] = static_cast<u64>(p);
        carry = static_cast<u64>(p >> 64);
    }
    w[4] = carry;
    reduce_limb(w, M);
    for (int i = 0; i < 4; ++i) t[i] = w[i];
}

// t = t u mod M, for t, u < M: the top four limbs of t u lie below M.
void mul_mod(u64* t, const u64* u, const Modulus& M) {
    u64 p[8] = {};
    for (int i = 0; i < 4; ++i) {
        u64 carry = 0;
        for (int j = 0; j < 4; ++j) {
            const u128 s = static_cast<u128>(t[i]) * u[j] + p[i + j] + carry;
            p[i + j] = static_cast<u64>(s);
            carry = static_cast<u64>(s >> 64);
        }
        p[i + 4] = carry;
    }
    for (int j = 3; j >= 0; --j) reduce_limb(p + j, M);
    for (int i = 0; i < 4; ++i) t[i] = p[i];
}

// The value of eight base-10^8 limbs (each below 1.7 10^8: below 2^214).
void to_binary(const lb::Limb* a, u64* t) {
    t[0] = t[1] = t[2] = t[3] = 0;
    for (int k = 3; k >= 0; --k) {
        u64 carry = a[2 * k + 1] * k1e8 + a[2 * k];
        for (int i = 0; i < 4; ++i) {
            const u128 p = static_cast<u128>(t[i]) * k1e16 + carry;
            t[i] = static_cast<u64>(p);
            carry = static_cast<u64>(p >> 64);
        }
    }
}

// n = floor(n / 10^16), returning the remainder: n moves up ten bits and is
// divided by 10^16 2^10, normalized.
u64 div_1e16(u64* n) {
    constexpr int kShift = 10;
    constexpr u64 d = k1e16 << kShift;
    constexpr u64 v = reciprocal(d);
    u64 r = n[3] >> (64 - kShift);
    for (int i = 3; i >= 0; --i) {
        const u64 lo = (n[i] << kShift) | (i > 0 ? n[i - 1] >> (64 - kShift) : 0);
        n[i] = div2by1(r, lo, d, v, r);
    }
    return r >> kShift;
}

// Eight base-10^8 limbs of t < 10^64 (t is consumed).
void to_limbs(u64* t, lb::Limb* a) {
    for (int k = 0; k < 4; ++k) {
        const u64 chunk = k < 3 ? div_1e16(t) : t[0];
        a[2 * k] = static_cast<lb::Limb>(chunk % k1e8);
        a[2 * k + 1] = static_cast<lb::Limb>(chunk / k1e8);
    }
}

// r = X' 10^d mod Y' by powering, for d >= 56 (q >= 2).
void remainder_power(const lb::Limb* x, const lb::Limb* y, int d, lb::Limb* r) {
    u64 xb[4], yb[4];
    to_binary(x, xb);
    to_binary(y, yb);
    // Y' >= 10^62 for any record with a non-zero first byte: yb[3] > 0 and
    // 0 < sh < 64; the | 1 and the split shifts only keep it defined.
    const int sh = __builtin_clzll(yb[3] | 1);
    const int back = 63 - sh;  // (w >> 1) >> back = w >> (64 - sh)
    Modulus M;
    u64 a[5];
    a[4] = (xb[3] >> 1) >> back;
    for (int i = 3; i >= 0; --i) {
        M.m[i] = (yb[i] << sh) | (i > 0 ? (yb[i - 1] >> 1) >> back : 0);
        a[i] = (xb[i] << sh) | (i > 0 ? (xb[i - 1] >> 1) >> back : 0);
    }
    M.m[3] |= u64{1} << 63;  // already set for a record
    M.v = reciprocal(M.m[3]);
    reduce_limb(a, M);  // A < 2^264: its top four limbs lie below M
    const int q = d / 19;
    scale_mod(a, kPow10Small[d % 19], M);
    int bit = 62 - __builtin_clzll(static_cast<u64>(q));  // q >> bit is 2 or 3
    u64 t[4] = {1, 0, 0, 0};
    for (int k = q >> bit; k > 0; --k) scale_mod(t, k1e19, M);  // 10^38 or 10^57, below M
    while (bit-- > 0) {
        mul_mod(t, t, M);
        if ((q >> bit) & 1) scale_mod(t, k1e19, M);
    }
    mul_mod(a, t, M);
    for (int i = 0; i < 4; ++i) a[i] = (a[i] >> sh) | (i < 3 ? (a[i + 1] << 1) << back : 0);
    to_limbs(a, r);
}

void fmod(const DecReal& x, const DecReal& y, DecReal& r) {
    if (((x.bytes[0] | y.bytes[0]) & DR_ERROR) || (x.bytes[0] & DR_OVERFLOW) || records::is_zero(y)) {
        records::set_error_zero(r);
        return;
    }
    if (records::is_zero(x)) {
        records::set_zero(r);
        return;
    }
    const int ex = records::exponent(x);
    const int ey = records::exponent(y);
    lb::Limb a[kN], m[kN];
    lb::load_top(x, a);
    lb::load_top(y, m);
    if (ex < ey || (y.bytes[0] & DR_OVERFLOW) || (ex == ey && lb::cmp(a, m, kN) < 0)) {
        r = x;
        return;
    }
    const int d = ex - ey;
    lb::Limb rem[kN];
    if (d / 8 <= kDirectLimbs) {
        remainder_direct(a, m, d / 8, d % 8, rem);
    } else {
        remainder_power(a, m, d, rem);
    }
    // The remainder's 58 digits (10^6 R: six zero digits below), the first
    // of weight 10^E(y); z leading zeros lower the exponent by z.
    PackedWords w = lb::pack(rem);
    w.w3 &= ~std::uint64_t{0xFFFFFF};
    records::set_zero(r);
    int z;
    if (w.w0 != 0) {
        z = __builtin_clzll(w.w0) / 4;
    } else if (w.w1 != 0) {
        z = 16 + __builtin_clzll(w.w1) / 4;
    } else if (w.w2 != 0) {
        z = 32 + __builtin_clzll(w.w2) / 4;
    } else if (w.w3 != 0) {
        z = 48 + __builtin_clzll(w.w3) / 4;
    } else {
        return;
    }
    pw_shift_up(w, 4u * static_cast<unsigned>(z));
    pw_store(w, r);
    r.bytes[0] = records::is_neg(x) ? DR_NEG : 0;
    records::set_exponent(r, ey - z);
}

}  // namespace
}  // namespace decreal

void dec_fmod(const DecReal* x, const DecReal* y, DecReal* r) noexcept {
    const DecReal a = *x, b = *y;
    decreal::fmod(a, b, *r);
}
