// Fast paths of the number protocol: the operations a Python program does
// most on short numbers (prices, rates, counts), on the record's digits
// directly, each giving the very record of the library's call.
//
// The record holds the mantissa d0.d1...d57 as packed BCD, most significant
// digit first, so the first 16 digits are one big-endian 64-bit word
// (bytes 3..10). An operand is short when its digits after d15 are zero: its
// mantissa is then the integer M of n <= 16 digits and its value M * 10^(e-n+1).
//
//   int -> Real     exactly, as dec_from_int64: the digits of |v| left-aligned.
//   a * b           two short operands: the product of two integers below
//                   10^16 is exact in 32 digits, so dec_mul's result (rounded
//                   half up at 58 digits) is that product itself, whenever its
//                   exponent lies in -9999..9999; otherwise the library's call.
//   a / b           a short divisor of at most 9 digits, the dividend of any
//                   58 digits: the quotient's digits by long division in
//                   steps of 8 digits, with dec_div's rule (kernel/div.cpp):
//                   with B and D the mantissas as 58-digit integers, B >= D
//                   gives floor(B * 10^58 / D) rounded half up at its 59th
//                   digit, B < D that floor (58 digits) with the exponent one
//                   lower; outside -9999..9999, or a carry out of the
//                   rounding, the library's call.
//   str(x)          the shortest text of decreal::to_string: fixed or
//                   scientific with exactly the significant digits, whichever
//                   is shorter, fixed on a tie; "error" for DR_ERROR.
//   int(x)          the integer part when it has at most 18 digits.
//
// The digits cross between binary and BCD by the SWAR steps of bcd.h. Any
// operand these paths do not cover (zero, a mark, a digit beyond the 16th, a
// nibble above 9) takes the library's own call.
// python/tests/test_fast_paths.py checks each path against the library's
// call or an exact oracle.
#include "bindings.h"
#include "bcd.h"

#include <cstring>

namespace decreal_python {

namespace {

using bcd::u64;
using bcd::u32;
using bcd::u128;
using bcd::kTenTo8;
using bcd::load_be64;
using bcd::store_be64;
using bcd::valid_bcd;
using bcd::binary_of_bcd;
using bcd::bcd_of_binary8;
using bcd::exponent_of;

// A short operand: its sign, its mantissa M of n digits (the zeros after
// the last non-zero digit dropped) and the power of ten of M's last digit.
struct Short {
    bool negative;
    int digits;  // n, 1..16
    int scale;   // the value is M * 10^scale
    u64 m;
};

bool short_of(const DecReal& x, Short& s) {
    if ((x.bytes[0] & (DR_ERROR | DR_OVERFLOW)) != 0 || x.bytes[3] == 0) return false;
    if ((load_be64(x.bytes + 11) | load_be64(x.bytes + 19) | load_be64(x.bytes + 24)) != 0) return false;
    u64 top = load_be64(x.bytes + 3);
    if (!valid_bcd(top) || !bcd::valid_exponent(x)) return false;
    const int zeros = __builtin_ctzll(top) / 4;  // top != 0: d0 != 0
    top >>= 4 * zeros;
    s.negative = (x.bytes[0] & DR_NEG) != 0;
    s.digits = 16 - zeros;
    s.scale = exponent_of(x) - s.digits + 1;
    s.m = binary_of_bcd(top);
    return true;
}

// The record of sign * (the 32 BCD digits in bcd, not all zero) * 10^scale,
// or false when its exponent lies outside -9999..9999.
bool record_of_bcd(bool negative, u128 bcd, int scale, DecReal& r) {
    const u64 high = static_cast<u64>(bcd >> 64);
    const int leading = (high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<u64>(bcd))) / 4;
    const int e = scale + 31 - leading;
    if (e < -9999 || e > 9999) return false;
    bcd <<= 4 * leading;
    const int m = e < 0 ? -e : e;
    const u32 ebcd = bcd_of_binary8(static_cast<u32>(m));
    r.bytes[0] = static_cast<std::uint8_t>((negative ? DR_NEG : 0) | (e < 0 ? DR_EXPNEG : 0));
    r.bytes[1] = static_cast<std::uint8_t>(ebcd >> 8);
    r.bytes[2] = static_cast<std::uint8_t>(ebcd);
    store_be64(r.bytes + 3, static_cast<u64>(bcd >> 64));
    store_be64(r.bytes + 11, static_cast<u64>(bcd));
    store_be64(r.bytes + 19, 0);
    store_be64(r.bytes + 24, 0);
    return true;
}

// The 32 BCD digits of limbs l[3] l[2] l[1] l[0] of base 10^8.
u128 bcd_of_limbs(const u64* l) {
    return static_cast<u128>(bcd_of_binary8(static_cast<u32>(l[3]))) << 96 |
           static_cast<u128>(bcd_of_binary8(static_cast<u32>(l[2]))) << 64 |
           static_cast<u128>(bcd_of_binary8(static_cast<u32>(l[1]))) << 32 | bcd_of_binary8(static_cast<u32>(l[0]));
}

bool record_of_bcd16(bool negative, u64 bcd, int scale, DecReal& r);

}  // namespace

void record_of_int(long long v, DecReal& r) {
    if (v == 0) {
        std::memset(r.bytes, 0, 32);
        return;
    }
    u64 u = v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v);
    if (u < kTenTo8 * kTenTo8) {
        const u64 bcd = static_cast<u64>(bcd_of_binary8(static_cast<u32>(u / kTenTo8))) << 32 |
                        bcd_of_binary8(static_cast<u32>(u % kTenTo8));
        record_of_bcd16(v < 0, bcd, 0, r);  // e <= 15
        return;
    }
    u64 limbs[4];
    for (u64& l : limbs) {
        l = u % kTenTo8;
        u /= kTenTo8;
    }
    record_of_bcd(v < 0, bcd_of_limbs(limbs), 0, r);  // 19 digits at most: e <= 18
}

namespace {

// The record of sign * (the 16 BCD digits in bcd, not all zero) * 10^scale,
// or false when its exponent lies outside -9999..9999.
bool record_of_bcd16(bool negative, u64 bcd, int scale, DecReal& r) {
    const int leading = __builtin_clzll(bcd) / 4;
    const int e = scale + 15 - leading;
    if (e < -9999 || e > 9999) return false;
    const int m = e < 0 ? -e : e;
    const u32 ebcd = bcd_of_binary8(static_cast<u32>(m));
    r.bytes[0] = static_cast<std::uint8_t>((negative ? DR_NEG : 0) | (e < 0 ? DR_EXPNEG : 0));
    r.bytes[1] = static_cast<std::uint8_t>(ebcd >> 8);
    r.bytes[2] = static_cast<std::uint8_t>(ebcd);
    store_be64(r.bytes + 3, bcd << (4 * leading));
    store_be64(r.bytes + 11, 0);
    store_be64(r.bytes + 19, 0);
    store_be64(r.bytes + 24, 0);
    return true;
}


// An int of at most 16 digits as a short operand (its digits counted, the
// trailing zeros kept: M * 10^0).
bool short_of_int(long long v, Short& s) {
    const u64 u = v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v);
    if (u == 0 || u >= kTenTo8 * kTenTo8) return false;
    s.negative = v < 0;
    s.m = u;
    s.scale = 0;
    s.digits = 1;
    for (u64 p = 10; p <= u; p *= 10) ++s.digits;
    return true;
}

bool product(const Short& x, const Short& y, DecReal& r);
bool quotient(const DecReal& a, const Short& y, DecReal& r);

}  // namespace

bool short_product(const DecReal& a, const DecReal& b, DecReal& r) {
    Short x, y;
    return short_of(a, x) && short_of(b, y) && product(x, y, r);
}

bool short_product(const DecReal& a, long long b, DecReal& r) {
    Short x, y;
    return short_of(a, x) && short_of_int(b, y) && product(x, y, r);
}

bool short_quotient(const DecReal& a, const DecReal& b, DecReal& r) {
    Short y;
    return short_of(b, y) && quotient(a, y, r);
}

bool short_quotient(const DecReal& a, long long b, DecReal& r) {
    Short y;
    return short_of_int(b, y) && quotient(a, y, r);
}

namespace {

bool product(const Short& x, const Short& y, DecReal& r) {
    const bool negative = x.negative != y.negative;
    if ((x.m | y.m) < kTenTo8) {
        // Both of 8 digits or fewer: the product is below 10^16.
        const u64 p = x.m * y.m;
        const u64 bcd = static_cast<u64>(bcd_of_binary8(static_cast<u32>(p / kTenTo8))) << 32 |
                        bcd_of_binary8(static_cast<u32>(p % kTenTo8));
        return record_of_bcd16(negative, bcd, x.scale + y.scale, r);
    }
    // M_x * M_y in base 10^8: each partial product below 10^16, their sums
    // below 2 * 10^16 + 10^8, within 64 bits.
    const u64 x0 = x.m % kTenTo8, x1 = x.m / kTenTo8, y0 = y.m % kTenTo8, y1 = y.m / kTenTo8;
    u64 limbs[4];
    u64 t = x0 * y0;
    limbs[0] = t % kTenTo8;
    t = t / kTenTo8 + x1 * y0 + x0 * y1;
    limbs[1] = t % kTenTo8;
    t = t / kTenTo8 + x1 * y1;
    limbs[2] = t % kTenTo8;
    limbs[3] = t / kTenTo8;  // the product is below 10^32
    return record_of_bcd(negative, bcd_of_limbs(limbs), x.scale + y.scale, r);
}

}  // namespace

int text_of(const DecReal& x, char* out) {
    if (x.bytes[0] & DR_ERROR) {
        std::memcpy(out, "error", 5);
        return 5;
    }
    if (x.bytes[3] == 0) {
        out[0] = '0';
        return 1;
    }
    // The digits from four words: d0..d15, d16..d31, d32..d47 and d42..d57.
    const u64 w[4] = {load_be64(x.bytes + 3), load_be64(x.bytes + 11), load_be64(x.bytes + 19),
                      load_be64(x.bytes + 24)};
    if ((bcd::invalid_nibbles(w[0]) | bcd::invalid_nibbles(w[1]) | bcd::invalid_nibbles(w[2]) | bcd::invalid_nibbles(w[3])) != 0 || !bcd::valid_exponent(x)) return -1;
    char d[58 + 6];
    bcd::store_chars(d, w[0]);
    bcd::store_chars(d + 16, w[1]);
    bcd::store_chars(d + 32, w[2]);
    bcd::store_chars(d + 42, w[3]);
    // n: the digits up to the last non-zero one.
    const int n = (w[3] & 0xFFFFFFFFFFu) != 0 ? 58 - __builtin_ctzll(w[3]) / 4
                  : w[2] != 0                 ? 48 - __builtin_ctzll(w[2]) / 4
                  : w[1] != 0                 ? 32 - __builtin_ctzll(w[1]) / 4
                                              : 16 - __builtin_ctzll(w[0]) / 4;
    const int e = exponent_of(x);
    const int m = e < 0 ? -e : e;
    const int exponent_digits = m >= 1000 ? 4 : m >= 100 ? 3 : 2;
    const int fixed = e >= n - 1 ? e + 1 : e >= 0 ? n + 1 : 2 + (-e - 1) + n;
    const int scientific = n + (n > 1 ? 1 : 0) + 2 + exponent_digits;
    char* p = out;
    if (x.bytes[0] & DR_NEG) *p++ = '-';
    if (fixed <= scientific) {
        if (e >= n - 1) {
            std::memcpy(p, d, static_cast<std::size_t>(n));
            std::memset(p + n, '0', static_cast<std::size_t>(e + 1 - n));
            p += e + 1;
        } else if (e >= 0) {
            std::memcpy(p, d, static_cast<std::size_t>(e + 1));
            p[e + 1] = '.';
            std::memcpy(p + e + 2, d + e + 1, static_cast<std::size_t>(n - e - 1));
            p += n + 1;
        } else {
            *p++ = '0';
            *p++ = '.';
            std::memset(p, '0', static_cast<std::size_t>(-e - 1));
            p += -e - 1;
            std::memcpy(p, d, static_cast<std::size_t>(n));
            p += n;
        }
    } else {
        *p++ = d[0];
        if (n > 1) {
            *p++ = '.';
            std::memcpy(p, d + 1, static_cast<std::size_t>(n - 1));
            p += n - 1;
        }
        *p++ = 'e';
        *p++ = e < 0 ? '-' : '+';
        for (int k = exponent_digits - 1, v = m; k >= 0; --k, v /= 10) p[k] = static_cast<char>('0' + v % 10);
        p += exponent_digits;
    }
    return static_cast<int>(p - out);
}

bool truncated_int(const DecReal& x, long long& v) {
    if ((x.bytes[0] & (DR_ERROR | DR_OVERFLOW)) != 0 || !bcd::valid_exponent(x)) return false;
    if (x.bytes[3] == 0) {
        v = 0;
        return true;
    }
    const int e = exponent_of(x);
    if (e < 0) {
        v = 0;
        return true;
    }
    if (e > 17) return false;
    const u64 top = load_be64(x.bytes + 3), next = load_be64(x.bytes + 11);
    if (!valid_bcd(top) || !valid_bcd(next)) return false;
    // d0..de: the first e + 1 of the 32 digits in top and next.
    u64 u = e <= 15 ? binary_of_bcd(top >> (4 * (15 - e)))
                    : binary_of_bcd(top) * (e == 16 ? 10 : 100) + binary_of_bcd(next >> (4 * (31 - e)));
    v = (x.bytes[0] & DR_NEG) ? -static_cast<long long>(u) : static_cast<long long>(u);
    return true;
}

namespace {

bool quotient(const DecReal& a, const Short& y, DecReal& r) {
    if (y.m >= 1000000000u) return false;
    if ((a.bytes[0] & (DR_ERROR | DR_OVERFLOW)) != 0 || a.bytes[3] == 0 || !bcd::valid_exponent(a)) return false;
    // B's digits as four words of 16 nibbles: d0..d15, d16..d31, d32..d47,
    // d48..d57 and six zeros.
    const u64 w[4] = {load_be64(a.bytes + 3), load_be64(a.bytes + 11), load_be64(a.bytes + 19),
                      load_be64(a.bytes + 24) << 24};
    if ((bcd::invalid_nibbles(w[0]) | bcd::invalid_nibbles(w[1]) | bcd::invalid_nibbles(w[2]) |
         bcd::invalid_nibbles(w[3])) != 0) {
        return false;
    }
    // Q = floor(B * 10^58 / D) = floor(N / M) with N = B * 10^n, M the
    // divisor's n digits. Long division of N: first its top n digits (a
    // quotient digit q0 from 0 to 9, 1 or more exactly when B >= D), then
    // the 58 digits after them in seven chunks of 8 and one of 2. The words
    // shifted up by n digits hold those 58 digits at their top.
    const int shift = 4 * y.digits;  // 4..36 bits
    const u64 s0 = w[0] << shift | w[1] >> (64 - shift), s1 = w[1] << shift | w[2] >> (64 - shift),
              s2 = w[2] << shift | w[3] >> (64 - shift), s3 = w[3] << shift;
    const u64 top = w[0] >> (64 - shift);
    // The binary values of the chunks, two at a time (bcd::binary_of_bcd's
    // lanes before its last step are the halves' values).
    const auto halves = [](u64 x, u64* out) {
        x = (x & 0x0F0F0F0F0F0F0F0Fu) + ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) * 10;
        x = (x & 0x00FF00FF00FF00FFu) + ((x >> 8) & 0x00FF00FF00FF00FFu) * 100;
        x = (x & 0x0000FFFF0000FFFFu) + ((x >> 16) & 0x0000FFFF0000FFFFu) * 10000;
        out[0] = x >> 32;
        out[1] = x & 0xFFFFFFFFu;
    };
    u64 chunk[8];
    halves(s0, chunk);
    halves(s1, chunk + 2);
    halves(s2, chunk + 4);
    halves(s3, chunk + 6);  // chunk[7]: the last two digits, then six zeros
    // Each step divides x = rem * 10^8 + chunk < M * 10^8 < 2^57 by M with
    // the reciprocal floor((2^64 - 1) / M): the estimate is the quotient or
    // one below it.
    const u64 inverse = ~u64{0} / y.m;
    const auto step = [&](u64 x, u64& rem) {
        u64 q = static_cast<u64>((static_cast<u128>(x) * inverse) >> 64);
        rem = x - q * y.m;
        if (rem >= y.m) {
            ++q;
            rem -= y.m;
        }
        return q;
    };
    u64 rem = 0;
    const u64 q0 = step(binary_of_bcd(top), rem);  // top < 10^n <= 10^9: below 10^16
    u32 q[8];
    for (int k = 0; k < 7; ++k) q[k] = bcd_of_binary8(static_cast<u32>(step(rem * kTenTo8 + chunk[k], rem)));
    q[7] = bcd_of_binary8(static_cast<u32>(step(rem * 100 + chunk[7] / 1000000, rem)));  // two digits
    // The mantissa words: Q's digits after q0 (B < D), or q0 and the 57
    // after it with the 58th rounding half up (B >= D).
    u64 m[4] = {static_cast<u64>(q[0]) << 32 | q[1], static_cast<u64>(q[2]) << 32 | q[3],
                static_cast<u64>(q[4]) << 32 | q[5], static_cast<u64>(q[6]) << 32 | q[7] << 24};
    int e = exponent_of(a) - (y.scale + y.digits - 1);
    if (q0 == 0) {
        --e;
    } else {
        const bool up = ((m[3] >> 24) & 15) >= 5;  // the 59th digit
        m[3] = (m[2] << 60 | m[3] >> 4) & ~u64{0xFFFFFF};
        m[2] = m[1] << 60 | m[2] >> 4;
        m[1] = m[0] << 60 | m[1] >> 4;
        m[0] = q0 << 60 | m[0] >> 4;
        if (up) {
            // + 1 at the 58th digit: from the last word up, a word of nines
            // becomes zeros; in the first other one the trailing nines
            // become zeros and the digit above them rises. 10^58 is left to
            // the library.
            int k = 3;
            for (;; --k) {
                if (k < 0) return false;
                const int shift_k = k == 3 ? 24 : 0;
                const u64 nines = k == 3 ? 0x9999999999u : 0x9999999999999999u;
                const u64 v = m[k] >> shift_k;
                const u64 x = v ^ nines;  // a 9 is a zero nibble here
                if (x == 0) {
                    m[k] = 0;
                    continue;
                }
                const int t = 4 * (__builtin_ctzll(x) / 4);
                m[k] = (((v >> t) + 1) << t) << shift_k;
                break;
            }
        }
    }
    if (e < -9999 || e > 9999) return false;
    store_be64(r.bytes + 3, m[0]);
    store_be64(r.bytes + 11, m[1]);
    store_be64(r.bytes + 19, m[2]);
    std::uint8_t last[8];
    store_be64(last, m[3]);
    std::memcpy(r.bytes + 27, last, 5);
    const int em = e < 0 ? -e : e;
    const u32 ebcd = bcd_of_binary8(static_cast<u32>(em));
    const bool negative = ((a.bytes[0] & DR_NEG) != 0) != y.negative;
    r.bytes[0] = static_cast<std::uint8_t>((negative ? DR_NEG : 0) | (e < 0 ? DR_EXPNEG : 0));
    r.bytes[1] = static_cast<std::uint8_t>(ebcd >> 8);
    r.bytes[2] = static_cast<std::uint8_t>(ebcd);
    return true;
}

}  // namespace

}  // namespace decreal_python
