// Exponential, power, power of ten and polynomial evaluation.
//
// Method: |x| = (n + f) ln 10 with the integer n = int(|x| / ln 10) and
// 0 <= f < 1, so e^|x| = 10^n e^r with r = f ln 10 in [0, ln 10). n becomes
// the exponent of the result; e^r comes from a 59-step decimal
// pseudo-multiplication, the inverse of the logarithm's pseudo-division:
// ln(1 + 10^-k), k = 0..58, is subtracted from R as often as it fits, and
// each time the running product P (from 1) is multiplied by (1 + 10^-k),
// which is one shifted copy and one addition. P is rounded half up at its
// 59th digit. A negative x takes the reciprocal.
//
// The pseudo-multiplication itself is engines/exp_multiplication.cpp, its
// rounded product without the steps engines/exp_product.cpp.
//
// Error: P falls short of e^r by under about 10^-57 relative, and P is
// rounded at the 58th digit. The split keeps only the digits of |x|/ln 10
// after its integer digits, so the result loses about as many digits as n
// has: e^23025 is correct to about 54 digits.
//
// Tiny arguments, 0 < |x| < 10^-33: e^|x| = 1 + t and e^-|x| = 1 - t with t
// the split's residue rounded half up at 10^-57, the method's digits without
// its steps; t is |x| so rounded wherever the split cannot move it, and the
// split runs only next to the points where that rounding turns
// (docs/proofs/tiny_arguments.md).
//
// Ranges: n >= 10^4 (x >= about 23025.85) gives DR_MAX, or 32 zero bytes
// for a negative x; n = 9999 on the negative side gives 32 zero bytes.
// The power is exp(b ln|a|) with the special cases of a zero base, a zero
// exponent and a negative base with an integer exponent; the power of ten
// is exp(x ln 10), DR_MAX from DR_EXP_LIMIT up; a saturated argument gives
// DR_MAX when positive and 32 zero bytes when negative. The polynomial is
// Horner's scheme, rounded as its additions and multiplications.
#include "functions/exp.h"

#include <cstring>

#include "engines/exp_multiplication.h"
#include "engines/exp_product.h"
#include "engines/fixed_point.h"
#include "functions/log.h"
#include "functions/steps.h"
#include "functions/tables.h"
#include "kernel/check.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

// a = (n + r / ln 10) ln 10 for a = |x| > 0: the integer n and the residue r.
void split_argument(const DecReal& a, DecReal& n, DecReal& r) {
    const DecReal q = steps::div(a, DR_LN10);  // q = a / ln 10
    n = steps::int_part(q);
    r = steps::mul(steps::frac(q), DR_LN10);  // r = f ln 10
}

// e^|x| for a non-zero x into y; false when |x| is past the range (n >= 10^4),
// where e^|x| saturates and e^-|x| underflows.
bool exp_of_magnitude(const DecReal& x, DecReal& y) {
    DecReal a = x;
    a.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);  // e^-a = 1 / e^a
    DecReal n, r;
    split_argument(a, n, r);
    const int n_exp = records::exp_magnitude(n);
    if (!records::is_zero(n) && !records::is_expneg(n) && n_exp >= 4) return false;
    // e^r 10^n: the digits of n are the exponent, P rounded at its 59th digit.
    y = DecReal{};
    if (!records::is_zero(n)) {
        for (int i = 0; i <= n_exp; ++i) ds_set_digit(y.bytes + 1, 3 - n_exp + i, ds_get_digit(n.bytes, 6 + i));
    }
    if (!exp_residue_digits(r, y)) exp_multiplication_digits(r, y);
    return true;
}

// e^-|x| from y = e^|x|.
DecReal exp_reciprocal(const DecReal& y) {
    if (y.bytes[1] == 0x99 && y.bytes[2] == 0x99) {
        DecReal r;
        records::set_underflow(r);
        return r;
    }
    return steps::div(DR_ONE, y);
}

// round_values(v, n, t) for a plain positive v and 1 <= n <= 57, on the
// record's digits in place: the first n digits kept, one added at the last
// of them when digit n is 5 or more, a carry out of d0 giving 1 at the next
// exponent (v below 10^-32 stays far inside the range).
void round_half_up_digits(const DecReal& v, int n, DecReal& t) {
    constexpr int kD0 = 6;  // digit position of d0 in the record
    DECREAL_ASSERT(n >= 1 && n <= 57 && (v.bytes[0] & ~DR_EXPNEG) == 0 && records::exponent(v) < -32);
    t = v;
    const bool up = ds_get_digit(v.bytes, kD0 + n) >= 5;
    int cut = kD0 + n;  // clear digits n..57
    if (cut & 1) {
        ds_set_digit(t.bytes, cut, 0);
        ++cut;
    }
    std::memset(t.bytes + cut / 2, 0, sizeof t.bytes - static_cast<std::size_t>(cut / 2));
    if (!up) return;
    int i = n - 1;
    while (i >= 0 && ds_get_digit(t.bytes, kD0 + i) == 9) ds_set_digit(t.bytes, kD0 + i--, 0);
    if (i >= 0) {
        ds_set_digit(t.bytes, kD0 + i, ds_get_digit(t.bytes, kD0 + i) + 1);
        return;
    }
    ds_set_digit(t.bytes, kD0, 1);  // 9.99..9 rounded up: 1 at the next exponent
    records::set_exponent(t, records::exponent(v) + 1);
}

// v rounded half up at 10^-57 into t, for 0 < v < 10^-32 of exponent -e.
void round_at_unit_57(const DecReal& v, int e, DecReal& t) {
    t = DecReal{};
    const int keep = 58 - e;  // digits of v at 10^-57 and above
    if (keep >= 1) {
        round_half_up_digits(v, keep, t);
    } else if (keep == 0 && ds_get_digit(v.bytes, 6) >= 5) {
        records::set_exponent(t, -57);  // v in [5, 10) 10^-58 rounds to 10^-57
        t.bytes[3] = 0x10;
    }
}

// T5: for a = |x| of exponent -e, -9998 <= -e <= -34, t from a itself unless
// a lies within 100 units of its last digit of a point where the rounding
// at 10^-57 turns (its digit at 10^-58 a 5 followed by 0s, or a 4 followed
// by 9s, through the third digit from the end); false there.
bool offset_from_argument(const DecReal& a, int e, DecReal& t) {
    constexpr int kD0 = 6;  // digit position of d0 in the record
    const int at = 58 - e;  // mantissa index of the digit at 10^-58
    if (at >= 0) {
        const int d = ds_get_digit(a.bytes, kD0 + at);
        if (d == 4 || d == 5) {
            const int run = d == 5 ? 0 : 9;
            int i = at + 1;
            while (i <= 55 && ds_get_digit(a.bytes, kD0 + i) == run) ++i;
            if (i > 55) return false;
        }
    }
    round_at_unit_57(a, e, t);
    return true;
}

}  // namespace

// The tiny arguments, |x| < 10^-33 (docs/proofs/tiny_arguments.md, T1-T5):
// the pseudo-multiplication of the split's residue r < 10^-32 gives the
// digits of 1 + t, t = r rounded half up at 10^-57, and its reciprocal is
// 1 - t; t is that of |x| itself away from the points where the rounding
// turns, else the split runs.
bool steps::tiny_exp_offset(const DecReal& x, DecReal& t) {
    if ((x.bytes[0] & ~(DR_NEG | DR_EXPNEG)) != 0 || records::is_zero(x) || !records::is_expneg(x) || records::exp_magnitude(x) < 34) {
        return false;
    }
    DecReal a = x;
    a.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
    const int e = records::exp_magnitude(a);
    if (e <= 9998 && offset_from_argument(a, e, t)) return true;
    DecReal n, r;
    split_argument(a, n, r);
    t = DecReal{};
    if (records::is_zero(r)) return records::is_zero(n);
    // T1: n = 0 and r < 10^-32 follow from |x| < 10^-33; checked all the same.
    if (!records::is_zero(n) || !records::is_expneg(r) || records::exp_magnitude(r) < 33) return false;
    round_at_unit_57(r, records::exp_magnitude(r), t);
    return true;
}

DecReal steps::exp(const DecReal& x) {
    if (records::is_zero(x)) return DR_ONE;
    DecReal y, r;
    if (tiny_exp_offset(x, r)) return steps::add(DR_ONE, records::is_neg(x) ? steps::negated(r) : r);  // T3
    if (!exp_of_magnitude(x, y)) {
        if (records::is_neg(x)) {
            records::set_underflow(r);
        } else {
            records::set_saturated(r, false);
        }
        return r;
    }
    if (!records::is_neg(x)) return y;
    return exp_reciprocal(y);
}

void steps::exp_pair(const DecReal& x, DecReal& p, DecReal& q) {
    if (records::is_zero(x)) {
        p = q = DR_ONE;
        return;
    }
    DecReal y, up, down;
    if (tiny_exp_offset(x, y)) {  // T3: 1 + t and 1 - t
        up = steps::add(DR_ONE, y);
        down = steps::add(DR_ONE, steps::negated(y));
    } else if (exp_of_magnitude(x, y)) {
        up = y;
        down = exp_reciprocal(y);
    } else {
        records::set_saturated(up, false);
        records::set_underflow(down);
    }
    p = records::is_neg(x) ? down : up;
    q = records::is_neg(x) ? up : down;
}

// a^b = e^(b ln |a|), the sign of an odd integer b on a negative a.
DecReal steps::pow(const DecReal& a, const DecReal& b) {
    DecReal r;
    if (records::is_zero(a)) {
        if (records::is_zero(b)) return DR_ONE;
        if (records::is_neg(b)) {
            records::set_saturated(r, false);
        } else {
            records::set_zero(r);
        }
        return r;
    }
    if (records::is_zero(b)) return DR_ONE;
    DecReal m = a;
    std::uint8_t sign = 0x00;
    if (records::is_neg(a)) {
        // A negative base needs an integer exponent; its units digit gives
        // the sign.
        const int e = records::exp_magnitude(b);
        if (records::is_expneg(b) || (e <= 56 && ds_first_nonzero(b.bytes, 6 + e + 1, 64) != 64)) {
            records::set_error_zero(r);
            return r;
        }
        m.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
        if (e <= 57 && (ds_get_digit(b.bytes, 6 + e) & 1) != 0) sign = DR_NEG;
    }
    r = steps::exp(steps::mul(steps::ln(m), b));
    if (sign != 0 && !records::is_zero(r)) r.bytes[0] |= sign;
    return r;
}

// c[0] + x (c[1] + x (... + x c[n])) by Horner's rule, x first in the
// first product and last in the others.
DecReal steps::poly(const DecReal* c, const DecReal& x, int n) {
    // Degree 0 is the constant c[0]; a negative degree has no polynomial and
    // reads no coefficient.
    if (n < 0) {
        DecReal r;
        records::set_error_zero(r);
        return r;
    }
    if (n == 0) return c[0];
    DecReal p = steps::mul(x, c[n]);
    for (int i = n - 1; i != 0; --i) p = steps::mul(steps::add(p, c[i]), x);
    return steps::add(p, c[0]);
}

}  // namespace decreal

void dec_exp(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = decreal::steps::exp(*x);
}

void dec_pow(const DecReal* a, const DecReal* b, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = decreal::steps::pow(*a, *b);
}

void dec_exp10(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    using namespace decreal;
    const DecReal v = *x;
    if ((v.bytes[0] & DR_OVERFLOW) != 0) {
        // A saturated argument stands for a huge power: 10^+huge saturates,
        // 10^-huge vanishes, as for every argument below -9999.
        if (records::is_neg(v)) {
            records::set_underflow(*r);
        } else {
            records::set_saturated(*r, false);
        }
    } else if (steps::cmp(v, DR_EXP_LIMIT) >= 0) {
        records::set_saturated(*r, false);
    } else {
        *r = steps::exp(steps::mul(v, DR_LN10));  // 10^x = e^(x ln 10)
    }
}

void dec_poly(const DecReal* c, const DecReal* x, DecReal* r, int n) noexcept {
    const decreal::FlagFrame frame(r);
    *r = decreal::steps::poly(c, *x, n);
}
