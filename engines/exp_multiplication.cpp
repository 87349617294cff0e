// The decimal pseudo-multiplication of the exponential, the inverse of the
// logarithm's pseudo-division: ln(1 + 10^-k), k = 0..58, is subtracted from
// R as often as it fits, and each time the running product P (from 1) is
// multiplied by (1 + 10^-k), one shifted copy and one addition. Its rounded
// product found without the steps is engines/exp_product.cpp.
//
// Registers, exact integers (engines/fixed_point.h): R over 64 fraction
// digits, P over 65, and D = P 10^-k, taken from P cut after 59 fraction
// digits and cut after 65. In a work area R has its units digit at position
// 3, P and D at position 4.
#include "engines/exp_multiplication.h"

#include "engines/fixed_point.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

// R: units at position 3, 64 fraction digits = bytes 1..33.
constexpr int kResFirst = 1;
constexpr int kResBytes = 33;
constexpr int kResLastPos = 67;
// P and D: units at position 4, 65 fraction digits = positions 4..69.

}  // namespace

void exp_multiplication_load(const DecReal& r, std::uint8_t* r_area, std::uint8_t* p_area) {
    ds_set_digit(p_area, 4, 1);  // P = 1
    if (records::is_zero(r)) return;
    // d0 on the units digit for exponent 0, on the E-th fraction digit for
    // exponent -E; digits past the 64th fraction digit are dropped.
    int pos = 3;
    if (records::is_expneg(r)) {
        pos += records::exp_magnitude(r);
    } else if (records::exp_magnitude(r) != 0) {
        return;  // r >= 10 cannot come from the split
    }
    if (pos > kResLastPos) return;
    fx_place_mantissa(r_area, r, pos);
    ds_clear(r_area + kResFirst + kResBytes, kWorkBytes - kResFirst - kResBytes);
}

void exp_multiplication_steps(ExpMultiplication& s) {
    Fixed4& r = s.r;
    Fixed4& p = s.p;
    Fixed4& d = s.d;
    bool& moved = s.moved;
    moved = false;
    Fixed4 p_cut;
    constexpr int kSplit = 33;  // from here on D = floor(P / 10^k) < 10^k
    int k = 0;
    for (; k < kSplit; ++k) {
        const Fixed4& entry = fx_ln_one_plus_pow10(k);
        // Trial: R = R - ln(1 + 10^-k), kept while R does not go negative.
        while (fx_cmp(r, entry) >= 0) {
            fx_sub(r, entry);
            // Accept: P = P + P' 10^-k, P' = P cut after 59 fraction digits.
            if (k <= 6) {
                fx_shift_down(p_cut, p, 6);
                fx_shift_up(d, p_cut, 6 - k);
            } else {
                fx_shift_down(d, p, k);
            }
            fx_add(p, d);
            fx_keep<66>(p);
            moved = true;
        }
    }
    // The late steps hold P as H 10^k + L with H = D < 10^k and L < 10^k:
    // P + D = H 10^k + (L + H) needs no cut, and the next k moves the units
    // digit of H into L.
    Fixed4 h, l, top;
    fx_shift_down(h, p, k);
    fx_shift_up(top, h, k);
    l = p;
    fx_sub(l, top);
    Fixed4 unit{}, unit_k;  // 1 and 10^k
    unit.w[0] = 1;
    fx_shift_up(unit_k, unit, k);
    for (; k < 59; ++k) {
        const Fixed4& entry = fx_ln_one_plus_pow10(k);
        while (fx_cmp(r, entry) >= 0) {
            fx_sub(r, entry);
            d = h;
            fx_add(l, h);
            if (fx_cmp(l, unit_k) >= 0) {
                fx_sub(l, unit_k);
                fx_add(h, unit);
            }
            moved = true;
        }
        // k + 1: H = floor(H / 10), L = (H mod 10) 10^k + L.
        Fixed4 digit{}, moved_digit;
        digit.w[0] = h.w[0] % 10;
        fx_shift_up(moved_digit, digit, k);
        fx_add(l, moved_digit);
        Fixed4 h10 = h;
        fx_shift_down(h, h10, 1);
        Fixed4 u = unit_k;
        fx_shift_up(unit_k, u, 1);
    }
    fx_shift_up(top, h, k);  // P = H 10^59 + L
    p = top;
    fx_add(p, l);
}

void exp_multiplication_digits(const DecReal& r, DecReal& y) {
    std::uint8_t r_area[kWorkBytes] = {}, p_area[kWorkBytes] = {};
    exp_multiplication_load(r, r_area, p_area);
    // The registers as integers: R in units of 10^-64 (positions 2..67), P in
    // units of 10^-65 (positions 4..69), P < 10^66.
    ExpMultiplication s{fx_load<4>(r_area, 2, 66), fx_load<4>(p_area, 4, 66), Fixed4{}, false};
    exp_multiplication_steps(s);
    fx_store(p_area, 4, 66, s.p);
    ds_copy(y.bytes + 3, p_area + 2, 29);
    if (ds_get_digit(p_area, 62) >= 5) ds_add_digit(y.bytes, 3, 63, 1);
}

}  // namespace decreal
