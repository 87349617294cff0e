// Division: rounding by the mantissa order, the substitutes in their order,
// the exponent range, aliasing, and reference vectors against exact
// integer arithmetic.
#include <string>

#include "kernel/registers.h"
#include "muldiv_vectors.h"
#include "support.h"

namespace {

using dtest::rec;

// Chooses the parser by length. A full record has a sign, one digit, a point, 57 digits, E, an
// exponent sign and four exponent digits, 66 characters in all. A two-digit flag byte and colon in
// front make it 69. Other strings, such as "1e-5", go through dtest::num, so a full literal with a
// digit missing would be read as an ordinary number.
DecReal val(const std::string& s) {
    return (s.size() == 66 || (s.size() == 69 && s[2] == ':')) ? rec(s) : dtest::num(s);
}

using dtest::kMaxError;
using dtest::kMax;
using dtest::kNegMax;
using dtest::kZero;
using dtest::kErrorZero;
// Returns the quotient by value, so it can be used inside an expectation. The result has its own
// record here, which keeps aliasing out of the reference vectors.
DecReal div(const DecReal& a, const DecReal& b) {
    DecReal r;
    dec_div(&a, &b, &r);
    return r;
}

// Rounded half up when the dividend's mantissa is at least the divisor's,
// truncated otherwise.
TEST(Div, QuotientsAndRounding) {
    // The hex byte before the colon holds the flags: 80 for a negative number, 40 for a negative
    // exponent, C0 for both. Compare 8/3 and 2/3 for the rounding rule: 8 is at least 3, so the
    // final 6 is rounded up to 7, while 2 is below 3, so the final 6 stays. The sign plays no part
    // in this: -3.14/2.7 compares 3.14 with 2.7 and rounds the last digits from 962 to 963.
    const dtest::Row2 cases[] = {
        {dec_div, val("1"), val("3"), "40:+3.333333333333333333333333333333333333333333333333333333333E-0001", ""},
        {dec_div, val("2"), val("3"), "40:+6.666666666666666666666666666666666666666666666666666666666E-0001", ""},
        {dec_div, val("8"), val("3"), "00:+2.666666666666666666666666666666666666666666666666666666667E+0000", ""},
        {dec_div, val("1"), val("7"), "40:+1.428571428571428571428571428571428571428571428571428571428E-0001", ""},
        {dec_div, val("-3.14"), val("2.7"), "80:-1.162962962962962962962962962962962962962962962962962962963E+0000",
         ""},
        {dec_div, val("7"), val("1"), "00:+7.000000000000000000000000000000000000000000000000000000000E+0000", ""},
        {dec_div, val("1"), val("1"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000", ""},
        {dec_div, val("10"), val("1"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0001", ""},
        {dec_div, val("1"), val("10"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0001", ""},
        {dec_div, val("1"), val("4"), "40:+2.500000000000000000000000000000000000000000000000000000000E-0001", ""},
        {dec_div, val("-1"), val("-4"), "40:+2.500000000000000000000000000000000000000000000000000000000E-0001", ""},
        {dec_div, val("1"), val("+1.000000000000000000000000000000000000000000000000000000001E+0000"),
         "40:+9.999999999999999999999999999999999999999999999999999999990E-0001", ""},
        {dec_div, val("+9.999999999999999999999999999999999999999999999999999999999E+0000"), val("1"),
         "00:+9.999999999999999999999999999999999999999999999999999999999E+0000", ""},
        // Equal eight-digit heads: the first trial digit is one too large and
        // is repaired.
        {dec_div, val("3"), val("+3.000000000000000000000000000000000000000000000000000000001E+0000"),
         "40:+9.999999999999999999999999999999999999999999999999999999996E-0001", ""},
        {dec_div, val("1e-5"), val("1e3"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0008", ""},
        {dec_div, val("1e-5"), val("1e-5"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000",
         ""},
        {dec_div, val("1e5"), val("1e-3"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0008", ""},
        {dec_div, val("1e-5"), val("-2e-3"), "C0:-5.000000000000000000000000000000000000000000000000000000000E-0003",
         ""},
        {dec_div, val("1"), val("2"), "40:+5.000000000000000000000000000000000000000000000000000000000E-0001", ""},
        // The operands' marks are dropped.
        {dec_div, val("22:+4.000000000000000000000000000000000000000000000000000000000E+0000"), val("2"),
         "00:+2.000000000000000000000000000000000000000000000000000000000E+0000", ""},
    };
    dtest::check_rows(cases);
}

// The divisor is tested for zero before the dividend, so 0/0 gives the error maximum and not zero.
// The dividend's sign is not carried over: -5/0 gives the same record as 0/0. A zero carrying the
// error mark counts as a zero on either side.
TEST(Div, Substitutes) {
    // In the last two rows the exponents would differ by 9999 in either direction, yet a zero
    // dividend yields plain zero without regard to the divisor's exponent.
    const dtest::Row2 cases[] = {
        {dec_div, val("-5"), val("0"), kMaxError, ""},
        {dec_div, val("0"), val("0"), kMaxError, ""},
        {dec_div, val("5"), val(kErrorZero), kMaxError, ""},
        {dec_div, val("0"), val("5"), kZero, ""},
        {dec_div, val(kErrorZero), val("5"), kZero, ""},
        {dec_div, val("0"), val("1e-9999"), kZero, ""},
        {dec_div, val("0"), val("1e9999"), kZero, ""},
    };
    dtest::check_rows(cases);
}

// The quotient's exponent is the dividend's minus the divisor's, less one more when the dividend's
// mantissa is the smaller. The range rule has to apply after that last step. For 1e5000 / 2e-5000
// the difference is 10000, but 1 is below 2, so the result is 5e9999 and still fits. The same step
// can also push a result out: -1e-9998 / 2e1 goes from -9999 to -10000 and becomes zero.
TEST(Div, ExponentRange) {
    // Overflow keeps the sign, giving kMax or kNegMax, while underflow gives kZero for either
    // sign. The difference itself can reach 19998, as in 5e9999 / 1e-9999, so it must be held in
    // something wider than the four exponent digits of a record.
    const dtest::Row2 cases[] = {
        {dec_div, val("1e5000"), val("1e-5000"), kMax, ""},
        {dec_div, val("-1e5000"), val("1e-5000"), kNegMax, ""},
        {dec_div, val("9e9998"), val("1e-2"), kMax, ""},
        {dec_div, val("1e-9999"), val("10"), kZero, ""},
        {dec_div, val("1e-5000"), val("1e5000"), kZero, ""},
        {dec_div, val("-1e-9998"), val("2e1"), kZero, ""},
        // Landing inside the range after the one-digit normalisation.
        {dec_div, val("1e5000"), val("2e-5000"),
         "00:+5.000000000000000000000000000000000000000000000000000000000E+9999", ""},
        {dec_div, val("-1e5000"), val("2e-4999"),
         "80:-5.000000000000000000000000000000000000000000000000000000000E+9998", ""},
        {dec_div, val("1e-9998"), val("2"), "40:+5.000000000000000000000000000000000000000000000000000000000E-9999",
         ""},
        {dec_div, val("2e-5000"), val("1e4999"),
         "40:+2.000000000000000000000000000000000000000000000000000000000E-9999", ""},
        {dec_div, val("1e-9999"), val("1"), "40:+1.000000000000000000000000000000000000000000000000000000000E-9999",
         ""},
        // A divisor at either edge of the range is divided like any other.
        {dec_div, val("5"), val("1e9999"), "40:+5.000000000000000000000000000000000000000000000000000000000E-9999", ""},
        {dec_div, val("1e9999"), val("1e9999"), dtest::kOne, ""},
        {dec_div, val(kMax), val(kMax), dtest::kOne, ""},
        {dec_div, val("1e9998"), val("1e9999"),
         "40:+1.000000000000000000000000000000000000000000000000000000000E-0001", ""},
        {dec_div, val("1"), val("1e9998"), "40:+1.000000000000000000000000000000000000000000000000000000000E-9998", ""},
        {dec_div, val("1"), val("1e-9999"), "00:+1.000000000000000000000000000000000000000000000000000000000E+9999",
         ""},
        {dec_div, val("1e-9999"), val("1e-9999"), dtest::kOne, ""},
        {dec_div, val("1e-5000"), val("1e-9999"),
         "00:+1.000000000000000000000000000000000000000000000000000000000E+4999", ""},
        {dec_div, val("-1e-9999"), val("1e-9999"),
         "80:-1.000000000000000000000000000000000000000000000000000000000E+0000", ""},
        {dec_div, val("-5"), val("-1e-9999"), "00:+5.000000000000000000000000000000000000000000000000000000000E+9999",
         ""},
        {dec_div, val("5"), val("-1e-9999"), "80:-5.000000000000000000000000000000000000000000000000000000000E+9999",
         ""},
        {dec_div, val("5e9999"), val("1e-9999"), kMax, ""},
        {dec_div, val("-5e-9999"), val("-1e9999"), kZero, ""},
    };
    dtest::check_rows(cases);
}

// The result overwrites the dividend, then the divisor, then both at once, so dec_div must be
// finished with an operand before it stores over it. Each call works on what the previous one
// left, so the order matters: 1/4 puts 0.25 in x, 0.25/4 puts 0.0625 in y, and y/y gives 1.
TEST(Div, ResultMayAliasAnOperand) {
    DecReal x = dtest::num("1"), y = dtest::num("4");
    dec_div(&x, &y, &x);
    EXPECT_REC(x, "40:+2.500000000000000000000000000000000000000000000000000000000E-0001");
    dec_div(&x, &y, &y);
    EXPECT_REC(y, "40:+6.250000000000000000000000000000000000000000000000000000000E-0002");
    dec_div(&y, &y, &y);
    EXPECT_REC(y, "00:+1.000000000000000000000000000000000000000000000000000000000E+0000");
}

TEST(Div, ReferenceVectors) {
    const auto rows = dtest::muldiv_rows("div");
    // A missing or shortened vector table would otherwise let the loop pass with little or nothing
    // checked.
    ASSERT_GT(rows.size(), 2000u);
    for (const auto& f : rows) {
        // This has to stop the test instead of merely recording a failure, because the lines below
        // index f[0] to f[2].
        ASSERT_EQ(f.size(), 3u);
        SCOPED_TRACE(f[0] + " / " + f[1]);
        // The fields are dividend, divisor and expected quotient. They go straight to rec without
        // the length choice made in val, so the vectors have to be written as full records. A
        // mismatch is reported with the operands from the trace above, and the loop goes on to the
        // next row.
        EXPECT_REC(div(rec(f[0]), rec(f[1])), f[2]);
    }
}

}  // namespace
