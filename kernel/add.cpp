// Addition and subtraction: RegR = RegA + RegB, truncated to 58 digits.
//
// Method: order the operands so that RegA holds the larger exponent, align
// RegB's mantissa d digits lower in a 62-digit string (58 window digits and
// four guard digits, positions 4..65 of Work1/Work2), then add or subtract
// digit by digit and normalise.
//   d >= 58           the smaller operand cannot reach the window: RegR = RegA.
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
#include "kernel/add.h"

#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {
constexpr int kWindowFirst = 2;  // byte of position 4 (d0)
constexpr int kGuardLast = 32;   // byte of positions 64, 65
constexpr int kWindowPositions = 58;
}  // namespace

void k_swap_ab() {
    const DecReal t = RegA;
    RegA = RegB;
    RegB = t;
}

void k_align(int d) {
    k_clear_work12();
    ds_copy(Work1 + kWindowFirst, RegA.bytes + 3, 29);
    ds_copy(Work2 + kWindowFirst + d / 2, RegB.bytes + 3, 29);
    if (d & 1) k_shift_right(Work2, kWindowFirst, kGuardLast);
}

int k_add_mantissas() {
    ds_add(Work2 + 1, Work1 + 1, kGuardLast - 1 + 1);  // bytes 1..32
    if (Work2[1] != 0) {
        k_shift_right(Work2, 1, 31);
        return 1;
    }
    return 0;
}

bool k_sub_mantissas() {
    return ds_rsub(Work2 + kWindowFirst, Work1 + kWindowFirst, kGuardLast - kWindowFirst + 1) != 0;
}

void k_store_mantissa() { ds_copy(RegR.bytes + 3, Work2 + kWindowFirst, 29); }

namespace {

// RegR = RegA's flags byte and exponent with the mantissa of Work2, the
// exponent then moved by delta under the shared range rule.
void store_result(int delta) {
    k_store_mantissa();
    RegR.bytes[0] = RegA.bytes[0];
    RegR.bytes[1] = RegA.bytes[1];
    RegR.bytes[2] = RegA.bytes[2];
    if (delta != 0) k_set_exponent(RegR, k_exponent(RegA) + delta);
}

}  // namespace

bool k_add_underflowed() {
    // Zero operands: the other operand passes through whole.
    if (k_is_zero(RegA)) {
        RegR = RegB;
        return false;
    }
    if (k_is_zero(RegB)) {
        RegR = RegA;
        return false;
    }

    // Order by signed exponent; d = the exponent difference in ExpAcc.
    bool far = false;
    const bool a_neg = k_is_expneg(RegA);
    const bool b_neg = k_is_expneg(RegB);
    if (a_neg != b_neg) {
        if (a_neg) k_swap_ab();
        far = k_exp_sum();  // 10000 or more
    } else {
        const bool a_smaller = k_exp_diff();
        if (a_neg ? !a_smaller : a_smaller) k_swap_ab();
    }
    const int d = k_exp_acc_value();
    if (far || d >= kWindowPositions) {
        RegR = RegA;
        return false;
    }

    k_align(d);
    if (k_is_neg(RegA) == k_is_neg(RegB)) {
        NormShift = static_cast<std::uint8_t>(k_add_mantissas());
        store_result(NormShift);
        return false;
    }

    if (k_sub_mantissas()) {
        // Only with d = 0: the second mantissa was the larger.
        k_swap_ab();
        k_align(d);
        k_sub_mantissas();
    }
    // Normalise: leading zeros of positions 4..65 move out at the top; a first
    // non-zero digit beyond position 61 (58 shifts or more) counts as zero.
    const int first = ds_first_nonzero(Work2, 4, 2 * kGuardLast + 2);
    const int s = first - 4;
    if (s >= kWindowPositions) {
        NormShift = kWindowPositions;
        k_set_zero(RegR);
        return false;
    }
    NormShift = static_cast<std::uint8_t>(s);
    ds_shift_up_n(Work2, kWindowFirst, kGuardLast, s);
    store_result(-s);
    return k_is_zero(RegR);
}

void k_add() { k_add_underflowed(); }

}  // namespace decreal

void dec_add(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    using namespace decreal;
    RegA = *a;
    RegB = *b;
    k_add();
    *r = RegR;
}

void dec_sub(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    using namespace decreal;
    RegA = *a;
    RegB = *b;
    if (!k_is_zero(RegB)) RegB.bytes[0] ^= DR_NEG;
    k_add();
    *r = RegR;
}
