// Packed-BCD digit-string primitives: the hot path of every core.
//
// A digit string is a byte array, two decimal digits per byte, high nibble
// first; digit position p lives in byte p/2 (high nibble when p is even).
// Every core does its digit work through these routines and nothing else,
// so that their storage and speed can change here without touching an
// algorithm. Ranges are given as byte offsets and byte counts; arithmetic
// runs from the last byte toward the first with the carry or borrow passed
// upward, as in written decimal arithmetic.
//
// A string that went negative in a subtraction holds its ten's complement.
#ifndef DECREAL_KERNEL_DIGITS_H
#define DECREAL_KERNEL_DIGITS_H

#include <cstdint>
#include <cstring>

namespace decreal {

using Byte = std::uint8_t;

// --- copies ----------------------------------------------------------------

inline void ds_clear(Byte* p, int n) { std::memset(p, 0, static_cast<std::size_t>(n)); }
inline void ds_copy(Byte* dst, const Byte* src, int n) {
    std::memmove(dst, src, static_cast<std::size_t>(n));
}

// --- single digits ---------------------------------------------------------

inline int ds_get_digit(const Byte* p, int pos) {
    const Byte b = p[pos >> 1];
    return (pos & 1) ? (b & 0x0F) : (b >> 4);
}
inline void ds_set_digit(Byte* p, int pos, int d) {
    Byte& b = p[pos >> 1];
    b = (pos & 1) ? static_cast<Byte>((b & 0xF0) | (d & 0x0F))
                  : static_cast<Byte>((b & 0x0F) | ((d & 0x0F) << 4));
}

// --- one-digit shifts over a byte range ------------------------------------

// Multiply the number in bytes [first, last] by 10 modulo its width: every
// digit moves one position toward the top, the top digit is lost and a zero
// enters the low nibble of the last byte.
void ds_shift_up(Byte* p, int first, int last);
// Divide the number in bytes [first, last] by 10, truncating: a zero enters
// the high nibble of the first byte and the low digit of the last is lost.
void ds_shift_down(Byte* p, int first, int last);
// Multiply the number in bytes [first, last] by 10^n modulo its width (n >= 0):
// n one-digit shifts toward the top, done as whole-byte moves plus at most one
// digit shift.
void ds_shift_up_n(Byte* p, int first, int last, int n);

// Copies bytes [first, last] of src into the same bytes of dst moved k digit
// positions toward the bottom (k >= 0): zeros enter at the top, digits moved
// past the low nibble of the last byte are dropped. dst outside the range is
// untouched; dst may equal src.
void ds_copy_shifted_down(Byte* dst, const Byte* src, int first, int last, int k);

// --- decimal addition and subtraction --------------------------------------

// dst[0..n-1] -= src[0..n-1]; returns the borrow out of dst[0] (0 or 1).
int ds_sub(Byte* dst, const Byte* src, int n);
// Adds the digit d (0..9) at digit position pos of p and passes the carry
// upward as far as byte lo; returns the carry that leaves byte lo.
int ds_add_digit(Byte* p, int lo, int pos, int d);
// Adds the carry c (0 or 1) into byte index b and the bytes above it, down to
// byte lo; returns the carry that leaves byte lo.
int ds_carry_up(Byte* p, int lo, int b, int c);

// --- comparison --------------------------------------------------------------

// Compares n bytes as unsigned digit strings: <0, 0 or >0 like memcmp
// (packed BCD orders like its digits).
inline int ds_cmp(const Byte* a, const Byte* b, int n) {
    for (; n > 0; ++a, ++b, --n) {
        if (*a != *b) return *a < *b ? -1 : 1;
    }
    return 0;
}
// The first four bytes (eight digits) as one number that orders like them.
inline std::uint32_t ds_head32(const Byte* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// --- conversion to binary ----------------------------------------------------

// The sixteen packed digits of p[0..7] (the first in the top nibble of p[0])
// as their binary value: digit pairs, then pairs of pairs, then halves.
// Nibbles above 9 give some value below 2^64.
inline std::uint64_t ds_to_binary16(const Byte* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    w = ((w >> 4) & 0x0F0F0F0F0F0F0F0Fu) * 10 + (w & 0x0F0F0F0F0F0F0F0Fu);
    w = ((w >> 8) & 0x00FF00FF00FF00FFu) * 100 + (w & 0x00FF00FF00FF00FFu);
    w = ((w >> 16) & 0x0000FFFF0000FFFFu) * 10000 + (w & 0x0000FFFF0000FFFFu);
    return (w >> 32) * 100000000u + (w & 0xFFFFFFFFu);
}

// True when n bytes are all zero.
bool ds_is_zero(const Byte* p, int n);

// Index of the first non-zero digit at or after position from, below
// position end; end when there is none.
int ds_first_nonzero(const Byte* p, int from, int end);

}  // namespace decreal

#endif  // DECREAL_KERNEL_DIGITS_H
