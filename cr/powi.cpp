// Correctly rounded integer power x^n (n a 64-bit integer).
//
// Method, with x = +-A 10^E, A the mantissa without its trailing zeros (k
// digits):
//   special       n = 0 gives 1 (0^0 too); 0^n is 0 for n > 0 and a pole
//                 (DR_MAX, DR_FLAG_DIVZERO) for n < 0; A = 1 gives the power
//                 of ten 10^(n E) exactly.
//   out of range  the magnitude n log10|x| from a long double logarithm
//                 (absolute error below 10 for every n) beyond +-10012
//                 decides overflow or underflow at once.
//   exact         k |n| <= 248: A^|n| as an exact integer (at most 31
//                 limbs) by binary powering, rounded once; for n < 0, 1 /
//                 A^|n| by long division to 72 digits or more with the
//                 remainder as the sticky bit. Every exactly representable
//                 power is found here: for n > 0 a power of more than 58
//                 digits has no trailing zeros (A has none), and for n < 0
//                 1 / A^|n| is finite in decimal only for A a power of 2 or
//                 5, whose 58-digit powers lie well inside the bound.
//   otherwise     (the result is inexact) Ziv's strategy: A^|n| by binary
//                 powering with each product cut to P limbs (relative error
//                 delta = 10^-(8 (P - 1)) a product), then the reciprocal
//                 for n < 0 cut the same way. Error bound, relative:
//                   powering       (|n| - 1) delta  (squaring doubles the
//                                  error of x^p and adds delta; a product
//                                  by the exact x adds delta)
//                   reciprocal     delta + the powering's, to first order
//                   second order   below 10^-90 delta
//                 total below (|n| + 1) 1.1 delta < 10^(L - 8 (P - 1)) with
//                 L the digit count of |n| + 1 plus one. The approximation
//                 cut to K = 8 (P - 1) - L - 1 digits is then within 0.1
//                 unit plus 1 for the cut: err = 2 units of its last digit,
//                 and the shared rounding test decides. P = 10 first for |n|
//                 < 10^6 (K = 71 - L, at least 64), then P = 16 (K >= 99),
//                 then P = 32 (K >= 227); an argument undecided at 227 digits
//                 is not known, and would take the rounding of that
//                 approximation.
#include <decreal/decreal.h>

#include <cmath>
#include <initializer_list>

#include "cr/exact.h"
#include "cr/finish.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr int kExactDigits = 248;
constexpr int kMaxLimbs = 64;

int top(const lb::Limb* x, int n) {
    while (n > 0 && x[n - 1] == 0) --n;
    return n;
}

// An approximation W 10^q (n limbs, the top one non-zero).
struct Approx {
    lb::Limb w[kMaxLimbs];
    int n;
    std::int64_t q;
};

// r = a b, exact (keep = 0) or cut to its top `keep` limbs.
void mul(const Approx& a, const Approx& b, int keep, Approx& r) {
    if (a.n + b.n > kMaxLimbs) {
        // Only an invalid record (a nibble above 9: limbs beyond 10^8 that
        // make the powers longer than their digit count says) gets here; its
        // operands are cut to their top 16 limbs, an unspecified result that
        // stays inside every array (the product, and the reciprocal's 65).
        Approx ca = a, cb = b;
        for (Approx* c : {&ca, &cb}) {
            if (c->n <= 16) continue;
            const int d = c->n - 16;
            for (int i = 0; i < 16; ++i) c->w[i] = c->w[i + d];
            c->n = 16;
            c->q += 8 * d;
        }
        mul(ca, cb, keep, r);
        return;
    }
    lb::Limb p[2 * kMaxLimbs];
    wd_mul(a.w, a.n, b.w, b.n, p);
    const int n = top(p, a.n + b.n);
    // An exact power of a valid record has at most kExactDigits digits (31
    // limbs); one longer than 32 limbs comes from an invalid record and is
    // cut there, so that the reciprocal's divisor stays within its 32.
    const int limit = keep > 0 ? keep : 32;
    const int drop = n > limit ? n - limit : 0;
    for (int i = drop; i < n; ++i) r.w[i - drop] = p[i];
    r.n = n - drop;
    // For a valid record the range test before the powering keeps |q| near
    // 10^4; an invalid one (a nibble above 9) can make it grow without end,
    // so it is held within 2^40, where the sum cannot overflow.
    constexpr std::int64_t kQLimit = std::int64_t{1} << 40;
    const std::int64_t q = a.q + b.q + 8 * drop;
    r.q = q > kQLimit ? kQLimit : (q < -kQLimit ? -kQLimit : q);
}

// y = a^m (m >= 1) by binary powering from the top bit; keep as in mul.
void power(const Approx& a, std::uint64_t m, int keep, Approx& y) {
    y = a;
    int bit = 63 - __builtin_clzll(m);
    Approx t;
    while (--bit >= 0) {
        mul(y, y, keep, t);
        if ((m >> bit) & 1) {
            mul(t, a, keep, y);
        } else {
            y = t;
        }
    }
}

// q = floor(10^(8 l) / y) with l = y.n + extra; returns its limbs and sets
// *inexact for a non-zero remainder. The value 1 / (W 10^q) is then
// Q 10^(-8 l - q).
int reciprocal(const Approx& y, int extra, lb::Limb* q, bool* inexact) {
    lb::Limb num[kMaxLimbs + 1] = {};
    const int l = y.n + extra;
    num[l] = 1;
    return wd_divide(num, l + 1, y.w, y.n, q, inexact);
}

void powi_exact(const DecReal& x, std::int64_t n, DecRounding mode, DecReal& r) {
    if (n == 0) {
        r = DR_ONE;
        return;
    }
    if (records::is_zero(x)) {
        if (n > 0) {
            records::set_zero(r);
        } else {
            cr_set_pole(r, false);
        }
        return;
    }
    const std::uint64_t m = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const bool neg = records::is_neg(x) && (m & 1) != 0;
    // x = A 10^e0, A without trailing zeros.
    Approx a{};
    wd_load_mantissa(x, a.w);
    a.n = lb::kMantLimbs;
    a.q = static_cast<std::int64_t>(records::exponent(x)) - 57;
    int z = 0;
    while (z < 57 && wd_any_below(a.w, lb::kMantLimbs, z + 1) == false) ++z;
    if (z > 0) {
        lb::Limb t[lb::kMantLimbs] = {};
        wd_shift_down(a.w, lb::kMantLimbs, z, t);
        for (int i = 0; i < lb::kMantLimbs; ++i) a.w[i] = t[i];
        a.q += z;
    }
    a.n = top(a.w, lb::kMantLimbs);
    if (a.n == 0) {  // cannot happen for a record with d0 != 0
        records::set_zero(r);
        return;
    }
    const int k = wd_digits(a.w, a.n);

    // The magnitude, to decide the range at once far from it: |log10 |x|| <
    // |E| + 1 (E the exponent of x's leading digit), so |n| (|E| + 1) <=
    // 10012 leaves both tests false without the logarithm.
    const std::int64_t lead = a.q + k - 1;
    const std::uint64_t bound = static_cast<std::uint64_t>(lead < 0 ? -lead : lead) + 1;
    if (m > 10012 || bound * m > 10012) {
        // A / 10^(k-1) in [1, 10) from its top three limbs.
        constexpr long double kInv[24] = {1e0L,  1e-1L,  1e-2L,  1e-3L,  1e-4L,  1e-5L,  1e-6L,  1e-7L,
                                          1e-8L, 1e-9L,  1e-10L, 1e-11L, 1e-12L, 1e-13L, 1e-14L, 1e-15L,
                                          1e-16L, 1e-17L, 1e-18L, 1e-19L, 1e-20L, 1e-21L, 1e-22L, 1e-23L};
        const int t = k - 8 * (a.n - 1) - 1;  // digits of the top limb, less one
        long double mant = static_cast<long double>(a.w[a.n - 1]) * kInv[t];
        if (a.n > 1) mant += static_cast<long double>(a.w[a.n - 2]) * kInv[t + 8];
        if (a.n > 2) mant += static_cast<long double>(a.w[a.n - 3]) * kInv[t + 16];
        const long double lg = static_cast<long double>(a.q + k - 1) + std::log10(mant);  // log10|x|
        const long double size = static_cast<long double>(n) * lg;
        if (size > 10012.0L) {
            cr_set_overflow(r, neg, mode);
            return;
        }
        if (size < -10012.0L) {
            cr_round_tail(neg, PackedWords{1ull << 60, 0, 0, 0}, -20000, Tail::below_half, mode, r);
            return;
        }
    }
    if (k == 1 && a.w[0] == 1) {  // a power of ten: n a.q stays within the range checked above
        cr_round_tail(neg, PackedWords{1ull << 60, 0, 0, 0}, n * a.q, Tail::zero, mode, r);
        return;
    }

    if (static_cast<std::uint64_t>(k) * m <= kExactDigits) {
        Approx p;
        power(a, m, 0, p);
        if (n > 0) {
            cr_round_limbs(neg, p.w, p.n, p.q, false, mode, r);
            return;
        }
        lb::Limb q[kMaxLimbs + 2];
        bool inexact;
        const int nq = reciprocal(p, 9, q, &inexact);
        cr_round_limbs(neg, q, nq, -8 * static_cast<std::int64_t>(p.n + 9) - p.q, inexact, mode, r);
        return;
    }

    // L digits bound (|n| + 1) 1.1: the approximation cut to K = 8 (P - 1) -
    // L - 1 digits is within 0.1 + 1 units of its last digit.
    int l = 1;  // digits of m + 1, plus one
    for (std::uint64_t v = m + 1; v != 0; v /= 10) ++l;
    int previous = 0;
    for (const int keep : {l <= 7 ? 10 : 16, 16, 32}) {
        if (keep == previous) continue;
        previous = keep;
        Approx y;
        power(a, m, keep, y);
        lb::Limb* w = y.w;
        int nw = y.n;
        std::int64_t qw = y.q;
        lb::Limb q[kMaxLimbs + 2];
        if (n < 0) {
            bool inexact;
            // 10^(8 l) / Y with l = y.n + keep - 1: 8 (keep - 1) digits or more.
            nw = top(q, reciprocal(y, keep - 1, q, &inexact));
            w = q;
            qw = -8 * static_cast<std::int64_t>(y.n + keep - 1) - y.q;
        }
        // Cut to K digits: error below 2 units of the last one kept.
        const int digits = wd_digits(w, nw), cut = digits - (8 * (keep - 1) - l - 1);
        lb::Limb c[kMaxLimbs + 2] = {};
        int nc = nw;
        if (cut > 0) {
            nc = wd_shift_down(w, nw, cut, c);
        } else {
            for (int i = 0; i < nw; ++i) c[i] = w[i];
        }
        const std::int64_t qc = qw + (cut > 0 ? cut : 0);
        if (cr_ziv_round_limbs(neg, c, top(c, nc), qc, 2, mode, r)) return;
        if (keep == 32) cr_round_limbs(neg, c, top(c, nc), qc, true, mode, r);
    }
}

}  // namespace

}  // namespace decreal

void dec_cr_powi(const DecReal* x, int64_t n, DecRounding mode, DecReal* r) noexcept {
    if (!decreal::cr_reject(mode, *r, *x)) decreal::powi_exact(*x, n, mode, *r);
}
