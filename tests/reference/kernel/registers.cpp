// The kernel register file and its read-only byte tables.
//
// One instance per thread; every area starts as all zeros and carries no
// meaning from one public operation to the next.
#include "reference/kernel/registers.h"

#include "reference/kernel/digits.h"

namespace decreal_ref {

thread_local DecReal RegA;
thread_local DecReal RegB;
thread_local DecReal RegR;

thread_local std::uint8_t Work1[kWorkBytes];
thread_local std::uint8_t Work2[kWorkBytes];
thread_local std::uint8_t Work3[kWorkBytes];
thread_local std::uint8_t Work4[kWorkBytes];

thread_local DecReal Save1;
thread_local DecReal Save2;
thread_local DecReal Save3;

thread_local std::uint8_t TabMultiples[16][32];

thread_local std::uint8_t ExpAcc[2];
thread_local std::uint8_t NormShift;
thread_local std::uint8_t DigitCount;
thread_local std::uint8_t DigitCount2;
thread_local std::uint8_t QuotDigit;
thread_local std::uint8_t TermIndex;
thread_local std::uint8_t Quadrant;
thread_local std::uint8_t ExpSign;
thread_local std::uint8_t AtanFlags;
thread_local const DecReal* PolyCoefPtr;

namespace {

constexpr bool valid_bcd(int v) { return (v >> 4) <= 9 && (v & 0x0F) <= 9; }

constexpr ByteTable make_bcd_to_bin() {
    ByteTable t{};
    for (int v = 0; v < 256; ++v) {
        if (valid_bcd(v)) t.v[v] = static_cast<std::uint8_t>(10 * (v >> 4) + (v & 0x0F));
    }
    return t;
}

constexpr ByteTable make_bin_to_bcd() {
    ByteTable t{};
    for (int i = 0; i < 100; ++i) t.v[i] = static_cast<std::uint8_t>(((i / 10) << 4) | (i % 10));
    return t;
}

// Index 128*c + 8*h + l/2 (the byte shifted right one bit, c entering at the
// top) -> packed BCD of 50*c + 5*h + l/2. Only indices from valid digits are
// filled; the outgoing remainder is the bit shifted out, l mod 2.
constexpr ByteTable make_bcd_half() {
    ByteTable t{};
    for (int c = 0; c < 2; ++c) {
        for (int h = 0; h < 10; ++h) {
            for (int l = 0; l < 10; ++l) {
                const int half = 50 * c + 5 * h + l / 2;
                t.v[128 * c + 8 * h + l / 2] =
                    static_cast<std::uint8_t>(((half / 10) << 4) | (half % 10));
            }
        }
    }
    return t;
}

}  // namespace

constexpr ByteTable TabBcdToBin = make_bcd_to_bin();
constexpr ByteTable TabBinToBcd = make_bin_to_bcd();
constexpr ByteTable TabBcdHalf = make_bcd_half();

void k_clear_work12() {
    ds_clear(Work1, kWorkBytes);
    ds_clear(Work2, kWorkBytes);
}

void k_clear_work1234() {
    k_clear_work12();
    ds_clear(Work3, kWorkBytes);
    ds_clear(Work4, kWorkBytes);
}

}  // namespace decreal_ref
