// Division: rounding by the mantissa order, the substitutes in their order,
// the exponent range, aliasing, and reference vectors against exact
// integer arithmetic.
#include <string>

#include "kernel/registers.h"
#include "muldiv_vectors.h"
#include "support.h"

namespace {

using dtest::rec;

// A full record is 66 characters: sign, digit, point, 57 digits, E, sign and four exponent digits.
// A two-digit flag byte and a colon make it 69. Other text, such as "1e-5", goes through num.
DecReal val(const std::string& s) {
    return (s.size() == 66 || (s.size() == 69 && s[2] == ':')) ? rec(s) : dtest::num(s);
}

using dtest::kMaxError;
using dtest::kMax;
using dtest::kNegMax;
using dtest::kZero;
using dtest::kErrorZero;
struct Case {
    const char* a;
    const char* b;
    const char* quotient;  // a / b
};

// The result has its own storage here, so the tables never exercise aliasing;
// ResultMayAliasAnOperand does that.
DecReal div(const DecReal& a, const DecReal& b) {
    DecReal r;
    dec_div(&a, &b, &r);
    return r;
}

void run(const Case* cases, int n) {
    for (int i = 0; i < n; ++i) {
        // The trace lasts for one pass of the loop, so a failure names its own operands.
        SCOPED_TRACE(std::string(cases[i].a) + " / " + cases[i].b);
        EXPECT_REC(div(val(cases[i].a), val(cases[i].b)), cases[i].quotient);
    }
}

// Rounded half up when the dividend's mantissa is at least the divisor's,
// truncated otherwise.
TEST(Div, QuotientsAndRounding) {
    // 8 / 3 has 8 >= 3 and rounds up to ...667, while 2 / 3 has 2 < 3 and is cut off at ...666. In
    // the expected flag byte 80 marks a negative value, 40 a negative exponent and C0 both.
    const Case cases[] = {
        {"1", "3", "40:+3.333333333333333333333333333333333333333333333333333333333E-0001"},
        {"2", "3", "40:+6.666666666666666666666666666666666666666666666666666666666E-0001"},
        {"8", "3", "00:+2.666666666666666666666666666666666666666666666666666666667E+0000"},
        {"1", "7", "40:+1.428571428571428571428571428571428571428571428571428571428E-0001"},
        {"-3.14", "2.7", "80:-1.162962962962962962962962962962962962962962962962962962963E+0000"},
        {"7", "1", "00:+7.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"1", "1", "00:+1.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"10", "1", "00:+1.000000000000000000000000000000000000000000000000000000000E+0001"},
        {"1", "10", "40:+1.000000000000000000000000000000000000000000000000000000000E-0001"},
        {"1", "4", "40:+2.500000000000000000000000000000000000000000000000000000000E-0001"},
        {"-1", "-4", "40:+2.500000000000000000000000000000000000000000000000000000000E-0001"},
        {"1", "+1.000000000000000000000000000000000000000000000000000000001E+0000",
         "40:+9.999999999999999999999999999999999999999999999999999999990E-0001"},
        {"+9.999999999999999999999999999999999999999999999999999999999E+0000", "1",
         "00:+9.999999999999999999999999999999999999999999999999999999999E+0000"},
        // Equal eight-digit heads: the first trial digit is one too large and
        // is repaired.
        {"3", "+3.000000000000000000000000000000000000000000000000000000001E+0000",
         "40:+9.999999999999999999999999999999999999999999999999999999996E-0001"},
        {"1e-5", "1e3", "40:+1.000000000000000000000000000000000000000000000000000000000E-0008"},
        {"1e-5", "1e-5", "00:+1.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"1e5", "1e-3", "00:+1.000000000000000000000000000000000000000000000000000000000E+0008"},
        {"1e-5", "-2e-3", "C0:-5.000000000000000000000000000000000000000000000000000000000E-0003"},
        {"1", "2", "40:+5.000000000000000000000000000000000000000000000000000000000E-0001"},
        // The operands' marks are dropped.
        {"22:+4.000000000000000000000000000000000000000000000000000000000E+0000", "2",
         "00:+2.000000000000000000000000000000000000000000000000000000000E+0000"},
    };
    run(cases, sizeof cases / sizeof cases[0]);
}

TEST(Div, Substitutes) {
    // The rows fix the order of the tests. A zero divisor comes first, so 0 / 0 gives kMaxError;
    // then a zero dividend gives kZero even over 1e-9999. A divisor with exponent 9999 gives
    // kZero, even for 1e9999 / 1e9999, and one with exponent -9999 gives kMaxError or kNegMax by
    // the sign of the quotient. The last row shows that 1e9998 is divided normally.
    const Case cases[] = {
        {"-5", "0", kMaxError},
        {"0", "0", kMaxError},
        {"5", kErrorZero, kMaxError},
        {"0", "5", kZero},
        {kErrorZero, "5", kZero},
        {"0", "1e-9999", kZero},
        {"5", "1e9999", kZero},
        {"1e9999", "1e9999", kZero},
        {kMax, kMax, kZero},
        {"-5e-9999", "-1e9999", kZero},
        {"5", "1e-9999", kMaxError},
        {"-5", "-1e-9999", kMaxError},
        {"-5", "1e-9999", kNegMax},
        {"5", "-1e-9999", kNegMax},
        {"1", "1e9998", "40:+1.000000000000000000000000000000000000000000000000000000000E-9998"},
    };
    run(cases, sizeof cases / sizeof cases[0]);
}

TEST(Div, ExponentRange) {
    // The range is judged on the normalised quotient. 1e5000 / 2e-5000 starts from exponent 10000,
    // but 1 / 2 = 0.5 moves one digit and gives 5e9999, which fits. In the same way 1e-9998 / 2
    // survives as 5e-9999, while -1e-9998 / 2e1 would need -10000 and becomes a zero without sign.
    // Positive overflow expects kMax here, not the kMaxError of the substitutes.
    const Case cases[] = {
        {"1e5000", "1e-5000", kMax},
        {"-1e5000", "1e-5000", kNegMax},
        {"9e9998", "1e-2", kMax},
        {"1e-9999", "10", kZero},
        {"1e-5000", "1e5000", kZero},
        {"-1e-9998", "2e1", kZero},
        // Landing inside the range after the one-digit normalisation.
        {"1e5000", "2e-5000", "00:+5.000000000000000000000000000000000000000000000000000000000E+9999"},
        {"-1e5000", "2e-4999", "80:-5.000000000000000000000000000000000000000000000000000000000E+9998"},
        {"1e-9998", "2", "40:+5.000000000000000000000000000000000000000000000000000000000E-9999"},
        {"2e-5000", "1e4999", "40:+2.000000000000000000000000000000000000000000000000000000000E-9999"},
        {"1e-9999", "1", "40:+1.000000000000000000000000000000000000000000000000000000000E-9999"},
    };
    run(cases, sizeof cases / sizeof cases[0]);
}

TEST(Div, ResultMayAliasAnOperand) {
    DecReal x = dtest::num("1"), y = dtest::num("4");
    // Each division feeds the next: 1 / 4 overwrites the dividend, 0.25 / 4 overwrites the
    // divisor, and the last call uses one record for all three arguments. An operand must
    // therefore be fully read before the result is stored over it.
    dec_div(&x, &y, &x);
    EXPECT_REC(x, "40:+2.500000000000000000000000000000000000000000000000000000000E-0001");
    dec_div(&x, &y, &y);
    EXPECT_REC(y, "40:+6.250000000000000000000000000000000000000000000000000000000E-0002");
    dec_div(&y, &y, &y);
    EXPECT_REC(y, "00:+1.000000000000000000000000000000000000000000000000000000000E+0000");
}

TEST(Div, ReferenceVectors) {
    const auto rows = dtest::muldiv_rows("div");
    // The floor on the row count keeps an empty or shortened vector set from passing unnoticed.
    ASSERT_GT(rows.size(), 2000u);
    for (const auto& f : rows) {
        // Each row is dividend, divisor and expected quotient. The size must be asserted before
        // the fields are indexed. Operands go straight to rec, so they have to be in record form,
        // not short text like "1e5".
        ASSERT_EQ(f.size(), 3u);
        SCOPED_TRACE(f[0] + " / " + f[1]);
        EXPECT_REC(div(rec(f[0]), rec(f[1])), f[2]);
    }
}

}  // namespace
