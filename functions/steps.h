// One kernel step as a value-returning call, so that a function of the
// library reads as its formula. The four operations, the square root and the
// comparison run their value-level engines on the operands and a local
// result, leaving the registers alone; the integer and fractional parts load
// RegA, run the core and take RegR out. The exponential and the logarithm add
// theirs (steps::exp in functions/exp.h, steps::ln in functions/log.h).
#ifndef DECREAL_FUNCTIONS_STEPS_H
#define DECREAL_FUNCTIONS_STEPS_H

#include "kernel/registers.h"

namespace decreal {
namespace steps {

// v with DR_NEG toggled; zero stays unsigned.
inline DecReal negated(const DecReal& v) {
    DecReal t = v;
    k_toggle_sign(t);
    return t;
}

inline DecReal add(const DecReal& a, const DecReal& b) {
    DecReal r;
    add_values(a, b, r);
    return r;
}
inline DecReal mul(const DecReal& a, const DecReal& b) {
    DecReal r;
    mul_values(a, b, r);
    return r;
}
inline DecReal div(const DecReal& a, const DecReal& b) {
    DecReal r;
    div_values(a, b, r);
    return r;
}
inline DecReal sqrt(const DecReal& a) {
    DecReal r;
    sqrt_values(a, r);
    return r;
}
inline DecReal int_part(const DecReal& a) {
    RegA = a;
    k_int();
    return RegR;
}
inline DecReal frac(const DecReal& a) {
    RegA = a;
    k_frac();
    return RegR;
}
inline int cmp(const DecReal& a, const DecReal& b) { return cmp_values(a, b); }

}  // namespace steps
}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_STEPS_H
