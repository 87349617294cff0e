// One kernel step as a value-returning call, so that a function of the
// library reads as its formula. Each runs its value-level engine on the
// operands and a local result, leaving the registers alone. The exponential
// and the logarithm add theirs (steps::exp in functions/exp.h, steps::ln in
// functions/log.h).
#ifndef DECREAL_FUNCTIONS_STEPS_H
#define DECREAL_FUNCTIONS_STEPS_H

#include "kernel/registers.h"

namespace decreal {
namespace steps {

// v with DR_NEG toggled; zero stays unsigned.
inline DecReal negated(const DecReal& v) {
    DecReal t = v;
    records::toggle_sign(t);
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
    DecReal r;
    int_values(a, r);
    return r;
}
inline DecReal frac(const DecReal& a) {
    DecReal r;
    frac_values(a, r);
    return r;
}
inline int cmp(const DecReal& a, const DecReal& b) { return cmp_values(a, b); }

}  // namespace steps
}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_STEPS_H
