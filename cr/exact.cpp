// Exact wide integers of the correctly rounded arithmetic: see cr/exact.h.
#include "cr/exact.h"

#include "cr/finish.h"
#include "kernel/compiler.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

int top_limb(const lb::Limb* x, int n) {
    while (n > 0 && x[n - 1] == 0) --n;
    return n;
}

int digits_of(lb::Limb v) {
    int k = 1;
    while (k < 8 && v >= lb::kPow10[k]) ++k;
    return k;
}

int place(const lb::Limb* x, int n, std::int64_t s, lb::Limb* out) {
    const int l = static_cast<int>(s / 8), d = static_cast<int>(s % 8);
    for (int i = 0; i < l; ++i) out[i] = 0;
    for (int i = 0; i < n; ++i) out[l + i] = x[i];
    out[l + n] = d != 0 ? lb::mul_small(out + l, n, lb::kPow10[d]) : 0;
    return l + n + 1;
}

// Whole limbs dropped, then the digits by a constant power of ten (the
// kernel's digit shift), so that no division has a divisor known only at
// run time.
int shift_down(const lb::Limb* x, int n, int s, lb::Limb* out) {
    const int l = s / 8, m = n - l;
    if (m <= 0) return m;
    switch (s % 8) {
        case 0:
            for (int i = 0; i < m; ++i) out[i] = x[l + i];
            break;
        case 1: lb::shift_down_digits<1>(x + l, out, m); break;
        case 2: lb::shift_down_digits<2>(x + l, out, m); break;
        case 3: lb::shift_down_digits<3>(x + l, out, m); break;
        case 4: lb::shift_down_digits<4>(x + l, out, m); break;
        case 5: lb::shift_down_digits<5>(x + l, out, m); break;
        case 6: lb::shift_down_digits<6>(x + l, out, m); break;
        default: lb::shift_down_digits<7>(x + l, out, m); break;
    }
    return m;
}

int digit_at(const lb::Limb* x, int n, int pos) {
    const int l = pos / 8;
    return l < n ? static_cast<int>(x[l] / lb::kPow10[pos % 8] % 10) : 0;
}

bool any_below(const lb::Limb* x, int n, int pos) {
    const int l = pos / 8;
    for (int i = 0; i < l && i < n; ++i) {
        if (x[i] != 0) return true;
    }
    return l < n && x[l] % lb::kPow10[pos % 8] != 0;
}

// The sign of 4 (x mod 10^k) - 10^k for k >= 1.
int quarter_class(const lb::Limb* x, int n, int k) {
    if (k == 1) return 4 * digit_at(x, n, 0) > 10 ? 1 : -1;
    const int head = 10 * digit_at(x, n, k - 1) + digit_at(x, n, k - 2);
    if (head != 25) return head > 25 ? 1 : -1;
    return any_below(x, n, k - 2) ? 1 : 0;
}

void copy_wide(const lb::Limb* x, int n, std::int64_t q, bool neg, Wide& r) {
    for (int i = 0; i < n; ++i) r.w[i] = x[i];
    r.n = top_limb(r.w, n);
    r.q = q;
    r.neg = r.n != 0 && neg;
    r.sticky = false;
}

}  // namespace

int wd_place(const lb::Limb* x, int n, std::int64_t s, lb::Limb* out) { return place(x, n, s, out); }
int wd_shift_down(const lb::Limb* x, int n, int s, lb::Limb* out) { return shift_down(x, n, s, out); }
bool wd_any_below(const lb::Limb* x, int n, int pos) { return any_below(x, n, pos); }

int wd_digits(const lb::Limb* x, int n) {
    n = top_limb(x, n);
    return n == 0 ? 0 : 8 * (n - 1) + digits_of(x[n - 1]);
}

int wd_divide(const lb::Limb* num, int nn, const lb::Limb* den, int nd, lb::Limb* q, bool* inexact) {
    nd = top_limb(den, nd);
    nn = top_limb(num, nn);
    if (nd == 0) {  // cannot happen for a caller keeping the contract
        *inexact = false;
        return 0;
    }
    lb::Limb n2[64 + 2] = {};
    for (int i = 0; i < nn; ++i) n2[i] = num[i];
    if (nd == 1) {
        const lb::Limb rem = lb::div_small(n2, nn, den[0]);
        for (int i = 0; i < nn; ++i) q[i] = n2[i];
        *inexact = rem != 0;
        return nn;
    }
    // Both scaled by 10^k so that the divisor's top limb is at least 10^7;
    // two zero limbs on top keep the dividend's top nd limbs below it.
    const lb::Limb scale = lb::kPow10[8 - digits_of(den[nd - 1])];
    lb::Limb d2[32];
    for (int i = 0; i < nd; ++i) d2[i] = den[i];
    lb::mul_small(d2, nd, scale);
    n2[nn] = lb::mul_small(n2, nn, scale);
    const int total = nn + 2 > nd + 1 ? nn + 2 : nd + 1;
    lb::divide(n2, total, d2, nd, q);
    bool rem = false;
    for (int i = 0; i < nd; ++i) rem = rem || n2[i] != 0;
    *inexact = rem;
    return total - nd;
}

void wd_mul(const lb::Limb* a, int na, const lb::Limb* b, int nb, lb::Limb* p) {
    if (na == lb::kMantLimbs && nb == lb::kMantLimbs) {
        lb::mul(a, b, p, lb::kMantLimbs);
        return;
    }
    // Column sums of at most 32 products below 2.8 * 10^16 stay below 2^64.
    // Each column summed in a register (product scanning).
    const int n = na + nb;
    std::uint64_t col[2 * 32];
    for (int k = 0; k < n - 1; ++k) {
        const int lo = k - nb + 1 > 0 ? k - nb + 1 : 0, hi = k < na - 1 ? k : na - 1;
        std::uint64_t sum = 0;
        for (int i = lo; i <= hi; ++i) sum += static_cast<std::uint64_t>(a[i]) * b[k - i];
        col[k] = sum;
    }
    col[n - 1] = 0;
    // Carried in two passes of independent splits (each column's limb and
    // carry, then each limb plus the carry below it split once more), so that
    // no division waits on the one before; a limb still reaching 10^8 after
    // that passes its carry up one limb at a time.
    std::uint64_t up = 0;
    for (int k = 0; k < n; ++k) {
        const std::uint64_t h = col[k] / lb::kBase;
        col[k] = col[k] - h * lb::kBase + up;  // below 10^8 + 9 * 10^9
        up = h;
    }
    up = 0;
    bool over = false;
    for (int k = 0; k < n; ++k) {
        const std::uint64_t h = col[k] / lb::kBase;
        const std::uint64_t v = col[k] - h * lb::kBase + up;
        up = h;
        over |= v >= lb::kBase;
        p[k] = static_cast<lb::Limb>(v);
    }
    if (DECREAL_UNLIKELY(over)) {
        std::uint64_t c = 0;
        for (int k = 0; k < n; ++k) {
            const std::uint64_t v = p[k] + c;
            c = v >= lb::kBase;
            p[k] = static_cast<lb::Limb>(c ? v - lb::kBase : v);
        }
    }
}

void wd_add(const lb::Limb* a, int na, std::int64_t qa, bool nega, const lb::Limb* b, int nb, std::int64_t qb, bool negb,
            Wide& r) {
    na = top_limb(a, na);
    nb = top_limb(b, nb);
    if (na == 0) return copy_wide(b, nb, qb, negb, r);
    if (nb == 0) return copy_wide(a, na, qa, nega, r);
    // One wholly below the other's unit: the other, with sticky.
    const bool b_below = qb + 8 * nb <= qa, a_below = qa + 8 * na <= qb;
    if (b_below || a_below) {
        const lb::Limb* d = b_below ? a : b;
        const int nd = b_below ? na : nb;
        const bool negd = b_below ? nega : negb;
        if (nega == negb) {
            copy_wide(d, nd, b_below ? qa : qb, negd, r);
        } else {
            // D - t = (D * 10^8 - 1) * 10^(q - 8) + (something in (0, 1)).
            r.w[0] = lb::kBase - 1;
            for (int i = 0; i < nd; ++i) r.w[i + 1] = d[i];
            for (int i = 1; i <= nd; ++i) {
                if (r.w[i] != 0) {
                    --r.w[i];
                    break;
                }
                r.w[i] = lb::kBase - 1;
            }
            r.n = top_limb(r.w, nd + 1);
            r.q = (b_below ? qa : qb) - 8;
            r.neg = negd;
        }
        r.sticky = true;
        return;
    }
    // Aligned on the lower unit: the shift is below 8 limbs of the other's
    // width, so each fits in na + nb limbs.
    const std::int64_t q = qa < qb ? qa : qb;
    lb::Limb x[kWideLimbs] = {}, y[kWideLimbs] = {};
    const int wx = place(a, na, qa - q, x), wy = place(b, nb, qb - q, y);
    const int n = (wx > wy ? wx : wy) + 1;
    r.q = q;
    r.sticky = false;
    if (nega == negb) {
        std::uint64_t c = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t s = static_cast<std::uint64_t>(x[i]) + y[i] + c;
            c = s >= lb::kBase;
            r.w[i] = static_cast<lb::Limb>(c ? s - lb::kBase : s);
        }
        r.neg = nega;
    } else {
        const bool x_larger = lb::cmp(x, y, n) >= 0;
        lb::Limb* big = x_larger ? x : y;
        lb::sub(big, x_larger ? y : x, n);
        for (int i = 0; i < n; ++i) r.w[i] = big[i];
        r.neg = x_larger ? nega : negb;
    }
    r.n = top_limb(r.w, n);
    if (r.n == 0) r.neg = false;
}

void wd_load_mantissa(const DecReal& x, lb::Limb* m) {
    lb::Limb t[lb::kMantLimbs];
    lb::load_top(x, t);
    lb::shift_down_digits<6>(t, m, lb::kMantLimbs);
}

void wd_sqrt_round(const Wide& v, DecRounding mode, DecReal& r) {
    if (v.n == 0) {
        records::set_zero(r);
        return;
    }
    // v = (N + f) 10^(2h), N of 115 or 116 digits, f = (X mod 10^k) / 10^k.
    const int digits = 8 * (v.n - 1) + digits_of(v.w[v.n - 1]);
    int k = digits - 115;
    if ((v.q + k) % 2 != 0) k = digits - 116;
    const std::int64_t h = (v.q + k) / 2;
    lb::Limb n[kWideLimbs] = {};
    int f_class = -2;  // no fraction; else the sign of 4 f - 1
    if (k > 0) {
        shift_down(v.w, v.n, k, n);
        f_class = any_below(v.w, v.n, k) ? quarter_class(v.w, v.n, k) : -2;
    } else {
        place(v.w, v.n, -k, n);
    }
    if (v.sticky) {
        // f gains s 10^-k, s in (0, 1), k >= 2: no fraction becomes one below
        // a quarter, an exact quarter one above; otherwise 4 (X mod 10^k) -
        // 10^k is a non-zero multiple of 4 and 4 s cannot change its sign.
        f_class = f_class == -2 ? -1 : (f_class == 0 ? 1 : f_class);
    }
    // N < 10^116: sixteen limbs. The kernel's root of its leading 58 digits
    // (N' = M 10^57, or M 10^58 with an odd exponent) is floor(sqrt(N')),
    // and floor(sqrt(N)) exceeds it by at most 2 (N - N' < 10^58, sqrt(N) >
    // 3 * 10^57).
    const bool wide = digits - k == 116;
    lb::Limb m[kWideLimbs] = {};
    shift_down(n, 16, wide ? 58 : 57, m);
    DecReal radicand{};
    lb::store_bottom(m, radicand);
    radicand.bytes[2] = wide ? 0x01 : 0x00;
    DecReal root;
    sqrt_values(radicand, root);
    lb::Limb s[lb::kMantLimbs + 1] = {};
    wd_load_mantissa(root, s);
    lb::Limb sq[2 * lb::kMantLimbs];
    for (int step = 0; step < 3; ++step) {
        lb::Limb s1[lb::kMantLimbs];
        for (int i = 0; i < lb::kMantLimbs; ++i) s1[i] = s[i];
        lb::add_small(s1, lb::kMantLimbs, 1);
        wd_mul(s1, lb::kMantLimbs, s1, lb::kMantLimbs, sq);
        if (lb::cmp(sq, n, 2 * lb::kMantLimbs) > 0) break;
        for (int i = 0; i < lb::kMantLimbs; ++i) s[i] = s1[i];
    }
    // E = N - S^2 against S: sqrt(N + f) - S - 1/2 has the sign of
    // E + f - S - 1/4, and E, S are integers.
    wd_mul(s, lb::kMantLimbs, s, lb::kMantLimbs, sq);
    lb::Limb e[2 * lb::kMantLimbs];
    for (int i = 0; i < 2 * lb::kMantLimbs; ++i) e[i] = n[i];
    lb::sub(e, sq, 2 * lb::kMantLimbs);
    lb::Limb s16[2 * lb::kMantLimbs] = {};
    for (int i = 0; i < lb::kMantLimbs; ++i) s16[i] = s[i];
    const int c = lb::cmp(e, s16, 2 * lb::kMantLimbs);
    Tail tail;
    if (c > 0) {
        tail = Tail::above_half;
    } else if (c < 0) {
        bool zero = f_class == -2;
        for (int i = 0; i < 2 * lb::kMantLimbs && zero; ++i) zero = e[i] == 0;
        tail = zero ? Tail::zero : Tail::below_half;
    } else {
        tail = f_class > 0 ? Tail::above_half : (f_class == 0 ? Tail::half : Tail::below_half);
    }
    PackedWords w = lb::pack(s);
    pw_shift_up(w, 24);
    cr_round_tail(false, w, 57 + h, tail, mode, r);
}

}  // namespace decreal
