// Integer powers x^n for a 64-bit n: the correctly rounded power of
// cr/powi.cpp, rounded half to even, with the flags of that result but
// DR_FLAG_INEXACT (see cr_without_inexact). Every exactly representable
// power is exact (2^10 = 1024, (-2)^3 = -8, 2^-3 = 0.125).
//
// Special cases: x^0 = 1 for every x, 0^0 and the error zero included. 0 to
// a negative power is DR_MAX with the division-by-zero flag. A power beyond
// the range saturates (DR_MAX or DR_NEG_MAX by the sign of the result, with
// the overflow flag); one below 5E-10000 in magnitude is zero (underflow
// flag). A saturated x (the DR_OVERFLOW mark) stands for a value beyond the
// range: its positive powers saturate and its negative ones are zero. An x
// carrying DR_ERROR gives the error zero for n != 0.
#include <decreal/decreal.h>

#include <cstdint>

#include "cr/finish.h"
#include "kernel/registers.h"

void dec_powi(const DecReal* x, int64_t n, DecReal* r) noexcept {
    using namespace decreal;
    if (n == 0) {
        *r = DR_ONE;
        return;
    }
    if ((x->bytes[0] & (DR_OVERFLOW | DR_ERROR)) == DR_OVERFLOW) {
        const bool negative = records::is_neg(*x) && (n & 1) != 0;
        if (n > 0) {
            records::set_saturated(*r, negative);
        } else {
            records::set_underflow(*r);
        }
        return;
    }
    cr_without_inexact(r, [&] { dec_cr_powi(x, n, DR_ROUND_HALF_EVEN, r); });
}
