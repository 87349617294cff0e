// The decimal pseudo-rotation (base-10 CORDIC) of the sine, cosine and
// tangent: the angle r in [0, pi/2] turned into y / x = tan r.
//
// The registers are exact integers (engines/fixed_point.h): Theta in units
// of 10^-63, Y' = y 10^k, X and D = Y' 10^-2k (cut) in units of 10^-62.
// Step k tries Theta -= atan(10^-k); an accepted trial rotates (x, y) by that
// angle with Y' += X and X -= D, a rejected one moves to k + 1 with
// Y' *= 10. Exactly 59 steps, k = 0..58; no multiplication. The counts come
// first, from Theta alone, then the rotation runs with them; rotation_tan,
// which needs only the 58-digit cuts of y and x, takes steps kLateFrom = 26
// .. 58 as one sum where a bound on that sum's error keeps both cuts, and
// runs them otherwise. The claims R1..R6 of docs/proofs/rotation.md show
// each fast form equal to the steps; the code cites them by number.
#include "engines/rotation.h"

#include <array>
#include <cmath>
#include <utility>

#include "engines/fixed_point.h"
#include "functions/steps.h"
#include "kernel/check.h"
#include "kernel/compiler.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr int kSteps = kRotationSteps;

// a to about 16 digits (every limb below 2^63).
template <int N>
inline double approx(const Fixed<N>& a) {
    double v = 0;
    for (int i = N - 1; i >= 0; --i) v = v * 1e18 + static_cast<double>(static_cast<std::int64_t>(a.w[i]));
    return v;
}

// Theta at step k, below atan(10^-(k-1)) 10^63 < 10^(64-k), to about 17
// digits in units of 10^(18 (L-1)) from its two limbs L = (63-k)/18 and L-1
// (L = 1 from k = 46 on; every limb below 2^63): the limbs below add less
// than 10^-17 to the quotient by the table entry.
constexpr int head_limb(int k) { return k <= 45 ? (63 - k) / fx::kLimbDigits : 1; }

inline double theta_head(const Fixed4& a, int k) {
    const int l = head_limb(k);
    return static_cast<double>(static_cast<std::int64_t>(a.w[l])) * 1e18 +
           static_cast<double>(static_cast<std::int64_t>(a.w[l - 1]));
}

// 10^(18 (L-1)) / (atan(10^-k) 10^63) to a few units of the last bit, the
// arc tangent from pi/4 or the series x - x^3/3 + x^5/5 - ... for
// x = 10^-k <= 0.1 (nine terms).
constexpr double atan_unit_inverse(int k) {
    double unit = 1;  // 10^(18 (L-1)) for theta_head
    for (int i = 0; i < fx::kLimbDigits * (head_limb(k) - 1); ++i) unit *= 10;
    if (k == 0) return unit * 1e-63 / 0.78539816339744830962;
    double x = 1;
    for (int i = 0; i < k; ++i) x /= 10;
    double sum = 0, p = x;
    for (int i = 0; i < 9; ++i) {
        sum += (i % 2 ? -p : p) / (2 * i + 1);
        p *= x * x;
    }
    return unit * 1e-63 / sum;
}

template <int... K>
constexpr std::array<double, sizeof...(K)> atan_inverses(std::integer_sequence<int, K...>) {
    return {{atan_unit_inverse(K)...}};
}

// a < b, from the borrow out of a - b (no branch on the limbs).
inline bool below(const Fixed4& a, const Fixed4& b) {
    std::uint64_t borrow = 0;
    DECREAL_UNROLL(4)
    for (int i = 0; i < 4; ++i) borrow = (a.w[i] < b.w[i]) | ((a.w[i] == b.w[i]) & borrow);
    return borrow != 0;
}

// theta -= c a, c <= 9, unless c a > theta; false then, theta unchanged.
// The limbs of c a are taken as lo_i + hi_(i-1), up to 10^18 + 8, so that no
// division runs along the borrow chain.
inline bool sub_multiple(Fixed4& theta, const Fixed4& a, int c) {
    const std::uint64_t m = static_cast<std::uint64_t>(c);
    std::uint64_t lo[4], hi[4];
    DECREAL_UNROLL(4)
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t p = m * a.w[i];  // < 9 10^18
        hi[i] = p / fx::kLimbBase;
        lo[i] = p - hi[i] * fx::kLimbBase;
    }
    constexpr std::int64_t kBase = static_cast<std::int64_t>(fx::kLimbBase);
    Fixed4 t;
    std::int64_t borrow = 0;
    DECREAL_UNROLL(4)
    for (int i = 0; i < 4; ++i) {
        std::int64_t v = static_cast<std::int64_t>(theta.w[i]) - static_cast<std::int64_t>(lo[i]) - borrow;
        if (i > 0) v -= static_cast<std::int64_t>(hi[i - 1]);  // v > -2 10^18
        borrow = v < 0 ? (v < -kBase ? 2 : 1) : 0;
        t.w[i] = static_cast<std::uint64_t>(v + borrow * kBase);
    }
    if (borrow != 0 || hi[3] != 0) return false;
    theta = t;
    return true;
}

// A trial of step k, Theta -= atan(10^-k), is kept while Theta does not go
// negative (R1). That depends on Theta alone, so every step's count of accepted
// trials is found before the rotation runs: by the trials themselves up to the
// first step whose table entry is 10^(63-k) (checked on the table), after it
// as the digits of what is left, which is then below that entry. A greedy
// step's count is floor(Theta / atan(10^-k)): estimated in floating point (off
// by at most one, the quotient being below 13), taken off at once, and
// settled by the trials' own test (R2).
constexpr std::array<double, kSteps> kAtanInverse = atan_inverses(std::make_integer_sequence<int, kSteps>{});

constexpr std::uint64_t kTen10 = 10000000000ULL;
constexpr double kTwo64 = 18446744073709551616.0;

// floor(a / 10^28) and a mod 10^28.
inline i128 head28(const Fixed4& a) {
    return static_cast<i128>(a.w[3]) * 100000000 * fx::kLimbBase + static_cast<i128>(a.w[2]) * 100000000 +
           static_cast<i128>(a.w[1] / kTen10);
}
inline i128 tail28(const Fixed4& a) { return static_cast<i128>(a.w[1] % kTen10) * fx::kLimbBase + a.w[0]; }

// 10^28 / (atan(10^-k) 10^63), for heads in units of 10^28.
constexpr double head_inverse(int k) {
    double unit = 1;
    for (int i = 0; i < fx::kLimbDigits * (head_limb(k) - 1); ++i) unit *= 10;
    return atan_unit_inverse(k) / unit * 1e28;
}

template <int... K>
constexpr std::array<double, sizeof...(K)> head_inverses(std::integer_sequence<int, K...>) {
    return {{head_inverse(K)...}};
}

constexpr std::array<double, kSteps> kHeadInverse = head_inverses(std::make_integer_sequence<int, kSteps>{});

// floor(v / 10^18) into q and v mod 10^18 returned, for |v| < 2^115: the
// quotient estimated in floating point and settled by the remainder, so
// that no 128-bit division runs.
[[maybe_unused]] constexpr i128 kFloorLimbBound = static_cast<i128>(1) << 115;
inline std::uint64_t floor_limb(i128 v, std::int64_t& q) {
    DECREAL_ASSERT(v < kFloorLimbBound && v > -kFloorLimbBound);
    const double vd = static_cast<double>(static_cast<std::int64_t>(v >> 64)) * kTwo64 +
                      static_cast<double>(static_cast<std::uint64_t>(v));
    q = static_cast<std::int64_t>(std::floor(vd * 1e-18));
    i128 r = v - static_cast<i128>(q) * static_cast<i128>(fx::kLimbBase);
    while (r < 0) {
        r += fx::kLimbBase;
        --q;
    }
    while (r >= static_cast<i128>(fx::kLimbBase)) {
        r -= fx::kLimbBase;
        ++q;
    }
    return static_cast<std::uint64_t>(r);
}

// The greedy steps 0..last on Theta = H 10^28 + T, H and T exact signed
// 128-bit integers, T unnormalised: a step takes c atan(10^-k) off as c times
// the entry's head off H and c times its tail off T, the count estimated from
// H alone. |T| stays below 10^31 (22 tails below 9 10^28 each), so a new H at
// least 1001 above 0 and 1001 below the entry's head puts Theta in
// [0, atan(10^-k)): c is the trials' count. Any step that cannot show this
// gives false, and the caller runs the exact steps from the start (R3).
bool head_counts(Fixed4& theta, std::uint8_t (&n)[kSteps], int last) {
    constexpr i128 kTailBound = static_cast<i128>(fx::kLimbBase) * fx::kLimbBase / 100000;  // 10^31
    i128 h = head28(theta), t = tail28(theta);
    for (int k = 0; k <= last; ++k) {
        const Fixed4& a = fx_atan_pow10(k);
        const i128 ah = head28(a), at = tail28(a);
        const double hd = static_cast<double>(static_cast<std::int64_t>(h >> 64)) * kTwo64 +
                          static_cast<double>(static_cast<std::uint64_t>(h));
        const double q = hd * kHeadInverse[static_cast<std::size_t>(k)];
        const int c = q < 0 ? 0 : (q < 9 ? static_cast<int>(q) : 9);
        h -= c * ah;
        t -= c * at;
        if (h < 1001 || h > ah - 1001 || t >= kTailBound || t <= -kTailBound) return false;
        n[k] = static_cast<std::uint8_t>(c);
    }
    // Theta = H 10^28 + T = (H 10^10 + floor(T / 10^18)) 10^18 + T mod 10^18,
    // below atan(10^-last) 10^63 < 10^64.
    std::int64_t q18;
    const std::uint64_t r18 = floor_limb(t, q18);
    std::int64_t q36;
    const std::uint64_t r36 = floor_limb(h * static_cast<i128>(kTen10) + q18, q36);  // Theta / 10^18
    std::int64_t q54;
    theta.w[0] = r18;
    theta.w[1] = r36;
    theta.w[2] = floor_limb(q36, q54);
    theta.w[3] = static_cast<std::uint64_t>(q54);
    return true;
}

// The head form ends with H below the head of atan(10^-last) 10^63, so below
// 10^(35 - last), and floor_limb takes H 10^10 + floor(T / 10^18) only below
// 2^115: the first last for which 10^(45 - last) + 10^13 stays below it (R3).
constexpr int head_last_min() {
    int last = 0;
    double ten = 1e45;
    while (ten + 1e13 >= 41538374868278621028243970633760768.0) {  // 2^115
        ten /= 10;
        ++last;
    }
    return last;
}
constexpr int kHeadLastMin = head_last_min();
static_assert(kHeadLastMin == 11, "10^34 < 2^115 < 10^35");

}  // namespace

void rotation_counts(Fixed4& theta_in, std::uint8_t (&n)[kRotationSteps]) {
    Fixed4 theta = theta_in;  // local, so that the counts' byte stores do not reload it
    const int exact = fx_atan_pow10_exact_from();
    const int last_greedy = exact < kSteps ? exact : kSteps - 1;
    if (last_greedy < kHeadLastMin || !head_counts(theta, n, last_greedy)) {
        for (int k = 0; k <= last_greedy; ++k) {
            const Fixed4& a = fx_atan_pow10(k);
            const double q = theta_head(theta, k) * kAtanInverse[static_cast<std::size_t>(k)];
            int c = q < 9 ? static_cast<int>(q) : 9;
            while (c > 0 && !sub_multiple(theta, a, c)) --c;
            while (!below(theta, a)) {
                fx_sub(theta, a);
                ++c;
            }
            n[k] = static_cast<std::uint8_t>(c);
        }
    }
    if (last_greedy == kSteps - 1) {
        theta_in = theta;
        return;
    }
    // Theta < atan(10^-last_greedy) 10^63 <= 10^(64 - last_greedy), and from
    // the step after it every entry is 10^(63 - k): the digit at position
    // 63 - k is step k's count, and Theta keeps the digits below the last
    // step's (R4).
    DECREAL_ASSERT(below(theta, fx_atan_pow10(last_greedy)));
    std::uint8_t digit[4 * fx::kLimbDigits];
    DECREAL_UNROLL(4)
    for (int i = 0; i < 4; ++i) {
        DECREAL_UNROLL(18)
        for (int d = 0; d < fx::kLimbDigits; ++d) {  // each digit by its own constant divisor, no chain
            digit[i * fx::kLimbDigits + d] = static_cast<std::uint8_t>(theta.w[i] / fx_detail::kPow10[d] % 10);
        }
    }
    for (int k = last_greedy + 1; k < kSteps; ++k) n[k] = digit[63 - k];
    constexpr int kLeft = 63 - (kSteps - 1);  // digits of Theta below the last step's
    theta_in = Fixed4{{theta.w[0] % fx_detail::kPow10[kLeft], 0, 0, 0}};
}

namespace {

// Y' += X with the carry, modulo 10^126.
inline void add_x_chain(Fixed7& y, const Fixed4& x) {
    std::uint64_t c = 0;
    DECREAL_UNROLL(8)
    for (int i = 0; i < 7; ++i) {
        const std::uint64_t v = y.w[i] + (i < 4 ? x.w[i] : 0) + c;
        c = v >= fx::kLimbBase;
        y.w[i] = c ? v - fx::kLimbBase : v;
    }
}

// X = (X - D) modulo 10^66.
inline void sub_d_chain(Fixed4& x, const Fixed4& d) {
    std::uint64_t borrow = 0;
    DECREAL_UNROLL(4)
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t t = d.w[i] + borrow;
        borrow = x.w[i] < t;
        x.w[i] = borrow ? x.w[i] + fx::kLimbBase - t : x.w[i] - t;
    }
    x.w[3] %= fx_detail::kPow10[66 - 3 * fx::kLimbDigits];
}

// The same two with every limb's carry taken from its own sum, so that no
// chain runs through the limbs: a limb's carry reaches only the limb above
// unless that one's sum is 10^18 - 1 (borrow: 0), or it leaves limb 3 (for
// Y' into limbs 4..6, for X a wrap below zero). Those rare cases take the
// chains above from the operands as they were.
DECREAL_ALWAYS_INLINE void add_x(Fixed7& y, const Fixed4& x) {
    std::uint64_t s[4], c[4];
    DECREAL_UNROLL(4)
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t v = y.w[i] + x.w[i];
        c[i] = v >= fx::kLimbBase;
        s[i] = c[i] ? v - fx::kLimbBase : v;
    }
    const bool chain = (c[3] | (s[1] == fx::kLimbBase - 1 && c[0]) | (s[2] == fx::kLimbBase - 1 && c[1]) |
                        (s[3] == fx::kLimbBase - 1 && c[2])) != 0;
    if (DECREAL_UNLIKELY(chain)) {
        add_x_chain(y, x);
        return;
    }
    y.w[0] = s[0];
    DECREAL_UNROLL(4)
    for (int i = 1; i < 4; ++i) y.w[i] = s[i] + c[i - 1];
}

DECREAL_ALWAYS_INLINE void sub_d(Fixed4& x, const Fixed4& d) {
    std::uint64_t s[4], b[4];
    DECREAL_UNROLL(4)
    for (int i = 0; i < 4; ++i) {
        b[i] = x.w[i] < d.w[i];
        s[i] = b[i] ? x.w[i] + fx::kLimbBase - d.w[i] : x.w[i] - d.w[i];
    }
    const bool chain =
        (b[3] | (s[1] == 0 && b[0]) | (s[2] == 0 && b[1]) | (s[3] == 0 && b[2])) != 0;
    if (DECREAL_UNLIKELY(chain)) {
        sub_d_chain(x, d);
        return;
    }
    // X below 10^66 and no wrap: X - D stays below 10^66.
    x.w[0] = s[0];
    DECREAL_UNROLL(4)
    for (int i = 1; i < 4; ++i) x.w[i] = s[i] - b[i - 1];
}

// Y' = 10 Y' modulo 10^126. A limb's low part 10 w mod 10^18 is a multiple
// of 10 below 10^18, so the carry from the limb below fits without a chain.
DECREAL_ALWAYS_INLINE void mul10(Fixed7& y) {
    std::uint64_t hi[7];
    DECREAL_UNROLL(8)
    for (int i = 0; i < 7; ++i) {
        const std::uint64_t v = y.w[i] * 10;
        hi[i] = v / fx::kLimbBase;
        y.w[i] = v - hi[i] * fx::kLimbBase;
    }
    DECREAL_UNROLL(8)
    for (int i = 1; i < 7; ++i) y.w[i] += hi[i - 1];
}

// D = Y' 10^-2k cut after its 62nd fraction digit: floor(Y' / 10^(18 Q + R))
// modulo 10^66.
template <int Q, int R>
DECREAL_ALWAYS_INLINE void cut_d(Fixed4& d, const Fixed7& y) {
    constexpr std::uint64_t kDiv = fx_detail::kPow10[R];
    constexpr std::uint64_t kMul = fx_detail::kPow10[fx::kLimbDigits - R];
    DECREAL_UNROLL(4)
    for (int i = 0; i < 4; ++i) {
        const int j = i + Q;
        if (R == 0) {
            d.w[i] = j < 7 ? y.w[j] : 0;
        } else {
            const std::uint64_t lo = j < 7 ? y.w[j] / kDiv : 0;
            const std::uint64_t hi = j + 1 < 7 ? (y.w[j + 1] % kDiv) * kMul : 0;
            d.w[i] = lo + hi;
        }
    }
    constexpr std::uint64_t kTop = fx_detail::kPow10[66 - 3 * fx::kLimbDigits];
    if (DECREAL_UNLIKELY(d.w[3] >= kTop)) d.w[3] %= kTop;
}

// Step k: its n accepted trials, each a rotation (D = Y' 10^-2k cut after
// its 62nd fraction digit, then Y' = Y' + X and X = X - D), then Y' = 10 Y'.
template <int K>
void rotate_step(Rotation& s, int n) {
    Fixed7 y = s.y;
    Fixed4 x = s.x, d = s.d;
    for (int j = 0; j < n; ++j) {
        cut_d<2 * K / fx::kLimbDigits, 2 * K % fx::kLimbDigits>(d, y);
        add_x(y, x);
        sub_d(x, d);
    }
    mul10(y);
    s.y = y;
    s.x = x;
    s.d = d;
}

using StepFn = void (*)(Rotation&, int);

template <int... K>
constexpr std::array<StepFn, sizeof...(K)> step_table(std::integer_sequence<int, K...>) {
    return {{&rotate_step<K>...}};
}

constexpr std::array<StepFn, kSteps> kRotateSteps = step_table(std::make_integer_sequence<int, kSteps>{});

}  // namespace

void rotation_steps(Rotation& s, const std::uint8_t (&n)[kRotationSteps], int from, int to) {
    DECREAL_ASSERT(0 <= from && from <= to && to <= kRotationSteps);
    for (int k = from; k < to; ++k) {
        s.moved |= n[k] != 0;
        kRotateSteps[static_cast<std::size_t>(k)](s, n[k]);
    }
}

namespace {

// Products in nine-digit halves of limbs, so that no product passes 64 bits.
constexpr std::uint64_t kHalf = 1000000000ULL;

template <int N>
void to_halves(const Fixed<N>& a, std::uint64_t (&h)[2 * N]) {
    for (int i = 0; i < N; ++i) {
        h[2 * i] = a.w[i] % kHalf;
        h[2 * i + 1] = a.w[i] / kHalf;
    }
}

// r = a b, the halves of r packed into limbs from half `from` on (the
// halves below dropped: floor(a b / 10^(9 from))); the halves beyond r's
// limbs must be zero.
template <int M, int NA, int NB>
Fixed<M> mul_halves(const std::uint64_t (&a)[NA], const std::uint64_t (&b)[NB], int from) {
    static_assert(NA <= 18 || NB <= 18, "a column sum could pass 64 bits");
    std::uint64_t h[NA + NB + 1] = {};  // column sums: at most 18 products below 10^18
    DECREAL_UNROLL(16)
    for (int i = 0; i < NA; ++i) {
        DECREAL_UNROLL(16)
        for (int j = 0; j < NB; ++j) h[i + j] += a[i] * b[j];
    }
    std::uint64_t carry = 0;
    DECREAL_UNROLL(24)
    for (int c = 0; c < NA + NB; ++c) {
        const std::uint64_t v = h[c] + carry;  // the carry is below 10^11
        carry = v / kHalf;
        h[c] = v - carry * kHalf;
    }
    Fixed<M> r{};
    for (int i = 0; i < M; ++i) {
        const int lo = from + 2 * i;
        if (lo < NA + NB) r.w[i] = h[lo] + kHalf * h[lo + 1];
    }
    return r;
}

// Decimal length of a non-zero integer.
template <int N>
int fx_length(const Fixed<N>& a) {
    int top = N - 1;
    while (top > 0 && a.w[top] == 0) --top;
    return top * fx::kLimbDigits + fx_digits(a.w[top]);
}

// From step 26 on the trials run without a loop (R5). Let Y' and X be the
// registers before step 26, and number the later trials t, trial t in step
// k(t) with D_t, X_t and Y'_t as it starts. Each trial's X_t goes into Y' and
// is multiplied by ten at the end of every step from its own on, so
//   Y'_final = Y' 10^33 + X M - W,  M = sum_t 10^(59 - k(t)),
//   W = sum_t E_t 10^(59 - k(t)),   E_t = X - X_t = sum of the D before t,
//   X_final  = X - S,               S = sum_t D_t,
// M being the step counts n_26 .. n_58 read as a decimal number, times ten.
// D_t = floor(Y'_t / 10^2k) and Y'_t = A_t - C_t with
//   A_t = Y' 10^(k-26) + X m_t,  m_t = sum over t' < t of 10^(k - k(t')),
//   C_t = sum over t' < t of E_t' 10^(k - k(t')) >= 0,
// so D_t = Y' 10^(-k-26) + X m_t / 10^2k - C_t / 10^2k - f_t, the cut's
// fraction f_t in [0, 1). With Y' < 10^91, X < 10^63 and S < 10^39 (checked
// below; E_t <= S, m_t < 10^(k-25)), C_t / 10^2k < 10^-12, and
//   S = U' + X s - c - f,  U' = Y' N / 10^84 (N = M / 10), s = sum_t m_t / 10^2k,
//   W = Y' q / 10^26 + X r - c' - f',  q = sum_t 10^(59-k(t)) sum_(t'<t) 10^-k(t'),
// with 0 <= r <= s M, c < 10^-12 T, 0 <= f < T, 0 <= c' + f' < T M (T the
// number of trials). U = floor(U') is exact; X s < 4.6e12 (every count 9,
// X = 10^63) and Y' q / 10^26 are taken in floating point with a relative
// error far below 10^-13. Where neither range reaches across a cut of its
// record (X_final's 58th digit, Y'_final's), the records are those of the
// trials; otherwise false.
constexpr int kLateFrom = 26;

// 10^i and 10^-i in floating point by repeated products, each within 80
// roundings of the exact power (a relative error below 10^-14).
template <int... I>
constexpr std::array<double, sizeof...(I)> powers(double base, std::integer_sequence<int, I...>) {
    return {{[](double b, int i) {
        double v = 1;
        for (int j = 0; j < i; ++j) v *= b;
        return v;
    }(base, I)...}};
}
constexpr std::array<double, 4 * fx::kLimbDigits + 1> kTens = powers(10.0, std::make_integer_sequence<int, 4 * fx::kLimbDigits + 1>{});
constexpr std::array<double, kSteps + 1> kTenths = powers(0.1, std::make_integer_sequence<int, kSteps + 1>{});

bool late_records(const Rotation& s, const std::uint8_t (&n)[kSteps], DecReal& y, DecReal& x) {
    using fx_detail::kPow10;
    if (s.y.w[6] != 0 || s.y.w[5] >= kPow10[1] || s.x.w[3] >= kPow10[9]) return false;  // Y' < 10^91, X < 10^63
    std::uint64_t nh[4] = {}, mh[4] = {};  // N and M in halves
    std::uint64_t trials = 0;
    // s and q by the steps: P = sum of earlier counts n_k' 10^(k-k'), F = sum n_k' 10^-k'.
    double sigma = 0, q = 0, p = 0, f = 0;
    DECREAL_UNROLL(33)
    for (int k = kLateFrom; k < kSteps; ++k) {
        const double tenth = kTenths[k], ten59 = kTens[59 - k];  // 10^-k, 10^(59-k)
        const std::uint64_t c = n[k];
        const double cd = static_cast<double>(c), pairs = cd * (cd - 1) / 2;
        trials += c;
        nh[(58 - k) / 9] += c * kPow10[(58 - k) % 9];
        mh[(59 - k) / 9] += c * kPow10[(59 - k) % 9];
        // the step's trials: m_t = P + j, sum_(t'<t) 10^-k(t') = F + j 10^-k, j < c
        sigma += (cd * p + pairs) * tenth * tenth;
        q += ten59 * (cd * f + pairs * tenth);
        f += cd * tenth;
        p = (p + cd) * 10;
    }
    // Y'_final without W: Y' 10^33 + X M, below 10^126.
    std::uint64_t xh[8];
    to_halves(s.x, xh);
    Fixed7 z;
    fx_shift_up_by<59 - kLateFrom>(z, s.y);
    fx_add_low(z, mul_halves<6>(xh, mh, 0));
    // U = floor(Y' N / 10^84), S below 10^39.
    std::uint64_t yh[12];
    const Fixed<6> y6{{s.y.w[0], s.y.w[1], s.y.w[2], s.y.w[3], s.y.w[4], s.y.w[5]}};
    to_halves(y6, yh);
    Fixed4 u;
    fx_shift_down(u, mul_halves<8>(yh, nh, 0), 58 + kLateFrom);
    if (u.w[3] != 0 || u.w[2] >= kPow10[2]) return false;
    const double xd = approx(s.x);
    const double xs = xd * sigma;
    const std::uint64_t xs_int = static_cast<std::uint64_t>(xs);
    const std::uint64_t margin = static_cast<std::uint64_t>(xs * 1e-13) + 2;
    // S in [U + xs - margin - 1 - T, U + xs + margin + 2]; X_final in
    // [X - (U + xs + margin + 2), that + T + 2 margin + 3].
    fx_add_low(u, Fixed<1>{{xs_int + margin + 2}});
    if (fx_cmp(s.x, u) < 0) return false;
    Fixed4 hi = s.x;
    fx_sub(hi, u);
    const std::uint64_t width = trials + 2 * margin + 3;
    fx_add_low(hi, Fixed<1>{{width}});
    const int cx = fx_length(hi) - 58;
    if (cx < 1 || cx > 17 || hi.w[0] % kPow10[cx] < width) return false;
    // Y'_final = z - W, W in [w1 - T M - 1, w1 + xs M] around w1 = Y' q / 10^26.
    const int cz = fx_length(z) - 58;
    if (cz < 1 || cz > 4 * fx::kLimbDigits) return false;
    Fixed4 rest{};
    for (int i = 0; i < 4 && i * fx::kLimbDigits < cz; ++i) {
        const int left = cz - i * fx::kLimbDigits;
        rest.w[i] = left >= fx::kLimbDigits ? z.w[i] : z.w[i] % kPow10[left];
    }
    const double md = approx(Fixed4{{mh[0] + kHalf * mh[1], mh[2] + kHalf * mh[3], 0, 0}});
    const double w1 = approx(s.y) * q * kTenths[kLateFrom];
    const double w_lo = w1 * (1 - 1e-13) - static_cast<double>(trials) * md * (1 + 1e-13) - 1;
    const double w_hi = w1 * (1 + 1e-13) + xs * md * (1 + 1e-13) + 1;
    const double unit = kTens[cz];
    const double rd = approx(rest);
    // floor((rest - W) / 10^cz), the same over the range (the quotient below
    // 10^8 in magnitude, its rounding far below the 10^-6 kept clear).
    const double g_lo = std::floor((rd - w_hi) / unit - 1e-6), g_hi = std::floor((rd - w_lo) / unit + 1e-6);
    if (g_lo != g_hi || g_lo > 0 || g_lo < -1e8) return false;
    Fixed4 top;
    fx_shift_down(top, z, cz);
    const Fixed4 borrow{{static_cast<std::uint64_t>(-g_lo), 0, 0, 0}};
    if (fx_cmp(top, borrow) < 0) return false;
    fx_sub(top, borrow);
    if (fx_length(top) != 58) return false;
    fx_to_record(top, 59 + 62 - cz, y);
    fx_to_record(hi, 62, x);
    return true;
}

}  // namespace

DecReal rotation_tan(const DecReal& r) {
    // Theta = r in units of 10^-63: d0 at 10^(63 - E) for the exponent -E.
    Rotation s{};
    const Fixed4 m = fx_load_mantissa(r);
    const int e = records::exp_magnitude(r);
    if (e <= 6) {
        fx_shift_up(s.theta, m, 6 - e);
    } else {
        fx_shift_down(s.theta, m, e - 6);
    }
    s.x.w[3] = 100000000;  // X = 1: 10^62 units
    std::uint8_t n[kSteps];
    rotation_counts(s.theta, n);
    rotation_steps(s, n, 0, kLateFrom);
    DecReal y, x;
    if (!late_records(s, n, y, x)) {
        rotation_steps(s, n, kLateFrom, kSteps);
        fx_to_record(s.y, 59 + 62, y);
        fx_to_record(s.x, 62, x);
    }
    return steps::div(y, x);
}

}  // namespace decreal
