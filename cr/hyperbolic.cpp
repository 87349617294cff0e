// Correctly rounded hyperbolic functions: dec_cr_sinh, cosh, tanh, coth, sech,
// csch.
//
// Method, for |x| = M 10^(e-57) taken into the fixed-point layer within 2 u:
//   |x| < 10^-5   the series: sinh x = x sum x^2i / (2i+1)!, cosh x =
//                 sum x^2i / (2i)! (degree 6, 12, 23 at the three steps:
//                 10^-10 (K+1) and the factorial put the remainder below 1 u),
//                 tanh = sinh / cosh by the reciprocal of the cosh series;
//   otherwise     from exp_core: e^|x| = 10^n V, e^-|x| = 10^-n / V,
//                 sinh and cosh = 10^n (V -+ 10^-2n / V) / 2; tanh from
//                 e^2|x| = 10^n V as 1 - 2 / (e^2|x| + 1);
//   coth, sech, csch are the reciprocals of tanh, cosh and sinh (invert()).
// Every error bound is stated where it is computed.
//
// Exact cases: sinh 0 = tanh 0 = 0, cosh 0 = sech 0 = 1; every other result is
// irrational (Lindemann-Weierstrass). Ranges decided before any attempt:
//   |x| < 10^-60     sinh, tanh: x moved a hair from zero, toward it (tanh)
//                    or away (sinh); csch, coth: the rounding of 1/x (the
//                    division of the arithmetic family), unless 1/x is exact
//                    or a tie, where the hair (csch x = 1/x - x/6, coth x =
//                    1/x + x/3) decides;
//   |x| < 10^-30     cosh is 1 plus a hair, sech 1 minus one;
//   |x| > 70         tanh is +-(1 - a hair), coth +-(1 + a hair) (2 e^-140 < 10^-60);
//   |x| >= 10^5      sinh, cosh overflow; csch, sech a value below 1E-9999.
// Poles: coth 0 and csch 0 give DR_MAX with DR_FLAG_DIVZERO.
#include <decreal/decreal.h>

#include "cr/exp_core.h"

namespace decreal {
namespace cr {
namespace {

template <int N>
constexpr int hyp_series_degree() {
    return N == kStep1 ? 6 : (N == kStep2 ? 12 : 23);
}

// sinh |x| and cosh |x| (or their difference and sum form) for 10^-5 <= |x| < 10^5:
// out = 10^n (V -+ W) / 2 with V = exp(R) within e_V = 54 + 11 2 = 76 u and
//   W = 10^-2n / V: 1/V within 4 + 76 (V >= 1), times 10^-2n (3 u) and cut:
//       within 80 10^-2n + 3 + 1 <= 84 u (below 1 u when 2n >= 300);
//   (V -+ W) / 2 within (76 + 84) / 2 + 1 = 81 u.
template <int N>
void sinh_cosh_large(const Int256& m, int e, bool cosh, Approx<N>& a) {
    Mp<N> t;
    mp_from_scaled(t, m, 57 - e);
    exp_core(false, t, 2, a);
    Mp<N> w;
    if (2 * a.q < 300) {
        Mp<N> p;
        mp_recip(w, a.v);
        mp_pow10_neg(p, static_cast<int>(2 * a.q));
        mp_mul(w, w, p);
    } else {
        mp_zero(w);
    }
    if (cosh) {
        mp_add(a.v, a.v, w);
    } else {
        mp_sub(a.v, a.v, w);
    }
    mp_shr(a.v, a.v, 1);
    a.err = 81;
}

// sinh |x| / |x| and cosh |x| by the series for |x| < 10^-5, t = x^2 within
// 1 u (|x| within 2 u, |x| < 10^-5): each within 2.01 + 1 + 1/2 < 3.6 u.
template <int N>
void small_series(const Int256& m, int e, Mp<N>& sh, Mp<N>& ch) {
    Mp<N> x;
    mp_from_scaled(x, m, 57 - e);
    mp_mul(x, x, x);
    mp_horner(sh, kInvFact, 1, hyp_series_degree<N>(), x, false, 2);
    mp_horner(ch, kInvFact, 0, hyp_series_degree<N>(), x, false, 2);
}

// tanh |x| for 10^-5 <= |x| <= 70 from e^2|x| = 10^n V (2|x| within 4 u, so V
// within 54 + 44 = 98 u), A = V + 10^-n within 98 + 3 = 101 u:
//   n = 0: 1 - 1/(A/2), A/2 within 51.5 u, its reciprocal within 51.5 + 4;
//   n > 0: 1 - 2 10^-n / A, 1/A within 105 u, times 10^-n (3 u) and cut
//          within 15 u, doubled: 30 u;
// within 56 u either way.
template <int N>
void tanh_large(const Int256& m, int e, Approx<N>& a) {
    Mp<N> t;
    mp_from_scaled(t, m, 57 - e);
    mp_add(t, t, t);
    exp_core(false, t, 4, a);
    Mp<N> inv, one;
    mp_set_int(one, 1);
    if (a.q == 0) {
        mp_add(a.v, a.v, one);
        mp_shr(a.v, a.v, 1);
        mp_recip(inv, a.v);
    } else {
        Mp<N> p;
        mp_pow10_neg(p, static_cast<int>(a.q));
        mp_add(a.v, a.v, p);
        mp_recip(inv, a.v);
        mp_mul(inv, inv, p);
        mp_add(inv, inv, inv);
    }
    mp_sub(a.v, one, inv);
    a.err = 56;
    a.q = 0;
}

// The reciprocal of an attempt's value v 10^q (v > 10^-7, below 11): v times
// 10^k into [1, 11) (exact, the error times 10^k), then mp_recip: within
// err 10^k (1 + 10^-3) + 4 u, as the value 1/(v 10^k) 10^(k - q).
template <int N>
void invert(Approx<N>& a) {
    int k = 0;
    u64 err = a.err;
    while (a.v.w[N - 1] == 0 && k < 8) {
        mp_mul_int(a.v, a.v, 10);
        err *= 10;
        ++k;
    }
    Mp<N> r;
    mp_recip(r, a.v);
    a.v = r;
    a.err = err + err / 1000 + 5;
    a.q = k - a.q;
}

// x's decoded value and its mantissa as a binary integer.
struct Arg {
    DecReal x;
    Decoded d;
    Int256 m;
};

Arg read_arg(const DecReal& xp) {
    Arg a;
    a.x = cr_value(xp);
    a.d = cr_decode(a.x);
    a.m = to_binary(a.d.m);
    return a;
}

// A value below 1E-9999 of the given sign, by the range rule.
void round_tiny(bool neg, DecRounding mode, DecReal& r) {
    const u64 one[1] = {1};
    cr_round_limbs18(neg, one, 1, -30000, true, mode, r);
}

// |x| > 70 for a record x: tanh and coth are 1 within 10^-60.
bool beyond_70(const Decoded& d) { return d.e >= 2 || (d.e == 1 && d.m.w[3] >= 7000); }

enum class Fn { sinh, cosh, tanh, coth, sech, csch };

void hyperbolic(const DecReal* xp, Fn fn, DecRounding mode, DecReal* rp) {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const Arg a = read_arg(*xp);
    const Decoded& d = a.d;
    const bool odd = fn != Fn::cosh && fn != Fn::sech;
    const bool neg = odd && d.neg;
    const bool inverse = fn == Fn::coth || fn == Fn::sech || fn == Fn::csch;
    if (records::is_zero(a.x)) {
        if (fn == Fn::sinh || fn == Fn::tanh) {
            records::set_zero(r);
        } else if (fn == Fn::cosh || fn == Fn::sech) {
            cr_round_exact_int(false, 1, 0, mode, r);
        } else {
            cr_set_pole(r, false);
        }
    } else if ((fn == Fn::cosh || fn == Fn::sech) && d.e <= -31) {
        cr_round_near_one(false, fn == Fn::cosh, mode, r);
    } else if (d.e <= -61 && (fn == Fn::sinh || fn == Fn::tanh)) {
        cr_round_near(a.x, fn == Fn::sinh, mode, r);
    } else if (d.e <= -61) {
        cr_round_reciprocal_near(a.x, fn == Fn::coth, mode, r);
    } else if ((fn == Fn::tanh || fn == Fn::coth) && beyond_70(d)) {
        cr_round_near_one(neg, fn == Fn::coth, mode, r);
    } else if (d.e >= 5) {
        if (inverse) {
            round_tiny(neg, mode, r);
        } else {
            cr_set_overflow(r, neg, mode);
        }
    } else {
        cr_ziv(
            [&](auto step, auto& z) {
                constexpr int N = decltype(step)::value;
                if (d.e <= -6) {
                    Mp<N> sh, ch, mx;
                    small_series(a.m, d.e, sh, ch);
                    mp_from_scaled(mx, a.m, 57);
                    if (fn == Fn::cosh || fn == Fn::sech) {
                        z.v = ch;  // within 3.6 u
                        z.err = 4;
                        z.q = 0;
                    } else {
                        // x sh within 2 sh + 10 3.6 + 1 < 40 u; tanh: that times
                        // 1/ch (within 3.6 + 4 u), < 40 + 10.01 7.6 + 1 < 118 u.
                        mp_mul(z.v, mx, sh);
                        z.err = 40;
                        if (fn == Fn::tanh || fn == Fn::coth) {
                            Mp<N> inv;
                            mp_recip(inv, ch);
                            mp_mul(z.v, z.v, inv);
                            z.err = 118;
                        }
                        z.q = d.e;
                    }
                } else if (fn == Fn::tanh || fn == Fn::coth) {
                    tanh_large(a.m, d.e, z);
                } else {
                    sinh_cosh_large(a.m, d.e, fn == Fn::cosh || fn == Fn::sech, z);
                }
                if (inverse) invert(z);
                z.neg = neg;
                return true;
            },
            mode, r);
    }
    *rp = r;
}

}  // namespace
}  // namespace cr
}  // namespace decreal

using namespace decreal;
using namespace decreal::cr;

void dec_cr_sinh(const DecReal* x, DecRounding mode, DecReal* r) noexcept { hyperbolic(x, Fn::sinh, mode, r); }
void dec_cr_cosh(const DecReal* x, DecRounding mode, DecReal* r) noexcept { hyperbolic(x, Fn::cosh, mode, r); }
void dec_cr_tanh(const DecReal* x, DecRounding mode, DecReal* r) noexcept { hyperbolic(x, Fn::tanh, mode, r); }
void dec_cr_coth(const DecReal* x, DecRounding mode, DecReal* r) noexcept { hyperbolic(x, Fn::coth, mode, r); }
void dec_cr_sech(const DecReal* x, DecRounding mode, DecReal* r) noexcept { hyperbolic(x, Fn::sech, mode, r); }
void dec_cr_csch(const DecReal* x, DecRounding mode, DecReal* r) noexcept { hyperbolic(x, Fn::csch, mode, r); }
