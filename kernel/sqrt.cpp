// Square root: r = sqrt(a), sqrt_values behind dec_sqrt.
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
// root so far) and of P, E kept exact. A limb is taken a little below its
// estimate, so it is right or one too small; one too small is left for the
// next limb to take up (it comes out at 10^8 or more), P staying exact. The
// last limb is taken from its estimate unless that lies just below an
// integer (exact squares and their neighbours), where it is settled against
// the exact remainder. The claims S1..S5 of docs/proofs/sqrt.md state the
// argument.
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

constexpr std::int64_t kB = static_cast<std::int64_t>(lb::kBase);
constexpr double kBd = 1e8;
constexpr int kRootLimbs = lb::kMantLimbs;  // R as eight limbs, limb 7 = its first two digits
constexpr int kRadicandLimbs = 2 * kRootLimbs;
// How far below the floating-point estimate of a root limb a step takes its
// limb; the estimate's error is below 10^-6.
constexpr double kSlack = 1e-5;

// E -= 2 d P B^J + d^2 B^2J, P = sum of q[i] B^i over i > J, on the limbs
// 2J..8+J. Each product is split at 10^8 and its two halves subtracted from
// their limbs without a carry chain: the limbs stay within a few 10^9 of
// 0..10^8-1 and E stays exact.
template <int J>
void sub_step(std::int64_t* e, const std::int64_t* q, std::int64_t d) {
    constexpr int kLen = kRootLimbs - J;  // products at positions 2J .. 7+J
    const std::uint64_t ud = static_cast<std::uint64_t>(d);
    std::uint64_t t[kLen];
    t[0] = ud * ud;
    for (int k = 1; k < kLen; ++k) t[k] = 2 * static_cast<std::uint64_t>(q[J + k]) * ud;
    std::uint64_t carry = 0;
    for (int k = 0; k < kLen; ++k) {
        const std::uint64_t hi = t[k] / lb::kBase, lo = t[k] - hi * lb::kBase;
        e[2 * J + k] -= static_cast<std::int64_t>(lo + carry);
        carry = hi;
    }
    e[2 * J + kLen] -= static_cast<std::int64_t>(carry);
}

// Weights of E's three leading limbs in the estimate of a root limb,
// c0 = B / (2 P / B^5), c1 = B c0, c2 = B^2 c0: three independent products
// instead of a chain.
struct Weights {
    double c0, c1, c2;
};

inline Weights weights(double inv2p) {
    const double c0 = kBd * inv2p;
    return {c0, c0 * kBd, c0 * kBd * kBd};
}

// The root limb E / (2 P B^j) less its d^2 share, from the three leading
// limbs of E (top the highest), taken kSlack low.
inline double estimate(const std::int64_t* e, int top, const Weights& w) {
    return (static_cast<double>(e[top]) * w.c2 + static_cast<double>(e[top - 1]) * w.c1) +
           (static_cast<double>(e[top - 2]) * w.c0 - kSlack);
}

// The lowered estimate clamped to a range where every product stays far
// inside 64 bits (only an invalid record leaves 0..10^8).
inline std::int64_t low_limb(double x) {
    if (!(x > 0.0)) x = 0.0;
    if (x > 4e8) x = 4e8;
    return static_cast<std::int64_t>(x);
}

// One root limb at position J (5..1, S2, S3): E is reduced by the estimate, which is
// right or, only when the estimate lies just below an integer, one too
// small. The second case needs no repair: E then exceeds its usual bound,
// and the next estimate comes out above 10^8 by the missing unit, P staying
// the exact root of N - E. The carry settles when the limbs are stored.
//
// The products are subtracted whole, not split at 10^8: a limb of E holds a
// sum of a few of them (below 10^18) until it matters to an estimate. The
// next estimate reads limb 7+J (the top two merged here exactly), limb 6+J
// at weight B c0 and limb 5+J at weight c0 (whole sums are fine there, some
// 10^7 at most after weighting), and drops the limbs below, of which only
// 4+J could weigh in. So limbs 6+J and 4+J are brought back within 10^8 by
// one split each, their carries passed up; the others keep their sums.
template <int J>
void step(std::int64_t* e, std::int64_t* q, const Weights& w, double inv2p) {
    constexpr int kTop = kRootLimbs + J;
    constexpr int kLen = kRootLimbs - J;
    double x = estimate(e, kTop, w);
    if (J == 5) x -= x * x * inv2p;  // below 10^-9 from the second step on
    const std::int64_t d = low_limb(x);
    // Each product goes straight into its limb (no array of products, which
    // the compiler would reload as vectors from scalar stores).
    e[2 * J] -= d * d;
    for (int k = 1; k < kLen - 1; ++k) e[2 * J + k] -= 2 * q[J + k] * d;
    e[kTop - 1] += e[kTop] * kB - 2 * q[kRootLimbs - 1] * d;
    e[kTop] = 0;
    const std::int64_t c6 = e[6 + J] / kB;
    e[6 + J] -= c6 * kB;
    e[7 + J] += c6;
    if (J <= 4) {
        const std::int64_t c4 = e[4 + J] / kB;
        e[4 + J] -= c4 * kB;
        e[5 + J] += c4;
    }
    q[J] = d;
}

// Sign of E - 2 d P - d^2 (the last limb d): >= 0 when (P + d)^2 <= N.
bool last_limb_fits(const std::int64_t* e, const std::int64_t* q, std::int64_t d) {
    std::int64_t w[kRadicandLimbs];
    for (int i = 0; i < kRadicandLimbs; ++i) w[i] = e[i];
    sub_step<0>(w, q, d);
    for (int i = 0; i < kRootLimbs; ++i) {
        const std::int64_t c = w[i] >= 0 ? w[i] / kB : -((kB - 1 - w[i]) / kB);
        w[i + 1] += c;
    }
    return w[kRootLimbs] >= 0;
}

// floor(sqrt(n)) for the sixteen limbs n (n[15] = 0), as eight limbs.
void isqrt(const lb::Limb* n, lb::Limb* r) {
    std::int64_t e[kRadicandLimbs], q[kRootLimbs];
    for (int i = 0; i < kRadicandLimbs; ++i) e[i] = n[i];

    // The first ten digits (S1): s0 = floor(sqrt(top)), top = n14 B^2 + n13 B + n12
    // (below 1.7 10^20); the remainder top - s0^2 is small, so it is exact
    // in 64-bit arithmetic modulo 2^64.
    const std::uint64_t b = lb::kBase;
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
    for (std::int64_t& v : q) v = 0;
    q[7] = static_cast<std::int64_t>(s0 / b);
    q[6] = static_cast<std::int64_t>(s0 % b);
    e[12] = rho % kB;
    e[13] = rho / kB;
    e[14] = 0;

    // P ~ p_top B^5.
    double p_top = static_cast<double>(s0) * kBd;
    double inv2p = 0.5 / p_top;
    step<5>(e, q, weights(inv2p), inv2p);
    p_top += static_cast<double>(q[5]);
    inv2p = 0.5 / p_top;
    const Weights w = weights(inv2p);
    step<4>(e, q, w, inv2p);
    step<3>(e, q, w, inv2p);
    step<2>(e, q, w, inv2p);
    step<1>(e, q, w, inv2p);

    // The last limb from the estimate alone, unless it lies just below an
    // integer (exact squares and their neighbours): then exactly (S4).
    const double x = estimate(e, kRootLimbs, w);
    std::int64_t d = low_limb(x);
    if (x - static_cast<double>(d) > 1.0 - 2 * kSlack) {
        for (int k = 0; k < 4 && d > 0 && !last_limb_fits(e, q, d); ++k) --d;
        for (int k = 0; k < 4 && last_limb_fits(e, q, d + 1); ++k) ++d;
    }
    q[0] = d;

    // Limbs of 10^8 and above (one unit taken late) carry upward (S5).
    std::uint64_t carry = 0;
    for (int i = 0; i < kRootLimbs; ++i) {
        const std::uint64_t v = static_cast<std::uint64_t>(q[i]) + carry;
        carry = v / lb::kBase;
        r[i] = static_cast<lb::Limb>(v - carry * lb::kBase);
    }
}

}  // namespace

void sqrt_values(const DecReal& a, DecReal& r) {
    if (records::is_zero(a)) {
        records::set_zero(r);
        return;
    }
    if (records::is_neg(a)) {
        records::set_error_zero(r);
        return;
    }
    const int e = records::exponent(a);
    const bool odd = (e & 1) != 0;
    // N = M * 10^6 * 10^3 (or 10^4) * B^6: the mantissa loaded top-aligned and
    // scaled as it is loaded, six zero limbs under it.
    lb::Limb n[kRadicandLimbs] = {};
    lb::load_top_scaled(a, odd ? 4 : 3, n + 6);
    lb::Limb root[kRootLimbs];
    isqrt(n, root);
    // The root's exponent lies in range.
    const int re = e >= 0 ? e / 2 : -((1 - e) / 2);
    lb::store_record(root, records::header_bytes(0, re), r);
}

}  // namespace decreal

void dec_sqrt(const DecReal* a, DecReal* r) noexcept { decreal::sqrt_values(*a, *r); }
