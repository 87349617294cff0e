// The register forms of the loop engines (tests/register_forms.h).
#include "register_forms.h"

#include <initializer_list>

#include "engines/atan_division.h"
#include "engines/exp_multiplication.h"
#include "engines/fixed_point.h"
#include "engines/ln_division.h"
#include "engines/rotation.h"
#include "kernel/digits.h"

namespace decreal {

DecReal RegA;
DecReal RegB;
DecReal RegR;
std::uint8_t Work1[kWorkBytes];
std::uint8_t Work2[kWorkBytes];
std::uint8_t Work3[kWorkBytes];
std::uint8_t Work4[kWorkBytes];
std::uint8_t DigitCount;
std::uint8_t DigitCount2;

void k_clear_work1234() {
    for (std::uint8_t* w : {Work1, Work2, Work3, Work4}) ds_clear(w, kWorkBytes);
}

namespace {

// Fixed-point layout of the rotation registers: Theta's units digit at
// position 4 (Work1 byte 2), X and D at positions 0..65 (4 integer, 62
// fraction digits), Y' with its units digit at 63.
constexpr int kThetaByte = 2;
constexpr int kYUnits = 63 - 59;  // y = Y' * 10^-59 has its units digit at position 4
constexpr int kXUnits = 3;

}  // namespace

void k_load_angle() {
    k_clear_work1234();
    // d0 on the units position for exponent 0, on the E-th fraction digit for
    // exponent -E; only the magnitude is read. Digits pushed past the area are
    // dropped, so no exponent can reach outside it.
    ds_copy(Work1 + kThetaByte, RegA.bytes + 3, 29);
    const int e = records::exp_magnitude(RegA);
    if (e != 0) ds_copy_shifted_down(Work1, Work1, kThetaByte, kWorkBytes - 1, e);
    ds_set_digit(Work3, kXUnits, 1);
}

void k_rotate_angle() {
    Rotation s;
    s.theta = fx_load<4>(Work1, 4, 64);
    s.y = fx_load<7>(Work2, 0, 126);
    s.x = fx_load<4>(Work3, 0, 66);
    std::uint8_t n[kRotationSteps];
    rotation_counts(s.theta, n);
    s.moved = false;
    rotation_steps(s, n, 0, kRotationSteps);
    DigitCount = 0;
    DigitCount2 = 63 - 59;
    fx_store(Work1, 4, 64, s.theta);
    fx_store(Work2, 0, 126, s.y);
    fx_store(Work3, 0, 66, s.x);
    if (s.moved) fx_store(Work4, 0, 66, s.d);
}

void k_rotation_ratio() {
    fx_cut_to_record(Work2, kYUnits, RegB);  // y
    fx_cut_to_record(Work3, kXUnits, RegA);  // x
    div_values(RegB, RegA, RegR);
}

void k_load_ratio() {
    k_clear_work1234();
    atan_division_load(RegA, Work2, Work3);
}

void k_pseudo_divide() {
    Fixed4 y = fx_load<4>(Work2, 2, 66);
    Fixed4 x = fx_load<4>(Work3, 2, 68);
    Fixed4 theta = fx_load<4>(Work1, 0, 68);
    atan_division_steps(y, x, theta);
    DigitCount = 0;
    DigitCount2 = 63 - 59;
    fx_store(Work1, 0, 68, theta);
    fx_store(Work2, 2, 66, y);
    fx_store(Work3, 2, 68, x);
    ds_clear(Work4, kWorkBytes);  // the last step's D: Y' moved 114 digits down
}

void k_form_gap() {
    RegA.bytes[0] = 0;
    RegA.bytes[1] = 0;
    RegA.bytes[2] = 0;
    RegB = DR_ONE;  // -10
    RegB.bytes[0] = DR_NEG;
    RegB.bytes[2] = 0x01;
    add_values(RegA, RegB, RegR);
    RegA = RegR;
}

void k_load_gap() {
    k_clear_work1234();
    if (records::is_zero(RegA)) return;
    // 10 - m lies in (0.1, 8.9]: exponent 0 puts d0 on the units digit,
    // exponent -1 on the first fraction digit.
    const int pos = 4 + (records::is_expneg(RegA) ? records::exp_magnitude(RegA) : 0);
    if (pos <= 5) fx_place_mantissa(Work2, RegA, pos);
}

constexpr int kLnSteps = 59;

void k_pseudo_divide_gap() {
    // The registers as integers: Y = (10 - m P) 10^k in units of 10^-59
    // (positions 2..63, tens digit at 10^60), S in units of 10^-64
    // (positions 2..67). Y stays below 10^61 and T = Y + D below 2 10^60,
    // so the tens digit of T is not zero exactly when T >= 10^60.
    Fixed4 y = fx_load<4>(Work2, 2, 62);
    Fixed4 s = fx_load<4>(Work1, 2, 66);
    Fixed4 t{}, d{};
    constexpr int kSplit = 31;  // from here on D = floor(Y / 10^k) < 10^k
    int k = 0;
    for (; k < kSplit; ++k) {
        const Fixed4& entry = fx_ln_one_plus_pow10(k);
        for (int taken = 0;; ++taken) {
            // D = Y 10^-k cut after the 59th fraction digit; T = Y + D, in y.
            fx_shift_down(d, y, k);
            fx_add(y, d);
            fx_keep<62>(y);
            const std::uint64_t tens = y.w[3] / kGapTensUnit % 10;
            if (tens != 0 && taken < 10) {
                // Accept: Y = T - 10, S = S + ln(1 + 10^-k).
                y.w[3] -= kGapTensUnit;
                fx_add(s, entry);
                fx_keep<66>(s);
                continue;
            }
            fx_sub(y, d);  // back to Y, exactly
            fx_keep<62>(y);
            fx_mul10(y);  // Y = 10 Y
            fx_keep<62>(y);
            break;
        }
    }
    // The late steps hold Y as H 10^k + L, H = D < 10^k and L < 10^k: then
    // T = H 10^k + (L + H) needs no cut, T >= 10^60 is H' >= 10^(60 - k) for
    // the H' of T, and 10 Y at the next k keeps H and takes 10 L.
    Fixed4 h, l, h_t, l_t;
    fx_shift_down(h, y, k);
    Fixed4 unit_k{};  // 10^k
    unit_k.w[0] = 1;
    Fixed4 scaled = unit_k;
    fx_shift_up(unit_k, scaled, k);
    l = y;
    {
        Fixed4 hk;
        fx_shift_up(hk, h, k);
        fx_sub(l, hk);
    }
    for (; k < kLnSteps; ++k) {
        const Fixed4& entry = fx_ln_one_plus_pow10(k);
        Fixed4 one{}, ten_unit;  // 10^(60 - k), the tens unit in units of 10^k
        one.w[0] = 1;
        fx_shift_up(ten_unit, one, 60 - k);
        for (int taken = 0;; ++taken) {
            l_t = l;
            fx_add(l_t, h);
            h_t = h;
            if (fx_cmp(l_t, unit_k) >= 0) {
                fx_sub(l_t, unit_k);
                fx_add(h_t, one);
            }
            if (fx_cmp(h_t, ten_unit) >= 0 && taken < 10) {
                fx_sub(h_t, ten_unit);  // Y = T - 10
                h = h_t;
                l = l_t;
                fx_add(s, entry);
                fx_keep<66>(s);
                continue;
            }
            if (k == kLnSteps - 1) {
                d = h;  // the last trial's D and T stay in Work4 and Work3
                fx_shift_up(t, h_t, k);
                fx_add(t, l_t);
            }
            fx_mul10(l);  // Y = 10 Y: H stays, L = 10 L
            scaled = unit_k;
            fx_shift_up(unit_k, scaled, 1);
            break;
        }
    }
    fx_shift_up(y, h, kLnSteps);  // Y = H 10^59 + L
    fx_add(y, l);
    DigitCount = 0;
    fx_store(Work1, 2, 66, s);
    fx_store(Work2, 2, 62, y);
    fx_store(Work3, 2, 62, t);
    ds_clear(Work4, kWorkBytes);
    fx_store(Work4, 2, 62, d);
}

void k_load_residue() {
    k_clear_work1234();
    exp_multiplication_load(RegA, Work1, Work2);
}

void k_pseudo_multiply() {
    ExpMultiplication s{fx_load<4>(Work1, 2, 66), fx_load<4>(Work2, 4, 66), Fixed4{}, false};
    exp_multiplication_steps(s);
    DigitCount = 0;
    fx_store(Work1, 2, 66, s.r);
    fx_store(Work2, 4, 66, s.p);
    if (s.moved) {
        ds_clear(Work3, kWorkBytes);
        fx_store(Work3, 4, 66, s.d);
    }
}

}  // namespace decreal
