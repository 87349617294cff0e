// The shared pieces of the Ziv loop: see cr/ziv.h.
#include "cr/ziv.h"

#include <cstring>

namespace decreal {
namespace cr {

void cr_round_near(const DecReal& x, bool above, DecRounding mode, DecReal& r) {
    const Decoded d = cr_decode(x);
    Fixed4 m = d.m;  // M 100 - (above ? 0 : 1) < 10^60, then the sticky part
    fx_mul10(m);
    fx_mul10(m);
    if (!above) {
        const Fixed4 one{{1, 0, 0, 0}};
        fx_sub(m, one);
    }
    cr_round_limbs18(d.neg, m.w, 4, static_cast<std::int64_t>(d.e) - 59, true, mode, r);
}

void cr_round_near_one(bool neg, bool above, DecRounding mode, DecReal& r) {
    // 10^60 or 10^60 - 1 in units of 10^-60, then the sticky part.
    const u64 nines = fx::kLimbBase - 1;
    const u64 y[4] = {above ? 0 : nines, above ? 0 : nines, above ? 0 : nines, above ? u64{1000000} : u64{999999}};
    cr_round_limbs18(neg, y, 4, -60, true, mode, r);
}

void cr_round_quotient_near(const DecReal& a, const DecReal& b, bool above, DecRounding mode, DecReal& r) {
    const unsigned saved = dec_flags();
    DecReal q, up, down;
    dec_clear_flags();
    dec_cr_div(&a, &b, DR_ROUND_TOWARD_ZERO, &q);
    const bool exact = (dec_flags() & DR_FLAG_INEXACT) == 0;
    dec_cr_div(&a, &b, DR_ROUND_HALF_UP, &up);
    dec_cr_div(&a, &b, DR_ROUND_HALF_DOWN, &down);
    const bool tie = std::memcmp(up.bytes, down.bytes, 32) != 0;
    dec_clear_flags();
    raise_status(saved);
    if (exact) {
        cr_round_near(q, above, mode, r);
    } else if (tie && (mode == DR_ROUND_HALF_EVEN || mode == DR_ROUND_HALF_UP || mode == DR_ROUND_HALF_DOWN)) {
        // Just below or above the tie: the magnitude rounds down or up.
        dec_cr_div(&a, &b, above ? DR_ROUND_AWAY_FROM_ZERO : DR_ROUND_TOWARD_ZERO, &r);
    } else {
        dec_cr_div(&a, &b, mode, &r);
    }
}

void cr_round_reciprocal_near(const DecReal& x, bool above, DecRounding mode, DecReal& r) {
    cr_round_quotient_near(DR_ONE, x, above, mode, r);
}

void cr_round_exact_int(bool neg, u64 n, std::int64_t q, DecRounding mode, DecReal& r) {
    const u64 y[2] = {n % fx::kLimbBase, n / fx::kLimbBase};
    cr_round_limbs18(neg, y, 2, q, false, mode, r);
}

}  // namespace cr
}  // namespace decreal
