// Comparison, maximum and minimum, integer and fractional part.
//
// Comparison is the sign of the kernel difference a - b (four guard digits):
// exact for values whose difference the adder delivers as non-zero, so two
// values that differ by less than the adder resolves (a first non-zero digit
// beyond the 58th of the larger) compare equal. A difference that is non-zero
// but lies below the smallest exponent still gives its sign.
// Integer and fractional part work on the packed digits, exactly:
//   |x| < 1 (DR_EXPNEG)  int = 0, frac = x;
//   E >= 57 / E >= 58    int = x, frac = 0 (every digit is an integer digit);
//   otherwise            int keeps d0..dE; frac takes d(E+1)..d57, normalised,
//                        with the sign of x and no other mark.
#include "kernel/add.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {
constexpr int kFirstDigit = 6;  // position of d0 in a record
constexpr int kEndDigit = 64;   // one past d57
}  // namespace

int k_cmp() {
    RegB.bytes[0] ^= DR_NEG;  // the sign of a zero operand plays no part
    const bool underflow = k_add_underflowed();
    if (underflow) return k_is_neg(RegA) ? -1 : 1;
    if (k_is_zero(RegR)) return 0;
    return k_is_neg(RegR) ? -1 : 1;
}

void k_int() {
    if (k_is_expneg(RegA)) {
        k_set_zero(RegR);
        return;
    }
    RegR = RegA;
    const int e = k_exp_magnitude(RegA);
    if (e >= 57) return;
    int pos = kFirstDigit + e + 1;  // d(E+1)
    if (pos & 1) ds_set_digit(RegR.bytes, pos++, 0);
    ds_clear(RegR.bytes + pos / 2, 32 - pos / 2);
}

void k_frac() {
    if (k_is_expneg(RegA)) {
        RegR = RegA;
        return;
    }
    const int e = k_exp_magnitude(RegA);
    if (e >= 58) {
        k_set_zero(RegR);
        return;
    }
    // Raw fraction: d(E+1)..d57 moved to f0.., zeros after; then its leading
    // zeros, so f0 = d(E+1+s) for the first non-zero digit.
    RegR = RegA;
    const int first = ds_first_nonzero(RegR.bytes, kFirstDigit + e + 1, kEndDigit);
    if (first == kEndDigit) {
        k_set_zero(RegR);
        return;
    }
    ds_shift_up_n(RegR.bytes, 3, 31, first - kFirstDigit);
    RegR.bytes[0] = static_cast<std::uint8_t>(RegA.bytes[0] & DR_NEG);
    k_set_exponent(RegR, -(first - kFirstDigit - e));  // -(1 + s)
}

}  // namespace decreal

int dec_cmp(const DecReal* a, const DecReal* b) noexcept {
    using namespace decreal;
    RegA = *a;
    RegB = *b;
    return k_cmp();
}

void dec_max(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    const DecReal ca = *a, cb = *b;
    *r = dec_cmp(&ca, &cb) < 0 ? cb : ca;
}

void dec_min(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    const DecReal ca = *a, cb = *b;
    *r = dec_cmp(&ca, &cb) < 0 ? ca : cb;
}

void dec_int(const DecReal* x, DecReal* r) noexcept {
    using namespace decreal;
    RegA = *x;
    k_int();
    *r = RegR;
}

void dec_frac(const DecReal* x, DecReal* r) noexcept {
    using namespace decreal;
    RegA = *x;
    k_frac();
    *r = RegR;
}
