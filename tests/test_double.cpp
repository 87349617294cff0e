// Double conversion: six significant digits from a double, all 58 digits to one.
#include <decreal/decreal.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "support.h"

using dtest::num;
using dtest::rec;

namespace {

// A zero with flag byte 02; it must convert to a plain 0.0, just as DR_ZERO does.
const DecReal kErrorZero = rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000");

TEST(FromDouble, TableOfCases) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double d;
        DecReal expect;
    };
    // Rounding to six digits can carry into a new one: 999999.5 becomes 1e6. Infinities and NaNs
    // of either sign give DR_ZERO, not the largest record, and -0.0 loses its sign.
    const Row rows[] = {
        {3.0, num("3")},
        {4.0, num("4")},
        {0.5, num("0.5")},
        {0.1, num("0.1")},  // the text, not the binary value
        {0.0, DR_ZERO},
        {-0.0, DR_ZERO},
        {2.0 / 3.0, num("6.66667e-1")},
        {1e-5, num("1e-5")},
        {-2.5e-7, num("-2.5e-7")},
        {3.141592653589793, num("3.14159")},
        {1234567.0, num("1.23457e6")},
        {999999.5, num("1e6")},
        {-123456.0, num("-123456")},
        {DBL_MAX, num("1.79769e308")},
        {DBL_TRUE_MIN, num("4.94066e-324")},
        {inf, DR_ZERO},
        {-inf, DR_ZERO},
        {std::nan(""), DR_ZERO},
        {-std::nan(""), DR_ZERO},
    };
    for (const Row& r : rows) {
        DecReal out;
        dec_from_double(&r.d, &out);
        EXPECT_REC(out, r.expect) << r.d;
    }
}

TEST(ToDouble, TableOfCases) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        DecReal x;
        double expect;
    };
    const Row rows[] = {
        {DR_PI, 3.141592653589793},
        {DR_E, 2.718281828459045},
        {DR_ONE, 1.0},
        {num("-2.5e-7"), -2.5e-7},
        {num("0.1"), 0.1},
        {DR_ZERO, 0.0},
        {kErrorZero, 0.0},
        {DR_MAX, inf},
        {DR_NEG_MAX, -inf},
        {num("1e-9999"), 0.0},
    };
    for (const Row& r : rows) {
        const double d = dec_to_double(&r.x);
        EXPECT_EQ(d, r.expect) << dtest::show(r.x);
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(d), std::signbit(r.expect)) << dtest::show(r.x);
    }
}

// The conversions give what the C library's "%lg" and "%lf" give in the C
// locale: random doubles of every exponent, and random records of every
// exponent, with any byte values (nibbles above 9 included).
TEST(DoubleConversion, AsTheCLibraryInTheCLocale) {
    std::mt19937_64 g(7);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t u = g();
        double d;
        std::memcpy(&d, &u, sizeof d);
        // Random bit patterns rarely have everyday magnitudes, so every fourth draw is replaced by
        // a quotient: a numerator from -2000000 to 1999999 over a divisor from 1 to 977.
        if (i % 4 == 0) d = static_cast<double>(static_cast<std::int64_t>(u % 4000000) - 2000000) / (1 + u % 977);
        char text[80];
        std::snprintf(text, sizeof text, "%lg", d);
        DecReal expect, got;
        dec_from_text(text, &expect);
        dec_from_double(&d, &got);
        ASSERT_TRUE(dtest::same(got, expect)) << text;
    }
    for (int i = 0; i < 200000; ++i) {
        DecReal x;
        for (auto& b : x.bytes) b = static_cast<std::uint8_t>(g());
        // One record in eight keeps its raw random bytes. The others get decimal digits and an
        // exponent from -350 to 349, which reaches past both ends of the double range.
        if (i % 8 != 0) {
            // A valid record near the double range more often than not.
            const int e = static_cast<int>(g() % 700) - 350;
            const int m = e < 0 ? -e : e;
            // Only the random sign survives from the flag byte; the exponent sign is set from e.
            // For e = -347 the two exponent bytes become 0x03 and 0x47.
            x.bytes[0] = static_cast<std::uint8_t>((x.bytes[0] & DR_NEG) | (e < 0 ? DR_EXPNEG : 0));
            x.bytes[1] = static_cast<std::uint8_t>((m / 1000) << 4 | (m / 100 % 10));
            x.bytes[2] = static_cast<std::uint8_t>((m / 10 % 10) << 4 | (m % 10));
            for (int k = 3; k < 32; ++k) x.bytes[k] = static_cast<std::uint8_t>((g() % 10) << 4 | (g() % 10));
            // A leading digit of 0 is turned into 1, so the record is normalised.
            if (x.bytes[3] < 0x10) x.bytes[3] |= 0x10;
        }
        char text[DR_TEXT_SIZE];
        dec_to_text(text, &x);
        double expect = 0.0;
        // Text that sscanf cannot read as a number counts as zero.
        if (std::sscanf(text, "%lf", &expect) != 1) expect = 0.0;
        const double got = dec_to_double(&x);
        // Comparing bytes, not values, also tells -0.0 from 0.0.
        ASSERT_EQ(std::memcmp(&got, &expect, sizeof got), 0) << text << ": " << got << " vs " << expect;
    }
}

}  // namespace
