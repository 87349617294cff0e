// Correctly rounded square root, cube root and hypotenuse.
//
// Square root: the kernel's truncated root S = floor(sqrt(N)) (N the
// mantissa scaled to 115 or 116 digits), the class of the rest from the
// exact remainder E = N - S^2 against S (a tie is impossible). A negative
// operand is a domain error (the error zero); zero gives zero.
//
// Hypotenuse: with |x| >= |y| by exponent, y contributes below half a unit
// of |x|'s last digit once e_x - e_y >= 60 ((y/x)^2 < 10^-118, so the root
// is |x| (1 + delta) with 0 < delta < 10^-118): |x| with a tail below half.
// Otherwise x^2 + y^2 is summed exactly (two 116-digit squares at most 118
// digits apart) and its root taken by wd_sqrt_round (cr/exact.h): the
// kernel's root of the leading digits, settled against the sum exactly. Overflow past 9.99...9E+9999
// follows the range rule; a zero operand gives the other's magnitude.
//
// Three-argument hypotenuse, sqrt(x^2 + y^2 + z^2), ordered |a| >= |b| >=
// |c| by exponent: |a| with a tail below half once e_a - e_b >= 60 (as
// above, (b^2 + c^2) / a^2 < 2 * 10^-118); otherwise the squares summed
// exactly on one grid, c's square joining as a sticky part below one unit of
// that sum (scaled by 10^4) once e_b - e_c >= 60. That is exact enough: S =
// a^2 + b^2 is a multiple of 10^(2 e_b - 114), the square of any rounding
// boundary B of the root a multiple of a quarter of that, so S != B^2 keeps
// sqrt(S) more than 10^(2 e_b - e_a - 115) / 12 from B, while c moves it by
// less than 10^(2 e_c - e_a + 2) / 2, smaller already for e_c <= e_b - 59;
// S = B^2 is decided by the sticky part. A zero operand leaves the
// two-argument hypotenuse.
//
// Cube root: S = floor(cbrt(N)) for N = M 10^j (j in 114..116, so that the
// exponent is a multiple of three and S has 58 digits), by integer Newton
// steps from a long double estimate (relative error 10^-16; a step on N /
// 10^72 takes it to 10^-32, one on N below one unit; S is then settled by
// S^3 <= N); the class of the rest from E = N - S^3, 8 N against (2 S +
// 1)^3 being 8 E against 12 S^2 + 6 S + 1 (never equal: the right side is
// odd). The sign is the operand's; cbrt(-27) = -3.
#include <decreal/decreal.h>

#include <cmath>
#include <utility>

#include "cr/exact.h"
#include "cr/finish.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

void sqrt_exact(const DecReal& x, DecRounding mode, DecReal& r) {
    if (records::is_zero(x)) {
        records::set_zero(r);
        return;
    }
    if (records::is_neg(x)) {
        cr_set_error(r);
        return;
    }
    // The kernel's root S = floor(sqrt(N)), N = M 10^57 for an even
    // exponent magnitude and M 10^58 for an odd one; then E = N - S^2
    // against S (E > S: above half; E = 0: exact; otherwise below). E lies
    // in [0, 2 S], below 10^64, so it is (N - S^2) mod 10^64: N's low eight
    // limbs are M's last seven (or six) digits at 10^57 (10^58), and only
    // the columns of S^2 below 10^64 count.
    DecReal root;
    sqrt_values(x, root);
    lb::Limb t[lb::kMantLimbs], s[lb::kMantLimbs], e[lb::kMantLimbs] = {};
    lb::load_top(x, t);  // M 10^6: t[0] = (M mod 100) 10^6
    const lb::Limb low7 = (t[1] % 100000) * 100 + t[0] / 1000000;
    e[7] = (records::exp_magnitude(x) & 1) != 0 ? (low7 % 1000000) * 100 : low7 * 10;
    wd_load_mantissa(root, s);
    std::uint64_t col[lb::kMantLimbs] = {};
    for (int i = 0; i < lb::kMantLimbs; ++i) {
        for (int j = 0; i + j < lb::kMantLimbs; ++j) col[i + j] += static_cast<std::uint64_t>(s[i]) * s[j];
    }
    lb::Limb sq[lb::kMantLimbs];
    std::uint64_t carry = 0;
    for (int k = 0; k < lb::kMantLimbs; ++k) {
        const std::uint64_t v = col[k] + carry;
        sq[k] = static_cast<lb::Limb>(v % lb::kBase);
        carry = v / lb::kBase;
    }
    lb::sub(e, sq, lb::kMantLimbs);  // modulo 10^64
    const int c = lb::cmp(e, s, lb::kMantLimbs);
    bool zero = c < 0;
    for (int i = 0; i < lb::kMantLimbs && zero; ++i) zero = e[i] == 0;
    const Tail tail = c > 0 ? Tail::above_half : (zero ? Tail::zero : Tail::below_half);
    cr_round_tail(false, pw_load(root), records::exponent(root), tail, mode, r);
}

void hypot_exact(const DecReal& x, const DecReal& y, DecRounding mode, DecReal& r) {
    const DecReal* a = &x;
    const DecReal* b = &y;
    if (records::is_zero(*a) || (!records::is_zero(*b) && records::exponent(*b) > records::exponent(*a))) std::swap(a, b);
    if (records::is_zero(*b)) {
        r = cr_value(*a);
        r.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
        return;
    }
    const std::int64_t ea = records::exponent(*a), eb = records::exponent(*b);
    if (ea - eb >= 60) {
        cr_round_tail(false, pw_load(*a), ea, Tail::below_half, mode, r);
        return;
    }
    lb::Limb ma[lb::kMantLimbs], mb[lb::kMantLimbs], sa[2 * lb::kMantLimbs], sb[2 * lb::kMantLimbs];
    wd_load_mantissa(*a, ma);
    wd_load_mantissa(*b, mb);
    wd_mul(ma, lb::kMantLimbs, ma, lb::kMantLimbs, sa);
    wd_mul(mb, lb::kMantLimbs, mb, lb::kMantLimbs, sb);
    Wide s;
    wd_add(sa, 2 * lb::kMantLimbs, 2 * (ea - 57), false, sb, 2 * lb::kMantLimbs, 2 * (eb - 57), false, s);
    wd_sqrt_round(s, mode, r);
}

// True when p goes before q in the order of the three-argument
// hypotenuse: non-zero before zero, then by exponent, largest first.
bool ahead(const DecReal* p, const DecReal* q) {
    if (records::is_zero(*p)) return false;
    return records::is_zero(*q) || records::exponent(*p) > records::exponent(*q);
}

void hypot3_exact(const DecReal& x, const DecReal& y, const DecReal& z, DecRounding mode, DecReal& r) {
    const DecReal* v[3] = {&x, &y, &z};
    if (ahead(v[1], v[0])) std::swap(v[0], v[1]);
    if (ahead(v[2], v[1])) std::swap(v[1], v[2]);
    if (ahead(v[1], v[0])) std::swap(v[0], v[1]);
    if (records::is_zero(*v[2])) {
        hypot_exact(*v[0], *v[1], mode, r);
        return;
    }
    const std::int64_t ea = records::exponent(*v[0]), eb = records::exponent(*v[1]), ec = records::exponent(*v[2]);
    if (ea - eb >= 60) {
        // (b^2 + c^2) / a^2 < 2 * 10^-118: |a| and less than half a unit.
        cr_round_tail(false, pw_load(*v[0]), ea, Tail::below_half, mode, r);
        return;
    }
    // c lies wholly below the sum's unit once eb - ec >= 60: the sum is then
    // scaled by 10^4 and c^2 < 10^(2 ec + 2) <= 10^(2 eb - 118) is the sticky
    // part, below one unit of it.
    const bool c_sticky = eb - ec >= 60;
    const int count = c_sticky ? 2 : 3;
    const std::int64_t low = c_sticky ? eb : ec;
    const int scale = c_sticky ? 4 : 0;
    Wide s{};
    s.q = 2 * (low - 57) - scale;
    s.sticky = c_sticky;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        lb::Limb m[lb::kMantLimbs], sq[2 * lb::kMantLimbs], placed[kWideLimbs] = {};
        wd_load_mantissa(*v[i], m);
        wd_mul(m, lb::kMantLimbs, m, lb::kMantLimbs, sq);
        const std::int64_t e = i == 0 ? ea : (i == 1 ? eb : ec);
        const int w = wd_place(sq, 2 * lb::kMantLimbs, 2 * (e - low) + scale, placed);
        if (w + 1 > n) n = w + 1;
        std::uint64_t c = 0;
        for (int k = 0; k < n; ++k) {
            const std::uint64_t t = static_cast<std::uint64_t>(s.w[k]) + placed[k] + c;
            c = t >= lb::kBase;
            s.w[k] = static_cast<lb::Limb>(c ? t - lb::kBase : t);
        }
    }
    s.n = n;
    while (s.n > 0 && s.w[s.n - 1] == 0) --s.n;
    wd_sqrt_round(s, mode, r);
}

// -1, 0 or 1 as a[0..n-1] compares with b[0..m-1].
int compare(const lb::Limb* a, int n, const lb::Limb* b, int m) {
    const int w = n > m ? n : m;
    for (int i = w - 1; i >= 0; --i) {
        const lb::Limb x = i < n ? a[i] : 0, y = i < m ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// s = floor((2 s + floor(n / s^2)) / 3): an integer Newton step for the cube
// root of n (23 limbs read), from any s > 0: the result is at or above
// floor(cbrt(n)) (the mean of s, s and n / s^2 is at least cbrt(n)).
void newton_step(const lb::Limb* n, lb::Limb* s) {
    lb::Limb sq[2 * lb::kMantLimbs], t[32] = {};
    wd_mul(s, lb::kMantLimbs, s, lb::kMantLimbs, sq);
    bool inexact;
    const int nt = wd_divide(n, 23, sq, 2 * lb::kMantLimbs, t, &inexact);
    lb::Limb sum[lb::kMantLimbs + 2] = {};
    for (int i = 0; i < lb::kMantLimbs; ++i) sum[i] = s[i];
    lb::mul_small(sum, lb::kMantLimbs + 1, 2);
    std::uint64_t c = 0;
    for (int i = 0; i < lb::kMantLimbs + 2; ++i) {
        const std::uint64_t v = static_cast<std::uint64_t>(sum[i]) + (i < nt ? t[i] : 0) + c;
        c = v >= lb::kBase;
        sum[i] = static_cast<lb::Limb>(c ? v - lb::kBase : v);
    }
    lb::div_small(sum, lb::kMantLimbs + 2, 3);
    for (int i = 0; i < lb::kMantLimbs; ++i) s[i] = sum[i];
}

void cbrt_exact(const DecReal& x, DecRounding mode, DecReal& r) {
    if (records::is_zero(x)) {
        records::set_zero(r);
        return;
    }
    // x = N 10^(3 h), N = M 10^j with j in 114..116: 172 to 174 digits, so
    // that the root S = floor(cbrt(N)) has 58 digits.
    const std::int64_t e = records::exponent(x);
    const int j = 114 + static_cast<int>(((e - 171) % 3 + 3) % 3);
    const std::int64_t h = (e - 57 - j) / 3;
    lb::Limb m[lb::kMantLimbs], n[32] = {};
    wd_load_mantissa(x, m);
    wd_place(m, lb::kMantLimbs, j, n);
    // From above: the long double root of M's first 19 digits, raised by
    // 200 units of its 19th digit (its error is below one).
    const long double top = static_cast<long double>(m[7]) * 1e-1L + static_cast<long double>(m[6]) * 1e-9L +
                            static_cast<long double>(m[5]) * 1e-17L + static_cast<long double>(m[4]) * 1e-25L;
    const long double y = std::cbrt(top * (j == 114 ? 1.0L : (j == 115 ? 10.0L : 100.0L)));
    const std::uint64_t v = static_cast<std::uint64_t>(y * 1e18L) + 200;
    const lb::Limb v3[3] = {static_cast<lb::Limb>(v % lb::kBase), static_cast<lb::Limb>(v / lb::kBase % lb::kBase),
                        static_cast<lb::Limb>(v / lb::kBase / lb::kBase)};
    // Relative error 10^-16; then 10^-32 from a step on N / 10^72 (any
    // start gives a step at or above the floor of its root, so only the last
    // step needs the whole N); then below one unit from a step on N; then
    // down by units while S^3 > N (more steps should that not settle).
    lb::Limb s[lb::kMantLimbs + 2] = {}, low[lb::kMantLimbs + 2] = {};
    wd_place(v3, 3, 15, low);  // the estimate / 10^24
    newton_step(n + 9, low);
    for (int i = 0; i + 3 < lb::kMantLimbs; ++i) s[i + 3] = low[i];
    newton_step(n, s);
    lb::Limb sq[2 * lb::kMantLimbs], c[24];
    for (int k = 0; k < 64; ++k) {  // a few units at most for a valid record; the bound for any other
        wd_mul(s, lb::kMantLimbs, s, lb::kMantLimbs, sq);
        wd_mul(sq, 2 * lb::kMantLimbs, s, lb::kMantLimbs, c);
        if (compare(c, 24, n, 23) <= 0) break;
        if (k >= 3) {
            newton_step(n, s);
            continue;
        }
        for (int i = 0; i < lb::kMantLimbs; ++i) {  // s -= 1 (s >= 10^57)
            if (s[i] != 0) {
                --s[i];
                break;
            }
            s[i] = lb::kBase - 1;
        }
    }
    // E = N - S^3; 8 N against (2 S + 1)^3 = 8 S^3 + 12 S^2 + 6 S + 1 is 8 E
    // against 12 S^2 + 6 S + 1.
    lb::Limb e8[24] = {};
    for (int i = 0; i < 23; ++i) e8[i] = n[i];
    lb::sub(e8, c, 24);
    bool exact = true;
    for (int i = 0; i < 24 && exact; ++i) exact = e8[i] == 0;
    Tail tail = Tail::zero;
    if (!exact) {
        lb::mul_small(e8, 24, 8);
        lb::Limb rhs[2 * lb::kMantLimbs + 2] = {}, s6[lb::kMantLimbs + 1] = {};
        for (int i = 0; i < 2 * lb::kMantLimbs; ++i) rhs[i] = sq[i];
        rhs[2 * lb::kMantLimbs] = lb::mul_small(rhs, 2 * lb::kMantLimbs, 12);
        for (int i = 0; i < lb::kMantLimbs; ++i) s6[i] = s[i];
        s6[lb::kMantLimbs] = lb::mul_small(s6, lb::kMantLimbs, 6);
        std::uint64_t carry = 1;  // the + 1
        for (int i = 0; i < 2 * lb::kMantLimbs + 2; ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(rhs[i]) + (i <= lb::kMantLimbs ? s6[i] : 0) + carry;
            carry = v >= lb::kBase;
            rhs[i] = static_cast<lb::Limb>(carry ? v - lb::kBase : v);
        }
        tail = compare(e8, 24, rhs, 2 * lb::kMantLimbs + 2) > 0 ? Tail::above_half : Tail::below_half;
    }
    PackedWords w = lb::pack(s);
    pw_shift_up(w, 24);
    cr_round_tail(records::is_neg(x), w, 57 + h, tail, mode, r);
}

}  // namespace

}  // namespace decreal

using decreal::cr_reject;

void dec_cr_cbrt(const DecReal* x, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *x)) decreal::cbrt_exact(*x, mode, *r);
}

void dec_cr_sqrt(const DecReal* x, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *x)) decreal::sqrt_exact(*x, mode, *r);
}

void dec_cr_hypot(const DecReal* x, const DecReal* y, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *x, *y)) decreal::hypot_exact(*x, *y, mode, *r);
}

void dec_cr_hypot3(const DecReal* x, const DecReal* y, const DecReal* z, DecRounding mode, DecReal* r) noexcept {
    if (!cr_reject(mode, *r, *x, *y, *z)) decreal::hypot3_exact(*x, *y, *z, mode, *r);
}
