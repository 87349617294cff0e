// Records to and from the fixed-point integers (engines/fixed_point.h): the
// mantissa's digits as four base-10^18 limbs and back, against the digits
// read one by one from the record.
#include <cstring>
#include <random>

#include "engines/fixed_point.h"
#include "kernel/limbs.h"
#include "support.h"

namespace {

using namespace decreal;

// The two limb vocabularies live side by side.
static_assert(lb::kBase == 100000000 && fx::kLimbBase == 1000000000000000000ULL, "limbs of 10^8 and of 10^18");

// Limb i from the nibbles of mantissa digits 57 - 18 i down to 40 - 18 i (0 for
// limb 3), each nibble counted at its place whatever its value.
std::uint64_t limb_of(const DecReal& x, int i) {
    const int last = 57 - 18 * i, first = i == 3 ? 0 : last - 17;
    std::uint64_t v = 0;
    for (int d = first; d <= last; ++d) {
        const std::uint8_t b = x.bytes[3 + d / 2];
        v = 10 * v + ((d & 1) ? (b & 15) : (b >> 4));
    }
    return v;
}

TEST(FixedPoint, MantissaLoadsAndStoresDigitForDigit) {
    std::mt19937_64 rng(7);
    for (int n = 0; n < 20000; ++n) {
        DecReal x{};
        x.bytes[0] = static_cast<std::uint8_t>(rng() & 0xC0);
        x.bytes[1] = 0x12;
        x.bytes[2] = 0x34;
        const int kind = n % 4;  // random digits, all nines, one digit set, zeros but d0
        for (int d = 0; d < 58; ++d) {
            int v = static_cast<int>(rng() % 10);
            if (kind == 1) v = 9;
            if (kind == 2) v = d == n % 58 ? 1 + v % 9 : 0;
            if (kind == 3) v = d == 0 ? 1 + v % 9 : 0;
            x.bytes[3 + d / 2] = static_cast<std::uint8_t>(x.bytes[3 + d / 2] | (d & 1 ? v : v << 4));
        }
        const Fixed4 m = fx_load_mantissa(x);
        for (int i = 0; i < 4; ++i) ASSERT_EQ(m.w[i], limb_of(x, i)) << "limb " << i << " of " << dtest::show(x);
        DecReal r = x;
        std::memset(r.bytes + 3, 0xAB, 29);
        fx_store_mantissa(r, m);
        ASSERT_EQ(std::memcmp(r.bytes, x.bytes, 32), 0) << dtest::show(x);
    }
}

TEST(FixedPoint, NibblesAboveNineCountAtTheirPlace) {
    // Every byte 0xFF, and one byte at a time 0xF9 / 0x9F among nines.
    DecReal x;
    std::memset(x.bytes, 0xFF, 32);
    Fixed4 m = fx_load_mantissa(x);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.w[i], limb_of(x, i)) << "limb " << i;
    for (int b = 3; b < 32; ++b) {
        for (std::uint8_t odd : {std::uint8_t{0xF9}, std::uint8_t{0x9F}, std::uint8_t{0xAA}}) {
            std::memset(x.bytes + 3, 0x99, 29);
            x.bytes[b] = odd;
            m = fx_load_mantissa(x);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(m.w[i], limb_of(x, i)) << "byte " << b << " limb " << i;
        }
    }
}

TEST(FixedPoint, StoredLimbsAreTakenModuloTheirWidth) {
    // Limbs 0..2 keep 18 digits, limb 3 four.
    const Fixed4 m{{fx::kLimbBase + 5, 3 * fx::kLimbBase - 1, 123456789012345678ULL, 123456}};
    DecReal r{};
    fx_store_mantissa(r, m);
    EXPECT_EQ(limb_of(r, 0), 5U);
    EXPECT_EQ(limb_of(r, 1), fx::kLimbBase - 1);
    EXPECT_EQ(limb_of(r, 2), 123456789012345678ULL);
    EXPECT_EQ(limb_of(r, 3), 3456U);
}

}  // namespace
