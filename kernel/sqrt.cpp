// Square root: RegR = sqrt(RegA), the value-level sqrt_values for both.
//
// With M the radicand's mantissa as a 58-digit integer, the mantissa of the
// result is
//   R = floor(sqrt(M * 10^57))   for an even exponent magnitude,
//   R = floor(sqrt(M * 10^58))   for an odd one (the mantissa ten times larger),
// the root truncated to 58 digits (error below one unit of the 58th digit,
// never above the true root; an exact root is exact). These are the digits
// of the digit-by-digit root in decimal that this square root has always
// had (59 exact digits developed, the first 58 kept).
//
// Route: N = M * 10^57 (or 10^58) as sixteen base-10^8 limbs; the root's
// first ten digits from the double root of N's top three limbs, repaired
// against the exact remainder; then one root limb a step, estimated in
// floating point from the leading limbs of the remainder E = N - P^2 (P the
// root so far) and of P, with E kept exact. The estimate is taken a little
// low, so it is either right or one too small, and the second case is
// possible only when the estimate lies just below an integer; only then is
// the next limb tried. The last limb needs no remainder after it: it is
// taken from the estimate unless the estimate lies that close to an integer
// (exact squares and their neighbours), where it is settled exactly.
//
// Exponent: +E gives +floor(E/2), -E gives -ceil(E/2). Domain: zero gives
// zero; a negative radicand gives the error zero. The flags byte holds
// DR_EXPNEG only; the radicand's marks drop.
#include <decreal/decreal.h>

#include <cmath>
#include <cstdint>

#include "kernel/limbs.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr std::int64_t kB = static_cast<std::int64_t>(kLimbBase);
constexpr double kBd = 1e8;
constexpr int kRootLimbs = kMantLimbs;        // R as eight limbs, limb 7 = its first two digits
constexpr int kRadicandLimbs = 2 * kRootLimbs;
// How far below the floating-point estimate of a root limb the step starts;
// the estimate's error is below 10^-7.
constexpr double kSlack = 1e-5;

// The remainder E = N - P^2 as signed limbs, E[0..top-1] in 0..10^8-1 and
// E[top] signed, and the root P so far, q[j+1..7].
struct Root {
    std::int64_t e[kRadicandLimbs];
    std::int64_t q[kRootLimbs];
};

// E -= 2 d P B^j + d^2 B^2j over limbs 2j..8+j; E[8+j] keeps the sign.
void sub_step(Root& s, int j, std::int64_t d) {
    const std::int64_t sq = d * d;
    std::int64_t borrow = 0;
    for (int pos = 2 * j; pos < kRootLimbs + j; ++pos) {
        std::int64_t t = pos - j > j ? 2 * s.q[pos - j] * d : 0;
        if (pos == 2 * j) t += sq % kB;
        if (pos == 2 * j + 1) t += sq / kB;
        t += borrow;
        std::int64_t v = s.e[pos] - t % kB;
        borrow = t / kB;
        if (v < 0) {
            v += kB;
            ++borrow;
        }
        s.e[pos] = v;
    }
    s.e[kRootLimbs + j] -= borrow;
}

// E += 2 d P B^j + d^2 B^2j, the inverse of sub_step.
void add_step(Root& s, int j, std::int64_t d) {
    const std::int64_t sq = d * d;
    std::int64_t carry = 0;
    for (int pos = 2 * j; pos < kRootLimbs + j; ++pos) {
        std::int64_t t = pos - j > j ? 2 * s.q[pos - j] * d : 0;
        if (pos == 2 * j) t += sq % kB;
        if (pos == 2 * j + 1) t += sq / kB;
        t += carry + s.e[pos];
        s.e[pos] = t % kB;
        carry = t / kB;
    }
    s.e[kRootLimbs + j] += carry;
}

bool remainder_negative(const Root& s, int j) { return s.e[kRootLimbs + j] < 0; }

// Root limb j from the estimate y (taken low by kSlack): E is reduced by it
// exactly, then the limb is raised while (P + (d + 1) B^j)^2 still fits
// below N, and lowered while E is negative (neither happens more than once
// for a valid record; the bounds keep any other from looping).
std::int64_t settle(Root& s, int j, std::int64_t d, bool may_be_low) {
    sub_step(s, j, d);
    for (int k = 0; k < 4 && remainder_negative(s, j); ++k) {
        add_step(s, j, d);
        --d;
        sub_step(s, j, d);
    }
    if (may_be_low) {
        for (int k = 0; k < 4; ++k) {
            // (P + (d+1) B^j)^2 - (P + d B^j)^2 = 2 P B^j + (2d + 1) B^2j:
            // the step of d + 1 from E as it stands.
            add_step(s, j, d);
            sub_step(s, j, d + 1);
            if (remainder_negative(s, j)) {
                add_step(s, j, d + 1);
                sub_step(s, j, d);
                break;
            }
            ++d;
        }
    }
    return d;
}

// The limb estimate E / (2 P B^j) from the leading limbs, less the d^2 term
// (which matters only in the first steps), and kSlack below it; clamped to
// a range where every product stays far inside 64 bits.
double estimate(const Root& s, int j, double p_top) {
    const int t = kRootLimbs + j;
    const double e = (static_cast<double>(s.e[t]) * kBd + static_cast<double>(s.e[t - 1])) * kBd +
                     static_cast<double>(s.e[t - 2]);
    // E ~ e B^(6+j), P ~ p_top B^5.
    double x = e * kBd / (2.0 * p_top);
    double scale = 1.0;
    for (int k = j; k < 5; ++k) scale /= kBd;
    x -= x * x * scale / (2.0 * p_top);
    x -= kSlack;
    if (!(x > 0.0)) x = 0.0;
    if (x > 4e8) x = 4e8;
    return x;
}

// floor(sqrt(n)) for the sixteen limbs n (n[15] = 0), as eight limbs.
void isqrt(const Limb* n, Limb* r) {
    Root s;
    for (int i = 0; i < kRadicandLimbs; ++i) s.e[i] = n[i];

    // The first ten digits: s0 = floor(sqrt(top)), top = n14 B^2 + n13 B + n12
    // (below 1.7 10^20); the remainder top - s0^2 is small, so it is exact
    // in 64-bit arithmetic modulo 2^64.
    const std::uint64_t b = kLimbBase;
    const double top = (static_cast<double>(n[14]) * kBd + static_cast<double>(n[13])) * kBd +
                       static_cast<double>(n[12]);
    std::uint64_t s0 = static_cast<std::uint64_t>(std::sqrt(top));
    const std::uint64_t top_mod = (static_cast<std::uint64_t>(n[14]) * b + n[13]) * b + n[12];
    std::int64_t rho = static_cast<std::int64_t>(top_mod - s0 * s0);
    for (int k = 0; k < 4 && rho < 0; ++k) {
        --s0;
        rho += static_cast<std::int64_t>(2 * s0 + 1);
    }
    for (int k = 0; k < 4 && rho > static_cast<std::int64_t>(2 * s0); ++k) {
        rho -= static_cast<std::int64_t>(2 * s0 + 1);
        ++s0;
    }
    for (std::int64_t& q : s.q) q = 0;
    s.q[7] = static_cast<std::int64_t>(s0 / b);
    s.q[6] = static_cast<std::int64_t>(s0 % b);
    s.e[12] = rho % kB;
    s.e[13] = rho / kB;
    s.e[14] = 0;

    // P ~ p_top B^5.
    double p_top = (static_cast<double>(s.q[7]) * kBd + static_cast<double>(s.q[6])) * kBd;
    for (int j = 5; j >= 1; --j) {
        const double x = estimate(s, j, p_top);
        std::int64_t d = static_cast<std::int64_t>(x);
        s.q[j] = 0;
        d = settle(s, j, d, x - static_cast<double>(d) > 1.0 - 2 * kSlack);
        s.q[j] = d;
        if (j == 5) p_top += static_cast<double>(d);
    }

    // The last limb from the estimate alone, unless it lies near an integer.
    const double x = estimate(s, 0, p_top);
    std::int64_t d = static_cast<std::int64_t>(x);
    if (x - static_cast<double>(d) > 1.0 - 2 * kSlack) d = settle(s, 0, d, true);
    s.q[0] = d;

    // Limbs above 10^8 (an invalid record only) carry upward.
    std::int64_t carry = 0;
    for (int i = 0; i < kRootLimbs; ++i) {
        const std::int64_t v = s.q[i] + carry;
        r[i] = static_cast<Limb>(v % kB);
        carry = v / kB;
    }
}

}  // namespace

void sqrt_values(const DecReal& a, DecReal& r) {
    if (k_is_zero(a)) {
        k_set_zero(r);
        return;
    }
    if (k_is_neg(a)) {
        k_set_error_zero(r);
        return;
    }
    const int e = k_exponent(a);
    const bool odd = (e & 1) != 0;
    // N = M * 10^6 * 10^3 (or 10^4) * B^6: the mantissa loaded top-aligned,
    // scaled, six zero limbs under it.
    Limb n[kRadicandLimbs] = {};
    lb_load_top(a, n + 6);
    n[14] = lb_mul_small(n + 6, kMantLimbs, odd ? 10000 : 1000);
    Limb root[kRootLimbs];
    isqrt(n, root);
    r.bytes[0] = 0;
    lb_store_bottom(root, r);
    k_set_exponent(r, e >= 0 ? e / 2 : -((1 - e) / 2));
}

void k_sqrt() { sqrt_values(RegA, RegR); }

}  // namespace decreal

void dec_sqrt(const DecReal* a, DecReal* r) noexcept {
    DecReal t;
    decreal::sqrt_values(*a, t);
    *r = t;
}
