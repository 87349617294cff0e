// Division: r = b / d (dividend over divisor), div_values behind dec_div;
// the public dec_div(a, b, r) divides a by b.
//
// With B the dividend's and D the divisor's mantissa as 58-digit integers:
//   B >= D   the mantissa is floor(B * 10^58 / D) rounded half up at its
//            59th digit: the correctly rounded quotient (error at most half a
//            unit of the 58th digit);
//   B < D    the mantissa is floor(B * 10^58 / D), the quotient truncated to
//            58 digits (error below one unit of the 58th digit), and the
//            exponent is one lower.
// These are the digits of the restoring long division in decimal that this
// division has always had. With the operands loaded as top-aligned limbs
// (B * 10^6 and D * 10^6), Q = floor(B * 10^64 / D) gives both: B >= D
// rounds Q at its seventh place from the end, B < D truncates its last six.
// Q is found by long division in base-10^8 limbs, one quotient limb a step
// estimated in floating point from the remainder's leading limbs; the
// remainder is kept as signed limbs, not carried, and an estimate one too
// large or too small is taken up by the next limb. The last limb is the
// estimate alone, within one of Q; only where Q's dropped places lie within
// a few units of a rounding boundary (exact quotients below D, ties) is the
// boundary compared with the quotient exactly, by the sign of the remainder
// at the boundary, read from its residue modulo 10^72. Limbs out of range
// (a record with nibbles above 9 or a leading zero) take the exact long
// division. The claims D1..D5 of docs/proofs/div.md state the argument.
//
// Substitutes, tested in this order: divisor zero gives DR_MAX with
// DR_ERROR; dividend zero gives zero.
// Exponent: dividend's minus divisor's, lowered by one when B < D, formed in
// full; a result outside -9999..+9999 saturates (too large) or becomes zero
// (too small). A divisor at the edges of the range is no exception:
// 5 / 1E+9999 = 5E-9999, 1 / 1E-9999 = 1E+9999.
// Flags: DR_NEG from the two signs and DR_EXPNEG; the operands' marks drop.
#include <decreal/decreal.h>

#include <algorithm>

#include "kernel/compiler.h"
#include "kernel/limbs.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr std::int64_t kSignedBase = static_cast<std::int64_t>(lb::kBase);

}  // namespace

// Limbs below 10^8 and a divisor's top limb from 10^7: the bounds under
// which the estimated quotient limbs stay within one of the true ones (a
// record with nibbles above 9 or a leading zero takes the exact route).
bool lb::quotient_in_range(const lb::Limb* tb, const lb::Limb* td) {
    bool ok = td[lb::kMantLimbs - 1] >= lb::kBase / 10;
    for (int i = 0; i < lb::kMantLimbs; ++i) ok &= (tb[i] < lb::kBase) & (td[i] < lb::kBase);
    return ok;
}

// Q' with |Q' - B * 10^64 / D| < 1.001 in q[0..8] (q[8] < 10), from limbs
// in range (D2).
void lb::estimate_quotient(const lb::Limb* tb, const lb::Limb* td, lb::Limb* q) {
    // The remainder as signed limbs whose sum is exact. The products of a
    // quotient limb go into their columns uncarried (below 4 * 10^17 each);
    // only the top limb is kept small (within 5 * 10^9), by folding it into
    // the next when the window moves down. The estimate from the top three
    // is then within 10^-5 of the true quotient limb.
    std::int64_t w[2 * lb::kMantLimbs + 1] = {};
    for (int i = 0; i < lb::kMantLimbs; ++i) w[lb::kMantLimbs + i] = tb[i];
    const double inv =
        1.0 / (static_cast<double>(td[7]) * 1e8 + static_cast<double>(td[6]) + static_cast<double>(td[5]) * 1e-8);
    const double inv8 = inv * 1e8, inv16 = inv * 1e16;
    std::int64_t ql[lb::kMantLimbs + 1];
    DECREAL_UNROLL(9)
    for (int j = lb::kMantLimbs; j >= 0; --j) {
        // The top three limbs over the divisor's, each scaled on its own.
        double est = static_cast<double>(w[j + 8]) * inv16 +
                     (static_cast<double>(w[j + 7]) * inv8 + static_cast<double>(w[j + 6]) * inv);
        est = std::min(std::max(est, -4e8), 4e8);
        // Truncated: one too large or too small is taken up by the next limb.
        const std::int64_t qj = static_cast<std::int64_t>(est);
        ql[j] = qj;
        if (j == 0) break;
        DECREAL_UNROLL(8)
        for (int i = 0; i < lb::kMantLimbs; ++i) w[j + i] -= qj * td[i];
        w[j + 7] += w[j + 8] * kSignedBase;
    }
    // Carry the quotient limbs into 0..10^8 - 1, rounding toward minus
    // infinity; a limb outside that range (after an estimate one off) is rare.
    bool in_base = true;
    for (int j = 0; j <= lb::kMantLimbs; ++j) in_base &= static_cast<std::uint64_t>(ql[j]) < lb::kBase;
    if (in_base) {
        for (int j = 0; j <= lb::kMantLimbs; ++j) q[j] = static_cast<lb::Limb>(ql[j]);
        return;
    }
    std::int64_t c = 0;
    for (int j = 0; j <= lb::kMantLimbs; ++j) {
        const std::int64_t v = ql[j] + c;
        c = (v >= 0 ? v : v - (kSignedBase - 1)) / kSignedBase;
        q[j] = static_cast<lb::Limb>(v - c * kSignedBase);
    }
}

namespace {

// The exact route: long division with a repaired limb at each step.
void exact_quotient(const lb::Limb* tb, const lb::Limb* td, bool below, DecReal& r) {
    // num = B * 10^6 * 10^58 = (tb * 100) * 10^56: seven zero limbs under it.
    lb::Limb num[2 * lb::kMantLimbs] = {};
    for (int i = 0; i < lb::kMantLimbs; ++i) num[7 + i] = tb[i];
    num[7 + lb::kMantLimbs] = lb::mul_small(num + 7, lb::kMantLimbs, 100);
    lb::Limb q[lb::kMantLimbs];
    lb::divide(num, 2 * lb::kMantLimbs, td, lb::kMantLimbs, q);  // floor(B * 10^58 / D), 59 digits at most
    if (!below) {
        lb::add_small(q, lb::kMantLimbs, 5);
        lb::div_small(q, lb::kMantLimbs, 10);
    }
    lb::store_bottom(q, r);
}


// Q' in q[0..8] becomes N = Q' + k (|k| <= 3) where B * 10^64 / D >= N,
// else N - 1. The sign of V = B * 10^64 - N D decides; |V| < 4.01 D, far
// below 10^72 / 2 (D4), so V's residue modulo 10^72 (nine limbs: tb[0] B^8 less
// the nine low limbs of N D) shows it. Out of line: the ordinary path
// stays as short as it was.
[[gnu::noinline]] void settle_at_boundary(const lb::Limb* tb, const lb::Limb* td, std::int64_t k, lb::Limb* q) {
    constexpr int n = lb::kMantLimbs + 1;
    if (k > 0) lb::add_small(q, n, static_cast<lb::Limb>(k));
    if (k < 0) lb::sub_small(q, n, static_cast<lb::Limb>(-k));
    // V mod 10^72 limb by limb, the column sums of N D (at most nine
    // products, below 2^60) subtracted as they come; the top limb is kept.
    std::int64_t carry = 0;
    std::uint64_t top = 0;
#pragma GCC unroll 9
    for (int c = 0; c < n; ++c) {
        std::uint64_t col = 0;
#pragma GCC unroll 9
        for (int i = 0; i <= c; ++i) {
            if (c - i < lb::kMantLimbs) col += static_cast<std::uint64_t>(q[i]) * td[c - i];
        }
        // The limb of tb[0] B^8 - N D at c and the (signed, floored) carry.
        const std::int64_t v = (c == n - 1 ? static_cast<std::int64_t>(tb[0]) : 0) - static_cast<std::int64_t>(col) + carry;
        carry = (v >= 0 ? v : v - (kSignedBase - 1)) / kSignedBase;
        top = static_cast<std::uint64_t>(v - carry * kSignedBase);
    }
    if (top >= lb::kBase / 2) lb::sub_small(q, n, 1);
}

// The mantissa from Q' into r, for limbs in range. Q' lies within 1.001 of
// B * 10^64 / D, so the dropped places (seven rounded, or six truncated)
// decide unless they lie within three of a boundary; there the boundary
// Q' + k is compared with the quotient exactly (exact quotients, ties), and
// Q' becomes the boundary or the integer below it (D3..D5).
PackedWords rounded_from_estimate(const lb::Limb* tb, const lb::Limb* td, bool below) {
    lb::Limb q[lb::kMantLimbs + 1];
    lb::estimate_quotient(tb, td, q);
    std::int64_t rounded = q[0] % 10000000;
    const std::int64_t cut = q[0] % 1000000;
    const bool near = below ? cut <= 3 || cut >= 999997 : rounded >= 4999997 && rounded <= 5000003;
    if (__builtin_expect(near, 0)) {
        const std::int64_t k = below ? (cut <= 3 ? -cut : 1000000 - cut) : 5000000 - rounded;
        settle_at_boundary(tb, td, k, q);
        rounded = q[0] % 10000000;
    }
    PackedWords m = lb::pack(q);  // Q' mod 10^64
    if (!below) {
        pw_shift_down(m, 4);
        m.w0 |= static_cast<std::uint64_t>(q[lb::kMantLimbs]) << 60;
        pw_add_low(m, static_cast<std::uint64_t>(rounded >= 5000000) << 24);
    }
    return m;
}

}  // namespace

void div_values(const DecReal& b, const DecReal& d, DecReal& r) {
    if (records::is_zero(d)) {
        records::set_saturated_error(r);
        raise_status(DR_FLAG_DIVZERO);
        return;
    }
    if (records::is_zero(b)) {
        records::set_zero(r);
        return;
    }
    lb::Limb td[lb::kMantLimbs], tb[lb::kMantLimbs];
    lb::load_top(d, td);
    lb::load_top(b, tb);
    const bool below = lb::cmp(tb, td, lb::kMantLimbs) < 0;
    const int e = records::exponent(b) - records::exponent(d) - (below ? 1 : 0);
    // The operands are not read after this: r may be b or d.
    const std::uint8_t sign = static_cast<std::uint8_t>((b.bytes[0] ^ d.bytes[0]) & DR_NEG);
    if (lb::quotient_in_range(tb, td)) {
        const PackedWords m = rounded_from_estimate(tb, td, below);
        if (e >= -9999 && e <= 9999) {
            pw_store_record(m, records::header_bytes(sign, e), r);
            return;
        }
        r.bytes[0] = sign;
        pw_store(m, r);
    } else {
        r.bytes[0] = sign;
        exact_quotient(tb, td, below, r);
    }
    records::set_exponent(r, e);
}

}  // namespace decreal

void dec_div(const DecReal* a, const DecReal* b, DecReal* r) noexcept { decreal::div_values(*a, *b, *r); }
