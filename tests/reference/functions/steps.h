// One kernel step as a value-returning call, for the function units that
// keep their intermediates in locals rather than in save slots: load the
// registers afresh, run the core, take RegR out before the next call.
#ifndef DECREAL_REF_FUNCTIONS_STEPS_H
#define DECREAL_REF_FUNCTIONS_STEPS_H

#include "reference/functions/exp.h"
#include "reference/functions/log.h"
#include "reference/kernel/registers.h"

namespace decreal_ref {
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
inline DecReal exp(const DecReal& a) {
    RegA = a;
    k_exp();
    return RegR;
}
inline DecReal ln(const DecReal& a) {
    RegA = a;
    k_ln();
    return RegR;
}
inline int cmp(const DecReal& a, const DecReal& b) {
    RegA = a;
    RegB = b;
    return k_cmp();
}

}  // namespace steps
}  // namespace decreal_ref

#endif  // DECREAL_REF_FUNCTIONS_STEPS_H
