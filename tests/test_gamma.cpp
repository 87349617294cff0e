// The gamma function and the sign of gamma: exact factorials, the poles and
// the ends of the range. Accuracy over the whole domain is measured against
// mpmath by the accuracy test (tests/data/accuracy/tgamma.txt).
#include <decreal/decreal.h>

#include <string>

#include "support.h"

using dtest::kErrorZero;
using dtest::kMax;
using dtest::kNegMax;
using dtest::kZero;
using dtest::num;

namespace {

TEST(Tgamma, ExactFactorialsPolesAndRange) {
    struct Row {
        DecReal x;
        std::string want;
    };
    const std::string sqrt_pi = dtest::show(DR_SQRT_PI);
    const Row rows[] = {
        {num("1"), dtest::kOne},
        {num("2"), dtest::kOne},
        {num("5"), dtest::show(num("24"))},
        {num("26"), dtest::show(num("15511210043330985984000000"))},  // 25!
        // 45! = 119622220865480194561963161495657715064383733760000000000,
        // 57 digits; 47! has 60, rounded half to even at the 58th.
        {num("46"), dtest::show(num("119622220865480194561963161495657715064383733760000000000"))},
        {num("48"), "00:+2.586232415111681806429643551536119799691976323891200000000E+0059"},
        {num("0.5"), sqrt_pi},  // sqrt(pi), 1.77245385090551602729816748334114518279754945612238712821380...
        {num("-0.5"), "80:-3.544907701811032054596334966682290365595098912244774256428E+0000"},
        {num("1e-9999"), "00:+1.000000000000000000000000000000000000000000000000000000000E+9999"},  // 1E+9999 - 0.577...
        // Poles: DR_MAX, DR_NEG_MAX at an odd -n.
        {num("0"), kMax},
        {num("-1"), kNegMax},
        {num("-2"), kMax},
        {num("-1e60"), kMax},
        // Beyond the range.
        {num("3249.78"), kMax},
        {num("1e100"), kMax},
        {DR_MAX, kMax},
        {num("-3400.5"), kZero},
        {dtest::rec(kErrorZero), kErrorZero},
    };
    for (const Row& r : rows) {
        DecReal g, alias = r.x;
        dec_tgamma(&r.x, &g);
        dec_tgamma(&alias, &alias);
        EXPECT_REC(g, r.want) << dtest::show(r.x);
        EXPECT_REC(alias, g);
    }
}

// The same ln |gamma| as dec_lgamma, and the sign of gamma.
TEST(LgammaSign, SignOfGamma) {
    struct Row {
        const char* x;
        int sign;
    };
    const Row rows[] = {
        {"0.5", 1},   {"100", 1},    {"-0.5", -1},       {"-1.5", 1},   {"-2.5", -1},     {"-3.0001", 1},
        {"-2.9999", -1}, {"-1e-30", -1}, {"-123456.5", -1}, {"-123457.5", 1}, {"0", 1}, {"-4", 1},
    };
    for (const Row& r : rows) {
        const DecReal x = num(r.x);
        DecReal l, want, alias = x;
        int sign = 0, alias_sign = 0;
        dec_lgamma_sign(&x, &l, &sign);
        dec_lgamma(&x, &want);
        EXPECT_REC(l, want) << r.x;
        EXPECT_EQ(sign, r.sign) << r.x;
        dec_lgamma_sign(&alias, &alias, &alias_sign);
        EXPECT_REC(alias, want);
        EXPECT_EQ(alias_sign, r.sign);
    }
}

}  // namespace

namespace {

TEST(Tgamma, FlagsFollowTheResult) {
    struct Row {
        DecReal x;
        unsigned flags;
    };
    const Row rows[] = {
        {num("4.5"), 0u},
        {num("-0.5"), 0u},
        {num("0"), DR_FLAG_DIVZERO | DR_FLAG_OVERFLOW},
        {num("-3"), DR_FLAG_DIVZERO | DR_FLAG_OVERFLOW},
        {num("3249.78"), DR_FLAG_OVERFLOW},
        {num("-3400.5"), DR_FLAG_UNDERFLOW},
        {num("-3300.5"), DR_FLAG_UNDERFLOW},  // through the extended result
        {dtest::rec(kErrorZero), DR_FLAG_INVALID},
    };
    for (const Row& r : rows) {
        DecReal g;
        dec_clear_flags();
        dec_tgamma(&r.x, &g);
        EXPECT_EQ(dec_flags(), r.flags) << dtest::show(r.x);
    }
    dec_clear_flags();
}

}  // namespace
