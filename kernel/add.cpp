// Addition and subtraction: r = a + b, truncated to 58 digits; add_values
// and sub_values behind dec_add and dec_sub.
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
// decimal add with the carry passed between words, subtraction the binary
// difference with 6 taken back from each digit that borrowed (the operands
// ordered first), normalisation a count of leading zero nibbles. The claims
// P1..P4 of docs/proofs/add.md give the bounds above.
#include <decreal/decreal.h>

#include <utility>

#include "kernel/packed_words.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr int kWindowDigits = 58;

// r = the flags byte f and a's exponent with mantissa m, the exponent then
// moved by delta under the shared range rule. An exponent in range is
// written with the mantissa as the record's four aligned words.
inline void store_result(const DecReal& a, std::uint8_t f, const PackedWords& m, int delta, DecReal& r) {
    std::uint32_t head = static_cast<std::uint32_t>(f) << 16 | static_cast<std::uint32_t>(a.bytes[1]) << 8 | a.bytes[2];
    if (delta != 0) {
        const int e = records::exponent(a) + delta;
        if (e > 9999 || e < -9999) {
            pw_store(m, r);
            r.bytes[0] = f;
            records::set_exponent(r, e);
            return;
        }
        const int mag = e < 0 ? -e : e;
        const std::uint32_t flags = (f & ~static_cast<std::uint32_t>(DR_EXPNEG)) | (e < 0 ? DR_EXPNEG : 0u);
        head = flags << 16 | static_cast<std::uint32_t>(TabBinToBcd[mag / 100]) << 8 | TabBinToBcd[mag % 100];
    }
    pw_store_record(m, head, r);
}

// r = x + y with y's sign toggled by flip (0 or DR_NEG; a zero y keeps its
// record). Every operand byte is read before r is written.
inline void add_signed(const DecReal& x, const DecReal& y, std::uint8_t flip, DecReal& r) {
    // Zero operands: the other operand passes through whole.
    if (records::is_zero(x)) {
        r = y;
        if (!records::is_zero(y)) r.bytes[0] ^= flip;
        return;
    }
    if (records::is_zero(y)) {
        r = x;
        return;
    }
    // Order by signed exponent (equal negative exponents exchange too): a
    // has the larger, d is the difference; fa and fb are the flags bytes
    // with y's sign toggled.
    const DecReal* a = &x;
    const DecReal* b = &y;
    std::uint8_t fa = x.bytes[0], fb = static_cast<std::uint8_t>(y.bytes[0] ^ flip);
    const bool a_neg = records::is_expneg(x), b_neg = records::is_expneg(y);
    const int ma = records::exp_magnitude(x), mb = records::exp_magnitude(y);
    int d;
    bool exchange;
    if (a_neg != b_neg) {
        exchange = a_neg;
        d = ma + mb;
    } else {
        const bool a_smaller = ma < mb;
        exchange = a_neg ? !a_smaller : a_smaller;
        d = a_smaller ? mb - ma : ma - mb;
    }
    if (exchange) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    if (d >= kWindowDigits) {
        r = *a;
        r.bytes[0] = fa;
        return;
    }

    PackedWords wa = pw_load(*a);
    PackedWords wb = pw_load(*b);
    const bool same_signs = ((fa ^ fb) & DR_NEG) == 0;
    PackedWords diff;
    if (d < 16 && (wb.w1 | wb.w2 | wb.w3) == 0 && (wb.w0 & ((1ull << (4 * d)) - 1)) == 0 &&
        (same_signs || d != 0 || wa.w0 >= wb.w0)) {
        // Short path (P5): b's digits, moved d digits down, all lie in word
        // 0, so the sum or difference changes word 0 alone (the larger
        // mantissa first: for d = 0, a's word 0 is not below b's).
        const std::uint64_t y = wb.w0 >> (4 * d);
        unsigned c = 0;
        if (same_signs) {
            wa.w0 = pw_bcd_add(wa.w0, y, c);
            if (c != 0) {
                pw_shift_down(wa, 4);
                wa.w0 |= 1ull << 60;
            }
            store_result(*a, fa, wa, static_cast<int>(c), r);
            return;
        }
        wa.w0 = pw_bcd_sub(wa.w0, y, c);
        diff = wa;
    } else {
        if (d != 0) {
            pw_shift_down(wb, 4u * static_cast<unsigned>(d));
            wb.w3 &= ~0xFFull;  // digits past the fourth guard digit are dropped (P2, P3)
        }
        if (same_signs) {
            if (pw_add(wa, wb)) {
                pw_shift_down(wa, 4);
                wa.w0 |= 1ull << 60;
                store_result(*a, fa, wa, 1, r);
            } else {
                store_result(*a, fa, wa, 0, r);
            }
            return;
        }
        // The larger mantissa less the smaller: with d >= 1 a's leading digit
        // is above all of b's; with d = 0 the mantissas compare first.
        if (d == 0 && pw_less(wa, wb)) {
            std::swap(a, b);
            std::swap(fa, fb);
            std::swap(wa, wb);
        }
        diff = wa;
        pw_sub_ordered(diff, wb);
    }
    const int s = pw_leading_zero_digits(diff);
    if (s >= kWindowDigits) {
        records::set_zero(r);
        return;
    }
    pw_shift_up(diff, 4u * static_cast<unsigned>(s));
    store_result(*a, fa, diff, -s, r);
}

}  // namespace

void add_values(const DecReal& x, const DecReal& y, DecReal& r) { add_signed(x, y, 0, r); }

void sub_values(const DecReal& x, const DecReal& y, DecReal& r) { add_signed(x, y, DR_NEG, r); }

}  // namespace decreal

void dec_add(const DecReal* a, const DecReal* b, DecReal* r) noexcept { decreal::add_values(*a, *b, *r); }

void dec_sub(const DecReal* a, const DecReal* b, DecReal* r) noexcept { decreal::sub_values(*a, *b, *r); }
