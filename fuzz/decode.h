// Fuzz input decoding: a byte reader that yields zeros once the input is
// used up, and records built from it. Most records are valid by
// construction (any sign, digits and exponent, normalised, substitutes and
// named constants among them); one mode byte in 32 takes 32 raw bytes, which
// may break any rule of the format.
#ifndef DECREAL_FUZZ_DECODE_H
#define DECREAL_FUZZ_DECODE_H

#include <decreal/decreal.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace dfuzz {

struct Reader {
    const std::uint8_t* p;
    std::size_t n;

    std::uint8_t byte() {
        if (n == 0) return 0;
        --n;
        return *p++;
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() << 8 | byte()); }
    std::int32_t i32() {
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v = v << 8 | byte();
        std::int32_t s;
        std::memcpy(&s, &v, sizeof s);
        return s;
    }
};

inline std::uint8_t bcd(unsigned v) { return static_cast<std::uint8_t>((v / 10 % 10) << 4 | v % 10); }

inline void set_exponent(DecReal& x, int e) {
    const int m = e < 0 ? -e : e;
    x.bytes[1] = bcd(static_cast<unsigned>(m / 100));
    x.bytes[2] = bcd(static_cast<unsigned>(m % 100));
    if (e < 0) x.bytes[0] |= DR_EXPNEG;
}

// One record; *valid tells whether it was built to satisfy the invariants.
inline DecReal record(Reader& in, bool* valid) {
    const std::uint8_t mode = in.byte();
    const bool neg = (mode & 0x08) != 0;
    DecReal x{};
    *valid = true;
    switch (mode & 7) {
        case 0:  // zero or the error zero
            if (neg) x.bytes[0] = DR_ERROR;
            return x;
        case 1:  // a named constant, or its negation
            x = DR_CONSTANTS[in.byte() % DR_CONSTANT_COUNT];
            if (neg) dec_neg(&x, &x);
            return x;
        case 7:
            if ((mode & 0x18) == 0x18) {  // raw bytes, possibly invalid
                for (std::uint8_t& b : x.bytes) b = in.byte();
                *valid = false;
                return x;
            }
            // An edge of the exponent range: 1.000...0[01] or 9.999...9 at
            // exponent +-9999 or +-9998, marked as the substitutes are.
            {
                const std::uint8_t k = in.byte();
                const bool nines = k & 1;
                for (int i = 3; i < 32; ++i) x.bytes[i] = nines ? 0x99 : 0x00;
                if (!nines) {
                    x.bytes[3] = 0x10;
                    if (k & 2) x.bytes[31] = 0x01;
                }
                const int mag = (k & 4) ? 9998 : 9999;
                set_exponent(x, (k & 8) ? -mag : mag);
                if (neg) x.bytes[0] |= DR_NEG;
                if ((k & 0x30) == 0x10 && nines && mag == 9999 && !(k & 8)) x.bytes[0] |= DR_OVERFLOW;
                if ((k & 0x30) == 0x20) x.bytes[0] |= DR_ERROR;
                return x;
            }
        default: {  // digits from the input, exponent full range (2) or small (3..6)
            const std::uint16_t ev = in.u16();
            const int e = (mode & 7) == 2 ? static_cast<int>(ev % 19999) - 9999 : static_cast<int>(ev % 161) - 80;
            const int len = in.byte() % 30;
            for (int i = 0; i < len; ++i) x.bytes[3 + i] = bcd(in.byte());
            if ((x.bytes[3] >> 4) == 0) x.bytes[3] = static_cast<std::uint8_t>(x.bytes[3] | (1 + (mode >> 5)) << 4);
            if (neg) x.bytes[0] |= DR_NEG;
            if (mode & 0x10) x.bytes[0] |= DR_ERROR;
            if (e != 0) set_exponent(x, e);
            return x;
        }
    }
}

}  // namespace dfuzz

#endif  // DECREAL_FUZZ_DECODE_H
