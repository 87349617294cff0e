// The complex value type: constructors, assignment, product, scaling by a
// double, and the global complex constants.
//
// Method: every operation is a fixed sequence of public real operations on
// the two parts; the layer adds no rounding and no tests of its own.
//   product  four dec_mul (ar*br, ai*bi, ar*bi, ai*br), then re = p1 - p2 by
//            dec_sub and im = p3 + p4 by dec_add, in that order.
//   scale    the double goes through dec_from_double (six significant
//            digits), then each part is the left operand of one dec_mul.
// Error: a part of a product is two half-up products (half a unit of the
// 58th digit each, rarely one) joined by one truncating addition (under one
// unit), so under about two units of the 58th digit of the larger product;
// cancellation between the products magnifies that relative to the part.
// A scaled part is one rounded product of z's part and the six-digit d.
// Marks: the constructor from reals and the assignment copy whole records,
// flags included; products build fresh flags, so DR_ERROR and DR_OVERFLOW
// on an operand part do not survive them.
//
// Start-up: the five global objects below are constant-initialised from
// their text forms (the values are those of DR_ZERO, DR_ONE and DR_HALF;
// CX_I's parts are what dec_from_double makes of 0.0 and 1.0, exactly 0 and
// 1), so they hold their values before any dynamic initialiser runs, and a
// static initialiser in another unit that reads them never sees zeros.
#include <decreal/decreal.h>

#include "kernel/form.h"

using decreal::dr_form;

DecComplex::DecComplex(double r, double i) : re(), im() {
    dec_from_double(&r, &re);
    dec_from_double(&i, &im);
}

DecComplex DecComplex::operator=(DecComplex src) {
    dec_copy(&src.re, &re);
    dec_copy(&src.im, &im);
    return *this;
}

DecComplex operator*(const DecComplex& a, DecComplex b) noexcept {
    DecReal p1, p2, p3, p4;
    dec_mul(&a.re, &b.re, &p1);
    dec_mul(&a.im, &b.im, &p2);
    dec_mul(&a.re, &b.im, &p3);
    dec_mul(&a.im, &b.re, &p4);
    DecComplex r;
    dec_sub(&p1, &p2, &r.re);
    dec_add(&p3, &p4, &r.im);
    return r;
}

DecComplex operator*(double d, DecComplex z) noexcept {
    DecReal t;
    dec_from_double(&d, &t);
    DecComplex r;
    dec_mul(&z.re, &t, &r.re);
    dec_mul(&z.im, &t, &r.im);
    return r;
}

namespace {
constexpr DecReal kZero = dr_form("+0.000000000000000000000000000000000000000000000000000000000E+0000");
constexpr DecReal kOne = dr_form("+1.000000000000000000000000000000000000000000000000000000000E+0000");
constexpr DecReal kHalf = dr_form("+5.000000000000000000000000000000000000000000000000000000000E-0001");
}  // namespace

constexpr DecComplex CX_I(kZero, kOne);
constexpr DecComplex CX_ONE(kOne, kZero);
constexpr DecComplex CX_HALF(kHalf, kZero);
constexpr DecReal CX_REAL_ONE = kOne;
constexpr DecReal CX_REAL_HALF = kHalf;
