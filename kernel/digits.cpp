// Packed-BCD digit-string primitives (see digits.h).
//
// Additions, subtractions and one-digit shifts work on sixteen digits per
// 64-bit step; the bytes an addition or subtraction has left over go through
// one word padded with zero digits, a shift's byte by byte. Invalid
// nibbles (above 9) give unspecified digits but never undefined behaviour:
// all word arithmetic is unsigned and every stored byte is masked.
#include "kernel/digits.h"

#include "kernel/registers.h"

namespace decreal {

namespace {

// Eight bytes as one number, the first byte most significant, so that the
// digit order of the string is the order of the word's nibbles.
inline std::uint64_t load_be64(const Byte* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    return w;
}

inline void store_be64(Byte* p, std::uint64_t w) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    std::memcpy(p, &w, 8);
}

// The first t bytes (1..7) as the low end of a word whose top bytes are 0.
inline std::uint64_t load_be_tail(const Byte* p, int t) {
    std::uint64_t w = 0;
    for (int i = 0; i < t; ++i) w = (w << 8) | p[i];
    return w;
}

inline void store_be_tail(Byte* p, int t, std::uint64_t w) {
    for (int i = t - 1; i >= 0; --i) {
        p[i] = static_cast<Byte>(w);
        w >>= 8;
    }
}

}  // namespace

void ds_shift_up(Byte* p, int first, int last) {
    int i = first;
    // Eight bytes at a time while a whole word and the byte after it lie in
    // the range; reading ahead before writing keeps the order right.
    for (; i + 8 <= last; i += 8) {
        store_be64(p + i, (load_be64(p + i) << 4) | (p[i + 8] >> 4));
    }
    for (; i < last; ++i) p[i] = static_cast<Byte>((p[i] << 4) | (p[i + 1] >> 4));
    p[last] = static_cast<Byte>(p[last] << 4);
}

void ds_shift_down(Byte* p, int first, int last) {
    int i = last;
    for (; i - 8 >= first; i -= 8) {
        store_be64(p + i - 7, (load_be64(p + i - 7) >> 4) | (static_cast<std::uint64_t>(p[i - 8]) << 60));
    }
    for (; i > first; --i) p[i] = static_cast<Byte>((p[i] >> 4) | (p[i - 1] << 4));
    p[first] = static_cast<Byte>(p[first] >> 4);
}

void ds_copy_shifted_down(Byte* dst, const Byte* src, int first, int last, int k) {
    const int n = last - first + 1;
    const int whole = k >> 1;
    if (whole >= n) {
        ds_clear(dst + first, n);
        return;
    }
    // Whole bytes first (an exact move by 2*whole digits), then one digit
    // more for an odd k.
    ds_copy(dst + first + whole, src + first, n - whole);
    ds_clear(dst + first, whole);
    if (k & 1) ds_shift_down(dst, first, last);
}

void ds_shift_up_n(Byte* p, int first, int last, int n) {
    const int len = last - first + 1;
    if (n <= 0 || len <= 0) return;
    if (n >= 2 * len) {
        ds_clear(p + first, len);
        return;
    }
    // n = 5 on a longer range moves two whole bytes, then one digit. The move overlaps itself,
    // which ds_copy allows as a memmove; the vacated bytes are cleared before the digit shift, so
    // that it draws in zeros.
    const int nb = n >> 1;
    if (nb > 0) {
        ds_copy(p + first, p + first + nb, len - nb);
        ds_clear(p + last + 1 - nb, nb);
    }
    if (n & 1) ds_shift_up(p, first, last);
}

namespace {

// Sixteen-digit BCD subtraction a - b - c: a digit that borrowed holds its
// value plus 16 and loses 6 to make it plus 10. Returns the borrow out.
inline std::uint64_t sub_word(std::uint64_t a, std::uint64_t b, int& c) {
    const std::uint64_t d1 = a - b;
    const std::uint64_t d2 = d1 - static_cast<std::uint64_t>(c);
    const bool out = a < b || d1 < static_cast<std::uint64_t>(c);
    const std::uint64_t borrows = a ^ b ^ d2;  // bit k: borrow into bit k
    std::uint64_t borrowed = (borrows >> 4) & 0x0111111111111111ULL;
    if (out) borrowed |= 0x1000000000000000ULL;
    c = out ? 1 : 0;
    return d2 - borrowed * 6;
}

// The first t bytes (1..7) of a range as one word with zero digits above
// them: a carry or borrow out of the range shows in those digits.
inline void tail_sub(Byte* dst, const Byte* src, int t, int& c) {
    const std::uint64_t d = load_be_tail(dst, t);
    const std::uint64_t s = load_be_tail(src, t);
    // The borrow out is read from the padding digits, not from sub_word.
    int carry_in = c;
    const std::uint64_t r = sub_word(d, s, carry_in);
    store_be_tail(dst, t, r);
    c = (r >> (8 * t)) != 0 ? 1 : 0;
}

}  // namespace

// From the last byte toward the first: whole words while eight bytes
// remain, then the leftover bytes as one padded word.
int ds_sub(Byte* dst, const Byte* src, int n) {
    int c = 0;
    int i = n;
    for (; i >= 8; i -= 8) store_be64(dst + i - 8, sub_word(load_be64(dst + i - 8), load_be64(src + i - 8), c));
    if (i > 0) tail_sub(dst, src, i, c);
    return c;
}

int ds_carry_up(Byte* p, int lo, int b, int c) {
    // Stops once the carry is absorbed. With b below lo no byte is touched and c comes back
    // unchanged, which ds_add_digit needs when pos lies in byte lo.
    for (int i = b; c && i >= lo; --i) {
        int l = (p[i] & 0x0F) + 1;
        int h = p[i] >> 4;
        c = 0;
        if (l >= 10) {
            l -= 10;
            ++h;
            if (h >= 10) {
                h -= 10;
                c = 1;
            }
        }
        p[i] = static_cast<Byte>(((h & 0x0F) << 4) | (l & 0x0F));
    }
    return c;
}

int ds_add_digit(Byte* p, int lo, int pos, int d) {
    const int b = pos >> 1;
    int l = p[b] & 0x0F;
    int h = p[b] >> 4;
    if (pos & 1) {
        l += d;
        if (l >= 10) {
            l -= 10;
            ++h;
        }
    } else {
        h += d;
    }
    int c = 0;
    if (h >= 10) {
        h -= 10;
        c = 1;
    }
    p[b] = static_cast<Byte>(((h & 0x0F) << 4) | (l & 0x0F));
    return ds_carry_up(p, lo, b - 1, c);
}

bool ds_is_zero(const Byte* p, int n) {
    for (int i = 0; i < n; ++i) {
        if (p[i] != 0) return false;
    }
    return true;
}

int ds_first_nonzero(const Byte* p, int from, int end) {
    // With from at end nothing is read and end is returned; frac_values gets there with exponent
    // 57.
    for (int pos = from; pos < end; ++pos) {
        if (ds_get_digit(p, pos) != 0) return pos;
    }
    return end;
}

}  // namespace decreal
