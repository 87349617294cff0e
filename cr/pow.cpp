// Correctly rounded power with a real exponent: dec_cr_pow.
//
// Method. x^y = e^z with z = y ln x. ln x comes as l 10^a with l in [1, 10)
// and a relative error: from log1p_small near 1, else from log_core scaled
// by a power of ten (divided when |ln x| >= 10, multiplied when below 1); y
// is m_y 10^b with m_y = M_y 10^-57 within 2 u. P = l m_y in [1, 100), z =
// P 10^(a+b) into the fixed-point layer, and exp_core gives e^z. |z| >= 10^5
// is far outside the range (overflow or a value below 1E-9999 by z's sign)
// and |z| < 10^-61 gives 1 plus or minus a hair.
//
// Error in u (each step's bound is computed at run time from these terms):
//   e_l   44 (near 1); 8 10^-k after a multiplication by 10^-k (|ln x| < 1);
//         8 / 10^k + 1 after a division by 10^k (|ln x| >= 10); 8 otherwise
//   e_P = 10 2 + 10 e_l + 1                  m_y's and l's errors, the cut
//   e_z = e_P 10^s (s = a + b >= 0),  e_P 10^s + 3 100 + 1 (s < 0: 10^s within 3 u)
//   result: exp_core's 54 + 11 e_z.
//
// Exact cases, decided before any attempt:
//   y = 0 or x = 1: 1. x = 0: 0 for y > 0, the pole DR_MAX for y < 0.
//   an integer y below 2^63: dec_cr_powi (every representable power exact,
//     ties rounded once).
//   y = p/q in lowest terms, q = 2^i 5^j > 1: x^y is rational only when x is
//     r^q for a record r (the digits of x without trailing zeros are an
//     integer q-th power and the exponent of their last digit a multiple of
//     the roots taken); r comes from j integer fifth roots and i exact
//     square roots (dec_cr_sqrt), each checked exactly, and x^y = r^p by
//     dec_cr_powi. Any other x^y is irrational (an algebraic irrational to a
//     rational power, or e^z for a non-zero algebraic z = y ln x being
//     transcendental), so the Ziv loop ends.
// x < 0: an integer y gives the power with the sign of y's parity (integers
// of 58 digits and more are even); any other y is a domain error.
#include <decreal/decreal.h>

#include <cmath>
#include <cstdint>

#include "cr/exp_core.h"
#include "cr/log_core.h"

namespace decreal {
namespace cr {
namespace {

// y's integer value when y is an integer below 10^18 in magnitude.
bool small_integer(const Decoded& d, std::int64_t& n) {
    if (d.e < 0 || d.e > 17) return false;
    Fixed4 q, back;
    fx_shift_down(q, d.m, 57 - d.e);
    fx_shift_up(back, q, 57 - d.e);
    if (fx_cmp(back, d.m) != 0) return false;
    n = static_cast<std::int64_t>(q.w[0]);
    if (d.neg) n = -n;
    return true;
}

// y is an integer (any size) and, if so, whether it is odd.
bool is_integer(const Decoded& d, bool& odd) {
    if (d.e < 0) return false;
    if (d.e >= 58) {
        odd = false;
        return true;
    }
    Fixed4 q, back;
    fx_shift_down(q, d.m, 57 - d.e);
    fx_shift_up(back, q, 57 - d.e);
    odd = (q.w[0] & 1) != 0;
    return fx_cmp(back, d.m) == 0;
}

// The digits of a non-zero record without trailing zeros, as an integer,
// and the exponent of their last digit.
void strip(const Decoded& d, Fixed4& digits, int& last) {
    digits = d.m;
    last = d.e - 57;
    for (;;) {
        Fixed4 q, back;
        fx_shift_down(q, digits, 1);
        fx_shift_up(back, q, 1);
        if (fx_cmp(back, digits) != 0) break;
        digits = q;
        ++last;
    }
}

// The fifth root of a positive record when it is a record (exact); false
// otherwise.
bool exact_fifth_root(const DecReal& x, DecReal& r) {
    const Decoded d = cr_decode(x);
    Fixed4 digits;
    int last;
    strip(d, digits, last);
    if (last % 5 != 0) return false;
    const Int256 xb = to_binary(digits);
    const long double xl = std::ldexp(static_cast<long double>(xb.w[3]), 192) +
                           std::ldexp(static_cast<long double>(xb.w[2]), 128) +
                           std::ldexp(static_cast<long double>(xb.w[1]), 64) + static_cast<long double>(xb.w[0]);
    const u64 s0 = static_cast<u64>(std::llround(std::pow(xl, 0.2L)));
    for (u64 s = s0 > 0 ? s0 - 1 : 0; s <= s0 + 1; ++s) {
        if (s == 0) continue;
        Int256 p{{1, 0, 0, 0}};
        bool over = false;
        for (int k = 0; k < 5 && !over; ++k) {
            u64 c = 0;
            for (u64& w : p.w) {
                const u128 v = static_cast<u128>(w) * s + c;
                w = static_cast<u64>(v);
                c = static_cast<u64>(v >> 64);
            }
            over = c != 0;
        }
        if (!over && p.w[0] == xb.w[0] && p.w[1] == xb.w[1] && p.w[2] == xb.w[2] && p.w[3] == xb.w[3]) {
            cr_round_exact_int(false, s, last / 5, DR_ROUND_HALF_EVEN, r);
            return true;
        }
    }
    return false;
}

// x^y for x > 0 and a y with a fractional part, when it is rational: r with
// x = r^q, then dec_cr_powi(r, p). False (r untouched, no flag) otherwise.
bool exact_power(const DecReal& x, const Decoded& dy, DecRounding mode, DecReal& r) {
    Fixed4 yd;
    int last;
    strip(dy, yd, last);
    const int t = -last;  // y = Yd 10^-t, t > 0
    int v2 = 0, v5 = 0;
    Fixed4 p = yd;
    for (; v2 < t; ++v2) {  // divide out 2s and 5s of Yd (one of them at most)
        Fixed4 q = p;
        u64 rem = 0;
        for (int i = 3; i >= 0; --i) {
            const u128 cur = static_cast<u128>(rem) * fx::kLimbBase + q.w[i];
            q.w[i] = static_cast<u64>(cur / 2);
            rem = static_cast<u64>(cur % 2);
        }
        if (rem != 0) break;
        p = q;
    }
    for (; v5 < t; ++v5) {
        Fixed4 q = p;
        u64 rem = 0;
        for (int i = 3; i >= 0; --i) {
            const u128 cur = static_cast<u128>(rem) * fx::kLimbBase + q.w[i];
            q.w[i] = static_cast<u64>(cur / 5);
            rem = static_cast<u64>(cur % 5);
        }
        if (rem != 0) break;
        p = q;
    }
    if (p.w[3] != 0 || p.w[2] != 0 || p.w[1] >= 9) return false;  // p >= 9 10^18: the power is out of range
    // x = r^q with q = 2^i 5^j needs x's digits (without trailing zeros) to be
    // s^q: 1 or at least 2^q, and they are below 2^193.
    Fixed4 xd;
    int xlast;
    strip(cr_decode(x), xd, xlast);
    const Fixed4 one{{1, 0, 0, 0}};
    if ((t - v2) + 2.3219280948873623 * (t - v5) > 193 && fx_cmp(xd, one) != 0) return false;
    const std::int64_t pn = static_cast<std::int64_t>(p.w[1] * fx::kLimbBase + p.w[0]);
    const unsigned saved = dec_flags();
    DecReal root = x;
    bool ok = true;
    for (int k = 0; k < t - v5 && ok; ++k) ok = exact_fifth_root(root, root);
    for (int k = 0; k < t - v2 && ok; ++k) {
        dec_clear_flags();
        DecReal s;
        dec_cr_sqrt(&root, DR_ROUND_HALF_EVEN, &s);
        ok = (dec_flags() & DR_FLAG_INEXACT) == 0;
        root = s;
    }
    dec_clear_flags();
    raise_status(saved);
    if (!ok) return false;
    dec_cr_powi(&root, dy.neg ? -pn : pn, mode, &r);
    return true;
}

// ln x as l 10^a, l in [1, 10) within e_l u (see above); x > 0, x != 1.
template <int N>
void log_scaled(const Decoded& dx, const Int256& mx, Mp<N>& l, int& a, double& el, bool& neg) {
    Fixed4 dm;
    int k;
    bool dneg;
    if (near_one(dx, dm, k, dneg)) {
        Approx<N> t;
        log1p_small(dm, k, dneg, t);
        l = t.v;
        a = static_cast<int>(t.q);
        el = 44;
        neg = dneg;
        return;
    }
    Approx<N> t;
    log_core(mx, dx.e - 57, t);
    neg = t.neg;
    l = t.v;
    a = 0;
    el = 8;
    if (l.w[N - 1] >= 10) {
        u64 d = 1;
        while (l.w[N - 1] / d >= 10) {
            d *= 10;
            ++a;
        }
        mp_div_int(l, l, d);
        el = 8.0 / static_cast<double>(d) + 1;
    } else {
        while (l.w[N - 1] == 0 && a > -8) {
            mp_mul_int(l, l, 10);
            el *= 10;
            --a;
        }
    }
}

}  // namespace
}  // namespace cr
}  // namespace decreal

using namespace decreal;
using namespace decreal::cr;

void dec_cr_pow(const DecReal* xp, const DecReal* yp, DecRounding mode, DecReal* rp) noexcept {
    DecReal r;
    if (cr_reject(mode, r, *xp, *yp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp), y = cr_value(*yp);
    const Decoded dx = cr_decode(x), dy = cr_decode(y);
    std::int64_t n;
    bool odd = false;
    const bool y_integer = !records::is_zero(y) && is_integer(dy, odd);
    if (records::is_zero(y) || (!dx.neg && dx.e == 0 && fx_cmp(dx.m, pow10_fixed(57)) == 0)) {
        cr_round_exact_int(false, 1, 0, mode, r);  // x^0 = 1, 1^y = 1
    } else if (records::is_zero(x)) {
        if (dy.neg) {
            cr_set_pole(r, false);
        } else {
            records::set_zero(r);
        }
    } else if (small_integer(dy, n)) {
        dec_cr_powi(&x, n, mode, &r);
    } else if (dx.neg && !y_integer) {
        cr_set_error(r);
    } else if (dx.e == 0 && fx_cmp(dx.m, pow10_fixed(57)) == 0) {
        cr_round_exact_int(odd, 1, 0, mode, r);  // (-1)^y for a huge integer y
    } else {
        const bool neg = dx.neg && odd;
        const Int256 mx = to_binary(dx.m), my = to_binary(dy.m);
        DecReal ax = x;
        ax.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
        if (!y_integer && exact_power(ax, dy, mode, r)) {
            *rp = r;
            return;
        }
        cr_ziv(
            [&](auto step, auto& z) {
                constexpr int N = decltype(step)::value;
                Mp<N> l, p;
                int a;
                double el;
                bool lneg;
                log_scaled(dx, mx, l, a, el, lneg);
                mp_from_scaled(p, my, 57);
                mp_mul(p, p, l);
                const double ep = 21 + 10 * el;
                const int s = a + dy.e;
                const bool zneg = lneg != dy.neg;
                if (s >= 5) {
                    if (zneg) {
                        const u64 one[1] = {1};
                        cr_round_limbs18(neg, one, 1, -30000, true, mode, r);
                    } else {
                        cr_set_overflow(r, neg, mode);
                    }
                    return false;
                }
                if (s <= -63) {  // |z| < 10^-61
                    cr_round_near_one(neg, !zneg, mode, r);
                    return false;
                }
                double ez;
                if (s >= 0) {
                    u64 scale = 1;
                    for (int i = 0; i < s; ++i) scale *= 10;
                    mp_mul_int(p, p, scale);
                    ez = ep * static_cast<double>(scale);
                } else {
                    Mp<N> t;
                    mp_pow10_neg(t, -s);
                    mp_mul(p, p, t);
                    ez = ep * std::pow(10.0, s) + 301;
                }
                exp_core(zneg, p, static_cast<u64>(ez < 1e15 ? ez : 1e15) + 1, z);
                z.neg = neg;
                return true;
            },
            mode, r);
    }
    *rp = r;
}
