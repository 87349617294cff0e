// Exact decimal values of the correctly rounded complex functions: see
// cr/complex_exact.h.
#include "cr/complex_exact.h"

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

bool ex_divide_round(Quotient& num, Quotient& den, DecRounding mode, DecReal& r) {
    constexpr int kCap = kQuotientLimbs + kQuotientSlack;
    if (num.n == 0) {
        records::set_zero(r);
        return true;
    }
    if (den.n == 0) return false;
    // num 10^s over den 10^t, the dividend 64 digits longer than the
    // divisor (or more, up to 71): Q has 64 digits or more, so its 58th is
    // exact, and the rest is in its last digits and the remainder.
    const int dn = digits(num.w, num.n), dd = digits(den.w, den.n);
    const std::int64_t s = dd + 64 - dn > 0 ? dd + 64 - dn : 0;
    const std::int64_t t = dn - dd - 64 > 0 ? dn - dd - 64 : 0;
    lb::Limb* a = num.w;
    lb::Limb* b = den.w;
    int na = num.n, nb = den.n;
    if (!shift_up(a, na, s, kCap - 3) || !shift_up(b, nb, t, kCap - 3)) return false;
    // The divisor's top limb brought to 10^7 or more (both scaled alike),
    // a zero limb on top of the dividend so that its top nb limbs are below
    // the divisor.
    const lb::Limb scale = lb::kPow10[8 - digits_of(b[nb - 1])];
    lb::mul_small(b, nb, scale);
    a[na] = lb::mul_small(a, na, scale);
    a[na + 1] = 0;
    na += 2;
    const bool neg = num.neg != den.neg;
    const std::int64_t q = num.q - s - den.q + t;
    if (nb == 1) {
        const lb::Limb rem = lb::div_small(a, na, b[0]);
        cr_round_limbs(neg, a, na, q, rem != 0, mode, r);
        return true;
    }
    lb::Limb quot[16];
    const int nq = na - nb;
    if (nq > 16 || nq < 1) return false;
    lb::divide(a, na, b, nb, quot);
    bool sticky = false;
    for (int i = 0; i < nb && !sticky; ++i) sticky = a[i] != 0;
    cr_round_limbs(neg, quot, nq, q, sticky, mode, r);
    return true;
}

}  // namespace cx
}  // namespace decreal
