// Hyperbolic and inverse hyperbolic functions.
//
// Method: direct compositions of the exponential and logarithm cores with
// the kernel operations, no series of their own.
//   sinh, cosh, tanh   from p = e^x and q = e^-x: (p - q)/2, (q + p)/2,
//                      (p - q)/(q + p); csch, sech, coth one division more.
//                      One exponential gives both: the exponential takes
//                      e^-|x| as 1 / e^|x| anyway (exp_pair).
//   asinh, acosh       ln(x + sqrt(x^2 +- 1)); asech, acsch the same on 1/x;
//                      from |x| = 10^5000 on, where x^2 leaves the exponent
//                      range, ln(x + |x|).
//   atanh, acoth       ln((1 + x)/(1 - x)) / 2 and ln((x + 1)/(x - 1)) / 2.
// Domain tests compare with 1 by the sign of the kernel difference, so a
// value the adder cannot tell from 1 counts as 1.
//
// Special cases: sinh 0 = tanh 0 = 0, cosh 0 = 1. For 0 < |x| < 10^-33,
// where e^x and e^-x are 1 + t and 1 - t, sinh x = tanh x = +-t and
// cosh x = 1, the formulas' exact values (docs/proofs/tiny_arguments.md, T4). Past the exponential's
// overflow (|x| >= about 23025.85) sinh and cosh are e^(|x| - ln 2), signed
// as x for sinh: the value up to |x| of about 23026.54, DR_MAX (DR_NEG_MAX)
// beyond.
// tanh is exactly +-1 from |x| >= 100 on, where the formula already gives
// +-1 (e^-x falls 58 digits below e^x) until the exponential reaches the top
// of the range and the quotient would collapse to 0; coth follows. coth, csch
// and acsch of zero are DR_MAX; atanh at |x| = 1 is DR_MAX for +1 and
// DR_NEG_MAX for -1; arguments outside a domain give the error zero.
//
// Error: the exponential keeps about 58 digits less one per digit of
// |x| / ln 10; on top come the cancellations of the formulas, which no
// special method avoids. For |x| < 1, sinh, tanh, csch, coth and all the
// inverse functions lose about log10(1/|x|) digits (a difference or sum
// next to 1); asinh loses about 2 log10|x| digits for x < -1, and where the
// sum cancels to zero or below once x^2 + 1 rounds to x^2 (x <= about -1e28;
// acsch for -1e-28 <= x < 0) the result is -asinh(-x); coth and csch of a
// non-zero x whose e^x - e^-x is exactly zero (|x| below 5e-58) are 1/x,
// and from 5e-58 on, where that difference is a few units of 1e-57, they
// are the reciprocal of those units (1E+57 for 5e-58 <= |x| <= 1e-57, as
// low as half the value); acosh, asech and the other inverse functions
// next to 1 lose between half and all of log10(1/|x - 1|) digits
// (docs/accuracy.md). The inverse functions also inherit the logarithm's
// weaker window, a mantissa of the logarithm's argument just below 1.1
// (up to about 3e-48 absolute). Elsewhere a few units of the 58th digit.
#include "functions/hyperbolic.h"

#include "functions/exp.h"
#include "functions/log.h"
#include "functions/series.h"
#include "functions/steps.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

DecReal magnitude(const DecReal& v) {
    DecReal t = v;
    t.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
    return t;
}

// y + sqrt(y^2 + one), one = +1 or -1.
DecReal sum_with_root(const DecReal& y, const DecReal& one) {
    // From |y| = 10^5000 on, y^2 leaves the exponent range and would
    // saturate; there y^2 +- 1 is y^2 far past the 58th digit, so the root is
    // |y| and the sum y + |y|.
    if (!records::is_zero(y) && records::exponent(y) >= 5000) return steps::add(y, magnitude(y));
    // y^2 + 1 for a tiny y is 1, and its root is 1 (docs/proofs/series.md, N3).
    if (!records::is_neg(one) && square_negligible(y)) return steps::add(y, DR_ONE);
    const DecReal q = steps::mul(y, y);
    const DecReal s = steps::add(q, one);
    const DecReal t = steps::sqrt(s);
    return steps::add(y, t);
}

// ln(y + sqrt(y^2 + one)): the common tail of the inverse sine, cosine,
// secant and cosecant. A negative y whose sum cancels to nothing (y <= about
// -1e28, one = +1) takes the odd symmetry, -ln(-y + sqrt(y^2 + 1)).
DecReal ln_of_sum_with_root(const DecReal& y, const DecReal& one) {
    const DecReal u = sum_with_root(y, one);
    if (records::is_zero(u) || records::is_neg(u)) return steps::negated(steps::ln(sum_with_root(steps::negated(y), one)));
    return steps::ln(u);
}

bool is_saturated(const DecReal& v) { return (v.bytes[0] & DR_OVERFLOW) != 0; }

// e^|x| / 2 as e^(|x| - ln 2), for |x| where e^|x| itself saturates: the
// value while it is inside the range, DR_MAX beyond.
DecReal half_of_saturated_exp(const DecReal& x) {
    return steps::exp(steps::add(magnitude(x), steps::negated(DR_LN2)));
}

// sinh and tanh of a tiny x are +-t, cosh is 1, for e^x = 1 + t and
// e^-x = 1 - t (docs/proofs/tiny_arguments.md, T4).
DecReal tiny_odd(const DecReal& t, const DecReal& x) {
    DecReal r = t;
    if (records::is_neg(x)) records::toggle_sign(r);
    return r;
}

// e^x and e^-x for sinh and cosh: the tiny closed form (T4) sets tiny and
// t = p; otherwise exp_pair's p and q.
struct ExpPair {
    bool tiny;
    DecReal p, q;
};

ExpPair exp_pair_of(const DecReal& x) {
    ExpPair e{};
    e.tiny = steps::tiny_exp_offset(x, e.p);
    if (!e.tiny) steps::exp_pair(x, e.p, e.q);  // e^x and e^-x
    return e;
}

DecReal sinh_of(const DecReal& x, const ExpPair& e) {
    if (e.tiny) return tiny_odd(e.p, x);  // T4
    if (is_saturated(records::is_neg(x) ? e.q : e.p)) {
        DecReal r = half_of_saturated_exp(x);
        if (records::is_neg(x)) records::toggle_sign(r);
        return r;
    }
    return steps::mul(DR_HALF, steps::add(steps::negated(e.q), e.p));  // (p - q) / 2
}

DecReal cosh_of(const DecReal& x, const ExpPair& e) {
    if (e.tiny) return DR_ONE;  // T4
    if (is_saturated(records::is_neg(x) ? e.q : e.p)) return half_of_saturated_exp(x);
    return steps::mul(steps::add(e.q, e.p), DR_HALF);  // (q + p) / 2
}

}  // namespace

DecReal steps::sinh(const DecReal& x) { return sinh_of(x, exp_pair_of(x)); }

DecReal steps::cosh(const DecReal& x) { return cosh_of(x, exp_pair_of(x)); }

void cosh_sinh(const DecReal& x, DecReal& c, DecReal& s) {
    // The exponentials once, their flags raised again in each result's frame,
    // as the two calls would raise them.
    const unsigned outer = StatusFlags;
    StatusFlags = 0;
    const ExpPair e = exp_pair_of(x);
    const unsigned pair_flags = StatusFlags;
    StatusFlags = outer;
    {
        const FlagFrame frame(&c);
        raise_status(pair_flags);
        c = cosh_of(x, e);
    }
    {
        const FlagFrame frame(&s);
        raise_status(pair_flags);
        s = sinh_of(x, e);
    }
}

DecReal steps::tanh(const DecReal& x) {
    if (!records::is_zero(x) && !records::is_expneg(x) && records::exp_magnitude(x) >= 2) {
        return records::is_neg(x) ? DR_MINUS_ONE : DR_ONE;  // |x| >= 100
    }
    DecReal p, q;
    if (steps::tiny_exp_offset(x, p)) return tiny_odd(p, x);  // T4
    steps::exp_pair(x, p, q);  // e^x and e^-x
    return steps::div(steps::add(p, steps::negated(q)), steps::add(q, p));  // (p - q) / (q + p)
}

}  // namespace decreal

using namespace decreal;

namespace {

// 1 / core(x), or DR_MAX at the pole x = 0 when pole_at_zero is set.
void reciprocal_of(DecReal (*f)(const DecReal&), const DecReal* x, DecReal* r, bool pole_at_zero) {
    if (pole_at_zero && records::is_zero(*x)) {
        records::set_saturated(*r, false);
        return;
    }
    const DecReal t = f(*x);
    // e^x - e^-x is exactly zero for a non-zero |x| below 5e-58, where coth x
    // and csch x are 1/x to the last digit.
    if (pole_at_zero && records::is_zero(t)) {
        *r = steps::div(DR_ONE, *x);
        return;
    }
    *r = steps::div(DR_ONE, t);
}

}  // namespace

void dec_sinh(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = steps::sinh(*x);
}

void dec_cosh(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = steps::cosh(*x);
}

void dec_tanh(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = steps::tanh(*x);
}

void dec_coth(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    reciprocal_of(steps::tanh, x, r, true);
}
void dec_csch(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    reciprocal_of(steps::sinh, x, r, true);
}
void dec_sech(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    reciprocal_of(steps::cosh, x, r, false);
}

void dec_asinh(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = ln_of_sum_with_root(*x, DR_ONE);
}

void dec_acosh(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    const int c = steps::cmp(*x, DR_ONE);
    if (c < 0) {
        records::set_error_zero(*r);
    } else if (c == 0) {
        records::set_zero(*r);
    } else {
        *r = ln_of_sum_with_root(*x, steps::negated(DR_ONE));
    }
}

void dec_atanh(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    const int c = steps::cmp(magnitude(*x), DR_ONE);
    if (c > 0) {
        records::set_error_zero(*r);
        return;
    }
    if (c == 0) {  // the poles: +-infinity, by the side
        records::set_saturated(*r, records::is_neg(*x));
        return;
    }
    const DecReal a = steps::add(*x, DR_ONE);
    const DecReal b = steps::add(steps::negated(*x), DR_ONE);
    const DecReal w = steps::div(a, b);
    *r = steps::mul(steps::ln(w), DR_HALF);
}

void dec_acoth(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    if (steps::cmp(magnitude(*x), DR_ONE) <= 0) {
        records::set_error_zero(*r);
        return;
    }
    const DecReal a = steps::add(*x, DR_ONE);
    const DecReal b = steps::add(*x, steps::negated(DR_ONE));
    const DecReal w = steps::div(a, b);
    *r = steps::mul(steps::ln(w), DR_HALF);
}

void dec_asech(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    if (records::is_zero(*x) || records::is_neg(*x)) {
        records::set_error_zero(*r);
        return;
    }
    const int c = steps::cmp(*x, DR_ONE);
    if (c > 0) {
        records::set_error_zero(*r);
    } else if (c == 0) {
        records::set_zero(*r);
    } else {
        const DecReal y = steps::div(DR_ONE, *x);
        *r = ln_of_sum_with_root(y, steps::negated(DR_ONE));
    }
}

void dec_acsch(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    if (records::is_zero(*x)) {
        records::set_saturated(*r, false);
        return;
    }
    const DecReal y = steps::div(DR_ONE, *x);
    *r = ln_of_sum_with_root(y, DR_ONE);
}
