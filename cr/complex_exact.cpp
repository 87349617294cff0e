// Exact decimal values of the correctly rounded complex functions: see
// cr/complex_exact.h.
#include "cr/complex_exact.h"

#include "engines/fixed_point.h"

namespace decreal {
namespace cx {

namespace {

int digits_of(lb::Limb v) {
    int k = 1;
    while (k < 8 && v >= lb::kPow10[k]) ++k;
    return k;
}

int digits(const lb::Limb* x, int n) { return n == 0 ? 0 : 8 * (n - 1) + digits_of(x[n - 1]); }

// x = x 10^s in place (s >= 0); false when it would pass cap limbs.
bool shift_up(lb::Limb* x, int& n, std::int64_t s, int cap) {
    if (s < 0 || s / 8 + n + 1 > cap) return false;
    const int l = static_cast<int>(s / 8), d = static_cast<int>(s % 8);
    for (int i = n - 1; i >= 0; --i) x[i + l] = x[i];
    for (int i = 0; i < l; ++i) x[i] = 0;
    n += l;
    x[n] = d != 0 ? lb::mul_small(x + l, n - l, lb::kPow10[d]) : 0;
    ++n;
    while (n > 0 && x[n - 1] == 0) --n;
    return true;
}

}  // namespace

bool ex_quotient(Quotient& num, Quotient& den, int min_digits, QuotientDigits& out) {
    constexpr int kCap = kQuotientLimbs + kQuotientSlack;
    if (num.n == 0 || den.n == 0) return false;
    // num 10^s over den 10^t, the dividend min_digits longer than the
    // divisor (or up to 7 more): Q has min_digits digits or more.
    const int dn = digits(num.w, num.n), dd = digits(den.w, den.n);
    const std::int64_t s = dd + min_digits - dn > 0 ? dd + min_digits - dn : 0;
    const std::int64_t t = dn - dd - min_digits > 0 ? dn - dd - min_digits : 0;
    lb::Limb* a = num.w;
    lb::Limb* b = den.w;
    int na = num.n, nb = den.n;
    if (!shift_up(a, na, s, kCap - 3) || !shift_up(b, nb, t, kCap - 3)) return false;
    // The divisor's top limb brought to 10^7 or more (both scaled alike),
    // zero limbs on top of the dividend so that its top nb limbs are below
    // the divisor.
    const lb::Limb scale = lb::kPow10[8 - digits_of(b[nb - 1])];
    lb::mul_small(b, nb, scale);
    a[na] = lb::mul_small(a, na, scale);
    a[na + 1] = 0;
    na += 2;
    out.neg = num.neg != den.neg;
    out.q = num.q - s - den.q + t;
    if (nb == 1) {
        const lb::Limb rem = lb::div_small(a, na, b[0]);
        while (na > 0 && a[na - 1] == 0) --na;
        if (na > kQuotientDigitLimbs) return false;
        for (int i = 0; i < na; ++i) out.w[i] = a[i];
        out.n = na;
        out.sticky = rem != 0;
        return true;
    }
    const int nq = na - nb;
    if (nq > kQuotientDigitLimbs || nq < 1) return false;
    lb::divide(a, na, b, nb, out.w);
    out.n = nq;
    bool sticky = false;
    for (int i = 0; i < nb && !sticky; ++i) sticky = a[i] != 0;
    out.sticky = sticky;
    return true;
}

bool ex_divide_round(Quotient& num, Quotient& den, DecRounding mode, DecReal& r) {
    if (num.n == 0) {
        records::set_zero(r);
        return true;
    }
    QuotientDigits d;
    if (!ex_quotient(num, den, 64, d)) return false;
    cr_round_limbs(d.neg, d.w, d.n, d.q, d.sticky, mode, r);
    return true;
}

void ex_leading_76(const lb::Limb* w, int n, std::int64_t q, cr::Int256& t, std::int64_t& tq, int& kept) {
    while (n > 0 && w[n - 1] == 0) --n;
    for (cr::u64& x : t.w) x = 0;
    if (n == 0) {
        tq = 0;
        kept = 0;
        return;
    }
    const int top = digits_of(w[n - 1]);
    const int total = 8 * (n - 1) + top;
    const int keep = total < 76 ? total : 76;
    int taken = 0;
    for (int i = n - 1; i >= 0 && taken < keep; --i) {
        const int have = i == n - 1 ? top : 8;
        const int use = keep - taken < have ? keep - taken : have;
        cr::u64 c = w[i] / lb::kPow10[have - use];
        const cr::u64 m = lb::kPow10[use];
        for (cr::u64& x : t.w) {
            const u128 p = static_cast<u128>(x) * m + c;
            x = static_cast<cr::u64>(p);
            c = static_cast<cr::u64>(p >> 64);
        }
        taken += use;
    }
    kept = keep;
    tq = q + (total - keep);
}

}  // namespace cx
}  // namespace decreal
