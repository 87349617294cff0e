// The shared pieces of the Ziv loop: see cr/ziv.h.
#include "cr/ziv.h"

namespace decreal {
namespace cr {

namespace {
thread_local unsigned long CapHits;
}

unsigned long cr_cap_hits() { return CapHits; }
void cr_note_cap_hit() { ++CapHits; }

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

void cr_round_exact_int(bool neg, u64 n, std::int64_t q, DecRounding mode, DecReal& r) {
    const u64 y[2] = {n % fx::kLimbBase, n / fx::kLimbBase};
    cr_round_limbs18(neg, y, 2, q, false, mode, r);
}

}  // namespace cr
}  // namespace decreal
