// Division core: RegR = RegB / RegA (dividend over divisor); the public
// dec_div(a, b, r) loads b as the divisor and a as the dividend.
//
// Method: restoring long division in decimal over the table of the nine
// multiples of the divisor. Each of the 59 quotient digits, from the units
// digit down, is chosen by comparing the leading eight digits of the
// remainder with those of the multiples 9..1; a choice that the heads made
// one too large shows as a borrow after the subtraction and is repaired by
// adding the divisor back once. The remainder stays exact, so the 59 digits
// are the exact leading digits of the mantissa quotient B / D.
//
// Rounding: half up at the 59th digit. When B >= D the first digit is
// non-zero and the result is the correctly rounded quotient (error at most
// half a unit of the 58th digit); when B < D the first digit is 0, the
// quotient is normalised by one digit and is truncated to 58 digits (error
// below one unit of the 58th digit).
//
// Substitutes, tested in this order: divisor zero gives DR_MAX with
// DR_ERROR; dividend zero gives zero.
// Exponent: dividend's minus divisor's, lowered by one when B < D, formed in
// full (up to five digits); a result outside -9999..+9999 saturates (too
// large) or becomes zero (too small). A divisor at the edges of the range is
// no exception: 5 / 1E+9999 = 5E-9999, 1 / 1E-9999 = 1E+9999.
// Flags: DR_NEG from the two signs and DR_EXPNEG; the operands' marks drop.
#include "kernel/div.h"

#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

void k_load_dividend() {
    k_clear_work12();
    ds_copy(Work1 + 2, &RegB.bytes[3], 29);
}

void k_quotient_digit() {
    // The first row from 9 downward whose head (positions 0..7) is at most
    // the remainder's: the heads grow with k, so a binary search over rows
    // 1..9 finds the same row in four comparisons (0 when none qualifies).
    const std::uint32_t head = ds_head32(Work1);
    int lo = 0;
    int hi = 9;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (ds_head32(TabMultiples[mid]) <= head) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    QuotDigit = static_cast<std::uint8_t>(lo);
    if (QuotDigit != 0 && ds_sub(Work1, TabMultiples[QuotDigit], 32) != 0) {
        // The remainder was below k * D in digits the heads did not show; it
        // falls short by less than a unit of position 7, far less than D.
        ds_add(Work1, TabMultiples[1], 32);
        QuotDigit = static_cast<std::uint8_t>(QuotDigit - 1);
    }
    k_shift_left(Work1, 0, 32);
}

void k_store_quotient_digit() {
    const int pos = 65 - DigitCount;
    if (DigitCount & 1) {
        Work2[pos >> 1] = static_cast<std::uint8_t>(QuotDigit << 4);
    } else {
        ds_set_digit(Work2, pos, QuotDigit);
    }
}

void k_div() {
    if (k_is_zero(RegA)) {
        k_set_saturated_error(RegR);
        k_raise(DR_FLAG_DIVZERO);
        return;
    }
    if (k_is_zero(RegB)) {
        k_set_zero(RegR);
        return;
    }
    k_load_dividend();
    k_build_multiples();
    for (DigitCount = 59; DigitCount != 0; --DigitCount) {
        k_quotient_digit();
        k_store_quotient_digit();
    }

    // Normalise a quotient below 1; its position 64 is then 0 and the
    // rounding below leaves it truncated.
    NormShift = 0;
    if (ds_get_digit(Work2, 6) == 0) {
        k_shift_left(Work2, 0, 32);
        NormShift = 1;
    }
    ds_add_digit(Work2, 3, 64, 5);
    ds_copy(&RegR.bytes[3], Work2 + 3, 29);

    // Exponent eB - eA on the BCD magnitudes; `wide` holds a fifth digit
    // that ExpAcc cannot.
    const bool a_neg = k_is_expneg(RegA);
    const bool b_neg = k_is_expneg(RegB);
    bool negative;
    int wide = 0;
    if (a_neg == b_neg) {
        negative = k_exp_diff() ? b_neg : !b_neg;
    } else {
        if (k_exp_sum()) wide = 10000;
        negative = b_neg;
    }
    const int mag = wide + k_exp_acc_value();
    const int e = (negative ? -mag : mag) - NormShift;

    RegR.bytes[0] = static_cast<std::uint8_t>((RegA.bytes[0] ^ RegB.bytes[0]) & DR_NEG);
    k_set_exponent(RegR, e);
}

}  // namespace decreal

void dec_div(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    using namespace decreal;
    RegA = *b;
    RegB = *a;
    k_div();
    *r = RegR;
}
