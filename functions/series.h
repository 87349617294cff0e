// The series of the function layer: the term count by the argument's size,
// and one evaluator for every truncated power series in q = x^2 (the sine,
// cosine, tangent and cotangent series, the logarithm's artanh series, the
// arc tangent series and the Stirling sum).
#ifndef DECREAL_FUNCTIONS_SERIES_H
#define DECREAL_FUNCTIONS_SERIES_H

#include <decreal/decreal.h>

#include "functions/steps.h"
#include "kernel/check.h"
#include "kernel/registers.h"

namespace decreal {

// Series term counts by the magnitude E of the argument's negative exponent
// (E >= 4): the first row whose bound is at least E.
struct TermRow {
    int max_e;
    int terms;
};

template <int N>
int terms_for(const TermRow (&rows)[N], int e) {
    for (const TermRow& row : rows) {
        if (e <= row.max_e) return row.terms;
    }
    return rows[N - 1].terms;
}

inline int clamp_terms(int n, int lo, int hi) { return n < lo ? lo : (n > hi ? hi : n); }

// q (c(1) + q (c(2) + ... + q c(n-1))) by Horner's rule from the last
// coefficient, n >= 2: c(n-1) q, then (c(i) + p) q down to i = 1, each sum
// and product rounded by the kernel. The coefficient comes first in every
// sum and the running value first in every product: the last digit of a
// product can depend on the order of its operands.
template <class Coef>
DecReal series_in(const DecReal& q, int n, Coef c) {
    DECREAL_ASSERT(n >= 2);
    DecReal p = steps::mul(c(n - 1), q);
    for (int i = n - 2; i >= 1; --i) p = steps::mul(steps::add(c(i), p), q);
    return p;
}

// True when a series in q whose coefficients are at most 1/2 and at least
// 10^-11 in magnitude adds nothing to 1: q in [10^-9980, 10^-57), so that no
// term leaves the exponent range and the sum is below 10^-57, which the
// kernel's 1 + s drops whole (docs/proofs/series.md, N1).
inline bool series_negligible(const DecReal& q) {
    return (q.bytes[0] & ~(DR_NEG | DR_EXPNEG)) == 0 && !records::is_zero(q) && records::is_expneg(q) &&
           records::exp_magnitude(q) >= 58 && records::exp_magnitude(q) <= 9980;
}

// A record without marks: its product by 1 is itself (N2).
inline bool is_plain(const DecReal& a) { return (a.bytes[0] & ~(DR_NEG | DR_EXPNEG)) == 0; }

// True when a is plain, non-zero and 10^-4990 <= |a| < 10^-29: then the
// kernel's a a lies in [10^-9980, 10^-58], series_negligible holds for it
// and it raises no flag, so that a caller may skip the product too (N1).
inline bool square_negligible(const DecReal& a) {
    return is_plain(a) && !records::is_zero(a) && records::is_expneg(a) && records::exp_magnitude(a) >= 30 &&
           records::exp_magnitude(a) <= 4990;
}

// The same with the coefficients c[i] of a table.
inline DecReal series_in(const DecReal& q, int n, const DecReal* c) {
    return series_in(q, n, [c](int i) -> const DecReal& { return c[i]; });
}

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_SERIES_H
