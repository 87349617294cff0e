// Multiplication core: RegR = RegA * RegB.
//
// Method: schoolbook multiplication in decimal over the table of the nine
// multiples of the multiplicand (RegA). Each multiplier digit adds one
// 32-byte row into the 128-digit product area Work2. The high digits of the
// multiplier's bytes are accumulated first, one place too low; the area is
// then shifted one digit toward the top and the low digits are accumulated
// at the same offsets. The product is normalised so that its first digit
// sits at position 8 and rounded half up at position 66 (the 59th digit).
//
// Every shift of the product area moves only bytes 0..34 (positions 0..69):
// the part of the high-digit sum that lies at positions 70 and beyond keeps
// its place without the factor 10. The accumulated product therefore falls
// short of the exact one by less than one unit of the 60th digit, and the
// result is the correctly rounded product or, when the exact digits after
// the 58th begin with 50 (product below 10) or 500 (10 and above), one unit
// in the last place below it; which of the two can depend on the operand
// order.
//
// Exponent: the signed sum of the operand exponents, raised by one for a
// product of 10 or more. A sum that leaves -9999..+9999 saturates to
// DR_MAX / DR_NEG_MAX (too large) or becomes zero (too small).
// Flags: DR_NEG from the two signs and DR_EXPNEG; the operands' marks drop.
#include "kernel/mul.h"

#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

// Work2 byte at which multiplier byte j's row starts (row byte r lands on
// byte kRowBase + j + r).
constexpr int kRowBase = 3;
// The product area's shifts move bytes 0..kShiftLast only.
constexpr int kShiftLast = 34;

// Adds row `row` of TabMultiples into Work2 starting at byte `at` and passes
// a remaining carry upward until it is absorbed.
void add_row(int row, int at) {
    const int c = ds_add(Work2 + at, TabMultiples[row], 32);
    ds_carry_up(Work2, 0, at - 1, c);
}


}  // namespace

void k_load_multiplier() {
    k_clear_work12();
    ds_copy(Work1 + 2, &RegB.bytes[3], 29);
}

// A digit nibble of 10..15 (an invalid record) indexes a zero row of the
// 16-row table, so it adds nothing and stays inside the table.
void k_accumulate_high() {
    for (int j = 28; j >= 0; --j) {
        const int h = Work1[2 + j] >> 4;
        if (h != 0) add_row(h, kRowBase + j);
    }
}

void k_accumulate_low() {
    for (int j = 28; j >= 0; --j) {
        const int l = Work1[2 + j] & 0x0F;
        if (l != 0) add_row(l, kRowBase + j);
    }
}

void k_mul() {
    if (k_is_zero(RegA) || k_is_zero(RegB)) {
        k_set_zero(RegR);
        return;
    }
    k_load_multiplier();
    k_build_multiples();
    k_accumulate_high();
    k_shift_left(Work2, 0, kShiftLast);
    k_accumulate_low();

    // Normalise: first significant digit to position 8.
    NormShift = 1;
    if (ds_get_digit(Work2, 8) == 0) {
        k_shift_left(Work2, 0, kShiftLast);
        NormShift = 0;
    }
    // Round half up at position 66; a carry out of 9.99...9 reaches byte 3.
    ds_add_digit(Work2, 3, 66, 5);
    if (Work2[3] != 0) {
        k_shift_right(Work2, 0, kShiftLast);
        NormShift = static_cast<std::uint8_t>(NormShift + 1);
    }

    ds_copy(&RegR.bytes[3], Work2 + 4, 29);

    // Signed exponent sum, formed on the BCD magnitudes. ExpAcc keeps four
    // digits; the fifth (a sum of 10000 or more) is carried in `wide`.
    const bool a_neg = k_is_expneg(RegA);
    const bool b_neg = k_is_expneg(RegB);
    bool negative;
    int wide = 0;
    if (a_neg == b_neg) {
        if (k_exp_sum()) wide = 10000;
        negative = a_neg;
    } else {
        negative = k_exp_diff() ? b_neg : a_neg;
    }
    const int mag = wide + k_exp_acc_value();
    const int e = (negative ? -mag : mag) + NormShift;

    RegR.bytes[0] = static_cast<std::uint8_t>((RegA.bytes[0] ^ RegB.bytes[0]) & DR_NEG);
    k_set_exponent(RegR, e);
}

}  // namespace decreal

void dec_mul(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    using namespace decreal;
    RegA = *a;
    RegB = *b;
    k_mul();
    *r = RegR;
}
