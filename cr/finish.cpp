// The finishing layer of the correctly rounded family: see cr/finish.h.
//
// Method: every entry reduces its value to d0.d1...d57 * 10^e and the class
// of the rest (tail_of: the first dropped digit, whether any after it is
// non-zero), then the core applies the mode (rounds_up, shared with
// dec_quantize) and the range rule. The core works on flags it returns, so
// that the Ziv test can round both ends of an interval without raising any.
#include "cr/finish.h"

#include <cstring>

#include "kernel/limbs.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr std::int64_t kMaxExp = 9999;
constexpr std::int64_t kMinExp = -9999;

DecReal largest_finite(bool negative) {
    DecReal r = negative ? DR_NEG_MAX : DR_MAX;
    r.bytes[0] &= static_cast<std::uint8_t>(~DR_OVERFLOW);
    return r;
}

// True when the mode takes a too large value of this sign toward zero.
bool toward_zero(DecRounding mode, bool neg) {
    return mode == DR_ROUND_TOWARD_ZERO || (mode == DR_ROUND_FLOOR && !neg) || (mode == DR_ROUND_CEILING && neg);
}

unsigned overflow_record(bool neg, DecRounding mode, DecReal& r) {
    r = toward_zero(mode, neg) ? largest_finite(neg) : (neg ? DR_NEG_MAX : DR_MAX);
    return DR_FLAG_OVERFLOW | DR_FLAG_INEXACT;
}

// The digits d1..d57 of m are all zero.
bool rest_zero(const PackedWords& m) {
    return (m.w0 << 4) == 0 && m.w1 == 0 && m.w2 == 0 && (m.w3 >> 24) == 0;
}

}  // namespace

unsigned cr_round_range(bool neg, const PackedWords& m, std::int64_t e, Tail tail, DecRounding mode, DecReal& r) {
    if (e > kMaxExp) return overflow_record(neg, mode, r);
    // Below 1E-9999: kept value 0 (even), the value in units of 1E-9999.
    Tail t = Tail::below_half;
    if (e == kMinExp - 1) {
        const int d0 = static_cast<int>(m.w0 >> 60);
        t = tail_of(d0, !rest_zero(m) || tail != Tail::zero);
    }
    std::memset(r.bytes, 0, sizeof r.bytes);
    if (rounds_up(mode, neg, t, false)) {
        r.bytes[0] = static_cast<std::uint8_t>((neg ? DR_NEG : 0) | DR_EXPNEG);
        r.bytes[1] = 0x99;
        r.bytes[2] = 0x99;
        r.bytes[3] = 0x10;
    }
    return DR_FLAG_UNDERFLOW | DR_FLAG_INEXACT;
}

namespace {

unsigned digits_core(bool neg, const CrDigits& d, DecRounding mode, DecReal& r) {
    return cr_round_digits_flags(neg, d, mode, r);
}

// Number of decimal digits of v (1..10 for v < 2^32; 1 for 0).
int digit_count(std::uint32_t v) {
    int k = 1;
    while (k < 9 && v >= lb::kPow10[k]) ++k;
    return v >= lb::kPow10[8] ? k + 1 : k;
}

// v < 10^8 as eight packed digits in the low 32 bits, the first in the top
// nibble (the kernel's SWAR split: halves of four digits in 32-bit lanes,
// pairs in 16-bit lanes, each pair n = 10 t + u made 16 t + u = n + 6 t).
std::uint64_t bcd8(lb::Limb v) {
    const std::uint64_t q = v / 10000;
    std::uint64_t x = v + q * ((1ull << 32) - 10000);
    const std::uint64_t h = ((x * 5243) >> 19) & 0x0000007F0000007Full;  // n / 100 for n < 10^4
    x += h * ((1ull << 16) - 100);
    const std::uint64_t t = ((x * 103) >> 10) & 0x000F000F000F000Full;  // m / 10 for m < 100
    x += t * 6;
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
    return (x | (x >> 16)) & 0xFFFFFFFFull;
}

// Clamps an exponent into the range where the core's arithmetic is safe.
std::int64_t clamp_exp(std::int64_t e) { return e > kCrExpClamp ? kCrExpClamp : (e < -kCrExpClamp ? -kCrExpClamp : e); }

// The 64 leading digits of X * 10^q (+ sticky) for base-10^8 limbs; false
// when X is zero.
bool leading_digits(const std::uint32_t* x, int n, std::int64_t q, bool sticky, CrDigits& d) {
    int t = n - 1;
    while (t >= 0 && x[t] == 0) --t;
    if (t < 0) return false;
    // Limbs t .. t-8 (zeros below limb 0), the rest sticky.
    lb::Limb w[9];
    for (int i = 0; i < 9; ++i) {
        const int j = t - 8 + i;
        w[i] = j >= 0 ? x[j] : 0;
    }
    for (int j = t - 9; j >= 0 && !sticky; --j) sticky = x[j] != 0;
    const int k = digit_count(w[8]);  // digits of the top limb, 1..8
    PackedWords m = lb::pack(w + 1);   // limbs t .. t-7: 8 - k leading zeros
    if (k < 8) {
        pw_shift_up(m, 4u * static_cast<unsigned>(8 - k));
        const lb::Limb low = w[0] / lb::kPow10[k];  // the top 8 - k digits of limb t-8
        sticky = sticky || w[0] % lb::kPow10[k] != 0;
        m.w3 |= bcd8(low);
    } else {
        sticky = sticky || w[0] != 0;
    }
    d.m = m;
    d.e = clamp_exp(q) + 8 * static_cast<std::int64_t>(t) + k - 1;
    d.sticky = sticky;
    return true;
}

// Base-10^18 limbs (n <= kCrMaxLimbs18) to base-10^8 limbs; returns their count.
constexpr int kMaxLimbs8 = (18 * kCrMaxLimbs18 + 7) / 8;
int to_limbs8(const std::uint64_t* x, int n, lb::Limb* out) {
    int m = 0;  // out[0..m-1] holds the value of x[i+1..n-1]
    for (int i = n - 1; i >= 0; --i) {
        // out = out * 10^18 + x[i]: two whole limbs up, then * 100.
        for (int j = m - 1; j >= 0; --j) out[j + 2] = out[j];
        const std::uint64_t v = x[i];
        const std::uint64_t hi = v / 10000000000000000ull;  // < 100 for a limb below 10^18
        const std::uint64_t lo = v % 10000000000000000ull;
        out[0] = static_cast<lb::Limb>(lo % lb::kBase);
        out[1] = static_cast<lb::Limb>(lo / lb::kBase);
        m += 2;
        // Multiply the moved part (out[2..m-1]) by 100 and add hi at out[2].
        std::uint64_t carry = hi;
        for (int j = 2; j < m; ++j) {
            const std::uint64_t s = static_cast<std::uint64_t>(out[j]) * 100 + carry;
            out[j] = static_cast<lb::Limb>(s % lb::kBase);
            carry = s / lb::kBase;
        }
        if (carry != 0 && m < kMaxLimbs8 + 1) out[m++] = static_cast<lb::Limb>(carry);
        while (m > 0 && out[m - 1] == 0) --m;
    }
    return m;
}

unsigned limbs18_core(bool neg, const std::uint64_t* x, int n, std::int64_t q, bool sticky, DecRounding mode,
                      DecReal& r) {
    if (n > kCrMaxLimbs18) n = kCrMaxLimbs18;  // cannot happen for a caller keeping the contract
    lb::Limb w[kMaxLimbs8 + 2] = {};
    const int m = to_limbs8(x, n, w);
    CrDigits d;
    if (!leading_digits(w, m > 0 ? m : 1, q, sticky, d)) {
        if (sticky) {
            std::memset(r.bytes, 0, sizeof r.bytes);
            r.bytes[0] = DR_ERROR;
            return DR_FLAG_INVALID;
        }
        std::memset(r.bytes, 0, sizeof r.bytes);
        return 0;
    }
    return digits_core(neg, d, mode, r);
}

// y +- err on base-10^18 limbs; false when y - err would be negative.
bool offset18(const std::uint64_t* y, int n, std::uint64_t err, bool add, std::uint64_t* out) {
    constexpr std::uint64_t kBase = 1000000000000000000ull;
    std::uint64_t c = err;
    for (int i = 0; i < n; ++i) {
        if (add) {
            const std::uint64_t s = y[i] + c;
            c = s >= kBase ? 1 : 0;
            out[i] = s - c * kBase;
        } else {
            const bool borrow = y[i] < c;
            out[i] = borrow ? y[i] + kBase - c : y[i] - c;
            c = borrow ? 1 : 0;
        }
    }
    out[n] = add ? c : 0;
    return add || c == 0;
}

unsigned limbs_core(bool neg, const lb::Limb* x, int n, std::int64_t q, DecRounding mode, DecReal& r) {
    CrDigits d;
    if (!leading_digits(x, n, q, false, d)) {
        std::memset(r.bytes, 0, sizeof r.bytes);
        return 0;
    }
    return digits_core(neg, d, mode, r);
}

// Both ends of an interval rounded without raising: decided when the
// records and their flags (but for DR_FLAG_INEXACT) agree and the record is
// no zero and no error.
bool same_rounding(unsigned fa, const DecReal& a, unsigned fb, const DecReal& b) {
    return (fa | DR_FLAG_INEXACT) == (fb | DR_FLAG_INEXACT) && std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0 &&
           !records::is_zero(a) && (a.bytes[0] & DR_ERROR) == 0;
}

}  // namespace

bool cr_ziv_round_limbs(bool neg, const std::uint32_t* y, int n, std::int64_t q, std::uint32_t err, DecRounding mode,
                        DecReal& r) {
    constexpr int kMax = 40;
    if (n > kMax) return false;
    lb::Limb lo[kMax + 1], hi[kMax + 1];
    for (int i = 0; i < n; ++i) lo[i] = hi[i] = y[i];
    lo[n] = hi[n] = 0;
    hi[n] = lb::add_small(hi, n, err);
    // lo = y - err, refused when negative.
    lb::Limb b = err;
    for (int i = 0; i < n && b != 0; ++i) {
        const bool under = lo[i] < b;
        lo[i] = static_cast<lb::Limb>(under ? lo[i] + lb::kBase - b : lo[i] - b);
        b = under ? 1 : 0;
    }
    if (b != 0) return false;
    DecReal a, c;
    const unsigned fa = limbs_core(neg, lo, n + 1, q, mode, a);
    const unsigned fc = limbs_core(neg, hi, n + 1, q, mode, c);
    if (!same_rounding(fa, a, fc, c)) return false;
    r = a;
    raise_status(fa | DR_FLAG_INEXACT);
    return true;
}

void cr_set_error(DecReal& r) { records::set_error_zero(r); }

void cr_set_pole(DecReal& r, bool negative) {
    r = negative ? DR_NEG_MAX : DR_MAX;
    raise_status(DR_FLAG_DIVZERO);
}

void cr_set_overflow(DecReal& r, bool negative, DecRounding mode) { raise_status(overflow_record(negative, mode, r)); }

void cr_round_limbs(bool neg, const std::uint32_t* x, int n, std::int64_t q, bool sticky, DecRounding mode,
                    DecReal& r) {
    CrDigits d;
    if (leading_digits(x, n, q, sticky, d)) {
        cr_round_digits(neg, d, mode, r);
    } else if (sticky) {
        cr_set_error(r);  // no exact value: cannot happen for a caller keeping the contract
    } else {
        records::set_zero(r);
    }
}

void cr_round_limbs18(bool neg, const std::uint64_t* x, int n, std::int64_t q, bool sticky, DecRounding mode,
                      DecReal& r) {
    raise_status(limbs18_core(neg, x, n, q, sticky, mode, r));
}

bool cr_ziv_round(bool neg, const std::uint64_t* y, int n, std::int64_t q, std::uint64_t err, DecRounding mode,
                  DecReal& r) {
    if (n > kCrMaxLimbs18 - 1) return false;
    std::uint64_t lo[kCrMaxLimbs18], hi[kCrMaxLimbs18];
    if (!offset18(y, n, err, false, lo)) return false;  // the interval reaches zero
    offset18(y, n, err, true, hi);
    DecReal a, b;
    const unsigned fa = limbs18_core(neg, lo, n + 1, q, false, mode, a);
    const unsigned fb = limbs18_core(neg, hi, n + 1, q, false, mode, b);
    if (!same_rounding(fa, a, fb, b)) return false;
    r = a;
    raise_status(fa | DR_FLAG_INEXACT);
    return true;
}

}  // namespace decreal
