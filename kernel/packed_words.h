// A record's 58 packed digits as one 256-bit number of four 64-bit words:
// the representation of addition, subtraction and comparison.
//
// Word 0 is the most significant; digit k of the mantissa sits in nibble k
// from the top (d0 in the top nibble of word 0, d57 in nibble 57), and the
// six nibbles below d57 are zero after a load. Packed BCD orders like its
// digits, so comparing the words as unsigned numbers compares the mantissas.
// Everything stays in registers: fixed shifts, no loops over bytes.
#ifndef DECREAL_KERNEL_PACKED_WORDS_H
#define DECREAL_KERNEL_PACKED_WORDS_H

#include <decreal/decreal.h>

#include <cstdint>
#include <cstring>

namespace decreal {

// Eight bytes as one number, the first byte most significant.
inline std::uint64_t pw_load_be64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}

inline void pw_store_be64(std::uint8_t* p, std::uint64_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    std::memcpy(p, &v, 8);
}

struct PackedWords {
    std::uint64_t w0, w1, w2, w3;  // w0 most significant
};

// The mantissa of x (bytes 3..31): d0..d57 in nibbles 0..57, zeros after.
// The record is read as its four aligned 8-byte words, the widths a copy
// or pw_store_record writes it with, so that the loads are forwarded from
// those stores: a load across two stores waits for them to reach the cache.
inline PackedWords pw_load(const DecReal& x) {
    const std::uint64_t w0 = pw_load_be64(x.bytes), w1 = pw_load_be64(x.bytes + 8);
    const std::uint64_t w2 = pw_load_be64(x.bytes + 16), w3 = pw_load_be64(x.bytes + 24);
    return {(w0 << 24) | (w1 >> 40), (w1 << 24) | (w2 >> 40), (w2 << 24) | (w3 >> 40), w3 << 24};
}

// Nibbles 0..57 of m into bytes 3..31 of r; bytes 0..2 are not touched.
inline void pw_store(const PackedWords& m, DecReal& r) {
    pw_store_be64(r.bytes + 3, m.w0);
    pw_store_be64(r.bytes + 11, m.w1);
    pw_store_be64(r.bytes + 19, m.w2);
    pw_store_be64(r.bytes + 24, (m.w2 << 40) | (m.w3 >> 24));
}

// The whole record: bytes 0..2 from the low 24 bits of head (flags, then
// the exponent's digits), nibbles 0..57 of m after them, as four aligned
// 8-byte words.
inline void pw_store_record(const PackedWords& m, std::uint32_t head, DecReal& r) {
    pw_store_be64(r.bytes, (static_cast<std::uint64_t>(head) << 40) | (m.w0 >> 24));
    pw_store_be64(r.bytes + 8, (m.w0 << 40) | (m.w1 >> 24));
    pw_store_be64(r.bytes + 16, (m.w1 << 40) | (m.w2 >> 24));
    pw_store_be64(r.bytes + 24, (m.w2 << 40) | (m.w3 >> 24));
}

// Toward the low end by n bits (0 <= n < 256); bits below the end are lost.
inline void pw_shift_down(PackedWords& x, unsigned n) {
    if (n & 128) {
        x.w3 = x.w1;
        x.w2 = x.w0;
        x.w1 = 0;
        x.w0 = 0;
    }
    if (n & 64) {
        x.w3 = x.w2;
        x.w2 = x.w1;
        x.w1 = x.w0;
        x.w0 = 0;
    }
    const unsigned b = n & 63, c = 63 - b;  // (w << 1) << c: no shift by 64 at b = 0
    x.w3 = (x.w3 >> b) | ((x.w2 << 1) << c);
    x.w2 = (x.w2 >> b) | ((x.w1 << 1) << c);
    x.w1 = (x.w1 >> b) | ((x.w0 << 1) << c);
    x.w0 >>= b;
}

// Toward the high end by n bits (0 <= n < 256); bits above the top are lost.
inline void pw_shift_up(PackedWords& x, unsigned n) {
    if (n & 128) {
        x.w0 = x.w2;
        x.w1 = x.w3;
        x.w2 = 0;
        x.w3 = 0;
    }
    if (n & 64) {
        x.w0 = x.w1;
        x.w1 = x.w2;
        x.w2 = x.w3;
        x.w3 = 0;
    }
    const unsigned b = n & 63, c = 63 - b;
    x.w0 = (x.w0 << b) | ((x.w1 >> 1) >> c);
    x.w1 = (x.w1 << b) | ((x.w2 >> 1) >> c);
    x.w2 = (x.w2 << b) | ((x.w3 >> 1) >> c);
    x.w3 <<= b;
}

// Sixteen-digit decimal add x + y + c (c = 0 or 1); c receives the carry out
// of the top digit. Digits 0..9 give the decimal sum; other nibbles give some
// word, never undefined behaviour.
inline std::uint64_t pw_bcd_add(std::uint64_t x, std::uint64_t y, unsigned& c) {
    const std::uint64_t t1 = x + 0x6666666666666666ull;
    std::uint64_t t2;
    bool out = __builtin_add_overflow(t1, y, &t2);
    out |= __builtin_add_overflow(t2, static_cast<std::uint64_t>(c), &t2);
    // Bit 4k + 4 of t2 ^ t1 ^ y: a carry left digit k (the top digit's is out).
    const std::uint64_t carried = ((t2 ^ t1 ^ y) >> 4) | (static_cast<std::uint64_t>(out) << 60);
    const std::uint64_t kept = ~carried & 0x1111111111111111ull;  // digits still holding their +6
    c = out ? 1u : 0u;
    return t2 - kept * 6;
}

// x += y with the carry out of the top digit returned.
inline unsigned pw_add(PackedWords& x, const PackedWords& y) {
    unsigned c = 0;
    x.w3 = pw_bcd_add(x.w3, y.w3, c);
    x.w2 = pw_bcd_add(x.w2, y.w2, c);
    x.w1 = pw_bcd_add(x.w1, y.w1, c);
    x.w0 = pw_bcd_add(x.w0, y.w0, c);
    return c;
}

// x += y for y within the lowest word, with the carry out of the top digit
// returned; the carry runs past the lowest word only after a run of nines.
inline unsigned pw_add_low(PackedWords& x, std::uint64_t y) {
    unsigned c = 0;
    x.w3 = pw_bcd_add(x.w3, y, c);
    if (c != 0) {
        x.w2 = pw_bcd_add(x.w2, 0, c);
        x.w1 = pw_bcd_add(x.w1, 0, c);
        x.w0 = pw_bcd_add(x.w0, 0, c);
    }
    return c;
}

// x -= y as x + (nines' complement of y) + 1; returns 1 when x >= y (no
// borrow), and x then holds the difference.
inline unsigned pw_sub(PackedWords& x, const PackedWords& y) {
    constexpr std::uint64_t kNines = 0x9999999999999999ull;
    unsigned c = 1;
    x.w3 = pw_bcd_add(x.w3, kNines - y.w3, c);
    x.w2 = pw_bcd_add(x.w2, kNines - y.w2, c);
    x.w1 = pw_bcd_add(x.w1, kNines - y.w1, c);
    x.w0 = pw_bcd_add(x.w0, kNines - y.w0, c);
    return c;
}

// x < y as 256-bit unsigned numbers (for valid digits: as mantissas).
inline bool pw_less(const PackedWords& x, const PackedWords& y) {
    bool lt = x.w3 < y.w3;
    lt = (x.w2 < y.w2) | ((x.w2 == y.w2) & lt);
    lt = (x.w1 < y.w1) | ((x.w1 == y.w1) & lt);
    return (x.w0 < y.w0) | ((x.w0 == y.w0) & lt);
}

// Sixteen-digit decimal subtraction x - y - b (b = 0 or 1); b receives the
// borrow out of the top digit. A digit that borrowed holds its binary
// difference plus 16 (6..15 for digits 0..9) and gives back the 6. Digits
// 0..9 give the decimal difference; other nibbles give some word, never
// undefined behaviour.
inline std::uint64_t pw_bcd_sub(std::uint64_t x, std::uint64_t y, unsigned& b) {
    std::uint64_t t;
    bool out = __builtin_sub_overflow(x, y, &t);
    out |= __builtin_sub_overflow(t, static_cast<std::uint64_t>(b), &t);
    // Bit 4k + 4 of x ^ y ^ t: a borrow left digit k (the top digit's is out).
    const std::uint64_t borrowed = (((x ^ y ^ t) >> 4) | (static_cast<std::uint64_t>(out) << 60)) & 0x1111111111111111ull;
    b = out ? 1u : 0u;
    return t - borrowed * 6;
}

// x -= y for x >= y.
inline void pw_sub_ordered(PackedWords& x, const PackedWords& y) {
    unsigned b = 0;
    x.w3 = pw_bcd_sub(x.w3, y.w3, b);
    x.w2 = pw_bcd_sub(x.w2, y.w2, b);
    x.w1 = pw_bcd_sub(x.w1, y.w1, b);
    x.w0 = pw_bcd_sub(x.w0, y.w0, b);
}

// Leading zero digits (64 for zero).
inline int pw_leading_zero_digits(const PackedWords& x) {
    if (x.w0 != 0) return __builtin_clzll(x.w0) >> 2;
    if (x.w1 != 0) return 16 + (__builtin_clzll(x.w1) >> 2);
    if (x.w2 != 0) return 32 + (__builtin_clzll(x.w2) >> 2);
    if (x.w3 != 0) return 48 + (__builtin_clzll(x.w3) >> 2);
    return 64;
}

// Trailing zero digits (64 for zero).
inline int pw_trailing_zero_digits(const PackedWords& x) {
    if (x.w3 != 0) return __builtin_ctzll(x.w3) >> 2;
    if (x.w2 != 0) return 16 + (__builtin_ctzll(x.w2) >> 2);
    if (x.w1 != 0) return 32 + (__builtin_ctzll(x.w1) >> 2);
    if (x.w0 != 0) return 48 + (__builtin_ctzll(x.w0) >> 2);
    return 64;
}

// -1, 0 or 1 as the mantissas of a and b compare, read by the records'
// aligned words (bytes 0..2 masked off the first).
inline int pw_cmp_mantissas(const DecReal& a, const DecReal& b) {
    for (int off = 0; off < 32; off += 8) {
        const std::uint64_t mask = off == 0 ? 0x000000FFFFFFFFFFull : ~0ull;
        const std::uint64_t x = pw_load_be64(a.bytes + off) & mask, y = pw_load_be64(b.bytes + off) & mask;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace decreal

#endif  // DECREAL_KERNEL_PACKED_WORDS_H
