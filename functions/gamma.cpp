// The gamma function: the correctly rounded gamma of cr/gamma.cpp, rounded
// half to even, with the flags of that result but DR_FLAG_INEXACT (see
// cr_without_inexact). Exact factorials stay exact (Gamma(26) = 25!); poles
// (0 and the negative integers) give DR_MAX, or DR_NEG_MAX at an odd -n (the
// sign of the right-hand limit), with the division-by-zero flag; beyond
// 3249.78... the result saturates to DR_MAX with the overflow flag, and a
// value below 5E-10000 in magnitude becomes zero with the underflow flag. An
// operand carrying DR_ERROR gives the error zero.
#include <decreal/decreal.h>

#include "cr/finish.h"

void dec_tgamma(const DecReal* x, DecReal* r) noexcept {
    decreal::cr_without_inexact(r, [&] { dec_cr_tgamma(x, DR_ROUND_HALF_EVEN, r); });
}
