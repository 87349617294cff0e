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
// Start-up: the five global objects below are built by dynamic
// initialisation before main. Everything they read is safe to read at any
// point of static initialisation:
//   - DR_CONSTANTS is constexpr, so constant-initialised before any dynamic
//     initialiser runs;
//   - dec_from_double (for CX_I) formats into a local buffer with the C
//     library's snprintf, which is ready before any C++ initialiser, and
//     parses with dec_from_text, which works on locals and the caller's
//     record;
//   - the register file is thread_local storage of trivial types with no
//     initialisers, hence zero-initialised and without any dynamic
//     initialisation (no constructors, no TLS init function), so even an
//     operation that used it here would find it ready.
// They read none of each other. Code in another unit that reads them from
// its own static initialiser is subject to the usual unspecified order
// between units.
#include <decreal/decreal.h>

DecComplex::DecComplex() : re(DR_ZERO), im(DR_ZERO) {}

DecComplex::DecComplex(const DecReal& r, const DecReal& i) : re(), im() {
    dec_copy(&r, &re);
    dec_copy(&i, &im);
}

DecComplex::DecComplex(double r, double i) : re(), im() {
    dec_from_double(&r, &re);
    dec_from_double(&i, &im);
}

DecComplex DecComplex::operator=(DecComplex src) {
    dec_copy(&src.re, &re);
    dec_copy(&src.im, &im);
    return *this;
}

DecComplex operator*(const DecComplex& a, DecComplex b) {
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

DecComplex operator*(double d, DecComplex z) {
    DecReal t;
    dec_from_double(&d, &t);
    DecComplex r;
    dec_mul(&z.re, &t, &r.re);
    dec_mul(&z.im, &t, &r.im);
    return r;
}

const DecComplex CX_I(0.0, 1.0);
const DecComplex CX_ONE(DR_ONE, DR_ZERO);
const DecComplex CX_HALF(DR_HALF, DR_ZERO);
const DecReal CX_REAL_ONE = DR_ONE;
const DecReal CX_REAL_HALF = DR_HALF;
