// Base-10^8 limb arithmetic and the conversions to and from packed digits
// (see limbs.h).
#include "kernel/limbs.h"

#include <cstring>

#include "kernel/registers.h"

namespace decreal {

namespace {

inline std::uint32_t load_be32(const std::uint8_t* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    w = __builtin_bswap32(w);
#endif
    return w;
}

// Eight packed digits (the first in the top nibble) as their binary value:
// pairs of digits, then pairs of pairs, then the two halves.
inline Limb bcd8_to_bin(std::uint32_t w) {
    w = ((w >> 4) & 0x0F0F0F0Fu) * 10 + (w & 0x0F0F0F0Fu);
    w = ((w >> 8) & 0x00FF00FFu) * 100 + (w & 0x00FF00FFu);
    return (w >> 16) * 10000 + (w & 0xFFFFu);
}

// Four bytes of packed digits from a value below 10^8.
inline void bin_to_bcd8(Limb v, std::uint8_t* p) {
    const Limb hi = v / 10000, lo = v % 10000;
    p[0] = TabBinToBcd[static_cast<int>(hi / 100 % 100)];
    p[1] = TabBinToBcd[static_cast<int>(hi % 100)];
    p[2] = TabBinToBcd[static_cast<int>(lo / 100)];
    p[3] = TabBinToBcd[static_cast<int>(lo % 100)];
}

void load_top(const DecReal& x, Limb* t, std::uint32_t mask) {
    for (int k = 0; k < 7; ++k) t[7 - k] = bcd8_to_bin(load_be32(&x.bytes[3 + 4 * k]) & mask);
    t[0] = static_cast<Limb>(TabBcdToBin[x.bytes[31] & mask]) * 1000000u;
}

}  // namespace

void lb_load_top(const DecReal& x, Limb* t) { load_top(x, t, 0xFFFFFFFFu); }

void lb_load_top_high_digits(const DecReal& x, Limb* t) { load_top(x, t, 0xF0F0F0F0u); }

void lb_store_bottom(const Limb* r, DecReal& x) {
    x.bytes[3] = TabBinToBcd[static_cast<int>(r[7] % 100)];
    for (int k = 0; k < 7; ++k) bin_to_bcd8(r[6 - k] % static_cast<Limb>(kLimbBase), &x.bytes[4 + 4 * k]);
}

void lb_mul(const Limb* a, const Limb* b, Limb* p, int n) {
    // Column sums of at most eight products below 2.8e16 stay below 2^64.
    std::uint64_t col[2 * kMantLimbs] = {};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) col[i + j] += static_cast<std::uint64_t>(a[i]) * b[j];
    }
    std::uint64_t carry = 0;
    for (int k = 0; k < 2 * n; ++k) {
        const std::uint64_t c = col[k] + carry;
        p[k] = static_cast<Limb>(c % kLimbBase);
        carry = c / kLimbBase;
    }
}

Limb lb_mul_small(Limb* x, int n, Limb m) {
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t c = static_cast<std::uint64_t>(x[i]) * m + carry;
        x[i] = static_cast<Limb>(c % kLimbBase);
        carry = c / kLimbBase;
    }
    return static_cast<Limb>(carry);
}

Limb lb_div_small(Limb* x, int n, Limb d) {
    std::uint64_t rem = 0;
    for (int i = n - 1; i >= 0; --i) {
        const std::uint64_t c = rem * kLimbBase + x[i];
        x[i] = static_cast<Limb>(c / d);
        rem = c % d;
    }
    return static_cast<Limb>(rem);
}

Limb lb_add_small(Limb* x, int n, Limb v) {
    std::uint64_t carry = v;
    for (int i = 0; i < n && carry != 0; ++i) {
        const std::uint64_t c = x[i] + carry;
        x[i] = static_cast<Limb>(c % kLimbBase);
        carry = c / kLimbBase;
    }
    return static_cast<Limb>(carry);
}

Limb lb_sub(Limb* x, const Limb* y, int n) {
    std::int64_t borrow = 0;
    for (int i = 0; i < n; ++i) {
        std::int64_t s = static_cast<std::int64_t>(x[i]) - y[i] - borrow;
        borrow = 0;
        while (s < 0) {
            s += static_cast<std::int64_t>(kLimbBase);
            ++borrow;
        }
        x[i] = static_cast<Limb>(s);
    }
    return static_cast<Limb>(borrow);
}

int lb_cmp(const Limb* a, const Limb* b, int n) {
    for (int i = n - 1; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

namespace {

// num[0..nd] -= q * den[0..nd-1] as a signed result: returns the new top
// limb (negative when q was too large); the lower limbs are reduced.
std::int64_t mul_sub(Limb* num, const Limb* den, int nd, std::uint64_t q) {
    std::uint64_t carry = 0;
    std::int64_t borrow = 0;
    for (int i = 0; i < nd; ++i) {
        const std::uint64_t p = q * den[i] + carry;
        carry = p / kLimbBase;
        std::int64_t s = static_cast<std::int64_t>(num[i]) - static_cast<std::int64_t>(p % kLimbBase) - borrow;
        borrow = s < 0;
        if (s < 0) s += static_cast<std::int64_t>(kLimbBase);
        num[i] = static_cast<Limb>(s);
    }
    return static_cast<std::int64_t>(num[nd]) - static_cast<std::int64_t>(carry) - borrow;
}

// num[0..nd-1] += den; returns the carry out.
std::int64_t add_back(Limb* num, const Limb* den, int nd) {
    std::uint64_t c = 0;
    for (int i = 0; i < nd; ++i) {
        const std::uint64_t s = static_cast<std::uint64_t>(num[i]) + den[i] + c;
        c = s >= kLimbBase;
        num[i] = static_cast<Limb>(s - (c ? kLimbBase : 0));
    }
    return static_cast<std::int64_t>(c);
}

}  // namespace

void lb_divide(Limb* num, int nn, const Limb* den, int nd, Limb* q) {
    const double dd = static_cast<double>(den[nd - 1]) * 1e8 + static_cast<double>(den[nd - 2]);
    for (int j = nn - nd - 1; j >= 0; --j) {
        Limb* w = num + j;  // the window w[0..nd]
        const double top = (static_cast<double>(w[nd]) * 1e8 + static_cast<double>(w[nd - 1])) * 1e8 +
                           static_cast<double>(w[nd - 2]);
        const double est = dd > 0 ? top / dd : 0.0;
        std::uint64_t qh = est >= 1.0 ? static_cast<std::uint64_t>(est < 2e8 ? est : 2e8) : 0;
        std::int64_t t = mul_sub(w, den, nd, qh);
        // At most a few repairs for a valid divisor; the bound keeps an
        // invalid one from looping.
        for (int k = 0; k < 4 && t < 0; ++k) {
            t += add_back(w, den, nd);
            --qh;
        }
        for (int k = 0; k < 4 && (t > 0 || (t == 0 && lb_cmp(w, den, nd) >= 0)); ++k) {
            t -= static_cast<std::int64_t>(lb_sub(w, den, nd));
            ++qh;
        }
        w[nd] = static_cast<Limb>(t);
        q[j] = static_cast<Limb>(qh);
    }
}

}  // namespace decreal
