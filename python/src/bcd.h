// Packed BCD words of a record and their binary values, for the module's
// fast paths (fast_paths.cpp) and its hash (hash.cpp).
//
// The record holds the mantissa d0.d1...d57 two digits a byte, most
// significant first, so 16 digits are one big-endian 64-bit word. The
// conversions are SWAR steps: each splits every lane of a word into a
// quotient and a remainder by a power of ten, by a multiplication and a shift
// that are exact on the lane's range (x * 5243 >> 19 is x / 100 for
// x < 43699; x * 103 >> 10 is x / 10 for x < 1029).
#ifndef DECREAL_PYTHON_BCD_H
#define DECREAL_PYTHON_BCD_H

#include <decreal/decreal.h>

#include <cstdint>
#include <cstring>

namespace decreal_python {
namespace bcd {

using u64 = std::uint64_t;
using u32 = std::uint32_t;
__extension__ typedef unsigned __int128 u128;

constexpr u64 kTenTo8 = 100000000;

inline u64 load_be64(const std::uint8_t* p) {
    u64 v;
    std::memcpy(&v, p, 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}

inline void store_be64(std::uint8_t* p, u64 v) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    std::memcpy(p, &v, 8);
}

// The 16 digits of a BCD word as characters, the most significant first.
inline void store_chars(char* out, u64 x) {
    for (int half = 0; half < 2; ++half) {
        u64 v = half == 0 ? x >> 32 : x & 0xFFFFFFFFu;  // 8 nibbles, the first digit highest
        v = (v | (v << 16)) & 0x0000FFFF0000FFFFu;
        v = (v | (v << 8)) & 0x00FF00FF00FF00FFu;
        v = (v | (v << 4)) & 0x0F0F0F0F0F0F0F0Fu;     // byte k holds the k-th digit from the end
        v = __builtin_bswap64(v) + 0x3030303030303030u;
#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
        v = __builtin_bswap64(v);
#endif
        std::memcpy(out + 8 * half, &v, 8);
    }
}

// A mark in every nibble of x above 9 (bit 3 set with bit 2 or bit 1).
inline u64 invalid_nibbles(u64 x) {
    return ((x & 0x8888888888888888u) >> 3) & (((x & 0x4444444444444444u) >> 2) | ((x & 0x2222222222222222u) >> 1));
}

// True when every nibble of x is a decimal digit.
inline bool valid_bcd(u64 x) { return invalid_nibbles(x) == 0; }

// The binary value of 16 BCD digits.
inline u64 binary_of_bcd(u64 x) {
    x = (x & 0x0F0F0F0F0F0F0F0Fu) + ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) * 10;       // bytes 0..99
    x = (x & 0x00FF00FF00FF00FFu) + ((x >> 8) & 0x00FF00FF00FF00FFu) * 100;      // 16 bits 0..9999
    x = (x & 0x0000FFFF0000FFFFu) + ((x >> 16) & 0x0000FFFF0000FFFFu) * 10000;   // 32 bits 0..10^8-1
    return (x & 0xFFFFFFFFu) + (x >> 32) * kTenTo8;
}

// The 8 BCD digits of v < 10^8.
inline u32 bcd_of_binary8(u32 v) {
    u64 x = static_cast<u64>(v / 10000) << 32 | (v % 10000);                    // 32-bit lanes < 10^4
    const u64 hundreds = ((x * 5243) >> 19) & 0x0000007F0000007Fu;
    x = (hundreds << 16) | (x - hundreds * 100);                                // 16-bit lanes < 100
    const u64 tens = ((x * 103) >> 10) & 0x000F000F000F000Fu;
    x += 6 * tens;                                                              // each lane one BCD byte
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFu;
    return static_cast<u32>(x | (x >> 16));
}

// The 8 digits of a BCD word of 8 nibbles as bytes of value 0..9, the first
// digit first.
inline void store_digits8(unsigned char* out, u32 x) {
    u64 v = x;
    v = (v | (v << 16)) & 0x0000FFFF0000FFFFu;
    v = (v | (v << 8)) & 0x00FF00FF00FF00FFu;
    v = (v | (v << 4)) & 0x0F0F0F0F0F0F0F0Fu;  // byte k holds the k-th digit from the end
    v = __builtin_bswap64(v);
#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    std::memcpy(out, &v, 8);
}

// 8 digits (bytes of value 0..9) packed into 4 BCD bytes, in memory order.
inline void pack8(std::uint8_t* out, const unsigned char* d) {
    u64 v;
    std::memcpy(&v, d, 8);
#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    // d[0] in the lowest byte: each 16-bit lane d[2k] d[2k+1] -> the byte d[2k] << 4 | d[2k+1].
    v = ((v & 0x00FF00FF00FF00FFu) << 4) | ((v >> 8) & 0x00FF00FF00FF00FFu);
    v = (v | (v >> 8)) & 0x0000FFFF0000FFFFu;
    u32 w = static_cast<u32>(v | (v >> 16));
#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
    w = __builtin_bswap32(w);
#endif
    std::memcpy(out, &w, 4);
}

// The signed exponent of a record (its four BCD digits).
inline int exponent_of(const DecReal& x) {
    const int e = (x.bytes[1] >> 4) * 1000 + (x.bytes[1] & 15) * 100 + (x.bytes[2] >> 4) * 10 + (x.bytes[2] & 15);
    return (x.bytes[0] & DR_EXPNEG) ? -e : e;
}

// True when the exponent's four nibbles are decimal digits.
inline bool valid_exponent(const DecReal& x) {
    return (x.bytes[1] >> 4) <= 9 && (x.bytes[1] & 15) <= 9 && (x.bytes[2] >> 4) <= 9 && (x.bytes[2] & 15) <= 9;
}

}  // namespace bcd
}  // namespace decreal_python

#endif  // DECREAL_PYTHON_BCD_H
