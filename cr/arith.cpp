// Correctly rounded addition, subtraction, multiplication, division and
// fused multiply-add: the exact result rounded once by the mode.
//
// Addition and subtraction (packed BCD, kernel/packed_words.h): the operand
// of the larger exponent a in a 64-digit window, the other b moved d digits
// down; digits leaving the window (d >= 7) only set the sticky bit.
//   same signs       a + b, one carry digit at most, the digit it pushes out
//                    joining the sticky bit: the 64 digits and the bit are exact.
//   opposite signs   a - b, less one unit of the window's last digit when the
//                    sticky bit is set (a - (b + t) = (a - b - 1) + (1 - t)),
//                    then normalised. With the bit set, d >= 7 and the
//                    difference keeps 63 digits or more, so the 59th digit
//                    (the first dropped) is exact and the bit stands for
//                    everything past it; d <= 6 is exact and may cancel to
//                    zero.
// Multiplication: the 116-digit product of the mantissas, from its head
// columns where they decide (mul_from_head), else whole. Division: Q = A
// 10^64 / B (64 or 65 digits) from the kernel's estimate where it decides,
// else by long division with the remainder as the sticky bit. Fused
// multiply-add: from the product's head and z where they decide
// (fma_from_head), else the whole product and z summed exactly: on one grid
// of limbs (fma_aligned, z loaded scaled so that its unit falls on a limb
// boundary of the product's) when z lies within 22 limbs above or 15 below
// the product's unit, otherwise by wd_add (cr/exact.h), z or the product
// kept with the sticky bit when the other lies wholly below its last digit.
//
// Special cases: a zero operand gives the other operand's value exactly
// (x * 0 + z = z); x - x is 32 zero bytes in every mode; b = 0 in a / b is a
// pole (DR_MAX with the sign of a, DR_FLAG_DIVZERO), 0 / 0 the error zero.
// The range rule and the flags are the finishing layer's (cr/finish.h).
#include <decreal/decreal.h>

#include <utility>

#include "cr/exact.h"
#include "cr/finish.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

bool same_words(const PackedWords& a, const PackedWords& b) {
    return a.w0 == b.w0 && a.w1 == b.w1 && a.w2 == b.w2 && a.w3 == b.w3;
}

// r = x + y with y's sign toggled by flip (0 or DR_NEG).
void add_signed(const DecReal& x, const DecReal& y, std::uint8_t flip, DecRounding mode, DecReal& r) {
    if (records::is_zero(y)) {
        r = cr_value(x);
        return;
    }
    if (records::is_zero(x)) {
        r = cr_value(y);
        r.bytes[0] ^= flip;
        return;
    }
    const DecReal* a = &x;
    const DecReal* b = &y;
    bool na = records::is_neg(x), nb = records::is_neg(y) != (flip != 0);
    std::int64_t ea = records::exponent(x), eb = records::exponent(y);
    if (ea < eb) {
        std::swap(a, b);
        std::swap(na, nb);
        std::swap(ea, eb);
    }
    const std::int64_t d = ea - eb;
    PackedWords wa = pw_load(*a), wb = pw_load(*b);
    bool sticky = false;
    if (d >= 64) {
        wb = PackedWords{0, 0, 0, 0};
        sticky = true;
    } else if (d > 6) {
        const PackedWords full = wb;
        pw_shift_down(wb, 4u * static_cast<unsigned>(d));
        PackedWords back = wb;
        pw_shift_up(back, 4u * static_cast<unsigned>(d));
        sticky = !same_words(back, full);
    } else {
        pw_shift_down(wb, 4u * static_cast<unsigned>(d));
    }
    CrDigits out;
    out.e = ea;
    if (na == nb) {
        if (pw_add(wa, wb)) {
            sticky = sticky || (wa.w3 & 0xF) != 0;
            pw_shift_down(wa, 4);
            wa.w0 |= 1ull << 60;
            ++out.e;
        }
    } else {
        if (sticky) pw_add_low(wb, 1);
        PackedWords diff = wa;
        if (!pw_sub(diff, wb)) {
            // Only with d = 0: b's mantissa was the larger.
            diff = wb;
            pw_sub(diff, wa);
            na = nb;
        }
        const int s = pw_leading_zero_digits(diff);
        if (s == 64) {
            records::set_zero(r);
            return;
        }
        pw_shift_up(diff, 4u * static_cast<unsigned>(s));
        out.e -= s;
        wa = diff;
    }
    out.m = wa;
    out.sticky = sticky;
    cr_round_digits(na, out, mode, r);
}

// The product from the head columns alone when they decide its rounding.
// With P the 128-digit product of the top-aligned mantissas and P' its
// columns i + j >= 7, P' <= P < P' + 7.01 * 10^64 (lb::mul_high). The tail
// past the 58th digit, read from P' in units of its lowest digit shown (g, six
// digits), lies in [g, g + margin): margin 9 for 128 digits (unit 10^64),
// 72 for 127 (unit 10^63). Decided when that range is inside (0, half) or
// (half, one unit): all but about one product in 10^4.
bool mul_from_head(const lb::Limb* ta, const lb::Limb* tb, bool neg, std::int64_t e, DecRounding mode, DecReal& r) {
    lb::Limb head[lb::kMantLimbs + 1];
    lb::mul_high(ta, tb, head);  // limbs 7..15 of P'
    const bool wide = head[8] >= lb::kBase / 10;
    PackedWords m = lb::pack(head + 1);
    lb::Limb g, margin;
    if (wide) {
        g = head[1] % 1000000;
        margin = 9;
    } else {
        pw_shift_up(m, 4);
        m.w3 |= head[0] / (lb::kBase / 10);
        g = (head[1] % 100000) * 10 + head[0] / (lb::kBase / 10);
        margin = 72;
    }
    Tail tail;
    if (g >= 1 && g + margin <= 500000) {
        tail = Tail::below_half;
    } else if (g >= 500001 && g + margin <= 1000000) {
        tail = Tail::above_half;
    } else {
        return false;
    }
    cr_round_tail(neg, m, e + (wide ? 1 : 0), tail, mode, r);
    return true;
}

void mul_exact(const DecReal& a, const DecReal& b, DecRounding mode, DecReal& r) {
    if (records::is_zero(a) || records::is_zero(b)) {
        records::set_zero(r);
        return;
    }
    lb::Limb ta[lb::kMantLimbs], tb[lb::kMantLimbs], p[2 * lb::kMantLimbs];
    lb::load_top(a, ta);  // A * 10^6
    lb::load_top(b, tb);
    const bool neg = records::is_neg(a) != records::is_neg(b);
    const std::int64_t e = static_cast<std::int64_t>(records::exponent(a)) + records::exponent(b);
    if (mul_from_head(ta, tb, neg, e, mode, r)) return;
    lb::mul(ta, tb, p, lb::kMantLimbs);
    cr_round_limbs(neg, p, 2 * lb::kMantLimbs, e - 2 * 57 - 12, false, mode, r);
}

void div_exact(const DecReal& a, const DecReal& b, DecRounding mode, DecReal& r) {
    const bool neg = records::is_neg(a) != records::is_neg(b);
    if (records::is_zero(b)) {
        if (records::is_zero(a)) {
            cr_set_error(r);
        } else {
            cr_set_pole(r, records::is_neg(a));
        }
        return;
    }
    if (records::is_zero(a)) {
        records::set_zero(r);
        return;
    }
    lb::Limb ta[lb::kMantLimbs], tb[lb::kMantLimbs];
    lb::load_top(a, ta);
    lb::load_top(b, tb);
    const std::int64_t e = static_cast<std::int64_t>(records::exponent(a)) - records::exponent(b);
    // The kernel's estimate Q' of Q = A 10^64 / B (|Q' - Q| < 1.001): 65
    // digits (A >= B) or 64, so 7 or 6 dropped, whose value t decides
    // unless it lies within 3 of 0, of half or of one unit.
    if (lb::quotient_in_range(ta, tb)) {
        lb::Limb q[lb::kMantLimbs + 1];
        lb::estimate_quotient(ta, tb, q);
        const bool big = q[lb::kMantLimbs] != 0;
        const lb::Limb unit = big ? 10000000 : 1000000, t = q[0] % unit;
        const Tail tail = t >= 2 && t + 3 <= unit / 2   ? Tail::below_half
                          : t >= unit / 2 + 3 && t + 3 <= unit ? Tail::above_half
                                                               : Tail::zero;
        if (tail != Tail::zero) {
            PackedWords m = lb::pack(q);
            if (big) {
                pw_shift_down(m, 4);
                m.w0 |= static_cast<std::uint64_t>(q[lb::kMantLimbs]) << 60;
            }
            cr_round_tail(neg, m, big ? e : e - 1, tail, mode, r);
            return;
        }
    }
    // The exact route: num = A 10^6 10^64 over den = B 10^6, Q = floor(A
    // 10^64 / B) in nine limbs (the top one below 10), the top eight limbs of
    // num below den, the remainder the sticky bit.
    lb::Limb num[2 * lb::kMantLimbs + 1] = {}, q[lb::kMantLimbs + 1];
    for (int i = 0; i < lb::kMantLimbs; ++i) num[lb::kMantLimbs + i] = ta[i];
    lb::divide(num, 2 * lb::kMantLimbs + 1, tb, lb::kMantLimbs, q);
    bool sticky = false;
    for (int i = 0; i < lb::kMantLimbs; ++i) sticky = sticky || num[i] != 0;
    cr_round_limbs(neg, q, lb::kMantLimbs + 1, e - 64, sticky, mode, r);
}

// x y + z from the product's head where it decides. In units U = 10^(q_p
// + 56) of the head (q_p the product's unit), P / U lies in [Hp, Hp +
// 7.01 * 10^8) (lb::mul_high) and z is Za (z's digits at or above U) plus a
// fraction below one, so the sum lies in (H - 1, H + 7.02 * 10^8) for the
// exact H = Hp +- Za. With H of 69 digits or more, at least 11 are dropped
// and their value t decides unless it lies within that margin of 0, half or
// one unit. Only for z not above the head (Delta <= 8 digits) and a sum
// whose sign is the product's.
bool fma_from_head(const lb::Limb* tx, const lb::Limb* ty, const lb::Limb* tz, const DecReal& x, const DecReal& y,
                   const DecReal& z, DecRounding mode, DecReal& r) {
    const std::int64_t ep = static_cast<std::int64_t>(records::exponent(x)) + records::exponent(y);
    const std::int64_t delta = static_cast<std::int64_t>(records::exponent(z)) - ep + 7;  // z = tz 10^delta U
    if (delta > 8) return false;
    lb::Limb hp[lb::kMantLimbs + 1], za[lb::kMantLimbs + 3] = {}, h[lb::kMantLimbs + 3] = {};
    lb::mul_high(tx, ty, hp);
    if (delta >= 0) {
        wd_place(tz, lb::kMantLimbs, delta, za);
    } else if (delta > -64) {
        wd_shift_down(tz, lb::kMantLimbs, static_cast<int>(-delta), za);
    }
    constexpr int n = lb::kMantLimbs + 2;  // H below 10^73 + 10^72
    for (int i = 0; i <= lb::kMantLimbs; ++i) h[i] = hp[i];
    const bool neg = records::is_neg(x) != records::is_neg(y);
    if (neg == records::is_neg(z)) {
        std::uint64_t c = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(h[i]) + za[i] + c;
            c = v >= lb::kBase;
            h[i] = static_cast<lb::Limb>(c ? v - lb::kBase : v);
        }
    } else {
        if (lb::cmp(h, za, n) <= 0) return false;
        lb::sub(h, za, n);
    }
    const int d = wd_digits(h, n);
    if (d < 69 || d > 74) return false;
    const int cut = d - 58;  // 11 to 16 dropped digits
    const std::uint64_t unit = static_cast<std::uint64_t>(lb::kPow10[cut - 8]) * lb::kBase;
    const std::uint64_t t = static_cast<std::uint64_t>(h[1] % lb::kPow10[cut - 8]) * lb::kBase + h[0];
    constexpr std::uint64_t margin = 702000001;
    Tail tail;
    if (t >= 1 && t + margin <= unit / 2) {
        tail = Tail::below_half;
    } else if (t >= unit / 2 + 1 && t + margin <= unit) {
        tail = Tail::above_half;
    } else {
        return false;
    }
    lb::Limb kept[lb::kMantLimbs + 3] = {};
    wd_shift_down(h, n, cut, kept);
    PackedWords m = lb::pack(kept);
    pw_shift_up(m, 24);
    cr_round_tail(neg, m, ep - 2 * 57 - 12 + 56 + d - 1, tail, mode, r);
    return true;
}

// x y + z exactly on one grid of limbs, for z within 22 limbs above the
// product's unit or 15 below it (every other z lies wholly beside the
// product and takes wd_add's route). z is loaded scaled by 10^s, s = (q_z -
// q_p) mod 8, so that its unit falls on a limb boundary L limbs from the
// product's: the sum is then limb against limb with one carry or borrow
// chain, exact, and a borrow out of the top (|z| above |x y|) turns it into
// its complement with z's sign.
bool fma_aligned(const lb::Limb* tx, const lb::Limb* ty, const DecReal& x, const DecReal& y, const DecReal& z,
                 DecRounding mode, DecReal& r) {
    const std::int64_t qp = static_cast<std::int64_t>(records::exponent(x)) + records::exponent(y) - 2 * 57 - 12;
    const std::int64_t d = static_cast<std::int64_t>(records::exponent(z)) - 57 - 6 - qp;  // z = tz 10^(q_p + d)
    const int s = static_cast<int>(((d % 8) + 8) % 8);
    const std::int64_t l = (d - s) / 8;  // z' = tz 10^s = z / 10^(q_p + 8 l)
    if (l > 22 || l < -15) return false;
    lb::Limb zt[lb::kMantLimbs + 1];
    if (s == 0) {
        lb::load_top(z, zt);
        zt[lb::kMantLimbs] = 0;
    } else {
        lb::load_top_scaled(z, s, zt);
    }
    lb::Limb p[2 * lb::kMantLimbs];
    lb::mul(tx, ty, p, lb::kMantLimbs);
    constexpr int kW = 33;  // 15 + 16 + 1 or 22 + 9 + 1 limbs at most
    const int at_p = l < 0 ? static_cast<int>(-l) : 0, at_z = l > 0 ? static_cast<int>(l) : 0;
    const int n = (at_p + 2 * lb::kMantLimbs > at_z + lb::kMantLimbs + 1 ? at_p + 2 * lb::kMantLimbs
                                                                          : at_z + lb::kMantLimbs + 1) + 1;
    lb::Limb acc[kW] = {};
    for (int i = 0; i < 2 * lb::kMantLimbs; ++i) acc[at_p + i] = p[i];
    const bool neg_p = records::is_neg(x) != records::is_neg(y);
    bool neg = neg_p;
    if (neg_p == records::is_neg(z)) {
        std::uint64_t c = 0;
        for (int i = at_z; i < n; ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(acc[i]) + (i - at_z <= lb::kMantLimbs ? zt[i - at_z] : 0) + c;
            c = v >= lb::kBase;
            acc[i] = static_cast<lb::Limb>(c ? v - lb::kBase : v);
            if (i - at_z >= lb::kMantLimbs && c == 0) break;
        }
    } else {
        std::uint64_t b = 0;
        for (int i = at_z; i < n; ++i) {
            const std::uint64_t t = (i - at_z <= lb::kMantLimbs ? zt[i - at_z] : 0) + b;
            b = acc[i] < t;
            acc[i] = static_cast<lb::Limb>(b ? acc[i] + lb::kBase - t : acc[i] - t);
        }
        if (b != 0) {
            // acc holds 10^(8 n) - |sum|: its complement, with z's sign.
            std::uint64_t c = 1;
            for (int i = 0; i < n; ++i) {
                const std::uint64_t v = (lb::kBase - 1 - acc[i]) + c;
                c = v >= lb::kBase;
                acc[i] = static_cast<lb::Limb>(c ? v - lb::kBase : v);
            }
            neg = !neg_p;
        }
    }
    cr_round_limbs(neg, acc, n, qp + 8 * (l < 0 ? l : 0), false, mode, r);
    return true;
}

void fma_exact(const DecReal& x, const DecReal& y, const DecReal& z, DecRounding mode, DecReal& r) {
    if (records::is_zero(x) || records::is_zero(y)) {
        r = cr_value(z);
        return;
    }
    if (records::is_zero(z)) {
        mul_exact(x, y, mode, r);
        return;
    }
    lb::Limb tx[lb::kMantLimbs], ty[lb::kMantLimbs], p[2 * lb::kMantLimbs], tz[lb::kMantLimbs];
    lb::load_top(x, tx);
    lb::load_top(y, ty);
    lb::load_top(z, tz);
    if (fma_from_head(tx, ty, tz, x, y, z, mode, r)) return;
    if (fma_aligned(tx, ty, x, y, z, mode, r)) return;
    lb::mul(tx, ty, p, lb::kMantLimbs);
    const std::int64_t qp = static_cast<std::int64_t>(records::exponent(x)) + records::exponent(y) - 2 * 57 - 12;
    const std::int64_t qz = static_cast<std::int64_t>(records::exponent(z)) - 57 - 6;
    Wide s;
    wd_add(p, 2 * lb::kMantLimbs, qp, records::is_neg(x) != records::is_neg(y), tz, lb::kMantLimbs, qz, records::is_neg(z), s);
    cr_round_limbs(s.neg, s.w, s.n > 0 ? s.n : 1, s.q, s.sticky, mode, r);
}

}  // namespace

}  // namespace decreal

using decreal::cr_reject;

void dec_cr_add(const DecReal* a, const DecReal* b, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *a, *b)) decreal::add_signed(*a, *b, 0, mode, *r);
}

void dec_cr_sub(const DecReal* a, const DecReal* b, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *a, *b)) decreal::add_signed(*a, *b, DR_NEG, mode, *r);
}

void dec_cr_mul(const DecReal* a, const DecReal* b, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *a, *b)) decreal::mul_exact(*a, *b, mode, *r);
}

void dec_cr_div(const DecReal* a, const DecReal* b, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *a, *b)) decreal::div_exact(*a, *b, mode, *r);
}

void dec_cr_fma(const DecReal* x, const DecReal* y, const DecReal* z, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *x, *y, *z)) decreal::fma_exact(*x, *y, *z, mode, *r);
}
