// Double conversion, independent of the C locale, without text on the common
// path.
//
// From a double: the result is the decimal number that "%lg" shows, six
// significant digits of the binary value rounded half to even at the digit
// (the digits of std::to_chars, general format, precision 6, in the C
// locale), trailing zeros aside. |d| = m * 2^e2 is scaled to
// y = |d| * 10^(5-k), 10^5 <= y < 10^6, by one 64 x 64-bit product with the
// truncated power of ten from pow10_table.h; y's integer part and its
// fraction come from the 128-bit product. The truncated power is low by
// less than one unit of its 64 bits, so y is low by less than one unit at
// bit 64 of the product: the rounding is decided unless the fraction lies
// in the one unit below one half, where the route through to_chars decides
// (a chance of about 2^-43 for a random double). For 10^0..10^27 the power
// is exact, so an exact tie is seen and rounded to even. Infinities and
// NaNs show no digit ("inf", "nan") and give zero.
//
// To a double: the result is the double nearest to the value of all 58
// digits, ties to even, as std::from_chars reads the 66-character text form
// (an infinity past the largest double, a zero below the smallest
// subnormal). The first 32 digits M (an integer below 10^32) are scaled by
// 10^(E-31): M times the high 64 bits of the power first (two 64 x 64-bit
// products), and M times all its 128 bits only where that leaves a rounding
// boundary within its error, or where the value may be exact. The 26 digits
// after M raise the value by less than one unit of M, so with the whole
// power it lies in a window of under 2^27 units of the product's top 128
// bits, 2^75 of which make one unit of a normal double (more of a
// subnormal one). When no boundary falls in the window the double is
// decided; a window that holds one (about 2^-48 of random records; the
// midpoints between doubles) is settled by comparing all 58 digits with the
// midpoint exactly, in integers of up to 20 limbs. A result below half the
// smallest subnormal, or a record with a nibble above 9 or with d0 = 0 and
// a digit after it goes through the text form and from_chars. A record
// without digits gives a zero of its sign.
// Error: from a double, the six-digit rounding of "%g"; to a double, the
// correctly rounded decimal-to-binary conversion. The claims F1..F4 of
// docs/proofs/from_double.md state the argument for the direction from a
// double, C1..C6 of docs/proofs/to_double.md the one to a double.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <decreal/decreal.h>

#include "convert/pow10_table.h"
#include "kernel/compiler.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

struct U128 {
    std::uint64_t hi, lo;
};

inline U128 mul_64x64(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
    const u128 p = static_cast<u128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xFFFFFFFFu)};
#endif
}

// x += y, returning the carry out.
inline unsigned add_carry(std::uint64_t& x, std::uint64_t y) {
    x += y;
    return x < y ? 1u : 0u;
}

// ---------------------------------------------------------------------------
// From a double
// ---------------------------------------------------------------------------

// "%lg"'s digits of m * 2^e2 (0 < m < 2^53): n with 10^5 <= n < 10^6 and the
// decimal exponent k of its first digit. False when the truncated power
// cannot decide the rounding (F3).
bool six_digits(std::uint64_t m, int e2, std::uint32_t& n, int& k) {
    const int lz = __builtin_clzll(m);
    const std::uint64_t mn = m << lz;
    const int t = e2 - lz + 63;  // 2^t <= |d| < 2^(t+1)
    k = (t * 78913) >> 18;       // floor(t log10 2): 10^k <= |d| < 10^(k+2) (F1)
    for (;;) {
        const int p = 5 - k;
        const U128 r = mul_64x64(mn, kPow10Table[p - kPow10Min][0]);
        // y = |d| * 10^p = r * 2^-(s + 64), 10^5 <= y < 10^7, s in 43..47 (F2).
        const int s = lz - e2 - pow10_exp2(p) - 1;
        const std::uint64_t ip = r.hi >> s;
        if (ip >= 1000000) {
            ++k;  // |d| >= 10^(k+1): one digit fewer before the point
            continue;
        }
        const std::uint64_t half = std::uint64_t{1} << (s - 1);
        const std::uint64_t f = r.hi & (2 * half - 1);
        bool up;
        if (p >= 0 && p <= kPow10HeadExactMax) {
            up = f > half || (f == half && (r.lo != 0 || (ip & 1) != 0));
        } else {
            // y is above the product by less than one unit of r.hi.
            if (f == half - 1) return false;
            up = f >= half;
        }
        n = static_cast<std::uint32_t>(ip) + (up ? 1u : 0u);
        if (n == 1000000) {
            n = 100000;
            ++k;
        }
        return true;
    }
}

void put_six_digits(bool neg, std::uint32_t n, int k, DecReal& r) {
    const int e = k < 0 ? -k : k;
    r = DecReal{};
    r.bytes[0] = static_cast<std::uint8_t>((neg ? DR_NEG : 0) | (k < 0 ? DR_EXPNEG : 0));
    r.bytes[1] = TabBinToBcd[e / 100];
    r.bytes[2] = TabBinToBcd[e % 100];
    r.bytes[3] = TabBinToBcd[static_cast<int>(n / 10000)];
    r.bytes[4] = TabBinToBcd[static_cast<int>(n / 100 % 100)];
    r.bytes[5] = TabBinToBcd[static_cast<int>(n % 100)];
}

void from_double_by_text(double d, DecReal* r) {
    char buf[40];
    const std::to_chars_result t = std::to_chars(buf, buf + sizeof buf - 1, d, std::chars_format::general, 6);
    *t.ptr = '\0';
    dec_from_text(buf, r);
}

// ---------------------------------------------------------------------------
// To a double
// ---------------------------------------------------------------------------

// True when every nibble of bytes 1..31 (exponent and mantissa) is a digit:
// a nibble n > 9 has bit 3 set and (n & 7) + 6 >= 8. Four words at bytes
// 1, 9, 17 and 24 cover them (the last two overlap).
bool digits_valid(const DecReal& x) {
    constexpr int kAt[4] = {1, 9, 17, 24};
    std::uint64_t bad = 0;
    for (int at : kAt) {
        std::uint64_t w;
        std::memcpy(&w, &x.bytes[at], 8);
        bad |= ((w & 0x7777777777777777u) + 0x6666666666666666u) & w & 0x8888888888888888u;
    }
    return bad == 0;
}

// The top 128 bits w3:w2 of (mh:ml) * T, T the power's 128 bits or, with
// kBothHalves false, only its high half t[0] (as t[0] * 2^64), shifted so
// that the top bit of the product is bit 127 of w3:w2 (s = the shift, 0 or
// 1); `below` is not zero when a bit of the product under w2 is set.
struct ProductTop {
    std::uint64_t w3, w2, below;
    int s;
};

template <bool kBothHalves>
ProductTop product_top(std::uint64_t mh, std::uint64_t ml, const std::uint64_t* t) {
    const U128 hh = mul_64x64(mh, t[0]), lh = mul_64x64(ml, t[0]);
    std::uint64_t w0 = 0, w1 = lh.lo, w2 = hh.lo, w3 = hh.hi;
    unsigned c = add_carry(w2, lh.hi);
    if (kBothHalves) {
        const U128 hl = mul_64x64(mh, t[1]), ll = mul_64x64(ml, t[1]);
        w0 = ll.lo;
        const unsigned c1 = add_carry(w1, ll.hi) + add_carry(w1, hl.lo);
        c += add_carry(w2, hl.hi) + add_carry(w2, c1);
    }
    w3 += c;
    // The product lies in [2^254, 2^256).
    int s = 0;
    if ((w3 >> 63) == 0) {
        w3 = w3 << 1 | w2 >> 63;
        w2 = w2 << 1 | w1 >> 63;
        w1 = w1 << 1 | w0 >> 63;
        w0 <<= 1;
        s = 1;
    }
    return {w3, w2, w1 | w0, s};
}

// An unsigned integer of up to 20 limbs of 64 bits (least significant
// first, no leading zero limb): the exact comparison at a midpoint (C6),
// whose integers stay below 2^950.
struct Big {
    static constexpr int kLimbs = 20;
    std::uint64_t l[kLimbs] = {};
    int n = 0;
};

// x = x * m + a; false where the result would pass the capacity.
bool big_mul_add(Big& x, std::uint64_t m, std::uint64_t a) {
    u128 c = a;
    for (int i = 0; i < x.n; ++i) {
        c += static_cast<u128>(x.l[i]) * m;
        x.l[i] = static_cast<std::uint64_t>(c);
        c >>= 64;
    }
    if (c == 0) return true;
    if (x.n == Big::kLimbs) return false;
    x.l[x.n++] = static_cast<std::uint64_t>(c);
    return true;
}

// x *= 5^e (e >= 0).
bool big_mul_pow5(Big& x, int e) {
    constexpr std::uint64_t k5e27 = 7450580596923828125ull;
    bool ok = true;
    for (; e >= 27; e -= 27) ok &= big_mul_add(x, k5e27, 0);
    std::uint64_t m = 1;
    for (; e > 0; --e) m *= 5;
    return ok && big_mul_add(x, m, 0);
}

// x *= 2^s (s >= 0).
bool big_shift_left(Big& x, int s) {
    if (s == 0 || x.n == 0) return true;
    const int w = s / 64, r = s % 64, n = x.n + w + 1;
    if (n > Big::kLimbs) return false;
    for (int i = n - 1; i >= 0; --i) {
        const int j = i - w;
        const std::uint64_t hi = j >= 0 && j < x.n ? x.l[j] << r : 0;
        const std::uint64_t lo = r != 0 && j >= 1 && j - 1 < x.n ? x.l[j - 1] >> (64 - r) : 0;
        x.l[i] = hi | lo;
    }
    x.n = n;
    while (x.n > 0 && x.l[x.n - 1] == 0) --x.n;
    return true;
}

int big_cmp(const Big& a, const Big& b) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i) {
        if (a.l[i] != b.l[i]) return a.l[i] < b.l[i] ? -1 : 1;
    }
    return 0;
}

// The sign (-1, 0, 1) of N * 10^e - (2 k + 1) * 2^t, N the record's 58
// digits as an integer (C6); 2 where an integer would pass the capacity.
int midpoint_side(const DecReal& x, U128 m, int e, std::uint64_t k, int t) {
    Big a, b;
    bool ok = true;
    // N = (M 10^16 + d32..d47) 10^10 + d48..d57, M the first 32 digits.
    ok &= big_mul_add(a, 1, m.lo);
    a.l[1] = m.hi;
    a.n = m.hi != 0 ? 2 : a.n;
    ok &= big_mul_add(a, 10000000000000000ull, ds_to_binary16(&x.bytes[19]));
    std::uint64_t last = 0;
    for (int i = 27; i < 32; ++i) last = last * 100 + TabBcdToBin[x.bytes[i]];
    ok &= big_mul_add(a, 10000000000ull, last);
    ok &= big_mul_add(b, 1, 2 * k + 1);
    int ea = 0, eb = t;  // the powers of two of each side
    if (e >= 0) {
        ok &= big_mul_pow5(a, e);
        ea += e;
    } else {
        ok &= big_mul_pow5(b, -e);
        eb -= e;
    }
    const int low = ea < eb ? ea : eb;
    ok &= big_shift_left(a, ea - low);
    ok &= big_shift_left(b, eb - low);
    return ok ? big_cmp(a, b) : 2;
}

// The magnitude bits of the double nearest to (M + tail) * 10^q, with
// 10^31 <= M < 10^32, 0 <= tail < 1 (tail != 0 when `has_tail`), and
// -355 <= q <= 277, the record x holding all its digits. False when the
// result is below half the smallest subnormal.
//
// value = (w3:w2) * 2^(ex - 127): the double keeps w3's top bits, 53 for a
// normal result, and rounds off the `drop` bits below them (75, one half
// being 0x400:0; for a subnormal result one more for each binary place
// below 2^-1022). The true value lies above w3:w2 by less than:
//   with the power's high half only: 2^64 units of w2 (the low half times
//     M) plus the tail's 2^25 (one unit of M is 2^lz units of the shifted
//     M), doubled by the normalising shift: under 4 * 2^64;
//   with both halves: the tail's 2^26 and a few units (the truncated power
//     and the dropped low half), under 2^27.
bool nearest_double(const DecReal& x, U128 m, int q, bool has_tail, std::uint64_t& bits) {
    const int lz = __builtin_clzll(m.hi);  // 10^31 <= m < 10^32: 21 <= lz <= 25
    const std::uint64_t mh = m.hi << lz | m.lo >> (64 - lz), ml = m.lo << lz;
    const std::uint64_t* t = kPow10Table[q - kPow10Min];
    const bool exact = !has_tail && q >= 0 && q <= kPow10ExactMax;
    ProductTop p = exact ? product_top<true>(mh, ml, t) : product_top<false>(mh, ml, t);
    // The bits rounded off, 75 to 127 (C5); drop - 64 of them lie in w3.
    int ex = 0;
    const auto dropped = [&p, &ex, q, lz]() {
        ex = 128 - p.s + pow10_exp2(q) - lz;
        return ex >= -1022 ? 75 : -ex - 947;
    };
    int drop = dropped();
    if (drop > 127) return false;
    std::uint64_t kept;  // the double's bits above the dropped ones, rounded
    if (exact) {
        // The product is the value: round half to even.
        kept = p.w3 >> 11;
        const std::uint64_t rem_hi = p.w3 & 0x7FF;
        const bool rest = (p.w2 | p.below) != 0;
        kept += rem_hi > 0x400 || (rem_hi == 0x400 && (rest || (kept & 1) != 0)) ? 1 : 0;
    } else {
        std::uint64_t half = std::uint64_t{1} << (drop - 65);  // one half, in units of w3
        bool near = false;
        if ((p.w3 & (2 * half - 1)) >> 2 == (half >> 2) - 1) {
            // Within 4 * 2^64 units below one half: take the low half in (C3).
            p = product_top<true>(mh, ml, t);
            drop = dropped();
            if (drop > 127) return false;
            half = std::uint64_t{1} << (drop - 65);
            constexpr std::uint64_t kWindow = std::uint64_t{1} << 27;
            near = (p.w3 & (2 * half - 1)) == half - 1 && p.w2 >= ~kWindow + 1;
        }
        kept = p.w3 >> (drop - 64);
        if (near) {
            // A midpoint within reach: the value against it exactly (C6).
            const int side = midpoint_side(x, m, q - 26, kept, drop + ex - 128);
            if (side > 1) return false;
            kept += side > 0 || (side == 0 && (kept & 1) != 0) ? 1 : 0;
        } else {
            kept += (p.w3 >> (drop - 65)) & 1;  // the value is on the side of the half w3:w2 shows
        }
        if (ex < -1022) {
            // A subnormal: its bits are the multiple of 2^-1074 rounded, and a
            // carry to 2^52 gives the smallest normal's bits (C5).
            bits = kept;
            return true;
        }
    }
    if (ex < -1022) return false;  // not reached: an exact product is at least 10^31
    const unsigned carry = static_cast<unsigned>(kept >> 53);  // rounded up to 2^53
    kept >>= carry;
    ex += static_cast<int>(carry);
    if (ex > 1023) {
        bits = std::uint64_t{0x7FF} << 52;
    } else {
        bits = static_cast<std::uint64_t>(ex + 1023) << 52 | (kept & ((std::uint64_t{1} << 52) - 1));
    }
    return true;
}

// The double of the record from its digits; false where only the text form
// and from_chars decide (see the method above).
bool to_double_direct(const DecReal& x, double& out) {
    if (!digits_valid(x)) return false;
    const std::uint64_t sign = records::is_neg(x) ? std::uint64_t{1} << 63 : 0;
    std::uint64_t bits;
    if (x.bytes[3] < 0x10) {
        for (int i = 3; i < 32; ++i) {
            if (x.bytes[i] != 0) return false;
        }
        bits = 0;
    } else {
        int e = TabBcdToBin[x.bytes[1]] * 100 + TabBcdToBin[x.bytes[2]];
        if (records::is_expneg(x)) e = -e;
        if (e > 308) {
            bits = std::uint64_t{0x7FF} << 52;  // at least 10^309
        } else if (e < -324) {
            bits = 0;  // below 10^-324, under half the smallest subnormal
        } else {
            // d0..d15, d16..d31, and whether any of d32..d57 is not zero.
            const std::uint64_t a = ds_to_binary16(&x.bytes[3]), b = ds_to_binary16(&x.bytes[11]);
            std::uint64_t t0, t1;
            std::memcpy(&t0, &x.bytes[19], 8);
            std::memcpy(&t1, &x.bytes[24], 8);
            U128 m = mul_64x64(a, 10000000000000000u);
            m.hi += add_carry(m.lo, b);
            const bool tail = (t0 | t1) != 0;
            if (!nearest_double(x, m, e - 31, tail, bits)) return false;
        }
    }
    bits |= sign;
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

double to_double_by_text(const DecReal* x) {
    char buf[DR_TEXT_SIZE];
    dec_to_text(buf, x);
    const char* first = buf[0] == '+' ? buf + 1 : buf;
    double v = 0.0;
    const std::from_chars_result t = std::from_chars(first, buf + DR_TEXT_SIZE - 1, v);
    if (t.ec == std::errc::result_out_of_range) {
        const bool tiny = (x->bytes[0] & DR_EXPNEG) != 0;
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (buf[0] == '-') v = -v;
    } else if (t.ec != std::errc()) {
        v = 0.0;
    }
    return v;
}

}  // namespace
}  // namespace decreal

using namespace decreal;

void dec_from_double(const double* d, DecReal* r) noexcept {
    std::uint64_t bits;
    std::memcpy(&bits, d, sizeof bits);
    const int be = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (be == 0x7FF || (be == 0 && m == 0)) {
        *r = DecReal{};
        return;
    }
    int e2 = -1074;
    if (be != 0) {
        m |= std::uint64_t{1} << 52;
        e2 = be - 1075;
    }
    std::uint32_t n;
    int k;
    if (six_digits(m, e2, n, k)) {
        put_six_digits((bits >> 63) != 0, n, k, *r);
    } else {
        from_double_by_text(*d, r);
    }
}

double dec_to_double(const DecReal* x) noexcept {
    double v;
    if (to_double_direct(*x, v)) return v;
    return to_double_by_text(x);
}

// Real from a double or a long double: the shortest round-trip digits
// (std::to_chars), or the exact binary value rounded half to even to 58
// digits; both are read with the strict reader, so no locale takes part.
// To a long double: the text form read by std::from_chars, correctly
// rounded; beyond its range an infinity or a zero of the sign.
#include <charconv>
#include <cmath>
#include <limits>

#include <decreal/real.hpp>

#include "kernel/registers.h"

namespace decreal {
namespace detail {
namespace {

DecReal special(bool nan, bool negative) {
    DecReal r{};
    if (nan) {
        r = error_record();
        raise_status(DR_FLAG_INVALID);
    } else {
        r = saturated_record(negative);
        raise_status(DR_FLAG_OVERFLOW);
    }
    return r;
}

template <class T>
DecReal from_binary(T d, bool exact) {
    if (!std::isfinite(d)) return special(std::isnan(d), d < 0);
    char buf[96];
    const std::to_chars_result t = exact ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 57)
                                         : std::to_chars(buf, buf + sizeof buf, d);
    return scan(buf, t.ptr, true).value;
}

}  // namespace

DecReal from_double(double d, bool exact) noexcept { return from_binary(d, exact); }
DecReal from_long_double(long double d, bool exact) noexcept { return from_binary(d, exact); }

long double to_long_double(const DecReal& x) noexcept {
    if (x.bytes[0] & DR_ERROR) return std::numeric_limits<long double>::quiet_NaN();
    char buf[DR_TEXT_SIZE];
    dec_to_text(buf, &x);
    const char* first = buf[0] == '+' ? buf + 1 : buf;
    long double v = 0;
    const std::from_chars_result t = std::from_chars(first, buf + DR_TEXT_SIZE - 1, v);
    if (t.ec == std::errc::result_out_of_range) {
        v = (x.bytes[0] & DR_EXPNEG) ? 0.0L : std::numeric_limits<long double>::infinity();
        if (buf[0] == '-') v = -v;
    } else if (t.ec != std::errc()) {
        v = 0;
    }
    return v;
}

}  // namespace detail
}  // namespace decreal
