// The kernel's read-only byte tables.
#include "kernel/registers.h"

namespace decreal {

namespace {

constexpr bool valid_bcd(int v) { return (v >> 4) <= 9 && (v & 0x0F) <= 9; }

constexpr ByteTable make_bcd_to_bin() {
    ByteTable t{};
    for (int v = 0; v < 256; ++v) {
        // Byte 0x47 gives 10 * 4 + 7 = 47; 0x4A fails the check and keeps the zero from t{}.
        if (valid_bcd(v)) t.v[v] = static_cast<std::uint8_t>(10 * (v >> 4) + (v & 0x0F));
    }
    return t;
}

constexpr ByteTable make_bin_to_bcd() {
    ByteTable t{};
    // 47 gives 0x47; stopping at 99 keeps the tens within one nibble.
    for (int i = 0; i < 100; ++i) t.v[i] = static_cast<std::uint8_t>(((i / 10) << 4) | (i % 10));
    return t;
}

}  // namespace

// The header's extern declarations give both constexpr tables external linkage; without them they
// would be local here.
constexpr ByteTable TabBcdToBin = make_bcd_to_bin();
constexpr ByteTable TabBinToBcd = make_bin_to_bcd();

}  // namespace decreal
