// Exponential, power, power of ten and polynomial evaluation.
#include "kernel/registers.h"

#include "support.h"

using namespace decreal;
using dtest::num;
using dtest::rec;

namespace {

using dtest::kOne;
using dtest::kZero;
using dtest::kErrorZero;
using dtest::kMax;
using dtest::kNegMax;
// Results are pinned to the last of 58 digits, so a change in the working precision or rounding of
// dec_exp shows up here even when the value stays mathematically close. The tiny arguments sit
// around that last digit: 1 + 1e-57 still changes digit 58, while 1e-60 falls below it and leaves
// exactly one.
TEST(Exp, ExactValues) {
    // The hex pair before the colon is the record's first byte: 40 is set for a negative exponent,
    // 80 for a negative value. The ln 10 row splits the argument into q ln 10 + f, so q goes
    // straight into the decimal exponent and only e^f with f = 0 is left.
    const dtest::Row cases[] = {
        {dec_exp, DR_ZERO, kOne, "zero"},
        {dec_exp, num("1"), "00:+2.718281828459045235360287471352662497757247093699959574967E+0000", "1"},
        {dec_exp, DR_LN2, "00:+2.000000000000000000000000000000000000000000000000000000000E+0000", "ln 2"},
        {dec_exp, DR_LN10, "00:+1.000000000000000000000000000000000000000000000000000000000E+0001",
         "ln 10: q = 1, f = 0"},
        {dec_exp, num("-1"), "40:+3.678794411714423215955237701614608674458111310317678345078E-0001", "-1"},
        {dec_exp, num("2"), "00:+7.389056098930650227230427460575007813180315570551847324087E+0000", "2"},
        {dec_exp, num("0.5"), "00:+1.648721270700128146848650787814163571653776100710148011575E+0000", "0.5"},
        {dec_exp, num("10"), "00:+2.202646579480671651695790064528424436635351261855678107425E+0004", "10"},
        {dec_exp, num("100"), "00:+2.688117141816135448412625551580013587361111877374192241547E+0043", "100"},
        {dec_exp, num("23025"), "00:+4.270176462662951634812865930866055017719831955453223773561E+9999", "23025"},
        {dec_exp, num("1e-57"), "00:+1.000000000000000000000000000000000000000000000000000000001E+0000", "1e-57"},
        {dec_exp, num("-1e-57"), "40:+9.999999999999999999999999999999999999999999999999999999990E-0001", "-1e-57"},
        {dec_exp, num("1e-60"), kOne, "1e-60: R cut to zero"},
        {dec_exp, num("1e-200"), kOne, "1e-200"},
    };
    dtest::check_rows(cases);
}

// Exponents stop at 9999 on both sides: too large a result saturates to kMax, too small a one
// becomes zero. The limits are not symmetric in the argument. 23025 / ln 10 is about 9999.63 and
// still fits; -23023 / ln 10 is about -9998.76, giving 1.73E-9999, but -23024 gives about
// 6.4E-10000 and is flushed to zero.
TEST(Exp, RangeLimitsOnBothSides) {
    const dtest::Row cases[] = {
        {dec_exp, num("23026"), kMax, "23026: n = 10000"},
        {dec_exp, num("3e100"), kMax, "3e100"},
        {dec_exp, DR_MAX, kMax, "DR_MAX"},
        {dec_exp, num("-23023"), "40:+1.730386592577186944089130899371777692266816983655854297382E-9999",
         "-23023: n = 9998"},
        {dec_exp, num("-23024"), kZero, "-23024: n = 9999"},
        {dec_exp, num("-23026"), kZero, "-23026"},
        {dec_exp, num("-3e100"), kZero, "-3e100"},
        {dec_exp, DR_NEG_MAX, kZero, "DR_NEG_MAX"},
    };
    dtest::check_rows(cases);
}

// The argument must be fully read before the result is written, since both pointers name the same
// record.
TEST(Exp, ResultMayAliasTheArgument) {
    DecReal x = DR_LN2;
    dec_exp(&x, &x);
    EXPECT_REC(x, num("2"));
}

// Some rows pin the digits the routine yields rather than the exact integer: 2^10 ends in a 4 at
// the last place. An overflow keeps the sign an odd exponent gives, so -10^10001 is kNegMax, while
// an underflow is plain zero whatever the sign of the base.
TEST(Pow, SpecialCasesAndValues) {
    // A negative base needs a whole exponent, whose units digit decides the sign. With exponent E
    // that digit is mantissa digit dE: at E = 57 it is the last one stored, at E = 58 it lies past
    // the mantissa and counts as 0, hence even. At E = 56, d57 is the tenths digit, so a 1 there
    // makes the exponent fractional and gives kErrorZero.
    const dtest::Row2 cases[] = {
        {dec_pow, DR_ZERO, DR_ZERO, kOne, "0^0"},
        {dec_pow, DR_ZERO, num("2"), kZero, "0^2"},
        {dec_pow, DR_ZERO, num("-1"), kMax, "0^-1"},
        {dec_pow, num("-5"), DR_ZERO, kOne, "-5^0"},
        {dec_pow, DR_ONE, num("12345.678"), kOne, "1^x"},
        {dec_pow, num("10"), num("2"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0002", "10^2"},
        {dec_pow, num("1.5"), num("2"), "00:+2.250000000000000000000000000000000000000000000000000000000E+0000",
         "1.5^2"},
        {dec_pow, num("2"), num("10"), "00:+1.024000000000000000000000000000000000000000000000000000004E+0003", "2^10"},
        {dec_pow, num("2"), num("0.5"), "00:+1.414213562373095048801688724209698078569671875376948073177E+0000",
         "2^0.5"},
        {dec_pow, num("-2"), num("3"), "80:-8.000000000000000000000000000000000000000000000000000000007E+0000",
         "-2^3: odd"},
        {dec_pow, num("-2"), num("4"), "00:+1.600000000000000000000000000000000000000000000000000000001E+0001",
         "-2^4: even"},
        {dec_pow, num("-1"), num("10000000001"),
         "80:-1.000000000000000000000000000000000000000000000000000000000E+0000", "-1^10000000001"},
        {dec_pow, num("-1"), rec("+1.000000000000000000000000000000000000000000000000000000001E+0057"),
         "80:-1.000000000000000000000000000000000000000000000000000000000E+0000", "-1^(1e57 + 1): E = 57, odd"},
        {dec_pow, num("-1"), num("1e58"), kOne, "-1^1e58: E = 58 is even"},
        {dec_pow, num("-2"), num("1.5"), kErrorZero, "-2^1.5"},
        {dec_pow, num("-8"), num("0.333"), kErrorZero, "-8^0.333"},
        {dec_pow, num("-2"), rec("+3.000000000000000000000000000000000000000000000000000000001E+0000"), kErrorZero,
         "-2^(3 + 1e-56): E = 0, last digits"},
        {dec_pow, num("-2"), rec("+1.000000000000000000000000000000000000000000000000000000001E+0056"), kErrorZero,
         "-2^(1e56 + 0.1): E = 56, d57"},
        {dec_pow, num("-10"), num("10001"), kNegMax, "-10^10001"},
        {dec_pow, num("-10"), num("-10001"), kZero, "-10^-10001"},
        {dec_pow, num("10"), num("10001"), kMax, "10^10001"},
    };
    dtest::check_rows(cases);
}

TEST(Pow, ResultMayAliasEitherOperand) {
    DecReal a = num("1.5"), b = num("2");
    dec_pow(&a, &b, &a);
    EXPECT_REC(a, num("2.25"));
    // The first call left 2.25 in a, so the base is restored before b takes its turn as the
    // output.
    a = num("1.5");
    dec_pow(&a, &b, &b);
    EXPECT_REC(b, num("2.25"));
}

// Whole powers are not all exact: 7 and -9999 are pinned with their trailing digits. From 10000
// upwards the result saturates, on either side of DR_EXP_LIMIT alike. The 20 bit in the first byte
// overrides the digits: a marked +1 gives kMax where a plain 1 gives 10, and a marked -1 gives
// zero where a plain -1 gives 0.1.
TEST(Exp10, ExactPowersAndLimits) {
    const dtest::Row cases[] = {
        {dec_exp10, DR_ZERO, kOne, "0"},
        {dec_exp10, num("1"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0001", "1"},
        {dec_exp10, num("2"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0002", "2"},
        {dec_exp10, num("3"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0003", "3"},
        {dec_exp10, num("-1"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0001", "-1"},
        {dec_exp10, num("-3"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0003", "-3"},
        {dec_exp10, num("10"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0010", "10"},
        {dec_exp10, num("100"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0100", "100"},
        {dec_exp10, num("7"), "00:+9.999999999999999999999999999999999999999999999999999999976E+0006", "7: not exact"},
        {dec_exp10, num("0.5"), "00:+3.162277660168379331998893544432718533719555139325216826858E+0000", "0.5"},
        {dec_exp10, num("-9999"), "40:+1.000000000000000000000000000000000000000000000000000004605E-9999", "-9999"},
        {dec_exp10, num("10000"), kMax, "10000: through the exponential"},
        {dec_exp10, rec("+2.302585092994045684017991454684364207601101488628772976031E+0004"), kMax,
         "one unit below the limit"},
        {dec_exp10, DR_EXP_LIMIT, kMax, "the limit"},
        {dec_exp10, num("23026"), kMax, "23026"},
        {dec_exp10, num("1e300"), kMax, "1e300"},
        {dec_exp10, DR_MAX, kMax, "DR_MAX"},
        {dec_exp10, DR_NEG_MAX, kZero, "DR_NEG_MAX: 10 to a hugely negative power"},
        {dec_exp10, rec("A0:-1.000000000000000000000000000000000000000000000000000000000E+0000"), kZero,
         "a marked negative value"},
        {dec_exp10, rec("20:+1.000000000000000000000000000000000000000000000000000000000E+0000"), kMax,
         "a marked positive value"},
        {dec_exp10, num("-30000"), kZero, "-30000"},
        {dec_exp10, num("-1e300"), kZero, "-1e300"},
    };
    dtest::check_rows(cases);
}

// 9999.99 is under the saturation point at 10000, so the result must be an ordinary record with
// the top exponent and no flag set.
TEST(Exp10, JustBelowTheTopExponent) {
    const DecReal x = num("9999.99");
    DecReal r;
    dec_exp10(&x, &r);
    EXPECT_EQ(r.bytes[0], 0x00);
    EXPECT_EQ(records::exponent(r), 9999);
    EXPECT_EQ(r.bytes[3], 0x97);  // 10^0.99 = 9.77...
}

// The last argument is the degree, not the number of coefficients, and c[i] belongs to x^i: at x =
// 2, degree 2 gives 1 + 2*2 + 3*4 = 17, degree 1 gives 5 and degree 0 just c[0].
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

// With no multiplication or addition to do, the constant comes back with its flag byte 22 intact;
// passing it through arithmetic could lose those marks.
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
        // Preset to 9 so that a call which returns without writing its output fails the check; the
        // null coefficient pointer likewise exposes a read of c.
        DecReal r = num("9");
        dec_poly(nullptr, &x, &r, n);
        EXPECT_REC(r, kErrorZero) << "degree " << n;
    }
}

// Horner multiplies by x at every step, so x must survive until the last one. Here 3*2 + 2 = 8,
// then 8*2 + 1 = 17; storing the 8 into x early would turn the last step into 8*8 + 1 = 65.
TEST(Poly, ResultMayAliasTheArgumentOrACoefficient) {
    DecReal c[3] = {num("1"), num("2"), num("3")};
    DecReal x = num("2");
    dec_poly(c, &x, &x, 2);
    EXPECT_REC(x, num("17"));
    // x now holds 17 from the call above, so it is reset before the output moves to c[2], the
    // leading coefficient.
    x = num("2");
    dec_poly(c, &x, &c[2], 2);
    EXPECT_REC(c[2], num("17"));
}

}  // namespace
