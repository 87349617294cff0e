// Exponential, power, power of ten and polynomial evaluation.
#include "kernel/registers.h"

#include "support.h"

using namespace decreal;
using dtest::num;
using dtest::rec;

namespace {

// Pins dec_exp, dec_pow, dec_exp10 and dec_poly to expected 58-digit records, covering ordinary
// values, results that saturate at either end of the range, and calls whose output overlaps an
// input. Table rows hold a label, the operands and the expected record as text; a loop passes the
// row through the function and streams the label, so a failure names its row. The text starts with
// the flag byte in hex, where 80 goes with a negative value and 40 with a negative exponent. The
// tests build their own operands and do not depend on one another's order.
struct Case {
    const char* name;
    DecReal x;
    const char* expected;
};

using dtest::kOne;
using dtest::kZero;
using dtest::kErrorZero;
using dtest::kMax;
using dtest::kNegMax;
// The expected digits reach the last place, which shows where an argument stops mattering: 1e-57
// is one unit in the last of 58 digits of 1 and still changes the result, while 1e-60 leaves
// exactly 1. For -1e-57 the result drops below 1, so its last place is worth 1e-58 and the record
// ends in 90.
TEST(Exp, ExactValues) {
    const Case cases[] = {
        {"zero", DR_ZERO, kOne},
        {"1", num("1"), "00:+2.718281828459045235360287471352662497757247093699959574967E+0000"},
        {"ln 2", DR_LN2, "00:+2.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"ln 10: q = 1, f = 0", DR_LN10, "00:+1.000000000000000000000000000000000000000000000000000000000E+0001"},
        {"-1", num("-1"), "40:+3.678794411714423215955237701614608674458111310317678345078E-0001"},
        {"2", num("2"), "00:+7.389056098930650227230427460575007813180315570551847324087E+0000"},
        {"0.5", num("0.5"), "00:+1.648721270700128146848650787814163571653776100710148011575E+0000"},
        {"10", num("10"), "00:+2.202646579480671651695790064528424436635351261855678107425E+0004"},
        {"100", num("100"), "00:+2.688117141816135448412625551580013587361111877374192241547E+0043"},
        {"23025", num("23025"), "00:+4.270176462662951634812865930866055017719831955453223773561E+9999"},
        {"1e-57", num("1e-57"), "00:+1.000000000000000000000000000000000000000000000000000000001E+0000"},
        {"-1e-57", num("-1e-57"), "40:+9.999999999999999999999999999999999999999999999999999999990E-0001"},
        {"1e-60: R cut to zero", num("1e-60"), kOne},
        {"1e-200", num("1e-200"), kOne},
    };
    for (const Case& c : cases) {
        DecReal r;
        dec_exp(&c.x, &r);
        EXPECT_REC(r, c.expected) << c.name;
    }
}

// The exponent has four digits, so results run out at E+9999 and E-9999. On the low side, -23023 /
// ln 10 is about -9998.76, which gives 1.73E-9999 and still fits; -23024 / ln 10 is about
// -9999.19, which would need E-10000 and becomes zero. On the high side, 23026 / ln 10 is just
// over 10000 and saturates to kMax.
TEST(Exp, RangeLimitsOnBothSides) {
    const Case cases[] = {
        {"23026: n = 10000", num("23026"), kMax},
        {"3e100", num("3e100"), kMax},
        {"DR_MAX", DR_MAX, kMax},
        {"-23023: n = 9998", num("-23023"), "40:+1.730386592577186944089130899371777692266816983655854297382E-9999"},
        {"-23024: n = 9999", num("-23024"), kZero},
        {"-23026", num("-23026"), kZero},
        {"-3e100", num("-3e100"), kZero},
        {"DR_NEG_MAX", DR_NEG_MAX, kZero},
    };
    for (const Case& c : cases) {
        DecReal r;
        dec_exp(&c.x, &r);
        EXPECT_REC(r, c.expected) << c.name;
    }
}

TEST(Exp, ResultMayAliasTheArgument) {
    DecReal x = DR_LN2;
    // The argument is overwritten by the result, so dec_exp has to be done reading x before it
    // stores. Comparing with a plain 2 works because e^DR_LN2 comes out exact to the last digit,
    // as the "ln 2" row above also requires.
    dec_exp(&x, &x);
    EXPECT_REC(x, num("2"));
}

struct PowCase {
    const char* name;
    DecReal a, b;
    const char* expected;
};

// A negative base needs an integer exponent, whose parity sets the sign; a fractional one gives
// kErrorZero. Parity is read from the digit at the units place: with E = 57 that is the last
// mantissa digit, with E = 58 the last digit already counts tens, so the exponent is even. With E
// = 56 the last digit counts tenths, so a 1 there makes the exponent fractional. The records pin
// computed digits, not ideal ones: 2^10 ends in a stray 4, while 10^2 and 1.5^2 are exact.
TEST(Pow, SpecialCasesAndValues) {
    const PowCase cases[] = {
        {"0^0", DR_ZERO, DR_ZERO, kOne},
        {"0^2", DR_ZERO, num("2"), kZero},
        {"0^-1", DR_ZERO, num("-1"), kMax},
        {"-5^0", num("-5"), DR_ZERO, kOne},
        {"1^x", DR_ONE, num("12345.678"), kOne},
        {"10^2", num("10"), num("2"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0002"},
        {"1.5^2", num("1.5"), num("2"), "00:+2.250000000000000000000000000000000000000000000000000000000E+0000"},
        {"2^10", num("2"), num("10"), "00:+1.024000000000000000000000000000000000000000000000000000004E+0003"},
        {"2^0.5", num("2"), num("0.5"), "00:+1.414213562373095048801688724209698078569671875376948073177E+0000"},
        {"-2^3: odd", num("-2"), num("3"), "80:-8.000000000000000000000000000000000000000000000000000000007E+0000"},
        {"-2^4: even", num("-2"), num("4"), "00:+1.600000000000000000000000000000000000000000000000000000001E+0001"},
        {"-1^10000000001", num("-1"), num("10000000001"), "80:-1.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"-1^(1e57 + 1): E = 57, odd", num("-1"), rec("+1.000000000000000000000000000000000000000000000000000000001E+0057"),
         "80:-1.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"-1^1e58: E = 58 is even", num("-1"), num("1e58"), kOne},
        {"-2^1.5", num("-2"), num("1.5"), kErrorZero},
        {"-8^0.333", num("-8"), num("0.333"), kErrorZero},
        {"-2^(3 + 1e-56): E = 0, last digits", num("-2"),
         rec("+3.000000000000000000000000000000000000000000000000000000001E+0000"), kErrorZero},
        {"-2^(1e56 + 0.1): E = 56, d57", num("-2"),
         rec("+1.000000000000000000000000000000000000000000000000000000001E+0056"), kErrorZero},
        {"-10^10001", num("-10"), num("10001"), kNegMax},
        {"-10^-10001", num("-10"), num("-10001"), kZero},
        {"10^10001", num("10"), num("10001"), kMax},
    };
    for (const PowCase& c : cases) {
        DecReal r;
        dec_pow(&c.a, &c.b, &r);
        EXPECT_REC(r, c.expected) << c.name;
    }
}

// 1.5^2 is used because its record is exactly 2.25; 2^10 could not be compared with num("1024").
TEST(Pow, ResultMayAliasEitherOperand) {
    DecReal a = num("1.5"), b = num("2");
    dec_pow(&a, &b, &a);
    EXPECT_REC(a, num("2.25"));
    // The first call replaced a with 2.25, so it is set again; b still holds 2 until the next call
    // overwrites it.
    a = num("1.5");
    dec_pow(&a, &b, &b);
    EXPECT_REC(b, num("2.25"));
}

// Some integer powers are exact and others keep a last-place error that is pinned as it stands,
// such as 10^7 and 10^-9999. The rows around DR_EXP_LIMIT, about 23025.85, are far past the
// largest usable power here and saturate. For marked records the sign alone picks the end: A0 with
// -1 gives zero, not 0.1, and 20 with +1 gives kMax, not 10.
TEST(Exp10, ExactPowersAndLimits) {
    const Case cases[] = {
        {"0", DR_ZERO, kOne},
        {"1", num("1"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0001"},
        {"2", num("2"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0002"},
        {"3", num("3"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0003"},
        {"-1", num("-1"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0001"},
        {"-3", num("-3"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0003"},
        {"10", num("10"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0010"},
        {"100", num("100"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0100"},
        {"7: not exact", num("7"), "00:+9.999999999999999999999999999999999999999999999999999999976E+0006"},
        {"0.5", num("0.5"), "00:+3.162277660168379331998893544432718533719555139325216826858E+0000"},
        {"-9999", num("-9999"), "40:+1.000000000000000000000000000000000000000000000000000004605E-9999"},
        {"10000: through the exponential", num("10000"), kMax},
        {"one unit below the limit", rec("+2.302585092994045684017991454684364207601101488628772976031E+0004"), kMax},
        {"the limit", DR_EXP_LIMIT, kMax},
        {"23026", num("23026"), kMax},
        {"1e300", num("1e300"), kMax},
        {"DR_MAX", DR_MAX, kMax},
        {"DR_NEG_MAX: 10 to a hugely negative power", DR_NEG_MAX, kZero},
        {"a marked negative value", rec("A0:-1.000000000000000000000000000000000000000000000000000000000E+0000"), kZero},
        {"a marked positive value", rec("20:+1.000000000000000000000000000000000000000000000000000000000E+0000"), kMax},
        {"-30000", num("-30000"), kZero},
        {"-1e300", num("-1e300"), kZero},
    };
    for (const Case& c : cases) {
        DecReal r;
        dec_exp10(&c.x, &r);
        EXPECT_REC(r, c.expected) << c.name;
    }
}

// 9999.99 splits into the exponent 9999 and the mantissa 10^0.99, so the result must stay finite
// although the argument is within 0.01 of overflow.
TEST(Exp10, JustBelowTheTopExponent) {
    const DecReal x = num("9999.99");
    DecReal r;
    dec_exp10(&x, &r);
    // A zero flag byte means a positive value, a non-negative exponent and no mark.
    EXPECT_EQ(r.bytes[0], 0x00);
    EXPECT_EQ(k_exponent(r), 9999);
    // The first mantissa byte packs two digits, so this checks the leading 9.7 and leaves the
    // later digits open.
    EXPECT_EQ(r.bytes[3], 0x97);  // 10^0.99 = 9.77...
}

// Coefficients run from the constant upwards and n is the degree, so n + 1 of them are used. For
// degree 2 at x = 2 the steps are 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17; degree 1 gives 2 * 2 + 1 =
// 5.
TEST(Poly, HornerAndDegreeEnds) {
    const DecReal c[3] = {num("1"), num("2"), num("3")};
    const DecReal x = num("2");
    struct Row {
        int n;
        const char* expected;
    } rows[] = {
        {2, "00:+1.700000000000000000000000000000000000000000000000000000000E+0001"},
        {1, "00:+5.000000000000000000000000000000000000000000000000000000000E+0000"},
        {0, kOne},
    };
    for (const Row& row : rows) {
        DecReal r;
        dec_poly(c, &x, &r, row.n);
        EXPECT_REC(r, row.expected) << "degree " << row.n;
    }
}

// The constant carries the flag byte 22, and the record must come back as it went in, marks
// included.
TEST(Poly, DegreeZeroReturnsTheConstantWhole) {
    const DecReal c[1] = {rec("22:+7.000000000000000000000000000000000000000000000000000000000E+0000")};
    const DecReal x = num("5");
    DecReal r;
    dec_poly(c, &x, &r, 0);
    EXPECT_REC(r, c[0]);
}

TEST(Poly, NegativeDegreeReadsNoCoefficient) {
    const DecReal x = num("2");
    for (const int n : {-1, -1000}) {
        // Starting from 9 makes a call that leaves the result untouched fail; the null coefficient
        // pointer does the same for a call that tries to read one.
        DecReal r = num("9");
        dec_poly(nullptr, &x, &r, n);
        EXPECT_REC(r, kErrorZero) << "degree " << n;
    }
}

TEST(Poly, ResultMayAliasTheArgumentOrACoefficient) {
    DecReal c[3] = {num("1"), num("2"), num("3")};
    DecReal x = num("2");
    // Horner's scheme multiplies by x at every step, so storing a partial result in x would spoil
    // the later steps.
    dec_poly(c, &x, &x, 2);
    EXPECT_REC(x, num("17"));
    x = num("2");
    // c[2] is the leading coefficient, the first one Horner's scheme needs, and here it is also
    // the destination.
    dec_poly(c, &x, &c[2], 2);
    EXPECT_REC(c[2], num("17"));
}

}  // namespace
