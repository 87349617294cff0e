// Comparison, maximum and minimum, integer and fractional part.
//
// Comparison is the sign of the kernel difference a - b (four guard digits):
// exact for values whose difference the adder delivers as non-zero, so two
// values that differ by less than the adder resolves (a first non-zero digit
// beyond the 58th of the larger) compare equal. A difference that is non-zero
// but lies below the smallest exponent still gives its sign. That sign needs
// no subtraction: for operands of the same sign and exponents d apart,
//   d = 0    the mantissas decide, digit by digit;
//   d = 1    the larger exponent decides, except that 1.000...0 against
//            9.999...9x (57 nines and a last digit 1..9) one exponent lower
//            truncates to a zero difference: equal;
//   d >= 2   the larger exponent decides.
// Integer and fractional part work on the packed digits, exactly:
//   |x| < 1 (DR_EXPNEG)  int = 0, frac = x;
//   E >= 57 / E >= 58    int = x, frac = 0 (every digit is an integer digit);
//   otherwise            int keeps d0..dE; frac takes d(E+1)..d57, normalised,
//                        with the sign of x and no other mark.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kernel/compiler.h"
#include "kernel/digits.h"
#include "kernel/packed_words.h"
#include "kernel/registers.h"

namespace decreal {

namespace {
constexpr int kFirstDigit = 6;  // position of d0 in a record
constexpr int kEndDigit = 64;   // one past d57
}  // namespace

namespace {

// 1.000...0: d0 = 1 and every other digit zero.
inline bool is_power_of_ten(const PackedWords& m) {
    return m.w0 == 0x1000000000000000ull && (m.w1 | m.w2 | m.w3) == 0;
}

// 9.999...9x: d0..d56 all nines and d57 not zero, at most nine units of the
// last place below 10.
inline bool is_all_nines(const PackedWords& m) {
    constexpr std::uint64_t kNines = 0x9999999999999999ull;
    return m.w0 == kNines && m.w1 == kNines && m.w2 == kNines && (m.w3 >> 28) == 0x999999999ull &&
           ((m.w3 >> 24) & 0xF) != 0;
}

// Index of the first byte in which a and b differ; 32 for equal records.
inline int first_difference(const DecReal& a, const DecReal& b) {
#if defined(__SSE2__)
    const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.bytes));
    const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.bytes + 16));
    const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.bytes));
    const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.bytes + 16));
    const unsigned equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a0, b0))) |
                           static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a1, b1))) << 16;
    return equal == 0xFFFFFFFFu ? 32 : __builtin_ctz(~equal);
#else
    for (int k = 0; k < 32; k += 8) {
        const std::uint64_t x = pw_load_be64(a.bytes + k), y = pw_load_be64(b.bytes + k);
        if (x != y) return k + (__builtin_clzll(x ^ y) >> 3);
    }
    return 32;
#endif
}

// The rules of the head comment, for operands whose flags or exponent bytes
// differ or that are zero; out of line, so that the fast path in cmp_values
// saves no registers.
DECREAL_NOINLINE int cmp_by_exponents(const DecReal& a, const DecReal& b) {
    // The sign of a zero operand plays no part.
    if (records::is_zero(a)) return records::is_zero(b) ? 0 : (records::is_neg(b) ? 1 : -1);
    const int sign = records::is_neg(a) ? -1 : 1;
    if (records::is_zero(b) || records::is_neg(a) != records::is_neg(b)) return sign;
    // The same exponent bytes and exponent sign: the mantissas decide.
    if (((a.bytes[0] ^ b.bytes[0]) & DR_EXPNEG) == 0 && a.bytes[1] == b.bytes[1] && a.bytes[2] == b.bytes[2])
        return sign * pw_cmp_mantissas(a, b);
    const int ea = records::exponent(a), eb = records::exponent(b);
    const PackedWords wa = pw_load(a), wb = pw_load(b);
    int mag;  // sign of |a| - |b| as the adder resolves it
    if (ea == eb) {
        mag = pw_cmp_mantissas(a, b);
    } else if (ea == eb + 1) {
        mag = is_power_of_ten(wa) && is_all_nines(wb) ? 0 : 1;
    } else if (eb == ea + 1) {
        mag = is_power_of_ten(wb) && is_all_nines(wa) ? 0 : -1;
    } else {
        mag = ea > eb ? 1 : -1;
    }
    return sign * mag;
}

}  // namespace

int cmp_values(const DecReal& a, const DecReal& b) {
    // Equal flags and exponent bytes with a first difference in the
    // mantissa: that byte decides (packed digits order like their digits).
    // A zero operand is one whose byte 3 is zero, so past byte 3 both must
    // be non-zero; at byte 3 itself the zero compares below any mantissa,
    // as the rules below give too. The answer comes from the byte order and
    // the sign without a branch on the data.
    const int i = first_difference(a, b);
    if (i == 32) return 0;
    if (i >= 3 && (i == 3 || a.bytes[3] != 0)) {
        const int above = a.bytes[i] > b.bytes[i];
        const int neg = a.bytes[0] >> 7;  // DR_NEG
        return (above ^ neg) * 2 - 1;
    }
    return cmp_by_exponents(a, b);
}

void int_values(const DecReal& a, DecReal& r) {
    if (records::is_expneg(a)) {
        records::set_zero(r);
        return;
    }
    r = a;
    const int e = records::exp_magnitude(r);
    if (e >= 57) return;
    int pos = kFirstDigit + e + 1;  // d(E+1)
    if (pos & 1) ds_set_digit(r.bytes, pos++, 0);
    ds_clear(r.bytes + pos / 2, 32 - pos / 2);
}

void frac_values(const DecReal& a, DecReal& r) {
    if (records::is_expneg(a)) {
        r = a;
        return;
    }
    const int e = records::exp_magnitude(a);
    if (e >= 58) {
        records::set_zero(r);
        return;
    }
    // Raw fraction: d(E+1)..d57 moved to f0.., zeros after; then its leading
    // zeros, so f0 = d(E+1+s) for the first non-zero digit.
    const std::uint8_t sign = static_cast<std::uint8_t>(a.bytes[0] & DR_NEG);
    r = a;
    const int first = ds_first_nonzero(r.bytes, kFirstDigit + e + 1, kEndDigit);
    if (first == kEndDigit) {
        records::set_zero(r);
        return;
    }
    ds_shift_up_n(r.bytes, 3, 31, first - kFirstDigit);
    r.bytes[0] = sign;
    records::set_exponent(r, -(first - kFirstDigit - e));  // -(1 + s)
}

}  // namespace decreal

int dec_cmp(const DecReal* a, const DecReal* b) noexcept { return decreal::cmp_values(*a, *b); }

void dec_max(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    *r = decreal::cmp_values(*a, *b) < 0 ? *b : *a;
}

void dec_min(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    *r = decreal::cmp_values(*a, *b) < 0 ? *a : *b;
}

void dec_int(const DecReal* x, DecReal* r) noexcept { decreal::int_values(*x, *r); }

void dec_frac(const DecReal* x, DecReal* r) noexcept { decreal::frac_values(*x, *r); }
