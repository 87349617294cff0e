// Correctly rounded complex arithmetic: cx_cr_add, sub, mul, div, abs, arg.
//
// Each part of the result is a real function of the operands' exact parts
// and is rounded once from its exact value by the mode:
//   add, sub   a +- c and b +- d (dec_cr_add, dec_cr_sub).
//   mul        a c - b d and a d + b c: the two 116-digit products summed
//              exactly (wd_add, cr/exact.h: where one lies wholly below the
//              other's last digit it stands as a sticky bit, which leaves the
//              rounding at the 58th digit of the sum exact).
//   div        (a c + b d) / (c^2 + d^2) and (b c - a d) / (c^2 + d^2): the
//              numerator and the denominator as exact integers of any width
//              (cr/complex_exact.h; their terms may lie 4 * 9999 digits
//              apart), one long division to 64 digits or more with the
//              remainder as the sticky bit. z / 0 takes, part by part, the
//              pole of the real division where the part of z is non-zero
//              (DR_MAX with its sign and DR_FLAG_DIVZERO) and 0 where it is
//              zero; 0 / 0 gives the error zero in both parts.
//   abs        hypot(a, b) (dec_cr_hypot).
//   arg        atan2(b, a) in (-pi, pi] (dec_cr_atan2): arg 0 = 0, arg of a
//              negative real pi.
// An operand with DR_ERROR in either part, or an unknown mode, gives the
// error zero in both parts (DR_FLAG_INVALID). Operands and result may alias.
#include <decreal/decreal.h>

#include "cr/complex.h"
#include "cr/complex_exact.h"
#include "cr/exact.h"
#include "cr/finish.h"

namespace decreal {
namespace cx {

// True when the call must stop: r is then the error zero in both parts.
bool reject(DecRounding mode, const DecComplex& a, DecComplex& r) {
    if (cr_mode_ok(mode) && !cr_is_error(a.re) && !cr_is_error(a.im)) return false;
    cr_set_error(r.re);
    r.im = r.re;
    return true;
}

bool reject(DecRounding mode, const DecComplex& a, const DecComplex& b, DecComplex& r) {
    if (cr_mode_ok(mode) && !cr_is_error(b.re) && !cr_is_error(b.im)) return reject(mode, a, r);
    cr_set_error(r.re);
    r.im = r.re;
    return true;
}

namespace {

// (-1)^flip_p x y + (-1)^flip_q u v rounded once.
void sum_of_products(const DecReal& x, const DecReal& y, bool flip_p, const DecReal& u, const DecReal& v,
                     bool flip_q, DecRounding mode, DecReal& r) {
    Exact<lb::kMantLimbs> ex, ey, eu, ev;
    Exact<2 * lb::kMantLimbs> p, q;
    ex_from_record(x, ex);
    ex_from_record(y, ey);
    ex_from_record(u, eu);
    ex_from_record(v, ev);
    ex_mul(ex, ey, p);
    ex_mul(eu, ev, q);
    p.neg = p.n != 0 && (p.neg != flip_p);
    q.neg = q.n != 0 && (q.neg != flip_q);
    Wide s;
    wd_add(p.w, p.n, p.q, p.neg, q.w, q.n, q.q, q.neg, s);
    if (s.n == 0) {
        records::set_zero(r);
        return;
    }
    cr_round_limbs(s.neg, s.w, s.n, s.q, s.sticky, mode, r);
}

// x y + (-1)^flip u v exactly, into a quotient's operand; false when it does
// not fit (an invalid record).
bool exact_sum(const DecReal& x, const DecReal& y, const DecReal& u, const DecReal& v, bool flip, Quotient& r) {
    Exact<lb::kMantLimbs> ex, ey, eu, ev;
    Exact<2 * lb::kMantLimbs> p, q;
    ex_from_record(x, ex);
    ex_from_record(y, ey);
    ex_from_record(u, eu);
    ex_from_record(v, ev);
    ex_mul(ex, ey, p);
    ex_mul(eu, ev, q);
    return ex_add(p, q, flip, r);
}

// (x y + (-1)^flip u v) / (c^2 + d^2) rounded once (c, d not both zero).
void quotient_part(const DecReal& x, const DecReal& y, const DecReal& u, const DecReal& v, bool flip,
                   const DecReal& c, const DecReal& d, DecRounding mode, DecReal& r) {
    Quotient num, den;
    if (!exact_sum(x, y, u, v, flip, num) || !exact_sum(c, c, d, d, false, den) ||
        !ex_divide_round(num, den, mode, r)) {
        cr_set_error(r);
    }
}

void divide(const DecComplex& z, const DecComplex& w, DecRounding mode, DecComplex& r) {
    const DecReal &a = z.re, &b = z.im, &c = w.re, &d = w.im;
    if (records::is_zero(c) && records::is_zero(d)) {
        if (records::is_zero(a) && records::is_zero(b)) {
            cr_set_error(r.re);
            r.im = r.re;
            return;
        }
        for (int k = 0; k < 2; ++k) {
            const DecReal& part = k == 0 ? a : b;
            DecReal& out = k == 0 ? r.re : r.im;
            if (records::is_zero(part)) {
                records::set_zero(out);
            } else {
                cr_set_pole(out, records::is_neg(part));
            }
        }
        return;
    }
    quotient_part(a, c, b, d, false, c, d, mode, r.re);
    quotient_part(b, c, a, d, true, c, d, mode, r.im);
}

}  // namespace
}  // namespace cx
}  // namespace decreal

using decreal::cx::reject;

void cx_cr_add(const DecComplex* a, const DecComplex* b, DecRounding mode, DecComplex* r) noexcept {
    DecComplex t;
    if (!reject(mode, *a, *b, t)) {
        dec_cr_add(&a->re, &b->re, mode, &t.re);
        dec_cr_add(&a->im, &b->im, mode, &t.im);
    }
    *r = t;
}

void cx_cr_sub(const DecComplex* a, const DecComplex* b, DecRounding mode, DecComplex* r) noexcept {
    DecComplex t;
    if (!reject(mode, *a, *b, t)) {
        dec_cr_sub(&a->re, &b->re, mode, &t.re);
        dec_cr_sub(&a->im, &b->im, mode, &t.im);
    }
    *r = t;
}

void cx_cr_mul(const DecComplex* a, const DecComplex* b, DecRounding mode, DecComplex* r) noexcept {
    DecComplex t;
    if (!reject(mode, *a, *b, t)) {
        decreal::cx::sum_of_products(a->re, b->re, false, a->im, b->im, true, mode, t.re);
        decreal::cx::sum_of_products(a->re, b->im, false, a->im, b->re, false, mode, t.im);
    }
    *r = t;
}

void cx_cr_div(const DecComplex* a, const DecComplex* b, DecRounding mode, DecComplex* r) noexcept {
    DecComplex t;
    if (!reject(mode, *a, *b, t)) decreal::cx::divide(*a, *b, mode, t);
    *r = t;
}

void cx_cr_abs(const DecComplex* z, DecRounding mode, DecReal* r) noexcept {
    DecReal t;
    DecComplex e;
    if (reject(mode, *z, e)) {
        t = e.re;
    } else {
        dec_cr_hypot(&z->re, &z->im, mode, &t);
    }
    *r = t;
}

void cx_cr_arg(const DecComplex* z, DecRounding mode, DecReal* r) noexcept {
    DecReal t;
    DecComplex e;
    if (reject(mode, *z, e)) {
        t = e.re;
    } else {
        dec_cr_atan2(&z->im, &z->re, mode, &t);
    }
    *r = t;
}
