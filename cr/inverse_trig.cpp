// Correctly rounded inverse trigonometric functions: dec_cr_atan.
//
// Method, for |x| = m_x 10^e (m_x = M 10^-57 in [1, 10)); every error bound
// is stated where it is computed:
//   |x| < 10^-30   atan x = x (1 - x^2/3 + ...) lies strictly between |x| and
//                  its neighbour a hundredth of a unit of its last digit
//                  below (x^2/3 < 10^-60 relative): cr_round_near.
//   |x| < 10^-5    x h(x^2), h(s) = sum (-s)^i / (2i+1) (degree 7, 15, 28:
//                  10^-10 to the degree plus one is below 1 u), relative.
//   otherwise      X = |x| for |x| <= 1, X = 1/|x| above (atan |x| = pi/2 -
//                  atan X); X is halved in angle, X <- X / (1 + sqrt(1 + X^2))
//                  (tan(t/2) = tan t / (1 + sec t)), until X <= 1/16 (at most
//                  four times), then atan X = X h(X^2) with the degree the
//                  size of X^2 needs, times 2^k back. Absolute, in u.
// Exact case: atan 0 = 0; every other result is irrational (transcendental
// at a non-zero algebraic argument).
#include <decreal/decreal.h>

#include "cr/log_core.h"

namespace decreal {
namespace cr {
namespace {

template <int N>
constexpr int odd_series_degree() {
    return N == kStep1 ? 7 : (N == kStep2 ? 15 : 28);
}

// A bound in doubles rounded up into whole units.
inline u64 whole_units(double e) { return e < 1e15 ? static_cast<u64>(e) + 1 : u64{1000000000000000}; }

// atan X for 0 <= X <= 1 within e_x u, into out (absolute, below pi/4);
// returns its bound in u.
template <int N>
double atan_reduced(Mp<N> x, double e_x, Mp<N>& out) {
    // Halvings. X within e, X <= 1: X^2 within 2 e + 1; S = sqrt(1 + X^2)
    // within (2 e + 1) / 2 + 17 (the root's slope is at most 1/2); D = 1 + S
    // in [2, 2.42) the same; R = 1/D within 4 + (e + 17.5) / 4 (slope 1/D^2
    // <= 1/4); X R within e R + X e_R + 1 <= 0.75 e + 9.375 (R <= 1/2).
    int k = 0;
    const u64 sixteenth = u64{1} << 60;
    while (x.w[N - 1] != 0 || x.w[N - 2] > sixteenth) {
        Mp<N> s, rr;
        mp_mul(s, x, x);
        s.w[N - 1] += 1;
        mp_sqrt(s, s);
        s.w[N - 1] += 1;
        mp_recip(rr, s);
        mp_mul(x, x, rr);
        e_x = 0.75 * e_x + 9.375;
        ++k;
    }
    // T = X <= 1/16 within e_T: s = T^2 within e_T / 8 + 1 and below 2^-8.
    // h(s) by Horner on 1/(2i+1) (each below its value by less than 1 u):
    // 2 u a step, the inner error times s: 2.01; the remainder s^(K+1) /
    // (2K+3) below 1 u; s's error times |h'| <= 1/3. Every partial sum
    // c_i - s acc is positive (c_i >= 1/241 > 2^-8 >= s acc).
    Mp<N> s, h, c, one;
    mp_mul(s, x, x);
    int lz = 64 * (N - 1);  // s < 2^-lz
    for (int i = N - 2; i >= 0; --i) {
        if (s.w[i] != 0) {
            lz = 64 * (N - 2 - i) + __builtin_clzll(s.w[i]);
            break;
        }
    }
    const int degree = (64 * (N - 1) + lz - 1) / lz;  // s^(degree+1) < 2^-64(N-1)
    mp_set_int(one, 1);
    mp_div_int(h, one, static_cast<u64>(2 * degree + 1));
    for (int i = degree - 1; i >= 0; --i) {
        mp_mul(h, h, s);
        mp_div_int(c, one, static_cast<u64>(2 * i + 1));
        mp_sub(h, c, h);
    }
    const double e_h = 2.01 + 1 + (e_x / 8 + 1) / 3;
    // T h within e_T h + T e_h + 1 (h <= 1, T <= 1/16), times 2^k exactly.
    mp_mul(out, x, h);
    mp_shl(out, out, k);
    return (e_x + e_h / 16 + 1) * static_cast<double>(1 << k);
}

bool is_one(const Decoded& d) { return d.e == 0 && fx_cmp(d.m, pow10_fixed(57)) == 0; }

}  // namespace
}  // namespace cr
}  // namespace decreal

using namespace decreal;
using namespace decreal::cr;

void dec_cr_atan(const DecReal* xp, DecRounding mode, DecReal* rp) noexcept {
    DecReal r;
    if (cr_reject(mode, r, *xp)) {
        *rp = r;
        return;
    }
    const DecReal x = cr_value(*xp);
    const Decoded d = cr_decode(x);
    const Int256 m = to_binary(d.m);
    if (k_is_zero(x)) {
        k_set_zero(r);
    } else if (d.e <= -31) {
        cr_round_near(x, false, mode, r);
    } else {
        const bool above_one = d.e >= 0 && !is_one(d);
        cr_ziv(
            [&](auto step, auto& a) {
                constexpr int N = decltype(step)::value;
                if (d.e <= -6) {
                    // x h(x^2): x^2 within 1 u (|x| within 2 u, below 10^-5),
                    // h within 2.01 + 1 + 0.5 < 4 u, m_x h within 2 + 40 + 1 u.
                    Mp<N> t, h, mx;
                    mp_from_scaled(t, m, 57 - d.e);
                    mp_mul(t, t, t);
                    mp_horner(h, kRecip, 1, odd_series_degree<N>(), t, true, 2);
                    mp_from_scaled(mx, m, 57);
                    mp_mul(a.v, mx, h);
                    a.err = 43;
                    a.q = d.e;
                } else {
                    Mp<N> y;
                    double e_y = 2;  // |x| <= 1: mp_from_scaled
                    if (!above_one) {
                        mp_from_scaled(y, m, 57 - d.e);
                    } else {
                        // 1/m_x within 4 + 2 u (m_x within 2 u, slope <= 1);
                        // times 10^-e (3 u, below 10^-289 from e >= 290: 0
                        // within 1 u) and cut: within 10 u.
                        Mp<N> mx;
                        mp_from_scaled(mx, m, 57);
                        mp_recip(y, mx);
                        e_y = 6;
                        if (d.e >= 290) {
                            mp_zero(y);
                            e_y = 1;
                        } else if (d.e > 0) {
                            Mp<N> p;
                            mp_pow10_neg(p, d.e);
                            mp_mul(y, y, p);
                            e_y = 10;
                        }
                    }
                    double e = atan_reduced(y, e_y, a.v);
                    if (above_one) {
                        // pi/2 - atan(1/|x|): the constant within 1 u.
                        Mp<N> ph;
                        mp_load(ph, kPiHalf[0]);
                        mp_sub(a.v, ph, a.v);
                        e += 1;
                    }
                    a.err = whole_units(e);
                    a.q = 0;
                }
                a.neg = d.neg;
                return true;
            },
            mode, r);
    }
    *rp = r;
}
