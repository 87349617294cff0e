// Sine and cosine.
//
// Method. The argument is reduced modulo 2*pi: t = x / 2pi, f = frac t,
// u = 2pi * f, then folded into r in [0, pi/2] with the result sign kept in
// Quadrant. By the size of r and of c = pi/2 - r:
//   r < 1e-99                 sin r = r
//   1e-99 <= r < 1e-3         Taylor series of sin in r, 2..6 terms by exponent
//   0 < |c| < 1e-3            Taylor series of cos in c, 2..6 terms by exponent
//   otherwise                 59-step decimal pseudo-rotation (base-10 CORDIC)
//                             giving t = y/x = tan r; sin r = t / sqrt(1 + t^2)
// The cosine is the sine of x + pi/2 (the sum truncated to 58 digits).
//
// The pseudo-rotation runs on the work areas as fixed-point registers:
//   Work1  Theta, units digit at position 4, 65 fraction digits (exact)
//   Work2  Y' = y * 10^k, units digit at position 63 (exact)
//   Work3  X, units digit at position 3, 62 fraction digits
//   Work4  D = Y' * 10^-2k, units digit at position 3, cut after 62 fraction digits
// Step k tries Theta -= atan(10^-k); an accepted trial rotates (x, y) by that
// angle with Y' += X and X -= D, a rejected one is undone and moves to k + 1
// with Y' *= 10. Exactly 59 steps, k = 0..58; no multiplication. The loop
// holds the registers as exact integers (functions/fixed_point.h) and leaves
// the areas as described.
//
// Error. The reduction costs about one unit of the 58th digit of x / 2pi, so
// an argument with m integer digits in x / 2pi loses about m digits; from
// |x / 2pi| >= 1e57 on the fraction is zero and so is the result. The six-term
// series at exponent -4 (1e-4 <= r or |c| < 1e-3) leave a truncation error of
// up to 1.6e-46 (sine) and 2e-45 (cosine) relative; the other sine rows drop
// less than 2e-58, the other cosine rows less than 3e-57 (E = 5, 6 and 10). The rotation discards Theta < 1e-58 and
// cuts D by less than 1e-62 per accepted trial (at most ~500 trials); the
// kernel operations that follow add a few units of the 58th digit.
#include "functions/sin_cos.h"

#include <array>
#include <utility>

#include "functions/fixed_point.h"
#include "functions/series.h"
#include "functions/tables.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr TermRow kSinTerms[] = {{6, 6}, {9, 5}, {15, 4}, {19, 3}, {9999, 2}};
constexpr TermRow kCosTerms[] = {{5, 6}, {7, 5}, {9, 4}, {14, 3}, {9999, 2}};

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
    const int e = k_exp_magnitude(RegA);
    if (e != 0) ds_copy_shifted_down(Work1, Work1, kThetaByte, kWorkBytes - 1, e);
    ds_set_digit(Work3, kXUnits, 1);
}

namespace {

constexpr int kSteps = 59;

// The rotation registers as integers: Theta in units of 10^-63 (Work1
// positions 4..67; the digits below take no part in a trial), Y' in units of
// 10^-62 (positions 0..125), X and D in units of 10^-62 (positions 0..65).
struct Rotation {
    Fixed4 theta;
    Fixed7 y;
    Fixed4 x;
    Fixed4 d;
    bool moved;
};

// A trial of step k, Theta -= atan(10^-k), is kept while Theta does not go
// negative. That depends on Theta alone, so every step's count of accepted
// trials is found before the rotation runs: by the trials themselves up to the
// first step whose table entry is 10^(63-k) (checked on the table), after it
// as the digits of what is left, which is then below that entry.
void count_trials(Fixed4& theta, std::uint8_t (&n)[kSteps]) {
    const int exact = fx_atan_pow10_exact_from();
    const int last_greedy = exact < kSteps ? exact : kSteps - 1;
    for (int k = 0; k <= last_greedy; ++k) {
        const Fixed4& a = fx_atan_pow10(k);
        std::uint8_t c = 0;
        while (fx_cmp(theta, a) >= 0) {
            fx_sub(theta, a);
            ++c;
        }
        n[k] = c;
    }
    if (last_greedy == kSteps - 1) return;
    // Theta < 10^(63 - last_greedy): the digit at position 63 - k is step k's
    // count, and Theta keeps the digits below the last step's.
    std::uint8_t digit[4 * kLimbDigits];
    for (int i = 0; i < 4; ++i) {
        std::uint64_t v = theta.w[i];
        for (int d = 0; d < kLimbDigits; ++d) {
            digit[i * kLimbDigits + d] = static_cast<std::uint8_t>(v % 10);
            v /= 10;
        }
    }
    for (int k = last_greedy + 1; k < kSteps; ++k) n[k] = digit[63 - k];
    constexpr int kLeft = 63 - (kSteps - 1);  // digits of Theta below the last step's
    theta = Fixed4{{theta.w[0] % fx_detail::kPow10[kLeft], 0, 0, 0}};
}

// Y' += X with the carry, modulo 10^126.
inline void add_x(Fixed7& y, const Fixed4& x) {
    std::uint64_t c = 0;
#pragma GCC unroll 8
    for (int i = 0; i < 7; ++i) {
        const std::uint64_t v = y.w[i] + (i < 4 ? x.w[i] : 0) + c;
        c = v >= kLimbBase;
        y.w[i] = c ? v - kLimbBase : v;
    }
}

// X = (X - D) modulo 10^66.
inline void sub_d(Fixed4& x, const Fixed4& d) {
    std::uint64_t borrow = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t t = d.w[i] + borrow;
        borrow = x.w[i] < t;
        x.w[i] = borrow ? x.w[i] + kLimbBase - t : x.w[i] - t;
    }
    x.w[3] %= fx_detail::kPow10[66 - 3 * kLimbDigits];
}

// Y' = 10 Y' modulo 10^126. A limb's low part 10 w mod 10^18 is a multiple
// of 10 below 10^18, so the carry from the limb below fits without a chain.
inline void mul10(Fixed7& y) {
    std::uint64_t hi[7];
#pragma GCC unroll 8
    for (int i = 0; i < 7; ++i) {
        const std::uint64_t v = y.w[i] * 10;
        hi[i] = v / kLimbBase;
        y.w[i] = v - hi[i] * kLimbBase;
    }
#pragma GCC unroll 8
    for (int i = 1; i < 7; ++i) y.w[i] += hi[i - 1];
}

// D = Y' 10^-2k cut after its 62nd fraction digit: floor(Y' / 10^(18 Q + R))
// modulo 10^66.
template <int Q, int R>
inline void cut_d(Fixed4& d, const Fixed7& y) {
    constexpr std::uint64_t kDiv = fx_detail::kPow10[R];
    constexpr std::uint64_t kMul = fx_detail::kPow10[kLimbDigits - R];
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        const int j = i + Q;
        if (R == 0) {
            d.w[i] = j < 7 ? y.w[j] : 0;
        } else {
            const std::uint64_t lo = j < 7 ? y.w[j] / kDiv : 0;
            const std::uint64_t hi = j + 1 < 7 ? (y.w[j + 1] % kDiv) * kMul : 0;
            d.w[i] = lo + hi;
        }
    }
    d.w[3] %= fx_detail::kPow10[66 - 3 * kLimbDigits];
}

// Step k: its n accepted trials, each a rotation (D = Y' 10^-2k cut after
// its 62nd fraction digit, then Y' = Y' + X and X = X - D), then Y' = 10 Y'.
template <int K>
void rotate_step(Rotation& s, int n) {
    Fixed7 y = s.y;
    Fixed4 x = s.x, d = s.d;
    for (int j = 0; j < n; ++j) {
        cut_d<2 * K / kLimbDigits, 2 * K % kLimbDigits>(d, y);
        add_x(y, x);
        sub_d(x, d);
    }
    mul10(y);
    s.y = y;
    s.x = x;
    s.d = d;
}

using StepFn = void (*)(Rotation&, int);

template <int... K>
constexpr std::array<StepFn, sizeof...(K)> step_table(std::integer_sequence<int, K...>) {
    return {{&rotate_step<K>...}};
}

constexpr std::array<StepFn, kSteps> kRotateSteps = step_table(std::make_integer_sequence<int, kSteps>{});

void rotate(Rotation& s) {
    std::uint8_t n[kSteps];
    count_trials(s.theta, n);
    s.moved = false;
    for (int k = 0; k < kSteps; ++k) {
        s.moved |= n[k] != 0;
        kRotateSteps[static_cast<std::size_t>(k)](s, n[k]);
    }
}

}  // namespace

void k_rotate_angle() {
    Rotation s;
    s.theta = fx_load<4>(Work1, 4, 64);
    s.y = fx_load<7>(Work2, 0, 126);
    s.x = fx_load<4>(Work3, 0, 66);
    rotate(s);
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
    k_div();
}

DecReal rotation_tan(const DecReal& r) {
    // As k_load_angle places r: d0 at Work1 position 4 + E, Theta's unit at 67.
    Rotation s{};
    const Fixed4 m = fx_load_mantissa(r);
    const int e = k_exp_magnitude(r);
    if (e <= 6) {
        fx_shift_up(s.theta, m, 6 - e);
    } else {
        fx_shift_down(s.theta, m, e - 6);
    }
    s.x.w[3] = 100000000;  // X = 1: 10^62 units
    rotate(s);
    DecReal y, x;
    fx_to_record(s.y, 59 + 62, y);
    fx_to_record(s.x, 62, x);
    return steps::div(y, x);
}

void k_reduce_sin() {
    const DecReal x = RegA;
    DecReal u = steps::div(x, DR_TWO_PI);  // t = x / 2pi
    if (k_is_zero(u)) {
        // x / 2pi fell below the exponent range (|x| < 2pi * 1e-9999): the
        // reduction would give x back, so take it unreduced, signs only.
        u = x;
        u.bytes[0] &= DR_NEG | DR_EXPNEG;
    } else {
        u = steps::mul(steps::frac(u), DR_TWO_PI);  // u = frac(t) 2pi
    }
    Quadrant = u.bytes[0] & DR_NEG;
    DecReal r = u;
    r.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);  // r = |u|
    const DecReal d = steps::add(r, steps::negated(DR_PI));
    if (!k_is_neg(d)) {  // r >= pi: r - pi, the sign turned
        Quadrant ^= DR_NEG;
        r = d;
    }
    if (!k_is_neg(steps::add(r, steps::negated(DR_HALF_PI)))) r = steps::add(DR_PI, steps::negated(r));  // pi - r
    RegA = r;
}

DecReal sin_series(const DecReal& a, int n) {
    n = clamp_terms(n, 2, 6);
    const DecReal q = steps::mul(a, a);
    return steps::mul(a, steps::add(DR_ONE, series_in(q, n, TabSinSeries)));  // a (1 + p)
}

DecReal cos_series(const DecReal& c, int n) {
    n = clamp_terms(n, 2, 6);
    const DecReal q = steps::mul(c, c);
    return steps::add(DR_ONE, series_in(q, n, TabCosSeries));  // 1 + p
}

DecReal steps::sin(const DecReal& x) {
    if (k_is_zero(x)) return DR_ZERO;
    RegA = x;
    k_reduce_sin();
    const std::uint8_t s = Quadrant;
    const DecReal r = RegA;
    if (k_is_zero(r)) return DR_ZERO;
    const int e = trig_neg_exp(r);
    DecReal v;
    if (e >= 100) {
        v = r;  // sin r = r
    } else if (e >= 4) {
        DecReal a = r;
        trig_set_sign(a, s);
        return sin_series(a, terms_for(kSinTerms, e));
    } else {
        const DecReal c = steps::add(DR_HALF_PI, steps::negated(r));  // zero or at least 1e-57 in magnitude
        const int ce = trig_neg_exp(c);
        if (!k_is_zero(c) && ce >= 4) {
            v = cos_series(c, terms_for(kCosTerms, ce));
        } else {
            const DecReal t = rotation_tan(r);                                          // t = y / x = tan r
            v = steps::div(t, steps::sqrt(steps::add(DR_ONE, steps::mul(t, t))));  // t / sqrt(1 + t^2)
        }
    }
    trig_set_sign(v, s);
    return v;
}

DecReal steps::cos(const DecReal& x) { return steps::sin(steps::add(x, DR_HALF_PI)); }

void k_sin() {
    const DecReal x = RegA;  // the steps below reload RegA
    RegR = steps::sin(x);
}

void k_cos() {
    const DecReal x = RegA;
    RegR = steps::cos(x);
}

}  // namespace decreal

void dec_sin(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = decreal::steps::sin(*x);
}

void dec_cos(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = decreal::steps::cos(*x);
}
