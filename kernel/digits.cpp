// Packed-BCD digit-string primitives (see digits.h).
//
// Byte-serial for now. Invalid nibbles (above 9) give unspecified digits but
// never undefined behaviour: every intermediate stays inside an int and every
// stored byte is masked.
#include "kernel/digits.h"

#include "kernel/registers.h"

namespace decreal {

void ds_shift_up(Byte* p, int first, int last) {
    // Runs upward because each byte takes its new low digit from p[i + 1], which must still be
    // unshifted: 12 34 becomes 23 40.
    for (int i = first; i < last; ++i) {
        p[i] = static_cast<Byte>((p[i] << 4) | (p[i + 1] >> 4));
    }
    p[last] = static_cast<Byte>(p[last] << 4);
}

void ds_shift_down(Byte* p, int first, int last) {
    // Runs from the last byte so that p[i - 1] still holds its old digits when its low one is
    // taken: 12 34 becomes 01 23.
    for (int i = last; i > first; --i) {
        p[i] = static_cast<Byte>((p[i] >> 4) | (p[i - 1] << 4));
    }
    p[first] = static_cast<Byte>(p[first] >> 4);
}

void ds_copy_shifted_down(Byte* dst, const Byte* src, int first, int last, int k) {
    const int n = last - first + 1;
    const int whole = k >> 1;
    if (whole >= n) {
        ds_clear(dst + first, n);
        return;
    }
    // Byte i of the range takes digits from byte i - whole (and, for an odd
    // k, the low nibble of the byte above it); run bottom-up so that dst may
    // equal src.
    for (int i = last; i >= first; --i) {
        // For k = 3, whole is 1: byte i gets the low digit of src[i - 2] above the high digit of
        // src[i - 1].
        const int j = i - whole;
        if (j < first) {
            dst[i] = 0;
        } else if ((k & 1) == 0) {
            dst[i] = src[j];
        } else {
            const int hi = j > first ? (src[j - 1] & 0x0F) : 0;
            dst[i] = static_cast<Byte>((hi << 4) | (src[j] >> 4));
        }
    }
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

int ds_add(Byte* dst, const Byte* src, int n) {
    int c = 0;
    for (int i = n - 1; i >= 0; --i) {
        // For 58 + 67, lo is 15 and becomes 5, hi is then 12 and becomes 2: the byte is 25 and c
        // is 1.
        int lo = (dst[i] & 0x0F) + (src[i] & 0x0F) + c;
        int hi = (dst[i] >> 4) + (src[i] >> 4);
        if (lo >= 10) {
            lo -= 10;
            ++hi;
        }
        c = 0;
        if (hi >= 10) {
            hi -= 10;
            c = 1;
        }
        dst[i] = static_cast<Byte>(((hi & 0x0F) << 4) | (lo & 0x0F));
    }
    return c;
}

namespace {
inline Byte sub_byte(int a, int b, int& borrow) {
    // For 03 - 07, lo is -4 and becomes 6, hi drops to -1 and becomes 9: the byte is 96 and the
    // byte above owes one.
    int lo = (a & 0x0F) - (b & 0x0F) - borrow;
    int hi = (a >> 4) - (b >> 4);
    if (lo < 0) {
        lo += 10;
        --hi;
    }
    borrow = 0;
    if (hi < 0) {
        hi += 10;
        borrow = 1;
    }
    return static_cast<Byte>(((hi & 0x0F) << 4) | (lo & 0x0F));
}
}  // namespace

int ds_sub(Byte* dst, const Byte* src, int n) {
    int borrow = 0;
    for (int i = n - 1; i >= 0; --i) dst[i] = sub_byte(dst[i], src[i], borrow);
    return borrow;
}

int ds_rsub(Byte* dst, const Byte* src, int n) {
    int borrow = 0;
    for (int i = n - 1; i >= 0; --i) dst[i] = sub_byte(src[i], dst[i], borrow);
    return borrow;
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

int ds_halve(Byte* p, int n) {
    int c = 0;
    for (int i = 0; i < n; ++i) {
        const int b = p[i];
        // The low bit of a byte is the parity of its two-digit value, because the tens add an even
        // amount. A remainder counts as 100 in the next byte, so 01 after a remainder halves as
        // 101: 50, with 1 passed on.
        p[i] = TabBcdHalf[(c << 7) | (b >> 1)];
        c = b & 1;
    }
    return c;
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
