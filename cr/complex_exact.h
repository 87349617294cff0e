// Exact decimal values of any width for the correctly rounded complex
// functions: a component of a product or a quotient is a sum of two
// products of the operands' parts, whose exponents may lie up to 4 * 9999
// digits apart, and it is rounded once from the exact value.
//
// An Exact<Cap> is (-1)^neg X 10^q, X in base-10^8 limbs (kernel/limbs.h),
// least significant first, n limbs in use (0 for zero), at most Cap. Every
// operation is exact or refuses (returns false) when its result would not
// fit; the callers size Cap for every valid record and treat a refusal,
// which only an invalid record (nibbles above 9) can cause, as a domain
// error. Only the limbs in use are ever read or written.
#ifndef DECREAL_CR_COMPLEX_EXACT_H
#define DECREAL_CR_COMPLEX_EXACT_H

#include <decreal/decreal.h>

#include <cstdint>

#include "cr/exact.h"
#include "cr/finish.h"
#include "cr/mp.h"
#include "kernel/limbs.h"
#include "kernel/registers.h"

namespace decreal {
namespace cx {

template <int Cap>
struct Exact {
    lb::Limb w[Cap];
    int n;
    std::int64_t q;
    bool neg;
};

// The limbs of a quotient's operands: every sum of two products of valid
// records (units 4 (9999 + 57) digits apart at most, 116 digits each), and
// the 64 digits more the dividend is given over the divisor.
constexpr int kQuotientLimbs = (4 * (9999 + 57) + 116 + 64) / 8 + 4;

template <int Cap>
inline void ex_trim(Exact<Cap>& x) {
    while (x.n > 0 && x.w[x.n - 1] == 0) --x.n;
    if (x.n == 0) x.neg = false;
}

// x = the record's value (its marks ignored): M 10^(e - 57).
template <int Cap>
inline void ex_from_record(const DecReal& r, Exact<Cap>& x) {
    static_assert(Cap >= lb::kMantLimbs, "room for a mantissa");
    x.n = 0;
    x.neg = false;
    x.q = 0;
    if (records::is_zero(r)) return;
    wd_load_mantissa(r, x.w);
    x.n = lb::kMantLimbs;
    x.q = static_cast<std::int64_t>(records::exponent(r)) - 57;
    x.neg = records::is_neg(r);
    ex_trim(x);
}

// p = a b (a.n, b.n <= 32, a.n + b.n <= Cap).
template <int A, int B, int Cap>
inline bool ex_mul(const Exact<A>& a, const Exact<B>& b, Exact<Cap>& p) {
    if (a.n == 0 || b.n == 0) {
        p.n = 0;
        p.neg = false;
        p.q = 0;
        return true;
    }
    if (a.n > 32 || b.n > 32 || a.n + b.n > Cap) return false;
    wd_mul(a.w, a.n, b.w, b.n, p.w);
    p.n = a.n + b.n;
    p.q = a.q + b.q;
    p.neg = a.neg != b.neg;
    ex_trim(p);
    return true;
}

// out[0..] = x 10^s (s >= 0) with out's limbs from 0 up to the returned
// width written; false when that exceeds cap.
inline bool ex_place(const lb::Limb* x, int n, std::int64_t s, lb::Limb* out, int cap, int& width) {
    if (s < 0 || s / 8 + n + 1 > cap) return false;
    width = wd_place(x, n, s, out);
    return true;
}

// r = a + (-1)^flip b, exact.
template <int A, int B, int Cap>
inline bool ex_add(const Exact<A>& a, const Exact<B>& b, bool flip, Exact<Cap>& r) {
    const bool nb = b.n != 0 && (b.neg != flip);
    if (b.n == 0) {
        if (a.n > Cap) return false;
        for (int i = 0; i < a.n; ++i) r.w[i] = a.w[i];
        r.n = a.n;
        r.q = a.q;
        r.neg = a.neg;
        return true;
    }
    if (a.n == 0) {
        if (b.n > Cap) return false;
        for (int i = 0; i < b.n; ++i) r.w[i] = b.w[i];
        r.n = b.n;
        r.q = b.q;
        r.neg = nb;
        return true;
    }
    // Both placed on the lower unit: the one of the higher unit moved up.
    const bool a_high = a.q >= b.q;
    const std::int64_t q = a_high ? b.q : a.q;
    const std::int64_t s = a_high ? a.q - b.q : b.q - a.q;
    const lb::Limb* hi = a_high ? a.w : b.w;
    const int nhi = a_high ? a.n : b.n;
    const lb::Limb* lo = a_high ? b.w : a.w;
    const int nlo = a_high ? b.n : a.n;
    const bool neg_hi = a_high ? a.neg : nb, neg_lo = a_high ? nb : a.neg;
    int wh;
    if (!ex_place(hi, nhi, s, r.w, Cap - 1, wh)) return false;
    const int n = (wh > nlo ? wh : nlo) + 1;
    if (n > Cap) return false;
    for (int i = wh; i < n; ++i) r.w[i] = 0;
    r.q = q;
    if (neg_hi == neg_lo) {
        std::uint64_t c = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(r.w[i]) + (i < nlo ? lo[i] : 0) + c;
            c = v >= lb::kBase;
            r.w[i] = static_cast<lb::Limb>(c ? v - lb::kBase : v);
        }
        r.neg = neg_hi;
    } else {
        // |hi| - |lo|, then negated when it borrowed.
        std::int64_t borrow = 0;
        for (int i = 0; i < n; ++i) {
            std::int64_t v = static_cast<std::int64_t>(r.w[i]) - (i < nlo ? lo[i] : 0) - borrow;
            borrow = v < 0;
            if (v < 0) v += static_cast<std::int64_t>(lb::kBase);
            r.w[i] = static_cast<lb::Limb>(v);
        }
        r.neg = neg_hi;
        if (borrow != 0) {
            // 10^(8n) - v: the complement, lo was the larger.
            std::int64_t c = 0;
            for (int i = 0; i < n; ++i) {
                std::int64_t v = -static_cast<std::int64_t>(r.w[i]) - c;
                c = v < 0;
                if (v < 0) v += static_cast<std::int64_t>(lb::kBase);
                r.w[i] = static_cast<lb::Limb>(v);
            }
            r.neg = neg_lo;
        }
    }
    r.n = n;
    ex_trim(r);
    return true;
}

// True when a and b are the same value.
template <int A, int B>
inline bool ex_equal(const Exact<A>& a, const Exact<B>& b) {
    if (a.n == 0 || b.n == 0) return a.n == b.n;
    if (a.neg != b.neg) return false;
    Exact<(A > B ? A : B) + 4> d;
    if (!ex_add(a, b, true, d)) return false;  // widths apart: cannot be equal after trimming both
    return d.n == 0;
}

// The operands of a quotient, with room for its scaling.
constexpr int kQuotientSlack = 16;
using Quotient = Exact<kQuotientLimbs + kQuotientSlack>;

// r = num / den rounded by the mode, the sign num's xor den's (den
// non-zero): Q = floor(num 10^s / (den 10^t)) with s or t chosen so that Q
// has 64 digits or more, the remainder the sticky bit. Both operands are
// consumed (scaled in place). False when they do not fit (an invalid record).
bool ex_divide_round(Quotient& num, Quotient& den, DecRounding mode, DecReal& r);

// The quotient's digits: (-1)^neg (W + s) 10^q, s in (0, 1) when sticky.
constexpr int kQuotientDigitLimbs = 16;
struct QuotientDigits {
    lb::Limb w[kQuotientDigitLimbs];
    int n;
    std::int64_t q;
    bool neg, sticky;
};
// num / den (both non-zero) to min_digits digits or more (min_digits <= 100),
// consuming both; false when they do not fit.
bool ex_quotient(Quotient& num, Quotient& den, int min_digits, QuotientDigits& out);

// The leading digits of X 10^q (at most 76, all of them when fewer) as an
// integer T below 10^76 with X 10^q = (T + f) 10^tq, 0 <= f < 1; kept is
// their count (0 for zero).
void ex_leading_76(const lb::Limb* w, int n, std::int64_t q, cr::Int256& t, std::int64_t& tq, int& kept);

// r = x rounded by the mode.
template <int Cap>
inline void ex_round(const Exact<Cap>& x, DecRounding mode, DecReal& r) {
    if (x.n == 0) {
        records::set_zero(r);
        return;
    }
    cr_round_limbs(x.neg, x.w, x.n, x.q, false, mode, r);
}

}  // namespace cx
}  // namespace decreal

#endif  // DECREAL_CR_COMPLEX_EXACT_H
