// The decimal pseudo-division of the arc tangent: the vector (1, a) turned
// onto the x-axis by the angles arctan(10^-k) of TabAtanPow10, k = 0..58,
// the angles used summed.
//
// The pseudo-division needs no multiplication. Its registers are exact
// integers (engines/fixed_point.h): the angle sum theta, the scaled
// y-coordinate Y' = y 10^k, the x-coordinate X and the copy D of Y' shifted
// down 2k digits; in a work area each has its units digit at position 4.
// atan_division_steps runs the steps one by one; atan_division gives the
// same theta faster, by the claims A1..A5 of docs/proofs/atan_division.md,
// which the code cites by number.
#include "engines/atan_division.h"

#include "engines/fixed_point.h"
#include "kernel/check.h"
#include "kernel/compiler.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

#include <utility>

namespace decreal {

namespace {

constexpr int kSteps = 59;

// Fixed-point layout, units digit at position 4 (high nibble of byte 2):
// Y' at positions 2..67 (two digits above the units, 63 fraction digits),
// X and D at 2..69 (65 fraction digits), theta's sum at 4..69.

// Never reached for valid records (at most 9 trials succeed per step); keeps
// a malformed record from looping for long.
constexpr int kTrialGuard = 20;

// The fast form of atan_division_steps for the angle alone, with Y' and theta as
// there (units of 10^-63) and X kept as X' 100 + x, X' = X cut after its
// 63rd fraction digit (the divisor of the trials) and x its last two digits.
// A trial moves X by D = floor(Y' / 10^(2k-2)): X' gains floor(Y' / 10^2k),
// x the digits of Y' at 10^(2k-2) and 10^(2k-1), with a carry into X' (A1).
constexpr int kFixedXStep = 34;  // from here on D is zero and X stays

// Four limbs held in registers through the early steps, w0 least
// significant.
struct Limbs {
    std::uint64_t w0, w1, w2, w3;
};

template <int J>
DECREAL_ALWAYS_INLINE std::uint64_t limb(const Limbs& a) {
    if constexpr (J == 0) return a.w0;
    if constexpr (J == 1) return a.w1;
    if constexpr (J == 2) return a.w2;
    if constexpr (J == 3) return a.w3;
    return 0;
}

// Limb I of floor(a / 10^S).
template <int S, int I>
DECREAL_ALWAYS_INLINE std::uint64_t shifted_limb(const Limbs& a) {
    constexpr int kQ = S / fx::kLimbDigits, kR = S % fx::kLimbDigits;
    if constexpr (kR == 0) {
        return limb<I + kQ>(a);
    } else {
        constexpr std::uint64_t kDiv = fx_detail::kPow10[kR], kUp = fx_detail::kPow10[fx::kLimbDigits - kR];
        const std::uint64_t next = limb<I + kQ + 1>(a);
        return limb<I + kQ>(a) / kDiv + (next % kDiv) * kUp;
    }
}

// a += d modulo 10^72, as fx_add.
DECREAL_ALWAYS_INLINE void add_limbs(Limbs& a, std::uint64_t d0, std::uint64_t d1, std::uint64_t d2,
                                                     std::uint64_t d3) {
    std::uint64_t s = a.w0 + d0;
    std::uint64_t c = s >= fx::kLimbBase;
    a.w0 = c ? s - fx::kLimbBase : s;
    s = a.w1 + d1 + c;
    c = s >= fx::kLimbBase;
    a.w1 = c ? s - fx::kLimbBase : s;
    s = a.w2 + d2 + c;
    c = s >= fx::kLimbBase;
    a.w2 = c ? s - fx::kLimbBase : s;
    s = a.w3 + d3 + c;
    c = s >= fx::kLimbBase;
    a.w3 = c ? s - fx::kLimbBase : s;
}

// Step K on Y' and X' in registers; returns the trials accepted. A trial
// forms Y' - X' with its borrows and is accepted when no borrow leaves the
// top limb (Y' >= X', a tie too); X' then gains D from the Y' before it.
template <int K>
DECREAL_ALWAYS_INLINE int ratio_trials(Limbs& y, Limbs& x, std::uint64_t& xl) {
    int accepted = 0;
    for (; accepted < kTrialGuard; ++accepted) {
        std::uint64_t u = x.w0, b = y.w0 < u;
        const std::uint64_t t0 = y.w0 - u + (b ? fx::kLimbBase : 0);
        u = x.w1 + b;
        b = y.w1 < u;
        const std::uint64_t t1 = y.w1 - u + (b ? fx::kLimbBase : 0);
        u = x.w2 + b;
        b = y.w2 < u;
        const std::uint64_t t2 = y.w2 - u + (b ? fx::kLimbBase : 0);
        u = x.w3 + b;
        if (y.w3 < u) break;
        const std::uint64_t t3 = y.w3 - u;
        if constexpr (K == 0) {
            // D = floor(Y' / 100) 10^4: X' gains Y' less its last two digits.
            add_limbs(x, y.w0 - y.w0 % 100, y.w1, y.w2, y.w3);
        } else if constexpr (K == 1) {
            // D = floor(Y' / 100) 10^2: X' gains floor(Y' / 100).
            add_limbs(x, shifted_limb<2, 0>(y), shifted_limb<2, 1>(y), shifted_limb<2, 2>(y), shifted_limb<2, 3>(y));
        } else {
            xl += fx_digit_pair<2 * K - 2>(Fixed4{{y.w0, y.w1, y.w2, y.w3}});
            const std::uint64_t carry = xl >= 100;
            xl -= carry ? 100 : 0;
            add_limbs(x, shifted_limb<2 * K, 0>(y) + carry, shifted_limb<2 * K, 1>(y), shifted_limb<2 * K, 2>(y),
                      shifted_limb<2 * K, 3>(y));
        }
        y = Limbs{t0, t1, t2, t3};
    }
    // Y' = 10 Y' modulo 10^72, as fx_mul10.
    constexpr std::uint64_t kTenth = fx::kLimbBase / 10;
    const std::uint64_t c0 = y.w0 / kTenth, c1 = y.w1 / kTenth, c2 = y.w2 / kTenth, c3 = y.w3 / kTenth;
    y.w0 = (y.w0 - c0 * kTenth) * 10;
    y.w1 = (y.w1 - c1 * kTenth) * 10 + c0;
    y.w2 = (y.w2 - c2 * kTenth) * 10 + c1;
    y.w3 = (y.w3 - c3 * kTenth) * 10 + c2;
    return accepted;
}

// Steps First + K; their counts in counts[First + K].
template <int First, int... K>
inline void ratio_steps(Fixed4& y, Fixed4& xc, std::uint64_t& xl, int (&counts)[kFixedXStep],
                        std::integer_sequence<int, K...>) {
    Limbs yr{y.w[0], y.w[1], y.w[2], y.w[3]}, xr{xc.w[0], xc.w[1], xc.w[2], xc.w[3]};
    ((counts[First + K] = ratio_trials<First + K>(yr, xr, xl)), ...);
    y = Fixed4{{yr.w0, yr.w1, yr.w2, yr.w3}};
    xc = Fixed4{{xr.w0, xr.w1, xr.w2, xr.w3}};
}

// q = floor(R 10^C / X) for R 10^C < 10^9 X, and R = R 10^C - q X: q
// estimated in floating point from the leading digits (off by one at most
// near an integer), then settled by the exact remainder (A4).
template <int C>
std::uint64_t divide_chunk(Fixed4& r, const Fixed4& x) {
    auto lead = [](const Fixed4& a) {
        constexpr double kLimb = 1e18;
        const double top = static_cast<double>(a.w[3]) * kLimb + static_cast<double>(a.w[2]);
        return top * kLimb + static_cast<double>(a.w[1]);
    };
    const double rd = lead(r), xd = lead(x);
    double qd = rd * static_cast<double>(fx_detail::kPow10[C]) / xd;
    if (qd > 999999999.0) qd = 999999999.0;
    std::uint64_t q = qd > 0 ? static_cast<std::uint64_t>(qd) : 0;
    Fixed<5> t, p;
    fx_shift_up_by<C>(t, r);  // R 10^C < 10^90
    // p = q X, q < 10^9, each limb in 9-digit halves.
    std::uint64_t carry = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t lo = (x.w[i] % 1000000000) * q, hi = (x.w[i] / 1000000000) * q;
        const std::uint64_t v = lo + (hi % 1000000000) * 1000000000 + carry;  // < 2 10^18 + 10^9
        const std::uint64_t c = v >= fx::kLimbBase;
        p.w[i] = v - c * fx::kLimbBase;
        carry = hi / 1000000000 + c;
    }
    p.w[4] = carry;
    Fixed<5> xw;
    fx_shift_up_by<0>(xw, x);
    // The estimate is within 10^-5 of R 10^C / X (the dropped limbs and the
    // roundings), so one correction at most; the bound keeps a malformed
    // record from looping.
    for (int i = 0; i < 2 && fx_cmp(p, t) > 0; ++i) {
        --q;
        fx_sub(p, xw);
    }
    fx_sub(t, p);
    for (int i = 0; i < 2 && fx_cmp(t, xw) >= 0; ++i) {
        ++q;
        fx_sub(t, xw);
    }
    DECREAL_ASSERT(fx_cmp(t, xw) < 0);
    for (int i = 0; i < 4; ++i) r.w[i] = t.w[i];
    return q;
}

// a += q 10^E, q < 10^9, modulo 10^72.
template <int E>
inline void add_scaled(Fixed4& a, std::uint64_t q) {
    constexpr int kAt = E % fx::kLimbDigits;
    constexpr std::uint64_t kSplit = fx_detail::kPow10[fx::kLimbDigits - kAt];
    Fixed4 t{};
    t.w[E / fx::kLimbDigits] = q % kSplit * fx_detail::kPow10[kAt];
    if constexpr (E / fx::kLimbDigits + 1 < 4) t.w[E / fx::kLimbDigits + 1] = q / kSplit;
    fx_add(a, t);
}

// From step kQuotientStep on the steps only add N 10^5 to theta, where N =
// sum of n_k 10^(58-k) over the counts n_k of steps k = kQuotientStep .. 58
// (arctan(10^-k) is 10^(63-k) there). With Y and X' as they enter that step
// and the later X' written X' + delta (delta >= 0, growing), the remainder
// the last step leaves is
//   R = Y 10^36 - N X' - Delta,  Delta = sum over the trials of
//                                 10^(58-k) delta,
// and 0 <= R < X' + delta_last. With Q, R0 the quotient and remainder of
// Y 10^36 by X', N is Q whenever R0 >= Delta + delta_last for every possible
// count sequence: N X' <= Y 10^36 gives N <= Q, and R < X' + delta_last gives
// N > Q - 1. A step has at most 9 trials, each moves X' by less than
// floor(Y / 10^2k) + 1 with Y < 10.1 X'_top, X'_top = (top limb + 2) 10^54;
// so delta < 92 X'_top 10^-44 + 306 over steps 22..33, Delta + delta_last
// < 10.2 delta 10^36, and R0 >= 1023 (top limb + 2) 10^46 suffices. That bound is about
// 10^-5 of X'; below it the steps run one by one (A2).
constexpr int kQuotientStep = 22;

bool quotient_steps(Fixed4 y, const Fixed4& xc, Fixed4& theta) {
    if (fx_atan_pow10_exact_from() > kQuotientStep) return false;
    if ((y.w[0] | y.w[1] | y.w[2] | y.w[3]) == 0) return true;  // no trial left: N = 0
    Fixed4 x10;
    fx_shift_up_by<1>(x10, xc);
    if (fx_cmp(y, x10) >= 0) return false;
    // Y 10^36 / X' in digits 8 + 9 + 9 + 9 + 1.
    const std::uint64_t q1 = divide_chunk<8>(y, xc);
    const std::uint64_t q2 = divide_chunk<9>(y, xc);
    const std::uint64_t q3 = divide_chunk<9>(y, xc);
    const std::uint64_t q4 = divide_chunk<9>(y, xc);
    const std::uint64_t q5 = divide_chunk<1>(y, xc);
    DECREAL_ASSERT(xc.w[3] < 1000000000000ULL);    // X' < 10^66 for Y' < 10^64
    const std::uint64_t v = 1023 * (xc.w[3] + 2);  // X' < 10^66: far below 2^64
    const Fixed4 bound{{0, 0, v % 100000000 * 10000000000ULL, v / 100000000}};
    if (fx_cmp(y, bound) < 0) return false;
    // N 10^5 = q1 10^33 + q2 10^24 + q3 10^15 + q4 10^6 + q5 10^5.
    add_scaled<33>(theta, q1);
    add_scaled<24>(theta, q2);
    add_scaled<15>(theta, q3);
    add_scaled<6>(theta, q4);
    add_scaled<5>(theta, q5);
    return true;
}

}  // namespace

// theta for a loaded Y' < 10^64 (X = 1): the early steps one by one, then
// the quotient above, or where it cannot decide, the steps to kFixedXStep
// one by one and, with X fixed, a long division of Y' by X'. From step
// kFixedXStep on the counts are the digits of floor(Y' 10^24 / X') (Y' < 10
// X', at most 9 trials a step), and each entry arctan(10^-k) is 10^(63-k):
// the steps add that quotient times 10^5 to theta, found here in three
// divisions of 8, 9 and 7 digits (A3).
Fixed4 atan_division(Fixed4 y) {
    DECREAL_ASSERT(y.w[3] < 10000000000ULL);  // Y' < 10^64
    Fixed4 xc{}, theta{};
    xc.w[3] = 1000000000;  // X' = 10^63, X = 1
    std::uint64_t xl = 0;
    int counts[kFixedXStep] = {};
    ratio_steps<0>(y, xc, xl, counts, std::make_integer_sequence<int, kQuotientStep>{});
    const bool decided = quotient_steps(y, xc, theta);
    if (!decided) {
        ratio_steps<kQuotientStep>(y, xc, xl, counts,
                                   std::make_integer_sequence<int, kFixedXStep - kQuotientStep>{});
    }
    // theta += the sum of counts[k] arctan(10^-k) modulo 10^72: limb sums in
    // 128 bits (below 34 20 10^18), carried once; floor(s / 10^18) is
    // floor(floor(s / 2^18) / 5^18).
    u128 s0 = theta.w[0], s1 = theta.w[1], s2 = theta.w[2], s3 = theta.w[3];
    const int counted = decided ? kQuotientStep : kFixedXStep;
    for (int k = 0; k < counted; ++k) {
        const Fixed4& a = fx_atan_pow10(k);
        const auto n = static_cast<std::uint64_t>(counts[k]);
        s0 += static_cast<u128>(n) * a.w[0];
        s1 += static_cast<u128>(n) * a.w[1];
        s2 += static_cast<u128>(n) * a.w[2];
        s3 += static_cast<u128>(n) * a.w[3];
    }
    std::uint64_t carry = 0;
    auto settle = [&carry](u128 s) {
        const u128 v = s + carry;
        carry = static_cast<std::uint64_t>(v >> 18) / 3814697265625ULL;
        return static_cast<std::uint64_t>(v) - carry * fx::kLimbBase;
    };
    theta.w[0] = settle(s0);
    theta.w[1] = settle(s1);
    theta.w[2] = settle(s2);
    theta.w[3] = settle(s3);
    if (decided) return theta;
    Fixed4 x10;
    fx_shift_up_by<1>(x10, xc);
    if (fx_atan_pow10_exact_from() <= kFixedXStep && fx_cmp(y, x10) < 0) {
        const std::uint64_t q1 = divide_chunk<8>(y, xc);
        const std::uint64_t q2 = divide_chunk<9>(y, xc);
        const std::uint64_t q3 = divide_chunk<7>(y, xc);
        // (q1 10^16 + q2 10^7 + q3) 10^5
        add_scaled<21>(theta, q1);
        add_scaled<12>(theta, q2);
        add_scaled<5>(theta, q3);
        return theta;
    }
    for (int k = kFixedXStep; k < kSteps; ++k) {
        int accepted = 0;
        for (; accepted < kTrialGuard && fx_cmp(y, xc) >= 0; ++accepted) fx_sub(y, xc);
        fx_add_multiple(theta, fx_atan_pow10(k), accepted > 10 ? 10 : accepted);
        if (accepted > 10) fx_add_multiple(theta, fx_atan_pow10(k), accepted - 10);
        fx_mul10(y);
    }
    return theta;
}

// The work areas of the step-by-step loop, Y' and X loaded from a as the
// comment at the top places them.
void atan_division_load(const DecReal& a, std::uint8_t* y_area, std::uint8_t* x_area) {
    if (!records::is_zero(a)) {
        // d0 on the units position, then moved down by the exponent's
        // magnitude (0, 1 or 2).
        ds_copy(y_area + 2, &a.bytes[3], 29);
        ds_copy_shifted_down(y_area, y_area, 2, 31, records::exp_magnitude(a));
    }
    ds_set_digit(x_area, 4, 1);  // X = 1
}

void atan_division_steps(Fixed4& y, Fixed4& x, Fixed4& theta) {
    Fixed4 x_cut, y_cut, d;
    for (int k = 0; k < kSteps; ++k) {
        const Fixed4& a = fx_atan_pow10(k);
        fx_shift_down(x_cut, x, 2);  // X cut after its 63rd fraction digit
        // D = Y' cut after its 61st fraction digit, moved 2k digits down, cut
        // after the 65th: floor(Y' / 10^(2k - 2)) from k = 2 on, and 0 once
        // 2k - 2 reaches the 66 digits of Y' (X stays as it is from there).
        const bool moves_x = 2 * k - 2 < 66;
        for (int accepted = 0;; ++accepted) {
            // Trial Y' - X': accepted when it does not go negative (a tie too).
            if (accepted >= kTrialGuard || fx_cmp(y, x_cut) < 0) {
                fx_mul10(y);  // Y' = 10 Y'
                fx_keep<66>(y);
                break;
            }
            if (moves_x) {
                if (k < 2) {
                    fx_shift_down(y_cut, y, 2);
                    fx_shift_up(d, y_cut, 4 - 2 * k);
                } else {
                    fx_shift_down(d, y, 2 * k - 2);
                }
            }
            fx_sub(y, x_cut);
            fx_add(theta, a);
            if (moves_x) {
                fx_add(x, d);
                fx_keep<68>(x);
                fx_shift_down(x_cut, x, 2);
            }
        }
    }
}

DecReal atan_division_stepwise(const DecReal& a) {
    std::uint8_t theta_area[kWorkBytes] = {}, y_area[kWorkBytes] = {}, x_area[kWorkBytes] = {};
    atan_division_load(a, y_area, x_area);
    // The registers as integers: Y' = y 10^k in units of 10^-63 (positions
    // 2..67), X in units of 10^-65 (positions 2..69), theta in units of
    // 10^-63 (positions 0..67, the carry above the units included).
    Fixed4 y = fx_load<4>(y_area, 2, 66);
    Fixed4 x = fx_load<4>(x_area, 2, 68);
    Fixed4 theta{};
    atan_division_steps(y, x, theta);
    fx_store(theta_area, 0, 68, theta);
    DecReal angle;
    fx_cut_to_record(theta_area, 4, angle);
    return angle;
}

}  // namespace decreal
