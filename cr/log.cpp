// Correctly rounded logarithms: dec_cr_ln, dec_cr_log1p, dec_cr_log2,
// dec_cr_log10.
//
// Method. x = M 10^(e-57) with M the 58-digit integer, taken into the
// fixed-point layer exactly: ln x = log_core(M, e - 57) (cr/log_core.h,
// within 8 u). Near 1 (|x - 1| < 10^-5, which needs e = 0 or e = -1) the
// difference d = x - 1 is exact in decimal and ln x = d h(d) by the series of
// log1p_small, whose error is relative (within 44 u of a value in [1, 10)).
// log10 x = e + ln(M 10^-57) / ln 10 and log2 x = ln x / ln 2, each a product
// by the tabled reciprocal at one limb more. log1p(x) = ln(T 10^(e-57)) for
// the exact integer T = M + 10^(57-e) (or 10^(57-e) - M for x < 0) while
// e <= 57; beyond, ln x + ln(1 + 1/x), 0 < ln(1 + 1/x) < 10^-e, evaluated
// from the reciprocal of x's mantissa while 10^-e is not below 1 u.
//
// Exact cases, found before any attempt:
//   ln 1 = 0, log1p 0 = 0, log10 10^k = k, log2 2^k = k (2^k a record:
//   -82 <= k <= 192). Every other result is irrational: ln of a rational
//   other than 1 is transcendental (Lindemann), and log10 x, log2 x are
//   rational only at the powers of their base.
// Domain: ln, log2, log10 of x < 0 and log1p of x < -1 give the error zero
// (DR_FLAG_INVALID); at the pole (x = 0, log1p at -1) -DR_MAX with
// DR_FLAG_DIVZERO. Tiny |x| < 10^-60 gives log1p(x) = x - x^2/2 + ...: x's
// record with a sticky part below |x|.
#include "cr/log_core.h"

#include <decreal/decreal.h>

#include <cmath>
#include <cstring>

namespace decreal {
namespace cr {
namespace {

bool is_power_of_ten(const Decoded& d) { return fx_cmp(d.m, pow10_fixed(57)) == 0; }

// True for x > 0; otherwise r is the pole -DR_MAX at 0 (ln 0 = -infinity)
// or the error zero below (a domain error).
bool positive_or_substitute(const DecReal& x, DecReal& r) {
    if (!records::is_zero(x) && !records::is_neg(x)) return true;
    if (records::is_zero(x)) {
        cr_set_pole(r, true);
    } else {
        cr_set_error(r);
    }
    return false;
}

// Multiplies an attempt's magnitude by a tabled constant c < 2: the error
// becomes err c + 1.01 (stated by the caller as a bound).
template <int N>
void scale_by(Approx<N>& a, const Entry& c, u64 err) {
    mp_times_const(a.v, a.v, c);
    a.err = err;
}

// 2^k as a record, for -82 <= k <= 192 (exact); false outside.
bool power_of_two_record(int k, DecReal& r) {
    if (k < -82 || k > 192) return false;
    u64 y[5] = {1, 0, 0, 0, 0};
    const u64 base = k >= 0 ? 2 : 5;
    for (int i = 0; i < (k >= 0 ? k : -k); ++i) {
        u64 c = 0;
        for (u64& w : y) {
            const u64 v = w * base + c;
            c = v / fx::kLimbBase;
            w = v - c * fx::kLimbBase;
        }
    }
    cr_round_limbs18(false, y, 5, k >= 0 ? 0 : k, false, DR_ROUND_HALF_EVEN, r);
    return true;
}

enum class Base { e, two, ten };

void log_any(const DecReal* xp, Base base, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    if (!positive_or_substitute(x, r)) {
        *rp = r;
        return;
    }
    const Decoded d = cr_decode(x);
    if (is_power_of_ten(d) && (base == Base::ten || d.e == 0)) {
        cr_round_exact_int(d.e < 0, static_cast<u64>(d.e < 0 ? -d.e : d.e), 0, mode, r);
        *rp = r;
        return;
    }
    if (base == Base::two) {
        // 2^k: k from the double estimate, then the records compared.
        const double l2 = std::log2((static_cast<double>(d.m.w[3]) + static_cast<double>(d.m.w[2]) * 1e-18) * 1e-3) + d.e * 3.321928094887362;
        const int k = static_cast<int>(std::lround(l2));
        DecReal p;
        if (std::fabs(l2 - k) < 1e-6 && power_of_two_record(k, p) && std::memcmp(p.bytes, x.bytes, 32) == 0) {
            cr_round_exact_int(k < 0, static_cast<u64>(k < 0 ? -k : k), 0, mode, r);
            *rp = r;
            return;
        }
    }
    Fixed4 dm;
    int k;
    bool dneg;
    if (near_one(d, dm, k, dneg)) {
        cr_ziv(
            [&](auto step, auto& a) {
                log1p_small<decltype(step)::value>(dm, k, dneg, a);
                // ln / ln 10: 44 0.4343 + 1.01 < 21; ln / ln 2: 44 1.4427 + 1.01 < 65
                if (base == Base::ten) scale_by(a, kInvLn10[0], 21);
                if (base == Base::two) scale_by(a, kInvLn2[0], 65);
                return true;
            },
            mode, r);
        *rp = r;
        return;
    }
    const Int256 m = to_binary(d.m);
    cr_ziv(
        [&](auto step, auto& a) {
            constexpr int N = decltype(step)::value;
            if (base == Base::ten) {
                // e + ln(m) / ln 10, ln m in [0, ln 10): 8 0.4343 + 1.01 < 5
                log_core(m, -57, a);
                scale_by(a, kInvLn10[0], 5);
                if (d.e >= 0) {
                    a.v.w[N - 1] += static_cast<u64>(d.e);
                } else {
                    Mp<N> ei;
                    mp_set_int(ei, static_cast<u64>(-d.e));
                    mp_sub(a.v, ei, a.v);
                    a.neg = true;
                }
            } else {
                log_core(m, d.e - 57, a);
                if (base == Base::two) scale_by(a, kInvLn2[0], 13);  // 8 1.4427 + 1.01 < 13
            }
            return true;
        },
        mode, r);
    *rp = r;
}

}  // namespace
}  // namespace cr
}  // namespace decreal

using namespace decreal;
using namespace decreal::cr;

void dec_cr_ln(const DecReal* x, DecRounding mode, DecReal* r) noexcept { log_any(x, Base::e, mode, r); }
void dec_cr_log2(const DecReal* x, DecRounding mode, DecReal* r) noexcept { log_any(x, Base::two, mode, r); }
void dec_cr_log10(const DecReal* x, DecRounding mode, DecReal* r) noexcept { log_any(x, Base::ten, mode, r); }

void dec_cr_log1p(const DecReal* xp, DecRounding mode, DecReal* rp) noexcept {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    if (records::is_zero(x)) {
        records::set_zero(r);
    } else if (d.neg && d.e >= 0) {
        if (d.e == 0 && fx_cmp(d.m, pow10_fixed(57)) == 0) {
            cr_set_pole(r, true);  // x = -1: ln 0
        } else {
            cr_set_error(r);  // x < -1
        }
    } else if (d.e <= -61) {
        cr_round_near(x, d.neg, mode, r);  // x - x^2/2: below |x| for x > 0, above for x < 0
    } else if (d.e <= -6) {
        cr_ziv(
            [&](auto step, auto& a) {
                log1p_small<decltype(step)::value>(d.m, 57 - d.e, d.neg, a);
                return true;
            },
            mode, r);
    } else if (d.e <= 57) {
        Fixed4 t = pow10_fixed(57 - d.e);
        if (d.neg) {
            fx_sub(t, d.m);
        } else {
            fx_add(t, d.m);
        }
        const Int256 tb = to_binary(t);
        cr_ziv(
            [&](auto step, auto& a) {
                log_core<decltype(step)::value>(tb, d.e - 57, a);
                return true;
            },
            mode, r);
    } else {
        // ln x + ln(1 + 1/x): 1/x = (1/m) 10^-e within 4 + 3 + 1 u (reciprocal,
        // 10^-e, product), ln(1 + y) = y h(y) to degree 4 (y^5 < 10^-290 below
        // 1 u): within 9 u; below 1 u altogether when 10^-e is.
        const Int256 m = to_binary(d.m);
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                log_core(m, d.e - 57, a);
                if (d.e * 3.3219280948873623 > 64.0 * (N - 1)) {
                    a.err += 1;
                } else {
                    Mp<N> mx, y, p, h;
                    mp_from_scaled(mx, m, 57);
                    mp_recip(y, mx);
                    mp_pow10_neg(p, d.e);
                    mp_mul(y, y, p);
                    mp_horner(h, kRecip, 1, 4, y, true);
                    mp_mul(y, y, h);
                    mp_add(a.v, a.v, y);
                    a.err += 9;
                }
                return true;
            },
            mode, r);
    }
    *rp = r;
}
