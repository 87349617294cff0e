// The correctly rounded power (cr/pow.cpp): the exact powers with a
// fractional exponent found by exact roots (x = r^q, then r^p), ties among
// them rounded once, and the integer exponents handed to powi, by every mode.
#include <decreal/decreal.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Relies on dec_to_text ending its output with a null, since the string is built from the bare
// buffer. The result is the fixed-width form, with sign, 58 digits and a four-digit exponent, so
// comparing strings checks every digit.
std::string text(const DecReal& r) {
    char out[DR_TEXT_SIZE];
    dec_to_text(out, &r);
    return out;
}

TEST(CrPow, ExactPowersAndTiesWithFractionalExponents) {
    // 57 zeros fill a mantissa after its leading digit; each further non-zero digit in an expected
    // value drops one with substr.
    const std::string z = std::string(57, '0');
    // (3 10^19 + 5)^3 has 59 digits ending in 5: x = (3 10^19 + 5)^2, y = 1.5 is a tie.
    const char* tie_x = "900000000000000000300000000000000000025";
    // The exact cube ends in ...00125 and the last 5 is the 59th digit, so the neighbours end in
    // 12 and 13. Mode 0 picks 12, the even one.
    const std::string tie_down = "+2.700000000000000001350000000000000000225000000000000000012E+0058";
    const std::string tie_up = "+2.700000000000000001350000000000000000225000000000000000013E+0058";
    struct Case {
        const char* x;
        const char* y;
        int mode;  // -1: every mode
        std::string expected;
        unsigned flags;
    };
    const unsigned X = DR_FLAG_INEXACT;
    // Flags of 0 demand that an exact power raises no INEXACT. For 6.25 ^ -1.5, 6.25 is 2.5^2 and
    // 2.5^-3 is 0.064, hence 6.4E-0002.
    const Case cases[] = {
        {"4", "0.5", -1, "+2." + z + "E+0000", 0},
        {"32", "0.2", -1, "+2." + z + "E+0000", 0},
        {"1E10", "0.1", -1, "+1." + z + "E+0001", 0},
        {"6.25", "-1.5", -1, "+6.4" + z.substr(1) + "E-0002", 0},
        {"1E-9998", "0.5", -1, "+1." + z + "E-4999", 0},
        {"-8", "3", -1, "-5.12" + z.substr(2) + "E+0002", 0},
        {"7", "0", -1, "+1." + z + "E+0000", 0},
        {"1", "1E9999", -1, "+1." + z + "E+0000", 0},
        {"-1", "1E9999", -1, "+1." + z + "E+0000", 0},
        {tie_x, "1.5", 0, tie_down, X},
        {tie_x, "1.5", 1, tie_up, X},
        {tie_x, "1.5", 2, tie_down, X},
        {tie_x, "1.5", 6, tie_up, X},
        {"2", "0.5", 3, "+1.414213562373095048801688724209698078569671875376948073176E+0000", X},
        {"2", "0.5", 0, "+1.414213562373095048801688724209698078569671875376948073177E+0000", X},
    };
    for (const Case& c : cases) {
        DecReal x, y;
        dec_from_text(c.x, &x);
        dec_from_text(c.y, &y);
        for (int m = 0; m < 7; ++m) {
            if (c.mode >= 0 && m != c.mode) continue;
            DecReal r;
            // Cleared after the parsing and before each call, so the flags compared below come
            // from this one power.
            dec_clear_flags();
            dec_cr_pow(&x, &y, static_cast<DecRounding>(m), &r);
            EXPECT_EQ(text(r), c.expected) << c.x << " ^ " << c.y << " mode " << m;
            EXPECT_EQ(dec_flags(), c.flags) << c.x << " ^ " << c.y << " mode " << m;
        }
    }
    // Domain error and pole.
    DecReal x, y, r;
    // A negative base with a non-integer exponent has no real value; just the flags are checked
    // here, not r.
    dec_from_text("-2", &x);
    dec_from_text("0.5", &y);
    dec_clear_flags();
    dec_cr_pow(&x, &y, DR_ROUND_HALF_EVEN, &r);
    EXPECT_EQ(dec_flags(), DR_FLAG_INVALID);
    // Zero to a negative power is a division by zero, so DIVZERO is expected instead of INVALID.
    dec_from_text("0", &x);
    dec_from_text("-0.5", &y);
    dec_clear_flags();
    dec_cr_pow(&x, &y, DR_ROUND_HALF_EVEN, &r);
    EXPECT_EQ(dec_flags(), DR_FLAG_DIVZERO);
}

}  // namespace
