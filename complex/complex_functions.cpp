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
// (cosh and sinh of y from one exponential pair, as dec_cosh and dec_sinh
// give them). No loop, series, rounding or test of its own: accuracy, poles and domain
// errors are those of the real operations. A product of two 58-digit
// results adds half a unit of the 58th digit (rarely one); the arc
// tangent's imaginary part loses digits to cancellation near z = +-i, where
// the quotient divides by zero (DR_MAX, marked) or the logarithm meets zero
// (DR_NEG_MAX), and the quarter of either comes out finite and unmarked.
// Marks on a part of z are lost wherever that part goes through dec_mul.
#include <decreal/decreal.h>

#include "functions/hyperbolic.h"

DecComplex cx_exp(DecComplex z) noexcept {
    DecReal e, c, s;
    dec_exp(&z.re, &e);
    dec_cos(&z.im, &c);
    dec_sin(&z.im, &s);
    DecComplex r;
    dec_mul(&c, &e, &r.re);
    dec_mul(&s, &e, &r.im);
    return r;
}

DecComplex cx_log(DecComplex z) noexcept {
    DecReal m;
    dec_hypot(&z.re, &z.im, &m);
    DecComplex r;
    dec_ln(&m, &r.re);
    dec_atan2(&z.re, &z.im, &r.im);
    return r;
}

DecComplex cx_pow(DecComplex z, DecComplex w) noexcept {
    const DecComplex l = cx_log(z);
    return cx_exp(l * w);
}

DecComplex cx_sin(DecComplex z) noexcept {
    DecReal a, b, c, d;
    dec_sin(&z.re, &a);
    decreal::cosh_sinh(z.im, b, d);  // dec_cosh and dec_sinh from one exponential
    dec_cos(&z.re, &c);
    DecComplex r;
    dec_mul(&a, &b, &r.re);
    dec_mul(&c, &d, &r.im);
    return r;
}

DecComplex cx_atan(DecComplex z) noexcept {
    const DecReal& x = z.re;
    const DecReal& y = z.im;
    DecReal p, q, t, u;
    DecComplex r;

    dec_mul(&x, &x, &p);
    dec_mul(&y, &y, &q);
    dec_add(&p, &q, &t);
    dec_sub(&DR_ONE, &t, &t);  // 1 - x^2 - y^2
    dec_add(&x, &x, &u);       // 2x
    dec_atan2(&t, &u, &u);     // angle of (1 - x^2 - y^2, 2x), in [0, 2pi)
    if (dec_cmp(&u, &DR_PI) > 0) dec_sub(&u, &DR_TWO_PI, &u);
    dec_mul(&u, &DR_HALF, &r.re);

    dec_sub(&y, &DR_ONE, &q);
    dec_mul(&q, &q, &q);
    dec_add(&p, &q, &t);  // x^2 + (y-1)^2
    dec_add(&y, &DR_ONE, &q);
    dec_mul(&q, &q, &q);
    dec_add(&p, &q, &u);  // x^2 + (y+1)^2
    dec_div(&u, &t, &u);
    dec_ln(&u, &u);
    dec_mul(&DR_HALF, &DR_HALF, &t);  // 0.25
    dec_mul(&u, &t, &r.im);
    return r;
}
