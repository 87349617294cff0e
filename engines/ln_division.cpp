// The decimal pseudo-division of the logarithm: m is multiplied by the
// factors (1 + 10^-k), k = 0..58, as often as the product stays at most 10,
// and S sums ln(1 + 10^-k) of the factors taken: S ~ ln(10/m).
//
// The pseudo-division keeps the scaled gap Y = (10 - m P) 10^k (two integer
// and 59 fraction digits), the shifted copy D = Y 10^-k cut after 59
// fraction digits, the trial T = Y + D, and S exactly over 64 fraction
// digits, as exact integers (engines/fixed_point.h). Each accepted trial is
// one addition of D and one of the table entry, with no multiplication. The
// steps one by one are the definition (the tests run them on work areas,
// tests/register_forms.cpp); ln_division gives their S faster, by the claims
// L1..L5 of docs/proofs/ln_division.md, which the code cites by number.
#include "engines/ln_division.h"

#include "engines/fixed_point.h"
#include "kernel/check.h"
#include "kernel/compiler.h"
#include "kernel/registers.h"

#include <array>
#include <utility>

namespace decreal {

namespace {

constexpr int kSteps = 59;

// The loop for the sum alone: Y in units of 10^-59, S in units of 10^-64,
// T = Y + D accepted when it reaches 10^60.
constexpr int kLateStep = 32;  // from here on ln(1 + 10^-k) is 10^-k over 64 digits

// Y = sum y_i 10^(18 i) with every limb brought below 10^18, the carries
// moved up (limbs below 2^64 hold at most 18 of them).
DECREAL_ALWAYS_INLINE void gap_settle(std::uint64_t& y0, std::uint64_t& y1, std::uint64_t& y2,
                                                      std::uint64_t& y3) {
    std::uint64_t c = y0 / fx::kLimbBase;
    y0 -= c * fx::kLimbBase;
    y1 += c;
    c = y1 / fx::kLimbBase;
    y1 -= c * fx::kLimbBase;
    y2 += c;
    c = y2 / fx::kLimbBase;
    y2 -= c * fx::kLimbBase;
    y3 += c;
}

// One early step, its shift a constant; at most ten trials accepted. Y is
// four limbs in registers, and the limbs take their sums without carrying
// (they stay below 2^64: a step starts from limbs below 10^18 + 160 and
// adds at most about 1.2 Y to each); floor(Y / 10^k) is still exact limb by limb: limb i of D is
// floor(y_(i+q) / 10^r) plus y_(i+q+1) mod 10^r moved up, for k = 18 q + r
// (for q = 1 the lowest limb is kept settled, so that floor(Y / 10^18) is
// y1 + y2 10^18 + ...). T = Y + D reaches 10^60 when its top limb reaches
// 10^6; the carries the lower limbs still owe it are at most 18, so only a
// top limb within 18 below 10^6 needs them settled to decide (L1).
template <int K>
DECREAL_ALWAYS_INLINE int gap_trials(std::uint64_t& y0, std::uint64_t& y1, std::uint64_t& y2,
                                                     std::uint64_t& y3) {
    static_assert(K >= 0 && K < 2 * fx::kLimbDigits, "early steps only");
    constexpr int kQ = K / fx::kLimbDigits, kR = K % fx::kLimbDigits;
    constexpr std::uint64_t kDiv = fx_detail::kPow10[kR];
    constexpr std::uint64_t kUp = fx_detail::kPow10[fx::kLimbDigits - kR];
    constexpr std::uint64_t kOwed = 18;
    int taken = 0;
    for (; taken < 10; ++taken) {
        std::uint64_t d0, d1, d2, d3;
        if constexpr (kR == 0) {
            d0 = kQ == 0 ? y0 : y1;
            d1 = kQ == 0 ? y1 : y2;
            d2 = kQ == 0 ? y2 : y3;
            d3 = kQ == 0 ? y3 : 0;
        } else {
            // floor(y / 10^r) + (y_next mod 10^r) 10^(18-r), the remainder
            // as y_next 10^(18-r) - floor(y_next / 10^r) 10^18 (mod 2^64).
            const std::uint64_t q0 = y0 / kDiv, q1 = y1 / kDiv, q2 = y2 / kDiv, q3 = y3 / kDiv;
            if constexpr (kQ == 0) {
                d0 = q0 + (y1 * kUp - q1 * fx::kLimbBase);
                d1 = q1 + (y2 * kUp - q2 * fx::kLimbBase);
                d2 = q2 + (y3 * kUp - q3 * fx::kLimbBase);
                d3 = q3;
            } else {
                d0 = q1 + (y2 * kUp - q2 * fx::kLimbBase);
                d1 = q2 + (y3 * kUp - q3 * fx::kLimbBase);
                d2 = q3;
                d3 = 0;
            }
        }
        std::uint64_t t0 = y0 + d0, t1 = y1 + d1, t2 = y2 + d2, t3 = y3 + d3;
        if constexpr (kQ == 1) {
            const std::uint64_t c = t0 / fx::kLimbBase;
            t0 -= c * fx::kLimbBase;
            t1 += c;
        }
        if (t3 < kGapTensUnit) {
            if (t3 + kOwed < kGapTensUnit) break;
            gap_settle(t0, t1, t2, t3);
            if (t3 < kGapTensUnit) break;
        }
        y0 = t0;  // Y = T - 10
        y1 = t1;
        y2 = t2;
        y3 = t3 - kGapTensUnit;
    }
    // Y = 10 Y, limb by limb without a carry chain: the digits that 10 y_i
    // pushes past 10^18 (at most 160) join limb i + 1, which then stays below
    // 10^18 + 160; limb 0 is below 10^18.
    constexpr std::uint64_t kTenth = fx::kLimbBase / 10;
    const std::uint64_t u0 = y0 / kTenth, u1 = y1 / kTenth, u2 = y2 / kTenth;
    y0 = (y0 - u0 * kTenth) * 10;
    y1 = (y1 - u1 * kTenth) * 10 + u0;
    y2 = (y2 - u2 * kTenth) * 10 + u1;
    y3 = y3 * 10 + u2;
    return taken;
}

template <int... K>
inline void gap_steps(Fixed4& y, int (&counts)[kLateStep], std::integer_sequence<int, K...>) {
    std::uint64_t y0 = y.w[0], y1 = y.w[1], y2 = y.w[2], y3 = y.w[3];
    ((counts[K] = gap_trials<K>(y0, y1, y2, y3)), ...);
    gap_settle(y0, y1, y2, y3);
    y.w[0] = y0;
    y.w[1] = y1;
    y.w[2] = y2;
    y.w[3] = y3;
}

// 10^i as a 128-bit integer, i <= 38.
constexpr u128 pow10_128(int i) { return i == 0 ? 1 : 10 * pow10_128(i - 1); }

template <int... I>
constexpr std::array<u128, sizeof...(I)> pow10_128_table(std::integer_sequence<int, I...>) {
    return {{pow10_128(I)...}};
}
constexpr std::array<u128, 39> kPow10x128 = pow10_128_table(std::make_integer_sequence<int, 39>{});

// v mod 100 for v < 2^127, from its two 64-bit halves (2^64 mod 100 = 16).
inline unsigned mod100(u128 v) {
    const std::uint64_t hi = static_cast<std::uint64_t>(v >> 64), lo = static_cast<std::uint64_t>(v);
    return static_cast<unsigned>((hi % 100 * 16 + lo % 100) % 100);
}

// v as two limbs for v < 10^34: the quotient by 10^18 estimated in floating
// point (off by a few units at most) and settled by the remainder.
inline Fixed4 two_limbs(u128 v) {
    DECREAL_ASSERT(v < kPow10x128[34]);
    constexpr double kTwo64 = 18446744073709551616.0;
    const double vd = static_cast<double>(static_cast<std::uint64_t>(v >> 64)) * kTwo64 +
                      static_cast<double>(static_cast<std::uint64_t>(v));
    std::uint64_t q = static_cast<std::uint64_t>(vd * 1e-18);
    while (static_cast<u128>(q) * fx::kLimbBase > v) --q;
    u128 r = v - static_cast<u128>(q) * fx::kLimbBase;
    while (r >= fx::kLimbBase) {
        r -= fx::kLimbBase;
        ++q;
    }
    return Fixed4{{static_cast<std::uint64_t>(r), q, 0, 0}};
}

// The late steps 32..58 on Y < 10^61 where L2's bound fails: S of those steps
// (L5). With Y = H 10^k + L, L < 10^k, a trial adds D = H to L and is
// accepted when H plus the carry of L + H past 10^k reaches 10^(60-k); the
// carry is H >= G for the gap G = 10^k - L. The steps run trial by trial on
// H and G while G < 10^31; from a step that starts with G >= 10^31 (or one
// that carried) on no trial carries, and the counts are the digits of H,
// as in L2.
Fixed4 gap_late_steps(const Fixed4& y) {
    constexpr u128 kBase = fx::kLimbBase;
    const u128 kNoCarry = kPow10x128[31];
    constexpr std::uint64_t kLowDigits = 100000000000000ULL;  // 10^14: L_32 is limb 1 mod 10^14 and limb 0
    Fixed4 hy;
    fx_shift_down_by<kLateStep>(hy, y);
    DECREAL_ASSERT(hy.w[3] == 0 && hy.w[2] == 0 && hy.w[1] < fx_detail::kPow10[11]);  // H_32 < 10^29
    u128 h = hy.w[0] + hy.w[1] * kBase;
    u128 g = kPow10x128[kLateStep] - (static_cast<u128>(y.w[1] % kLowDigits) * kBase + y.w[0]);
    u128 counts = 0;  // the counts of the steps run, as decimal digits
    bool carried = false;
    int k = kLateStep;
    for (; k < kSteps && !carried && g < kNoCarry; ++k) {
        const u128 unit = kPow10x128[static_cast<std::size_t>(60 - k)];
        int taken = 0;
        for (; taken < 10; ++taken) {
            const bool carry = !carried && h >= g;
            if (h + carry < unit) break;
            if (carry) {
                carried = true;  // G is no longer needed
            } else if (!carried) {
                g -= h;  // L + H
            }
            h = h + carry - unit;
        }
        counts = counts * 10 + static_cast<unsigned>(taken);
        g *= 10;
    }
    // The steps k .. 58 take the digits of H < 10^(61-k) from 10^(60-k) down
    // to 10^2; step j's entry is 10^(64-j).
    DECREAL_ASSERT(h < kPow10x128[static_cast<std::size_t>(61 - k)]);
    return two_limbs(counts * kPow10x128[static_cast<std::size_t>(65 - k)] + (h - mod100(h)) * 10000);
}

}  // namespace

// S for Y < 10^60 formed from m. From step 32 on write Y = H 10^k + L with
// L < 10^k: a trial is T = H 10^k + (L + H), the next step keeps H and
// takes 10 L, and while no L + H reaches 10^k an accepted trial only takes
// 10^(60-k) from H: the counts are then the digits of H_32 from 10^28 down
// to 10^2, and the late steps add 10^4 (H_32 - H_32 mod 100) to S. With
// H < 10^(61-k) and at most nine trials accepted a step, the trials of
// steps 32..58 add less than 10^(k-2) to L in all, so L_32 < 99 10^30 rules
// out a carry; otherwise the late steps run trial by trial (L2).
Fixed4 ln_division(Fixed4 y) {
    int counts[kLateStep];
    gap_steps(y, counts, std::make_integer_sequence<int, kLateStep>{});
    constexpr std::uint64_t kLowDigits = 100000000000000ULL;  // 10^14: L_32 is limb 1 mod 10^14 and limb 0
    Fixed4 s;
    if (y.w[1] % kLowDigits < 99 * (kLowDigits / 100)) {
        Fixed4 h;
        fx_shift_down_by<kLateStep + 2>(h, y);  // floor(H_32 / 100)
        fx_shift_up_by<6>(s, h);
    } else {
        s = gap_late_steps(y);
    }
    // Plus the early entries times their counts (L3), each limb summed in 128 bits
    // (32 counts of at most ten entries below 10^18 stay below 2^72). The
    // entries are one array, entry k at fx_ln_one_plus_pow10(0) + k.
    const Fixed4* entry = &fx_ln_one_plus_pow10(0);
    u128 a0 = s.w[0], a1 = s.w[1], a2 = s.w[2], a3 = s.w[3];
    for (int k = 0; k < kLateStep; ++k) {
        const std::uint64_t n = static_cast<std::uint64_t>(counts[k]);
        a0 += n * entry[k].w[0];
        a1 += n * entry[k].w[1];
        a2 += n * entry[k].w[2];
        a3 += n * entry[k].w[3];
    }
    // Carries: floor(v / 10^18) = floor(floor(v / 2^18) / 5^18), v < 2^73.
    constexpr std::uint64_t kFive18 = fx::kLimbBase >> 18;
    auto settle = [&](const u128& v, std::uint64_t& limb, std::uint64_t& c) {
        const u128 w = v + c;
        c = static_cast<std::uint64_t>(w >> 18) / kFive18;
        limb = static_cast<std::uint64_t>(w) - c * fx::kLimbBase;
    };
    std::uint64_t c = 0;
    settle(a0, s.w[0], c);
    settle(a1, s.w[1], c);
    settle(a2, s.w[2], c);
    settle(a3, s.w[3], c);
    return s;
}

}  // namespace decreal
