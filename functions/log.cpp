// Natural and decimal logarithm.
//
// Method: x = m * 10^e with 1 <= m < 10, split by the two leading digits of m.
//   m < 1.1         ln x = e ln 10 + ln m, ln m by the series below (v = m).
//   m >= 9.9        ln x = (e+1) ln 10 + ln(m/10), series on v = m/10.
//   1.1 <= m < 9.9  ln x = (e+1) ln 10 - S with S ~ ln(10/m) from a 59-step
//                   decimal pseudo-division: m is multiplied by the factors
//                   (1 + 10^-k), k = 0..58, as often as the product stays at
//                   most 10, and S sums ln(1 + 10^-k) of the factors taken.
// The series is ln v = -2w (1 + w^2/3 + ... + w^32/33), w = (1-v)/(1+v),
// seventeen terms, for 0.99 <= v < 1.1.
//
// The pseudo-division itself is engines/ln_division.cpp.
//
// Error: the pseudo-division leaves S short of ln(10/m) by under about
// 10^-58 and S is cut to 58 digits; with the rounding of E ln 10 and the
// final sum the result is within a few units of the 58th digit. The series
// is as good for v near 1 and keeps about 46 digits just below 1.1, where
// |w| approaches 0.0476. The decimal logarithm adds one division.
//
// Special cases: x < 0 gives the error zero, x = 0 gives DR_NEG_MAX, x = 1
// gives 32 zero bytes. Marks on a positive x play no part.
#include "functions/log.h"

#include "engines/fixed_point.h"
#include "engines/ln_division.h"
#include "functions/series.h"
#include "functions/steps.h"
#include "functions/tables.h"
#include "kernel/check.h"
#include "kernel/compiler.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

#include <cstring>
#include <utility>

namespace decreal {

namespace {

constexpr int kSeriesTerms = 17;

bool is_one(const DecReal& x) { return std::memcmp(x.bytes, DR_ONE.bytes, 32) == 0; }

// The 58 digits of ln 10 as an integer (DR_LN10 is constant-initialised).
const Fixed4 kLn10Digits = fx_load_mantissa(DR_LN10);

// L = E ln 10 for 0 < |E| <= 10000, the record steps::mul(E, DR_LN10) gives:
// the kernel's product is the correctly rounded one (half up) except where
// its digits after the 58th begin with 50 (a product of the mantissas below
// 10) or 500 (from 10 on), and there this takes the product itself. The
// exact P = |E| M (M the digits of ln 10, P < 10^63) is E ln 10 in units of
// 10^-57; its digits below the 58th are dropped with that rounding. False
// (r untouched) where the kernel's own rounding decides (docs/proofs/log.md,
// G1).
// The rounding of e_ln10 for P with 58 + D digits (D = 0..5 dropped).
template <int D>
bool e_ln10_round(const Fixed4& p, bool from_ten, bool negative, DecReal& r) {
    constexpr std::uint64_t kUnit = fx_detail::kPow10[D];
    const std::uint64_t rest = p.w[0] % kUnit;
    // The two (below 10) or three leading dropped digits, padded with zeros.
    const std::uint64_t head = from_ten ? rest * 1000 / kUnit : rest * 100 / kUnit;
    if (head == (from_ten ? 500U : 50U)) return false;
    Fixed4 m;
    fx_shift_down_by<D>(m, p);
    int exponent = D;
    if (2 * rest >= kUnit) {
        const Fixed4 one{{1, 0, 0, 0}};
        fx_add(m, one);
        if (m.w[3] == fx_detail::kPow10[58 - 3 * fx::kLimbDigits]) {  // 10^58
            m = Fixed4{{0, 0, 0, fx_detail::kPow10[57 - 3 * fx::kLimbDigits]}};
            ++exponent;
        }
    }
    r.bytes[0] = negative ? DR_NEG : 0;
    fx_store_mantissa(r, m);
    records::set_exponent(r, exponent);
    return true;
}

bool e_ln10(int e, DecReal& r) {
    DECREAL_ASSERT(e != 0 && e >= -10000 && e <= 10000);
    const std::uint64_t a = static_cast<std::uint64_t>(e < 0 ? -e : e);
    constexpr std::uint64_t kFive18 = fx::kLimbBase >> 18;  // floor(v / 10^18) = floor(floor(v / 2^18) / 5^18)
    Fixed4 p;
    std::uint64_t c = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 v = static_cast<u128>(kLn10Digits.w[i]) * a + c;  // < 10^22 + 10^4
        c = static_cast<std::uint64_t>(v >> 18) / kFive18;
        p.w[i] = static_cast<std::uint64_t>(v) - c * fx::kLimbBase;
    }
    const int len = 3 * fx::kLimbDigits + fx_digits(p.w[3]);
    const bool from_ten = len > fx_digits(a) + 57;
    const bool negative = e < 0;
    switch (len - 58) {
        case 0: return e_ln10_round<0>(p, from_ten, negative, r);
        case 1: return e_ln10_round<1>(p, from_ten, negative, r);
        case 2: return e_ln10_round<2>(p, from_ten, negative, r);
        case 3: return e_ln10_round<3>(p, from_ten, negative, r);
        case 4: return e_ln10_round<4>(p, from_ten, negative, r);
        case 5: return e_ln10_round<5>(p, from_ten, negative, r);
        default: return false;
    }
}

// The integer held in four BCD digits (exponent layout, bytes hi, lo) plus
// the optional step of one away from or toward zero, as a normalised record.
// `negative` gives the sign of the integer.
DecReal integer_value(std::uint8_t hi, std::uint8_t lo, bool negative, bool plus_one) {
    // buf: positions 0, 1 headroom for 10000; the magnitude at 2..5.
    std::uint8_t buf[3] = {0, hi, lo};
    if (hi == 0 && lo == 0) negative = false;
    if (plus_one) {
        if (!negative) {
            ds_add_digit(buf, 0, 5, 1);
        } else {
            const std::uint8_t one[3] = {0, 0, 1};
            ds_sub(buf, one, 3);  // -E + 1 = -(E - 1); E >= 1 here
        }
    }
    DecReal r;
    records::set_zero(r);
    const int first = ds_first_nonzero(buf, 0, 6);
    if (first == 6) return r;
    for (int p = first; p < 6; ++p) ds_set_digit(r.bytes, 6 + p - first, ds_get_digit(buf, p));
    r.bytes[0] = negative ? DR_NEG : 0;
    records::set_exponent(r, 5 - first);
    return r;
}

}  // namespace

DecReal exponent_value(const DecReal& x, bool plus_one) {
    return integer_value(x.bytes[1], x.bytes[2], records::is_expneg(x), plus_one);
}

DecReal ln_series(const DecReal& v, int n) {
    // Term counts outside 2..20 would index past TabOddRecip.
    n = clamp_terms(n, 2, 20);
    DecReal minus_v = v;
    minus_v.bytes[0] |= DR_NEG;
    const DecReal d = steps::add(minus_v, DR_ONE);  // 1 - v
    if (records::is_zero(d)) {
        DecReal r;
        records::set_zero(r);
        return r;
    }
    const DecReal w = steps::div(d, steps::add(v, DR_ONE));  // w = (1 - v) / (1 + v)
    DecReal p = w;  // w^2 < 10^-57: 1 + q/3 + ... is 1 and w 1 is w, record for record (N1, N2)
    if (!square_negligible(w)) {
        const DecReal q = steps::mul(w, w);
        if (!series_negligible(q) || !is_plain(w)) p = steps::mul(w, steps::add(DR_ONE, series_in(q, n, TabOddRecip)));  // w (1 + q/3 + ...)
    }
    DecReal r = steps::add(p, p);
    r.bytes[0] ^= DR_NEG;  // ln v = -2 w (...)
    return r;
}

DecReal steps::ln(const DecReal& x) {
    DecReal r;
    if (records::is_neg(x)) {
        records::set_error_zero(r);
        return r;
    }
    if (records::is_zero(x)) {
        records::set_saturated(r, true);
        return r;
    }
    if (is_one(x)) {
        records::set_zero(r);
        return r;
    }
    const int lead = TabBcdToBin[x.bytes[3]];
    const int e = records::exponent(x) + (lead <= 10 ? 0 : 1);
    DecReal l;  // L = E ln 10
    if (e == 0) {
        records::set_zero(l);
    } else if (!e_ln10(e, l)) {
        l = steps::mul(exponent_value(x, lead > 10), DR_LN10);
    }

    if (lead <= 10 || lead >= 99) {
        DecReal v = x;  // v = m, or m/10 when m >= 9.9
        v.bytes[0] = 0;
        v.bytes[1] = 0;
        v.bytes[2] = 0;
        if (lead >= 99) {
            v.bytes[0] = DR_EXPNEG;
            v.bytes[2] = 0x01;
        }
        return steps::add(ln_series(v, kSeriesTerms), l);  // ln v + L
    }

    // Y = (10 - m) 10^59 = 10^60 - 100 M for the mantissa M = m 10^57, exact.
    Fixed4 y, hundred_m;
    fx_shift_up_by<2>(hundred_m, fx_load_mantissa(x));
    y = Fixed4{{0, 0, 0, kGapTensUnit}};
    fx_sub(y, hundred_m);
    // -S, cut to 58 digits from its first non-zero digit (S >= 0.01).
    DecReal neg_s;
    fx_to_record(ln_division(y), 64, neg_s);
    records::toggle_sign(neg_s);
    return steps::add(l, neg_s);  // L - S
}

}  // namespace decreal

void dec_ln(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    *r = decreal::steps::ln(*x);
}

void dec_log10(const DecReal* x, DecReal* r) noexcept {
    const decreal::FlagFrame frame(r);
    using namespace decreal;
    const DecReal l = steps::ln(*x);
    *r = (l.bytes[0] & (DR_ERROR | DR_OVERFLOW)) == 0 ? steps::div(l, DR_LN10) : l;
}

void dec_exponent(const DecReal* x, DecReal* r) noexcept { *r = decreal::exponent_value(*x, false); }
