// One kernel step as a value-returning call, so that a function of the
// library reads as its formula: load the registers afresh, run the core,
// take RegR out before the next call. The exponential and the logarithm add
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
    RegA = a;
    RegB = b;
    k_add();
    return RegR;
}
inline DecReal mul(const DecReal& a, const DecReal& b) {
    RegA = a;
    RegB = b;
    k_mul();
    return RegR;
}
// a / b: the divisor goes into RegA.
inline DecReal div(const DecReal& a, const DecReal& b) {
    RegA = b;
    RegB = a;
    k_div();
    return RegR;
}
inline DecReal sqrt(const DecReal& a) {
    RegA = a;
    k_sqrt();
    return RegR;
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
inline int cmp(const DecReal& a, const DecReal& b) {
    RegA = a;
    RegB = b;
    return k_cmp();
}

}  // namespace steps
}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_STEPS_H
