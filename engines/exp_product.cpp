// The pseudo-multiplication's rounded product from its trial counts.
//
// The loop (exp_multiplication_steps, engines/exp_multiplication.cpp) takes ln(1 + 10^-k) from
// R as often as it fits and multiplies P by (1 + 10^-k) each time, with a
// floor division in every step. Whether a trial is accepted depends on R
// alone, so the 59 counts c(k) come first: for k < 32 on R and the entries
// as exact binary integers (the loop's integers in units of 10^-64), a
// quotient estimate from doubles and one exact multiple subtracted; from
// k = 32 on the table entries are exactly 10^(64-k) (tests/test_tables.cpp
// checks this), so those counts are the digits of R (E1).
//
// The product then comes in two parts. The steps k = 0..6 cut P after 59
// fraction digits and lose up to 10^6 units of its last digit each; they run
// exactly as the loop runs them, on the base-10^18 integers, giving P6 (E2). The
// rest multiplies P6 by prod (1 + 10^-k)^c(k) = e^y, y = sum c(k) ln(1 + 10^-k)
// for k >= 7, below 1.000001e-6: y from a binary table, e^y - 1 from its
// Taylor polynomial of degree 10 (the first term left out is below 10^-73),
// all in 256-bit binary fixed point, which puts the product Q within 10^-6 of
// a unit of P's last digit. Each later step of the loop floors a value that
// is at most the exact one, and takes less than one unit off, so the loop's P
// lies in [Q - N - 1, Q] for N later accepts (the factor that carries the
// earlier losses along is below 1.000002; E3). When no rounding boundary of the
// 59th digit (P + 5 10^7 a multiple of 10^8) lies in that window, which
// fails about once in 400 000 arguments, the rounded digits are those of
// floor(Q) and the loop need not run (E4). The claims E1..E4 are
// docs/proofs/exp_product.md.
#include "engines/exp_product.h"

#include <cstdint>
#include <utility>

#include "engines/exp_tables.h"
#include "engines/fixed_point.h"
#include "functions/tables.h"
#include "kernel/compiler.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

constexpr int kCutSteps = 7;     // k = 0..6: P cut after 59 fraction digits
constexpr int kDigitSteps = 32;  // from here on the counts are digits of R
constexpr int kSteps = 59;

// A non-negative binary number in four 64-bit words, least significant first:
// an integer, or a fraction in units of 2^-256.
struct Bin4 {
    std::uint64_t w[4];
};

Bin4 to_binary(const Fixed4& p) {
    Bin4 b{};
    for (int i = 3; i >= 0; --i) {  // b = b 10^18 + p.w[i]
        std::uint64_t carry = p.w[i];
        for (std::uint64_t& v : b.w) {
            const u128 t = static_cast<u128>(v) * fx::kLimbBase + carry;
            v = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
    }
    return b;
}

double to_double(const Bin4& a) {
    constexpr double k2p64 = 18446744073709551616.0;
    return ((static_cast<double>(a.w[3]) * k2p64 + static_cast<double>(a.w[2])) * k2p64 +
            static_cast<double>(a.w[1])) * k2p64 +
           static_cast<double>(a.w[0]);
}

// (hi 2^64 + lo) / 10^18 for hi < 10^18, the remainder in rem.
inline std::uint64_t div_limb(std::uint64_t hi, std::uint64_t lo, std::uint64_t& rem) {
#if defined(__x86_64__)
    std::uint64_t q;
    __asm__("divq %4" : "=a"(q), "=d"(rem) : "a"(lo), "d"(hi), "r"(fx::kLimbBase));
    return q;
#else
    const u128 v = (static_cast<u128>(hi) << 64) | lo;
    rem = static_cast<std::uint64_t>(v % fx::kLimbBase);
    return static_cast<std::uint64_t>(v / fx::kLimbBase);
#endif
}

// The 64-bit words the residue takes before step k.
constexpr int residue_words(int k) {
    const double bits = (k == 0 ? 64.37 : 65 - k) * 3.3219281 + 1;
    return bits <= 128 ? 2 : bits <= 192 ? 3 : 4;
}

// The loop's table entries k < 32 as binary integers and as doubles, with
// their reciprocals; built from the digit table, which is
// constant-initialised.
struct EntryTable {
    Bin4 entry[kDigitSteps];
    double value[kDigitSteps];
    double inv[kDigitSteps];
    EntryTable() {
        for (int k = 0; k < kDigitSteps; ++k) {
            entry[k] = to_binary(fx_load<4>(TabLnOnePlusPow10[k], 0, 64));
            value[k] = to_double(entry[k]);
            inv[k] = 1.0 / value[k];
        }
    }
};

const EntryTable kEntries;

// r >= t on the low W words.
template <int W>
inline bool at_least(const Bin4& r, const Bin4& t) {
    for (int i = W - 1; i > 0; --i) {
        if (r.w[i] != t.w[i]) return r.w[i] > t.w[i];
    }
    return r.w[0] >= t.w[0];
}

// r -= c t on the low W words; true when the difference went below zero.
template <int W>
inline bool sub_multiple(Bin4& r, const Bin4& t, std::uint64_t c) {
    std::uint64_t carry = 0;
    unsigned char borrow = 0;
    for (int i = 0; i < W; ++i) {
        const u128 m = static_cast<u128>(c) * t.w[i] + carry;
        carry = static_cast<std::uint64_t>(m >> 64);
        // Two subtractions in turn: at most one of them can wrap.
        const bool low = __builtin_sub_overflow(r.w[i], static_cast<std::uint64_t>(m), &r.w[i]);
        const bool high = __builtin_sub_overflow(r.w[i], borrow, &r.w[i]);
        borrow = low || high;
    }
    return borrow != 0;  // c t < 2^(64 W): no carry out of the top word
}

// r += t on the low W words; true on a carry out (a negative r back at zero
// or above).
template <int W>
inline bool add_back(Bin4& r, const Bin4& t) {
    unsigned char carry = 0;
    for (int i = 0; i < W; ++i) {
        const bool low = __builtin_add_overflow(r.w[i], t.w[i], &r.w[i]);
        const bool high = __builtin_add_overflow(r.w[i], carry, &r.w[i]);
        carry = low || high;
    }
    return carry != 0;
}

constexpr double power_of_two(int n) { return n == 0 ? 1.0 : 2.0 * power_of_two(n - 1); }

// Every fourth step the estimate's residue d is read afresh from the top two
// words of R; in between it follows R in doubles, d - n entry. Its error
// stays under 4 10^-16 of R at the last reading, which R's fall by at most
// 10^4 over the next steps turns into under 10^-11 of a count.
constexpr int kReadEvery = 4;

// Step k of the trial counts, on the words R takes: below the entry of step
// k - 1, under 10^(65 - k) units (2.31 10^64 at k = 0).
template <int K>
DECREAL_ALWAYS_INLINE int trial_count(Bin4& r, double& d) {
    constexpr int W = residue_words(K);
    const Bin4& entry = kEntries.entry[K];
    if constexpr (K % kReadEvery == 0) {
        d = (static_cast<double>(r.w[W - 1]) * 18446744073709551616.0 + static_cast<double>(r.w[W - 2])) *
            power_of_two(64 * (W - 2));
    }
    // Taken 10^-9 low the estimate does not overshoot; should it, the
    // entry goes back on until R is no longer negative, and the comparison
    // catches a count it misses.
    int n = static_cast<int>(d * kEntries.inv[K] - 1e-9);
    if (n > 0) {
        bool below = sub_multiple<W>(r, entry, static_cast<std::uint64_t>(n));
        while (below) {
            below = !add_back<W>(r, entry);
            --n;
        }
    } else {
        n = 0;
    }
    d -= n * kEntries.value[K];
    while (at_least<W>(r, entry)) {
        sub_multiple<W>(r, entry, 1);
        ++n;
        d -= kEntries.value[K];
    }
    return n;
}

template <int... K>
inline void early_counts(Bin4& r, int (&c)[kSteps], std::integer_sequence<int, K...>) {
    double d = 0;
    ((c[K] = trial_count<K>(r, d)), ...);
}

// The trial counts of the loop for the residue R (units 10^-64); returns
// N, the accepts from k = 7 on.
int trial_counts(const Fixed4& residue, int (&c)[kSteps]) {
    Bin4 r = to_binary(residue);
    early_counts(r, c, std::make_integer_sequence<int, kDigitSteps>{});
    // R < 10^33: the digit of 10^(64-k) is the count of step k.
    std::uint64_t lo;
    std::uint64_t hi = div_limb(r.w[1], r.w[0], lo);
    lo /= 1000000;
    for (int k = 58; k >= 47; --k) {
        c[k] = static_cast<int>(lo % 10);
        lo /= 10;
    }
    for (int k = 46; k >= kDigitSteps; --k) {
        c[k] = static_cast<int>(hi % 10);
        hi /= 10;
    }
    int n = 0;
    for (int k = kCutSteps; k < kSteps; ++k) n += c[k];
    return n;
}

// Step k < 7 of the loop, taken c times: P = P + P' 10^-k, P' = P cut after
// 59 fraction digits, on P = A 10^6 + B (B < 10^6) with P' = A 10^6:
//   P + A 10^(6-k) = (A + floor(A / 10^k) + carry) 10^6 + B',
//   (A mod 10^k) 10^(6-k) + B = carry 10^6 + B',
// and P kept to 66 digits, A to 60.
template <int K>
void cut_steps(Fixed4& a, std::uint64_t& b, int c) {
    for (; c > 0; --c) {
        Fixed4 q;
        std::uint64_t carry = 0;
        if constexpr (K == 0) {
            q = a;
        } else {
            fx_shift_down_by<K>(q, a);
            const std::uint64_t t = a.w[0] % fx_detail::kPow10[K] * fx_detail::kPow10[6 - K] + b;
            carry = t >= 1000000;
            b = carry ? t - 1000000 : t;
        }
        for (int i = 0; i < 4; ++i) {  // a += q + carry
            const std::uint64_t v = a.w[i] + q.w[i] + carry;
            carry = v >= fx::kLimbBase;
            a.w[i] = carry ? v - fx::kLimbBase : v;
        }
        if (a.w[3] >= 1000000) fx_keep<60>(a);  // A < 10^60 unless P reaches 10^66
    }
}

inline Bin4 row(const std::uint64_t (&t)[4]) { return {{t[0], t[1], t[2], t[3]}}; }

// a + b, the sum below 2^256.
inline Bin4 add(const Bin4& a, const Bin4& b) {
    Bin4 r;
    std::uint64_t carry = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 s = static_cast<u128>(a.w[i]) + b.w[i] + carry;
        r.w[i] = static_cast<std::uint64_t>(s);
        carry = static_cast<std::uint64_t>(s >> 64);
    }
    return r;
}

// The eight words of a b.
inline void mul_full(const Bin4& a, const Bin4& b, std::uint64_t (&r)[8]) {
    for (std::uint64_t& v : r) v = 0;
    for (int i = 0; i < 4; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < 4; ++j) {
            const u128 t = static_cast<u128>(a.w[i]) * b.w[j] + r[i + j] + carry;
            r[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        r[i + 4] = carry;
    }
}

// a b for a fraction b: the integer part of the product, truncated, from the
// partial products a_i b_j with i + j >= 3 only. Those left out sum to under
// 4 2^256, so the result is at most 4 units below floor(a b).
inline Bin4 mul_frac(const Bin4& a, const Bin4& b) {
    std::uint64_t r[8] = {};
    for (int i = 0; i < 4; ++i) {
        std::uint64_t carry = 0;
        for (int j = i < 3 ? 3 - i : 0; j < 4; ++j) {
            const u128 t = static_cast<u128>(a.w[i]) * b.w[j] + r[i + j] + carry;
            r[i + j] = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        r[i + 4] = carry;
    }
    return {{r[4], r[5], r[6], r[7]}};
}

// e^y - 1 for a fraction y < 2^-19.9, truncated: below the true value by
// under 16 units of 2^-256 (each product up to 5 units low, the inner ones
// scaled down by y).
Bin4 exp_minus_one(const Bin4& y) {
    Bin4 s = row(TabInvFactorialBin[10 - 2]);
    for (int n = 9; n >= 2; --n) s = add(row(TabInvFactorialBin[n - 2]), mul_frac(y, s));
    return add(y, mul_frac(y, mul_frac(y, s)));  // y + y^2 (1/2! + y/3! + ...)
}

// b < 10^72 in base-10^18 limbs.
Fixed4 to_decimal(Bin4 b) {
    Fixed4 d;
    for (int i = 0; i < 3; ++i) {
        std::uint64_t rem = 0;
        for (int j = 3; j >= 0; --j) b.w[j] = div_limb(rem, b.w[j], rem);
        d.w[i] = rem;
    }
    d.w[3] = b.w[0];
    return d;
}

}  // namespace

bool exp_residue_digits(const DecReal& r, DecReal& y) {
    // R as exp_multiplication_load places it: d0 at digit position 3 + E (r = d0.d1...
    // 10^-E), units at 67, the digits past position 67 dropped.
    Fixed4 res{};
    if (!records::is_zero(r) && (records::is_expneg(r) || records::exp_magnitude(r) == 0)) {
        const int e = records::is_expneg(r) ? records::exp_magnitude(r) : 0;
        if (e <= 64) {
            const int m = e <= 7 ? 58 : 65 - e;
            const Fixed4 lead = fx_load<4>(r.bytes, 6, m);
            fx_shift_up(res, lead, 65 - e - m);
        }
    }
    int c[kSteps];
    const int later = trial_counts(res, c);

    Fixed4 a{};  // P = 1 in units of 10^-65: A = 10^59, B = 0
    a.w[3] = 100000;
    std::uint64_t b = 0;
    cut_steps<0>(a, b, c[0]);
    cut_steps<1>(a, b, c[1]);
    cut_steps<2>(a, b, c[2]);
    cut_steps<3>(a, b, c[3]);
    cut_steps<4>(a, b, c[4]);
    cut_steps<5>(a, b, c[5]);
    cut_steps<6>(a, b, c[6]);
    Fixed4 p;  // P6 = A 10^6 + B
    fx_shift_up_by<6>(p, a);
    p.w[0] += b;

    // y = sum c(k) ln(1 + 10^-k), k >= 7, summed in columns of 128 bits.
    u128 col[4] = {};
    for (int k = kCutSteps; k < kSteps; ++k) {
        const std::uint64_t n = static_cast<std::uint64_t>(c[k]);
        for (int i = 0; i < 4; ++i) col[i] += static_cast<u128>(n) * TabLnOnePlusPow10Bin[k][i];
    }
    Bin4 sum;
    u128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        carry += col[i];
        sum.w[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }

    // Q = P6 + P6 (e^y - 1), floored.
    const Bin4 p6 = to_binary(p);
    std::uint64_t prod[8];
    mul_full(p6, exp_minus_one(sum), prod);
    const Fixed4 q = to_decimal(add(p6, {{prod[4], prod[5], prod[6], prod[7]}}));

    // The loop's P lies in [q - N - 2, q + 1]; its rounded digits are
    // floor((P + 5 10^7) / 10^8), the same for the whole window unless a
    // multiple of 10^8 falls inside it.
    constexpr std::uint64_t kHalf = 50000000, kUnit = 100000000;
    const std::uint64_t z = (q.w[0] + kHalf) % kUnit;
    if (z < static_cast<std::uint64_t>(later) + 3 || z > kUnit - 3) return false;
    Fixed4 up = q, digits;
    Fixed4 half{};
    half.w[0] = kHalf;
    fx_add(up, half);
    fx_shift_down(digits, up, 8);
    if (digits.w[3] >= 10000) return false;  // 10^58: the rounding carries out
    fx_store(y.bytes, 6, 58, digits);
    return true;
}

}  // namespace decreal
