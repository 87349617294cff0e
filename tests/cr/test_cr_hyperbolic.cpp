// The correctly rounded hyperbolic functions and their inverses
// (cr/hyperbolic.cpp, cr/inverse_hyperbolic.cpp): the exact values and poles,
// and the tiny or huge arguments whose result is x or 1/x moved by a hair,
// where 1/x is exact (1E-100, 2E-100) or a tie (2^83 10^-100, whose
// reciprocal 5^83 10^17 has 59 digits ending in 5), by every mode.
#include <decreal/decreal.h>

#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace {

using Fn = void (*)(const DecReal*, DecRounding, DecReal*);

std::string text(const DecReal& r) {
    char out[DR_TEXT_SIZE];
    dec_to_text(out, &r);
    return out;
}

TEST(CrHyperbolic, ZeroPolesAndTinyReciprocals) {
    const std::string nines = std::string(57, '9');
    const std::string z56 = std::string(56, '0');
    const std::string tie = "1.033975765691284593589260865087453566957265138626098632812";
    const std::string tie_up = "1.033975765691284593589260865087453566957265138626098632813";
    struct Case {
        Fn fn;
        const char* x;
        int mode;  // -1: every mode
        std::string expected;
        unsigned flags;
    };
    const unsigned X = DR_FLAG_INEXACT;
    const Case cases[] = {
        {dec_cr_sinh, "0", -1, "+0." + z56 + "0E+0000", 0},
        {dec_cr_tanh, "0", -1, "+0." + z56 + "0E+0000", 0},
        {dec_cr_cosh, "0", -1, "+1." + z56 + "0E+0000", 0},
        {dec_cr_sech, "0", -1, "+1." + z56 + "0E+0000", 0},
        {dec_cr_coth, "0", -1, "+9." + nines + "E+9999", DR_FLAG_DIVZERO},
        {dec_cr_csch, "0", -1, "+9." + nines + "E+9999", DR_FLAG_DIVZERO},
        // 1/x exact: csch just below it, coth just above.
        {dec_cr_csch, "1E-100", 3, "+9." + nines + "E+0099", X},
        {dec_cr_csch, "1E-100", 0, "+1." + z56 + "0E+0100", X},
        {dec_cr_coth, "1E-100", 6, "+1." + z56 + "1E+0100", X},
        {dec_cr_coth, "-1E-100", 5, "-1." + z56 + "1E+0100", X},
        {dec_cr_csch, "2E-100", 5, "+4." + nines + "E+0099", X},
        // 1/x a tie: the hair takes the nearest modes down (csch) or up (coth).
        {dec_cr_csch, "9.671406556917033397649408E-76", 0, "+" + tie + "E+0075", X},
        {dec_cr_csch, "9.671406556917033397649408E-76", 1, "+" + tie + "E+0075", X},
        {dec_cr_coth, "9.671406556917033397649408E-76", 2, "+" + tie_up + "E+0075", X},
        {dec_cr_coth, "9.671406556917033397649408E-76", 0, "+" + tie_up + "E+0075", X},
        {dec_cr_coth, "9.671406556917033397649408E-76", 3, "+" + tie + "E+0075", X},
        // Hairs from 0 and from 1.
        {dec_cr_sinh, "-1E-70", 5, "-1." + z56 + "1E-0070", X},
        {dec_cr_tanh, "1E-70", 3, "+9." + nines + "E-0071", X},
        {dec_cr_cosh, "-1E-31", 6, "+1." + z56 + "1E+0000", X},
        {dec_cr_sech, "1E-31", 3, "+9." + nines + "E-0001", X},
        {dec_cr_tanh, "-70.1", 3, "-9." + nines + "E-0001", X},
        {dec_cr_coth, "70.1", 4, "+1." + z56 + "1E+0000", X},
        // The inverse functions: a hair from x at 0, from 1/x far out.
        {dec_cr_atanh, "1E-70", 6, "+1." + z56 + "1E-0070", X},
        {dec_cr_asinh, "1E-70", 3, "+9." + nines + "E-0071", X},
        {dec_cr_acoth, "1E100", 6, "+1." + z56 + "1E-0100", X},
        {dec_cr_acsch, "-1E100", 3, "-9." + nines + "E-0101", X},
        {dec_cr_acsch, "-1E100", 5, "-1." + z56 + "0E-0100", X},
        {dec_cr_asinh, "0", -1, "+0." + z56 + "0E+0000", 0},
        {dec_cr_acosh, "1", -1, "+0." + z56 + "0E+0000", 0},
        {dec_cr_asech, "1", -1, "+0." + z56 + "0E+0000", 0},
        {dec_cr_asech, "0", -1, "+9." + nines + "E+9999", DR_FLAG_DIVZERO},
        {dec_cr_atanh, "-1", -1, "-9." + nines + "E+9999", DR_FLAG_DIVZERO},
    };
    for (const Case& c : cases) {
        DecReal x;
        dec_from_text(c.x, &x);
        for (int m = 0; m < 7; ++m) {
            if (c.mode >= 0 && m != c.mode) continue;
            DecReal r;
            dec_clear_flags();
            c.fn(&x, static_cast<DecRounding>(m), &r);
            EXPECT_EQ(text(r), c.expected) << c.x << " mode " << m;
            EXPECT_EQ(dec_flags(), c.flags) << c.x << " mode " << m;
        }
    }
}

}  // namespace
