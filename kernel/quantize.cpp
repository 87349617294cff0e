// Rounding to a number of decimal places, by one of seven rules.
//
// Method: x = d0.d1...d57 * 10^E; rounding to p places keeps the digits of
// weight 10^-p and above, d0..dk with k = E + p. The dropped digits are
// classed as zero, below, at or above half a unit of dk (their first digit
// and whether any other is non-zero), and the rule decides from that, the
// sign and the parity of dk whether dk goes up by one; a carry out of d0
// gives 1 * 10^(E+1). Every result is exact: the kept digits are x's own.
//
// Special cases: the error zero and every value carrying DR_ERROR or
// DR_OVERFLOW give the error zero, as does an unknown rule. A value with more
// than 58 digits before the point (E >= 58) has no units digit of its own, so
// asking for places at or below its last digit gives the error zero too,
// never a silently wrong figure; coarser places round as usual (1E+60 to -3
// places is 1E+60). A result below 1E-9999 is zero, above the range DR_MAX.
#include "kernel/quantize.h"

#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr int kFirstDigit = 6;  // position of d0 in a record
constexpr int kLastIndex = 57;  // index of d57

int digit(const DecReal& x, long long i) { return ds_get_digit(x.bytes, kFirstDigit + static_cast<int>(i)); }

bool any_digit(const DecReal& x, long long from) {
    for (long long i = from < 0 ? 0 : from; i <= kLastIndex; ++i) {
        if (digit(x, i) != 0) return true;
    }
    return false;
}

}  // namespace

bool valid_rounding(int mode) { return mode >= DR_ROUND_HALF_EVEN && mode <= DR_ROUND_CEILING; }

void round_at(const DecReal& x, long long k, DecRounding mode, DecReal& r) {
    const int e = records::exponent(x);
    const bool neg = records::is_neg(x);
    // The first dropped digit and whether any after it is non-zero; below
    // k = -1 even d0 lies past the first dropped place.
    const int first = k >= -1 ? digit(x, k + 1) : 0;
    const bool rest = k >= -1 ? any_digit(x, k + 2) : true;
    const int last = k >= 0 ? digit(x, k) : 0;
    const bool up = rounds_up(mode, neg, tail_of(first, rest), (last & 1) != 0);
    records::set_zero(r);
    if (k < 0) {
        if (!up) return;
        r.bytes[3] = 0x10;  // one unit of weight 10^(E - k)
        r.bytes[0] = neg ? DR_NEG : 0;
        const long long re = e - k;
        records::set_exponent(r, re > 10000 ? 10000 : static_cast<int>(re));
        return;
    }
    r = x;
    r.bytes[0] = neg ? DR_NEG : 0;
    int pos = kFirstDigit + static_cast<int>(k) + 1;  // d(k+1) onward cleared
    if (pos & 1) ds_set_digit(r.bytes, pos++, 0);
    ds_clear(r.bytes + pos / 2, 32 - pos / 2);
    int re = e;
    if (up && ds_add_digit(r.bytes, 3, kFirstDigit + static_cast<int>(k), 1) != 0) {
        r.bytes[3] = 0x10;  // 9.99...9 + one unit: 1 * 10^(E+1)
        ++re;
    }
    records::set_exponent(r, re);
}

}  // namespace decreal

void dec_quantize(const DecReal* x, int places, DecRounding mode, DecReal* r) noexcept {
    using namespace decreal;
    const DecReal v = *x;
    if ((v.bytes[0] & (DR_ERROR | DR_OVERFLOW)) || !valid_rounding(mode)) {
        records::set_error_zero(*r);
        return;
    }
    if (records::is_zero(v)) {
        records::set_zero(*r);
        return;
    }
    const int e = records::exponent(v);
    const long long k = static_cast<long long>(e) + places;
    if (k > kLastIndex && e > kLastIndex) {
        records::set_error_zero(*r);  // more than 58 integer digits: no units to round at
        return;
    }
    if (k >= kLastIndex) {
        *r = v;  // nothing to drop
        return;
    }
    round_at(v, k, mode, *r);
}
