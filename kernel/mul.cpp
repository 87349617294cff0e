// Multiplication: r = a * b, mul_values behind dec_mul.
//
// The result is the one of the schoolbook method in decimal that this
// multiplication has always had, computed exactly by a faster route. That
// method adds the multiples of the multiplier's high digits (d0, d2, ...,
// d56) first, one place too low, shifts its product area one digit toward
// the top over its first 70 positions only, then adds the multiples of the
// low digits. With A and B the mantissas as 58-digit integers, B_high the
// multiplier with its low digits taken as zero and
//   H = (10^3 * A * B_high) mod 10^58
// (the part of the high-digit sum that did not move), the area then holds
//   W = 10^4 * A * B - 9 * H,
// and only X = floor(W / 10^58), its first 70 positions, decides the result:
//   X < 10^61 (product below 10)   X = 10 X, exponent + 0; else exponent + 1;
//   X = X + 5000                   (half a unit of the 59th digit);
//   X >= 10^62 (rounding carried)  R = X / 10^5, exponent + 1; else R = X / 10^4,
// truncating, and the mantissa is R. So the result is the correctly rounded
// product or, when the exact digits after the 58th begin with 50 (product
// below 10) or 500 (10 and above), one unit in the last place below it;
// which of the two can depend on the operand order.
//
// Route: with P = A * B * 10^12 (the product of the top-aligned operands), X
// lies in [floor(P / 10^66) - 9, floor(P / 10^66)]. The operands are held
// as four base-10^16 limbs; the columns i + j >= 3 of their product alone
// (ten 128-bit products) give P' with P - 10^66 < P' <= P, so X lies in
// [X' - 9, X' + 1] for X' = floor(P' / 10^66). Unless that range straddles a
// rounding boundary or the normalisation threshold (about one product in a
// few hundred), X' gives the result, and it is read off the packed digits
// of P': its top 58 digits (product below 10: the 58 after the leading
// zero) rounded half up at the next. The same digits serve where X = X' is
// shown from the operands' trailing zeros and P' (H = 0 and the dropped
// columns too small to reach X: exact products and ties of short operands).
// Otherwise the whole products A B and A B_high are formed and X computed
// exactly, and its digits are rounded the same way.
// The claims M1..M6 of docs/proofs/mul.md state this argument step by step.
//
// Exponent: the signed sum of the operand exponents plus the one above; a
// sum outside -9999..+9999 saturates to DR_MAX / DR_NEG_MAX (too large) or
// becomes zero (too small). Flags: DR_NEG from the two signs and DR_EXPNEG;
// the operands' marks drop. A zero operand gives zero.
#include <decreal/decreal.h>

#include "kernel/compiler.h"
#include "kernel/limbs.h"
#include "kernel/registers.h"
#include "kernel/wide_limbs.h"

namespace decreal {

namespace {

// True when every X in [x - 9, x + 1] gives the result of x (M3), for x =
// floor(P' / 10^66) with base-10^16 limbs 3..7 of P' in p[0..4].
bool decided(const lb::Wide* p) {
    constexpr lb::Wide k10e14 = lb::kWideBase / 100, k10e15 = lb::kWideBase / 10;
    const lb::Wide low = p[1] / 100;  // x mod 10^14
    // Straddling 10^61 needs x - 9 < 10^61 <= x + 1.
    if (DECREAL_UNLIKELY(p[4] == k10e15 && p[3] == 0 && p[2] == 0 && low <= 8)) return false;
    if (DECREAL_UNLIKELY(p[4] == k10e15 - 1 && p[3] == lb::kWideBase - 1 && p[2] == lb::kWideBase - 1 &&
                         low == k10e14 - 1)) {
        return false;
    }
    // From 10^61 on the digits are rounded at the fourth place of x, below it
    // at the third (10 x + 5000).
    if (p[4] >= k10e15) return low % 10000 < 4999 || low % 10000 > 5008;
    return low % 1000 < 499 || low % 1000 > 508;
}

// True when X = X' (M5) for x' = floor(P' / 10^66), limbs 3..7 of P' in p[0..4],
// shown from what is at hand: H = 0 when A and B_high have 55 trailing zeros
// between them (an operand of four digits or fewer, or two of some thirty),
// and then X = floor((P' + (P - P')) / 10^66) = X' while P' mod 10^66, the
// eighteen digits p[1] mod 100 and p[0], stays below 10^66 - 3.01 * 10^64.
// This settles exact products and ties of short operands without the exact
// head.
DECREAL_NOINLINE bool head_is_exact(const DecReal& a, const DecReal& b, const lb::Wide* p) {
    PackedWords bh = pw_load(b);
    bh.w0 &= 0xF0F0F0F0F0F0F0F0ull;
    bh.w1 &= 0xF0F0F0F0F0F0F0F0ull;
    bh.w2 &= 0xF0F0F0F0F0F0F0F0ull;
    bh.w3 &= 0xF0F0F0F0F0F0F0F0ull;
    // Both counts include the six nibbles below d57.
    if (pw_trailing_zero_digits(pw_load(a)) + pw_trailing_zero_digits(bh) < 55 + 12) return false;
    const std::uint64_t low = p[1] % 100 * lb::kWideBase + p[0];
    return low < 969 * (lb::kWideBase / 10);
}

// The exact X = floor((P - 9 * 10^8 * H) / 10^66) (M6), as the limbs of
// 100 X in h[1..4] (positions 64..127, the head the fast path rounds), from
// the full products P = A B 10^12 and Q = A B_high 10^12.
DECREAL_NOINLINE void exact_head(const DecReal& b, const lb::Wide* wa, const lb::Wide* wb, lb::Wide* h) {
    constexpr lb::Wide base = lb::kWideBase;
    lb::Wide p[8], wbh[4], q[8];
    lb::mul_wide(wa, wb, p);
    lb::load_top_wide(b, wbh, true);
    lb::mul_wide(wa, wbh, q);
    // H = floor((Q mod 10^67) / 10^9), so 9 * 10^8 H = 9 T / 10 for T =
    // (Q mod 10^67) less its nine lowest digits; G = 9 T / 10 < 9 * 10^66.
    const lb::Wide t[5] = {q[0] - q[0] % 1000000000, q[1], q[2], q[3], q[4] % 1000};
    lb::Wide g[5];
    lb::Wide carry = 0;
    for (int k = 0; k < 5; ++k) {
        const lb::Wide tenth = t[k] / 10 + (k < 4 ? t[k + 1] % 10 * (base / 10) : 0);
        const lb::Wide v = 9 * tenth + carry;
        carry = v / base;
        g[k] = v - carry * base;
    }
    // P = Ph 10^66 + Pl and G = Gh 10^66 + Gl: X = Ph - Gh, one less when Pl < Gl.
    bool below = false, settled = false;
    const lb::Wide pl[5] = {p[0], p[1], p[2], p[3], p[4] % 100}, gl[5] = {g[0], g[1], g[2], g[3], g[4] % 100};
    for (int k = 4; k >= 0 && !settled; --k) {
        settled = pl[k] != gl[k];
        below = pl[k] < gl[k];
    }
    lb::Wide d = (g[4] / 100 + below) * 100;
    h[1] = p[4] - p[4] % 100;
    for (int k = 1; k < 5; ++k) {
        const lb::Wide v = k < 4 ? h[k] : p[k + 3];
        h[k] = v >= d ? v - d : v + base - d;
        d = v < d;
        if (k < 4) h[k + 1] = p[k + 4];
    }
}

}  // namespace

void mul_values(const DecReal& a, const DecReal& b, DecReal& r) {
    if (records::is_zero(a) || records::is_zero(b)) {
        records::set_zero(r);
        return;
    }
    lb::Wide wa[4], wb[4], head[5];
    lb::load_top_wide(a, wa);
    lb::load_top_wide(b, wb);
    lb::mul_head_wide(wa, wb, head);  // base-10^16 limbs 3..7 of P'
    // Every operand byte is read before r is written: r may be a or b.
    if (DECREAL_UNLIKELY(!decided(head) && !head_is_exact(a, b, head))) exact_head(b, wa, wb, head);
    const int e = records::exponent(a) + records::exponent(b);
    const std::uint8_t sign = static_cast<std::uint8_t>((a.bytes[0] ^ b.bytes[0]) & DR_NEG);
    // Digits of 100 x from position 127 down (nibble k = position 127 - k,
    // M4); below 10^127 one place further down. Nibble 58 is the rounding
    // digit; its carry may run through all 58 digits (to 10^58 = 1E58).
    PackedWords m = lb::pack_wide(head + 1);
    int step = 1;
    if (head[4] < lb::kWideBase / 10) {
        pw_shift_up(m, 4);
        step = 0;
    }
    const bool up = ((m.w3 >> 20) & 0xF) >= 5;
    if (pw_add_low(m, static_cast<std::uint64_t>(up) << 24) != 0) {
        m = PackedWords{1ull << 60, 0, 0, 0};
        ++step;
    }
    const int ex = e + step;
    if (ex >= -9999 && ex <= 9999) {
        pw_store_record(m, records::header_bytes(sign, ex), r);
        return;
    }
    r.bytes[0] = sign;
    pw_store(m, r);
    records::set_exponent(r, ex);
}

}  // namespace decreal

void dec_mul(const DecReal* a, const DecReal* b, DecReal* r) noexcept { decreal::mul_values(*a, *b, *r); }
