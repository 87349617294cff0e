// The finishing layer of the correctly rounded family (dec_cr_*): the one
// place that turns an exact result into a record, builds the family's
// substitutes, checks operands and modes, and decides a Ziv approximation.
//
// Every member computes its result as an exact decimal value, or as an
// approximation with a proven error bound, and hands it here:
//   cr_round_tail     a 58-digit coefficient and the class of what lies past
//                     it (zero, below, at or above half a unit of its 58th
//                     digit): the rounding core, which every other entry ends in;
//   cr_round_digits   the 64 leading digits and a sticky bit (anything
//                     non-zero below them);
//   cr_round_limbs    an exact integer in base-10^8 limbs (the kernel's
//                     limbs, kernel/limbs.h) times 10^q, plus a sticky bit;
//   cr_round_limbs18  the same in base-10^18 limbs (engines/fixed_point.h);
//   cr_ziv_round      an approximation y in base-10^18 limbs times 10^q with a
//                     proven bound |value - y| <= err * 10^q: when every value
//                     of [y - err, y + err] rounds to the same record in the
//                     mode, writes it and returns true; otherwise writes
//                     nothing, raises nothing, returns false (work harder).
// Exponents are exponents of the value, as 64-bit integers, so that a caller
// may pass one far outside the record's range and let the rounding core
// decide.
//
// The range rule, in every mode (the exponent is unbounded until here):
//   overflow    the value rounded to 58 digits is 1E+10000 or more in
//               magnitude: DR_MAX / DR_NEG_MAX (with the DR_OVERFLOW mark)
//               where the mode rounds away from zero or to nearest; where it
//               rounds toward zero (toward zero; floor for a positive value;
//               ceiling for a negative one) the largest finite value
//               +-9.99...9E+9999, the same digits without the mark. Both
//               raise DR_FLAG_OVERFLOW and DR_FLAG_INEXACT.
//   underflow   the exact value is below 1E-9999 in magnitude: it rounds
//               into {0, 1E-9999} by the mode as if 1E-9999 were a unit of
//               the last place (to nearest, 0 below 5E-10000 and 1E-9999
//               above; a tie at exactly 5E-10000 goes to 0 under half-even and
//               half-down); raises DR_FLAG_UNDERFLOW and DR_FLAG_INEXACT.
//   zero        an exact zero is 32 zero bytes (there is no negative zero, in
//               any mode); no flag.
// DR_FLAG_INEXACT is raised exactly when the record differs from the value.
#ifndef DECREAL_CR_FINISH_H
#define DECREAL_CR_FINISH_H

#include <decreal/decreal.h>

#include <cstdint>

#include "kernel/compiler.h"
#include "kernel/packed_words.h"
#include "kernel/quantize.h"
#include "kernel/registers.h"

namespace decreal {

// The largest exponent a coefficient may carry into the core without the
// arithmetic on it overflowing; anything beyond is clamped to it first.
constexpr std::int64_t kCrExpClamp = std::int64_t{1} << 40;

// --- operands, modes and substitutes ----------------------------------------

// True for the seven rules of DecRounding (the one mode check of the family).
inline bool cr_mode_ok(DecRounding mode) { return valid_rounding(static_cast<int>(mode)); }

// True when x carries DR_ERROR: such an operand gives the error zero. Other
// marks (DR_OVERFLOW) are ignored and x's digits are its value.
inline bool cr_is_error(const DecReal& x) { return (x.bytes[0] & DR_ERROR) != 0; }

// The error zero with DR_FLAG_INVALID.
void cr_set_error(DecReal& r);
// A pole: DR_MAX or DR_NEG_MAX (with the DR_OVERFLOW mark) and DR_FLAG_DIVZERO.
void cr_set_pole(DecReal& r, bool negative);
// The result of a too large value by the range rule above.
void cr_set_overflow(DecReal& r, bool negative, DecRounding mode);

// True when the call must stop: an unknown mode or an operand carrying
// DR_ERROR, and r then holds the error zero. Every member opens with it.
template <class... Operands>
inline bool cr_reject(DecRounding mode, DecReal& r, const Operands&... x) {
    if (cr_mode_ok(mode) && !(cr_is_error(x) || ...)) return false;
    cr_set_error(r);
    return true;
}

// An operand's value as a record of its own: sign, exponent and digits, its
// marks dropped (a zero stays 32 zero bytes).
inline DecReal cr_value(const DecReal& x) {
    DecReal v = x;
    v.bytes[0] &= static_cast<std::uint8_t>(DR_NEG | DR_EXPNEG);
    return v;
}

// The library's own extras built on this family (dec_tgamma, dec_powi): runs
// call, which writes a correctly rounded result to r, and keeps the flags it
// raised but DR_FLAG_INEXACT, which the defined family does not raise; a
// result carrying DR_OVERFLOW (a pole's DR_MAX too) raises DR_FLAG_OVERFLOW,
// as the defined family's flag frame has it.
template <class Call>
inline void cr_without_inexact(const DecReal* r, Call&& call) {
    const unsigned outer = StatusFlags;
    StatusFlags = 0;
    call();
    unsigned f = StatusFlags & ~static_cast<unsigned>(DR_FLAG_INEXACT);
    if (r->bytes[0] & DR_OVERFLOW) f |= DR_FLAG_OVERFLOW;
    StatusFlags = outer | f;
}

// --- the rounding core -------------------------------------------------------

// The record and flags of a value outside the exponent range (e > 9999 or
// e < -9999), by the range rule: the rare branch of cr_round_tail_flags.
unsigned cr_round_range(bool neg, const PackedWords& m, std::int64_t e, Tail tail, DecRounding mode, DecReal& r);

// r = (-1)^neg * (m + tail) * 10^(e - 57), rounded by `mode`, with m the
// 58-digit coefficient d0.d1...d57 in nibbles 0..57 (d0 != 0; nibbles 58..63
// are ignored) and tail what lies past d57, in units of d57. The mode must be
// valid. Returns the flags of the range rule and DR_FLAG_INEXACT, raising
// none (inline: the hot end of every member).
DECREAL_ALWAYS_INLINE unsigned cr_round_tail_flags(bool neg, PackedWords m, std::int64_t e, Tail tail,
                                                   DecRounding mode, DecReal& r) {
    constexpr std::uint64_t kUnitD57 = 1ull << 24;  // one unit of nibble 57 in word 3
    if (DECREAL_UNLIKELY(e > 9999 || e < -9999)) return cr_round_range(neg, m, e, tail, mode, r);
    m.w3 &= ~(kUnitD57 - 1);  // nibbles 58..63 are not digits of the result
    if (rounds_up(mode, neg, tail, ((m.w3 >> 24) & 1) != 0) && pw_add_low(m, kUnitD57) != 0) {
        // 9.99...9 + one unit: 1E+(e+1).
        if (e == 9999) return cr_round_range(neg, PackedWords{1ull << 60, 0, 0, 0}, e + 1, Tail::zero, mode, r);
        m = PackedWords{1ull << 60, 0, 0, 0};
        ++e;
    }
    const unsigned a = static_cast<unsigned>(e < 0 ? -e : e);
    r.bytes[0] = static_cast<std::uint8_t>((neg ? DR_NEG : 0) | (e < 0 ? DR_EXPNEG : 0));
    r.bytes[1] = TabBinToBcd[static_cast<int>(a / 100)];
    r.bytes[2] = TabBinToBcd[static_cast<int>(a % 100)];
    pw_store(m, r);
    return tail == Tail::zero ? 0u : DR_FLAG_INEXACT;
}

// The same, raising the flags.
DECREAL_ALWAYS_INLINE void cr_round_tail(bool neg, const PackedWords& m, std::int64_t e, Tail tail, DecRounding mode, DecReal& r) {
    const unsigned f = cr_round_tail_flags(neg, m, e, tail, mode, r);
    if (f != 0) raise_status(f);
}

// The 64 leading digits of a non-zero value: d0.d1...d63 * 10^e, plus
// something in (0, 1) units of d63 when sticky.
struct CrDigits {
    PackedWords m;  // d0..d63 in nibbles 0..63, d0 != 0
    std::int64_t e;
    bool sticky;
};
DECREAL_ALWAYS_INLINE unsigned cr_round_digits_flags(bool neg, const CrDigits& d, DecRounding mode, DecReal& r) {
    const int first = static_cast<int>((d.m.w3 >> 20) & 0xF);
    const bool rest = (d.m.w3 & 0xFFFFF) != 0 || d.sticky;
    return cr_round_tail_flags(neg, d.m, d.e, tail_of(first, rest), mode, r);
}
DECREAL_ALWAYS_INLINE void cr_round_digits(bool neg, const CrDigits& d, DecRounding mode, DecReal& r) {
    const unsigned f = cr_round_digits_flags(neg, d, mode, r);
    if (f != 0) raise_status(f);
}

// r = (-1)^neg * (X + s) * 10^q rounded, X = sum x[i] 10^(8 i) (every limb
// below 10^8), s in (0, 1) when sticky and 0 otherwise. X = 0 gives zero (a
// zero with sticky set is no exact value: the error zero). n >= 1.
void cr_round_limbs(bool neg, const std::uint32_t* x, int n, std::int64_t q, bool sticky, DecRounding mode,
                    DecReal& r);
// The same for X = sum x[i] 10^(18 i), every limb below 10^18; n <= kCrMaxLimbs18.
constexpr int kCrMaxLimbs18 = 16;
void cr_round_limbs18(bool neg, const std::uint64_t* x, int n, std::int64_t q, bool sticky, DecRounding mode,
                      DecReal& r);

// --- the rounding test of an approximation (Ziv) ------------------------------

// The value is known to lie in [Y - err, Y + err] * 10^q, Y = sum y[i]
// 10^(18 i) with sign neg (every limb below 10^18, n <= kCrMaxLimbs18, err <
// 10^18). True when every value of that interval rounds by `mode` to one
// record: r is that record and the flags of rounding it are raised (with
// DR_FLAG_INEXACT: the caller knows the value is not Y's neighbour exactly,
// since an interval of positive width holds inexact values). False when the
// interval straddles a rounding boundary of the mode (or reaches zero): r and
// the flags are untouched.
bool cr_ziv_round(bool neg, const std::uint64_t* y, int n, std::int64_t q, std::uint64_t err, DecRounding mode,
                  DecReal& r);

// The same test for Y in base-10^8 limbs (n <= 40, err < 10^8).
bool cr_ziv_round_limbs(bool neg, const std::uint32_t* y, int n, std::int64_t q, std::uint32_t err, DecRounding mode,
                        DecReal& r);

}  // namespace decreal

#endif  // DECREAL_CR_FINISH_H
