// Addition and subtraction: RegR = RegA + RegB, truncated to 58 digits; the
// value-level add_values for both.
//
// Method: order the operands so that the first has the larger exponent,
// align the second's mantissa d digits lower in a 62-digit window (58 digits
// and four guard digits; digits below the window are dropped), then add or
// subtract and normalise.
//   d >= 58           the smaller operand cannot reach the window: the result
//                     is the larger operand.
//   same signs        exact sum, one carry digit at most, truncated: error
//                     below one unit of the 58th digit, never above the truth.
//   opposite signs    (larger mantissa) - (smaller cut after the 4th guard
//                     digit), normalised by up to 58 shifts, then truncated:
//                     exact before truncation for d <= 4; for d >= 5 the cut
//                     makes it exceed the true difference by less than one unit
//                     of the 4th guard digit. A first non-zero digit in a guard
//                     position (d = 1 only) gives zero.
// The result takes the whole flags byte of the dominant operand; a zero
// operand returns the other operand whole. Out of range: a sum carrying past
// +9999 saturates to DR_MAX / DR_NEG_MAX, a difference below -9999 is zero.
//
// The window lives in packed BCD as one 256-bit number of four 64-bit words
// (the first word most significant, digit k in nibble k from the top): d0 at
// nibble 0, the guard digits at nibbles 58..61, nibbles 62 and 63 zero.
// Alignment is one shift by 4 bits a digit, addition the sixteen-digit "+6"
// decimal add with the carry passed between words, subtraction the addition
// of the nines' complement plus one, normalisation a count of leading zero
// nibbles.
#include <decreal/decreal.h>

#include <cstring>
#include <utility>

#include "kernel/registers.h"

namespace decreal {

namespace {

struct Window {
    std::uint64_t w[4];  // w[0] most significant
};

inline std::uint64_t load_be64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}

inline void store_be64(std::uint8_t* p, std::uint64_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    std::memcpy(p, &v, 8);
}

// Toward the low end by n bits (0 <= n < 256).
inline void shift_down(Window& x, int n) {
    const int words = n >> 6, bits = n & 63;
    std::uint64_t t[4];
    for (int i = 3; i >= 0; --i) {
        const int src = i - words;
        std::uint64_t v = src >= 0 ? x.w[src] >> bits : 0;
        if (bits != 0 && src - 1 >= 0) v |= x.w[src - 1] << (64 - bits);
        t[i] = v;
    }
    std::memcpy(x.w, t, sizeof t);
}

// Toward the high end by n bits (0 <= n < 256).
inline void shift_up(Window& x, int n) {
    const int words = n >> 6, bits = n & 63;
    std::uint64_t t[4];
    for (int i = 0; i < 4; ++i) {
        const int src = i + words;
        std::uint64_t v = src <= 3 ? x.w[src] << bits : 0;
        if (bits != 0 && src + 1 <= 3) v |= x.w[src + 1] >> (64 - bits);
        t[i] = v;
    }
    std::memcpy(x.w, t, sizeof t);
}

// The mantissa of x, d0 at nibble 0.
inline Window load(const DecReal& x) {
    Window m{{load_be64(x.bytes), load_be64(x.bytes + 8), load_be64(x.bytes + 16), load_be64(x.bytes + 24)}};
    shift_up(m, 24);
    return m;
}

// Nibbles 0..57 into bytes 3..31 of r; bytes 0..2 are left to the caller.
inline void store(const Window& m, DecReal& r) {
    Window t = m;
    shift_down(t, 24);
    const std::uint8_t head[3] = {r.bytes[0], r.bytes[1], r.bytes[2]};
    for (int i = 0; i < 4; ++i) store_be64(r.bytes + 8 * i, t.w[i]);
    std::memcpy(r.bytes, head, 3);
}

constexpr std::uint64_t kSixes = 0x6666666666666666ull;
constexpr std::uint64_t kNines = 0x9999999999999999ull;
constexpr std::uint64_t kCarryBits = 0x1111111111111110ull;

// Sixteen-digit decimal add of x + y + cin; *cout receives the carry out of
// the top digit. Valid for digits 0..9 (any bits give some word, no UB).
inline std::uint64_t bcd_add(std::uint64_t x, std::uint64_t y, unsigned cin, unsigned* cout) {
    const std::uint64_t t1 = x + kSixes;
    std::uint64_t t2;
    unsigned c = __builtin_add_overflow(t1, y, &t2) ? 1u : 0u;
    c |= __builtin_add_overflow(t2, static_cast<std::uint64_t>(cin), &t2) ? 1u : 0u;
    const std::uint64_t carries = t2 ^ t1 ^ y;            // bit 4k: a carry entered digit k
    std::uint64_t no_carry = ~carries & kCarryBits;       // digits 0..14 that did not carry out
    std::uint64_t six = (no_carry >> 2) | (no_carry >> 3);
    if (!c) six |= 0x6000000000000000ull;                  // the top digit did not carry out
    *cout = c;
    return t2 - six;
}

// x += y (or x -= y with the complement); returns the carry out of the top.
inline unsigned window_add(Window& x, const Window& y, bool subtract) {
    unsigned c = subtract ? 1u : 0u;
    for (int i = 3; i >= 0; --i) x.w[i] = bcd_add(x.w[i], subtract ? kNines - y.w[i] : y.w[i], c, &c);
    return c;
}

// Leading zero digits of the window (64 when it is zero).
inline int leading_zero_digits(const Window& x) {
    for (int i = 0; i < 4; ++i) {
        if (x.w[i] != 0) return 16 * i + (__builtin_clzll(x.w[i]) >> 2);
    }
    return 64;
}

constexpr int kWindowDigits = 58;

// r = a's flags byte and exponent with mantissa m, the exponent then moved
// by delta under the shared range rule.
void store_result(const DecReal& a, const Window& m, int delta, DecReal& r) {
    r.bytes[0] = a.bytes[0];
    r.bytes[1] = a.bytes[1];
    r.bytes[2] = a.bytes[2];
    store(m, r);
    if (delta != 0) k_set_exponent(r, k_exponent(a) + delta);
}

}  // namespace

void add_values(const DecReal& x, const DecReal& y, DecReal& r) {
    // Zero operands: the other operand passes through whole.
    if (k_is_zero(x)) {
        r = y;
        return;
    }
    if (k_is_zero(y)) {
        r = x;
        return;
    }
    // Order by signed exponent (equal negative exponents exchange too): a
    // has the larger, d is the difference.
    const DecReal* a = &x;
    const DecReal* b = &y;
    const bool a_neg = k_is_expneg(x), b_neg = k_is_expneg(y);
    const int ma = k_exp_magnitude(x), mb = k_exp_magnitude(y);
    int d;
    if (a_neg != b_neg) {
        if (a_neg) std::swap(a, b);
        d = ma + mb;
    } else {
        const bool a_smaller = ma < mb;
        if (a_neg ? !a_smaller : a_smaller) std::swap(a, b);
        d = a_smaller ? mb - ma : ma - mb;
    }
    if (d >= kWindowDigits) {
        r = *a;
        return;
    }

    Window wa = load(*a);
    Window wb = load(*b);
    shift_down(wb, 4 * d);
    wb.w[3] &= ~0xFFull;  // digits past the fourth guard digit are dropped

    if (k_is_neg(*a) == k_is_neg(*b)) {
        if (window_add(wa, wb, false)) {
            shift_down(wa, 4);
            wa.w[0] |= 1ull << 60;
            store_result(*a, wa, 1, r);
        } else {
            store_result(*a, wa, 0, r);
        }
        return;
    }

    Window diff = wa;
    if (!window_add(diff, wb, true)) {
        // Only with d = 0: the second mantissa was the larger.
        std::swap(a, b);
        diff = wb;
        window_add(diff, wa, true);
    }
    const int s = leading_zero_digits(diff);
    if (s >= kWindowDigits) {
        k_set_zero(r);
        return;
    }
    shift_up(diff, 4 * s);
    store_result(*a, diff, -s, r);
}

void k_add() { add_values(RegA, RegB, RegR); }

}  // namespace decreal

void dec_add(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    DecReal t;
    decreal::add_values(*a, *b, t);
    *r = t;
}

void dec_sub(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    DecReal nb = *b;
    if (!decreal::k_is_zero(nb)) nb.bytes[0] ^= DR_NEG;
    DecReal t;
    decreal::add_values(*a, nb, t);
    *r = t;
}
