// The argument reduction by 2/pi in decimal: see cr/trig_reduction.h.
#include "cr/trig_reduction.h"

#include "cr/trig_tables.h"

namespace decreal {
namespace cr {
namespace {

constexpr int kMaxWindow = kMaxReducedLimbs + 6 + kMaxZeroLimbs;
static_assert((9999 + 15) / 18 + kMaxWindow < kTwoOverPiLimbs, "the table reaches every window");

}  // namespace

void reduce_half_pi(const Fixed4& m, int e, int n, HalfPiReduction& out) {
    // A valid record has e <= 9999 and limbs below 10^18; an invalid one is
    // held to both, so that the table reads and the divisions stay defined.
    e = e < 0 ? 0 : (e > 9999 ? 9999 : e);
    n = n < 1 ? 1 : (n > kMaxReducedLimbs ? kMaxReducedLimbs : n);
    const int q = (e + 15) / 18, s = (e + 15) % 18;
    Fixed<5> mm;
    fx_shift_up(mm, m, s);
    for (u64& w : mm.w) w = w < fx::kLimbBase ? w : fx::kLimbBase - 1;
    const u64 tq = kTwoOverPi[q];
    int zg = 0;  // zero limbs the window allows for
    for (;;) {
        const int J = n + 6 + zg;
        // P = M' A, A = sum_j t(q + J - j) 10^(18 j): J + 5 limbs, the low J
        // the fraction.
        u64 p[kMaxWindow + 5];
        u64 carry = 0;
        for (int c = 0; c < J + 5; ++c) {
            u128 acc = carry;
            const int lo = c - 4 > 0 ? c - 4 : 0, hi = c < J - 1 ? c : J - 1;
            for (int j = lo; j <= hi; ++j) acc += static_cast<u128>(mm.w[c - j]) * kTwoOverPi[q + J - j];
            u64 rem;
            carry = div_limb(static_cast<u64>(acc >> 64), static_cast<u64>(acc), rem);
            p[c] = rem;
        }
        unsigned k = static_cast<unsigned>((p[J] % 4 + (mm.w[0] % 4) * (tq % 4)) % 4);
        Fixed<kMaxWindow> fr{};
        for (int i = 0; i < J; ++i) fr.w[i] = p[i];
        const bool neg = fr.w[J - 1] >= fx::kLimbBase / 2;
        if (neg) {
            // 1 - fraction: 10^(18 J) - P mod 10^(18 J).
            u64 borrow = 0;
            for (int i = 0; i < J; ++i) {
                const u64 sub = fr.w[i] + borrow;
                borrow = sub != 0 ? 1 : 0;
                fr.w[i] = sub != 0 ? fx::kLimbBase - sub : 0;
            }
            k = (k + 1) & 3;
        }
        int z = 0;
        while (z < J && fr.w[J - 1 - z] == 0) ++z;
        if (z > zg && zg < kMaxZeroLimbs) {
            zg = z < kMaxZeroLimbs ? z : kMaxZeroLimbs;
            continue;
        }
        out.k = k;
        out.neg = neg;
        if (z == J) {
            // No digit in the window: an invalid record only.
            out.zeros = 18 * J;
            out.f[0] = fx::kLimbBase / 10;
            for (int i = 1; i < n; ++i) out.f[i] = 0;
            return;
        }
        const int shift = 18 * z + (fx::kLimbDigits - fx_digits(fr.w[J - 1 - z]));
        Fixed<kMaxWindow> g;
        fx_shift_up(g, fr, shift);
        out.zeros = shift;
        for (int i = 0; i < n; ++i) out.f[i] = g.w[J - 1 - i];
        return;
    }
}

}  // namespace cr
}  // namespace decreal
