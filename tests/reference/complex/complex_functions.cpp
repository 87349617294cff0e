// Complex exponential, logarithm, power, sine and arc tangent.
//
// Method: each is a fixed composition of public real operations on
// z = x + iy (each real operation's result depends on its operands alone):
//   exp   e^x (cos y + i sin y)
//   log   ln hypot(x, y) + i atan2(x, y), the angle in [0, 2pi)
//   pow   exp(log(z) * w)
//   sin   sin x cosh y + i cos x sinh y
//   atan  1/2 angle(1 - x^2 - y^2, 2x), moved into (-pi, pi] first,
//         + i 1/4 ln((x^2 + (y+1)^2) / (x^2 + (y-1)^2))
// No loop, series, rounding or test of its own: accuracy, poles and domain
// errors are those of the real operations. A product of two 58-digit
// results adds half a unit of the 58th digit (rarely one); the arc
// tangent's imaginary part loses digits to cancellation near z = +-i, where
// the quotient divides by zero (DR_MAX, marked) or the logarithm meets zero
// (DR_NEG_MAX), and the quarter of either comes out finite and unmarked.
// Marks on a part of z are lost wherever that part goes through dec_mul.
#include <decreal/decreal.h>

#include "reference/reference.h"

namespace decreal_ref {

namespace {

// The complex product of the value type (complex/complex.cpp), on the
// reference operations. Calls are qualified: DecReal and DecComplex bring the
// library's operations in by argument-dependent lookup.
DecComplex product(const DecComplex& a, DecComplex b) {
    DecReal p1, p2, p3, p4;
    decreal_ref::dec_mul(&a.re, &b.re, &p1);
    decreal_ref::dec_mul(&a.im, &b.im, &p2);
    decreal_ref::dec_mul(&a.re, &b.im, &p3);
    decreal_ref::dec_mul(&a.im, &b.re, &p4);
    DecComplex r;
    decreal_ref::dec_sub(&p1, &p2, &r.re);
    decreal_ref::dec_add(&p3, &p4, &r.im);
    return r;
}

}  // namespace

DecComplex cx_exp(DecComplex z) {
    DecReal e, c, s;
    decreal_ref::dec_exp(&z.re, &e);
    decreal_ref::dec_cos(&z.im, &c);
    decreal_ref::dec_sin(&z.im, &s);
    DecComplex r;
    decreal_ref::dec_mul(&c, &e, &r.re);
    decreal_ref::dec_mul(&s, &e, &r.im);
    return r;
}

DecComplex cx_log(DecComplex z) {
    DecReal m;
    decreal_ref::dec_hypot(&z.re, &z.im, &m);
    DecComplex r;
    decreal_ref::dec_ln(&m, &r.re);
    decreal_ref::dec_atan2(&z.re, &z.im, &r.im);
    return r;
}

DecComplex cx_pow(DecComplex z, DecComplex w) {
    const DecComplex l = decreal_ref::cx_log(z);
    return decreal_ref::cx_exp(product(l, w));
}

DecComplex cx_sin(DecComplex z) {
    DecReal a, b, c, d;
    decreal_ref::dec_sin(&z.re, &a);
    decreal_ref::dec_cosh(&z.im, &b);
    decreal_ref::dec_cos(&z.re, &c);
    decreal_ref::dec_sinh(&z.im, &d);
    DecComplex r;
    decreal_ref::dec_mul(&a, &b, &r.re);
    decreal_ref::dec_mul(&c, &d, &r.im);
    return r;
}

DecComplex cx_atan(DecComplex z) {
    const DecReal& x = z.re;
    const DecReal& y = z.im;
    DecReal p, q, t, u;
    DecComplex r;

    decreal_ref::dec_mul(&x, &x, &p);
    decreal_ref::dec_mul(&y, &y, &q);
    decreal_ref::dec_add(&p, &q, &t);
    decreal_ref::dec_sub(&DR_ONE, &t, &t);  // 1 - x^2 - y^2
    decreal_ref::dec_add(&x, &x, &u);       // 2x
    decreal_ref::dec_atan2(&t, &u, &u);     // angle of (1 - x^2 - y^2, 2x), in [0, 2pi)
    if (decreal_ref::dec_cmp(&u, &DR_PI) > 0) decreal_ref::dec_sub(&u, &DR_TWO_PI, &u);
    decreal_ref::dec_mul(&u, &DR_HALF, &r.re);

    decreal_ref::dec_sub(&y, &DR_ONE, &q);
    decreal_ref::dec_mul(&q, &q, &q);
    decreal_ref::dec_add(&p, &q, &t);  // x^2 + (y-1)^2
    decreal_ref::dec_add(&y, &DR_ONE, &q);
    decreal_ref::dec_mul(&q, &q, &q);
    decreal_ref::dec_add(&p, &q, &u);  // x^2 + (y+1)^2
    decreal_ref::dec_div(&u, &t, &u);
    decreal_ref::dec_ln(&u, &u);
    decreal_ref::dec_mul(&DR_HALF, &DR_HALF, &t);  // 0.25
    decreal_ref::dec_mul(&u, &t, &r.im);
    return r;
}

}  // namespace decreal_ref
