// Tangent, cotangent, secant, cosecant and |sin|: exact results of every
// branch, the poles and their substitutes.
#include "functions/tan.h"

#include "engines/rotation.h"
#include "functions/sin_cos.h"
#include "kernel/digits.h"
#include "kernel/registers.h"
#include "register_forms.h"
#include "support.h"

using namespace decreal;
using dtest::num;
using dtest::rec;

namespace {

using dtest::kZero;
using dtest::kOne;
using dtest::kMax;
using dtest::kMaxError;
// Returns the negation by value, so that a negated constant can stand directly as an argument
// inside a table row. dec_neg fills r through its output pointer.
DecReal negated(const DecReal& x) {
    DecReal r;
    dec_neg(&x, &r);
    return r;
}

// The two half-pi rows are not mirror images, so neither expected value can be derived from the
// other. DR_HALF_PI leaves c = -1e-57 and the series gives 1/c = -1e57, while its negation leaves
// c = 0 and goes through the rotation, which ends at about -2.05e57.
TEST(Tan, ZerosAndExactValues) {
    const dtest::Row cases[] = {
        {dec_tan, DR_ZERO, kZero, "tan 0"},
        {dec_tan, DR_PI, kZero, "tan pi"},
        {dec_tan, num("3.2e57"), kZero, "x / pi past 1e57"},
        {dec_tan, num("-1e-58"), kZero, "-1e-58 + pi comes out as pi"},
        {dec_tan, DR_QUARTER_PI, kOne, "tan pi/4"},
        {dec_tan, DR_HALF_PI, "80:-1.000000000000000000000000000000000000000000000000000000000E+0057",
         "cotangent series on c = -1e-57"},
        {dec_tan, negated(DR_HALF_PI), "80:-2.048586685022315810569216106370421102674082187473876811790E+0057",
         "c = 0: the rotation"},
        {dec_tan, num("1e-9999"), "40:+1.000000000000000000000000000000000000000000000000000000000E-9999",
         "x / pi below the exponent range"},
        {dec_tan, num("-1e-9999"), kZero, "as every negative argument below 1e-57"},
    };
    dtest::check_rows(cases);
}

TEST(Tan, DigitsOfEachMethod) {
    // The two hex digits before the colon are the flag byte: 80 marks a negative value, 40 a
    // negative exponent, C0 both. The inputs 22 and 62 carry the extra bits 22, which must be gone
    // from the results 00 and 40.
    const dtest::Row cases[] = {
        {dec_tan, num("1"), "00:+1.557407724654902230506974807458360173087250772381520038383E+0000", "tan 1"},
        {dec_tan, num("-1"), "80:-1.557407724654902230506974807458360173087250772381520038383E+0000", "tan -1"},
        {dec_tan, num("1.5"), "00:+1.410141994717171938764608365198775644565954357723586186612E+0001", "tan 1.5"},
        {dec_tan, num("2"), "80:-2.185039863261518991643306102313682543432017746227663164562E+0000", "tan 2"},
        {dec_tan, num("-1e-56"), "C0:-1.000000000000000000000000000000000000000000000000000000000E-0056",
         "below 1e-29: r itself, sign kept"},
        {dec_tan, num("-1e-5"), "C0:-1.000000000033333333334666666666720634920637107583774339073E-0005",
         "six-term series on a negative argument"},
        // 1e-5 reduces to 9.99...9E-0006 and takes the exponent -6 row, whose
        // five terms leave the digits after the 52nd different from tan -1e-5.
        {dec_tan, num("1e-5"), "40:+1.000000000033333333334666666666720634920637107583774250440E-0005",
         "series just below 1e-5"},
        {dec_tan, rec("22:+1.000000000000000000000000000000000000000000000000000000000E+0000"),
         "00:+1.557407724654902230506974807458360173087250772381520038383E+0000", "marks are dropped"},
        {dec_tan, rec("62:+1.000000000000000000000000000000000000000000000000000000000E-0040"),
         "40:+9.999999999999999999999999999999999999999999999999999999999E-0041",
         "marks are dropped on the pass-through of the reduced argument"},
        {dec_tan, num("3.14159"), "C0:-2.653589793244691095204598639858598900704306756013173358478E-0006",
         "just below pi"},
    };
    dtest::check_rows(cases);
}

TEST(Tan, RotationAtTheExactHalfPi) {
    // Checks the reduction on its own first: the sign comes back apart from r, and r must equal
    // DR_HALF_PI exactly, or the rotation below would start from another angle.
    const Reduced red = reduce_tan(negated(DR_HALF_PI));
    EXPECT_EQ(red.sign, 0x80);
    EXPECT_REC(red.r, DR_HALF_PI);
    // The two kernel calls take no arguments: the angle goes in through RegA and the outcome is
    // read from Work3, so this assignment has to come first.
    RegA = red.r;
    k_load_angle();
    k_rotate_angle();
    // x ends as 7.1509E-0058: X's units digit is at position 3.
    EXPECT_EQ(ds_first_nonzero(Work3, 0, 128), 3 + 58);
    // With the units digit at position 3, the place of 10^-58 is position 3 + 58 = 61, so these
    // five digits fill positions 61 to 65.
    const int digits[] = {7, 1, 5, 0, 9};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ds_get_digit(Work3, 61 + i), digits[i]) << i;
    // Nothing may follow the five digits: a search from position 66 that finds no nonzero digit
    // returns its end, 128.
    EXPECT_EQ(ds_first_nonzero(Work3, 66, 128), 128);
}

// Two kinds of pole are kept apart. An argument of zero is tested beforehand and gives kMax,
// whereas pi passes that test, meets a zero tangent or sine in the division and gives kMaxError.
TEST(Tan, ReciprocalsAndPoles) {
    // A zero with flag byte 02. Its row expects the same kMax as plain zero, so the mark must not
    // hide the zero from the pole test.
    const DecReal error_zero = rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000");
    const dtest::Row cases[] = {
        {dec_cot, DR_ZERO, kMax, "cot 0: tested pole"},
        {dec_cot, error_zero, kMax, "cot of the error zero"},
        {dec_cot, DR_PI, kMaxError, "cot pi: division by a zero tangent"},
        {dec_cot, DR_HALF_PI, "C0:-1.000000000000000000000000000000000000000000000000000000000E-0057", "cot pi/2"},
        {dec_cot, num("1"), "40:+6.420926159343307030064199865942656202302781139181713791015E-0001", "cot 1"},
        {dec_sec, DR_ZERO, kOne, "sec 0"},
        {dec_sec, DR_HALF_PI, "00:+1.000000000000000000000000000000000000000000000000000000000E+0057", "sec pi/2"},
        {dec_sec, negated(DR_HALF_PI), kMax, "sec -pi/2: the cosine is exactly zero"},
        {dec_sec, num("1"), "00:+1.850815717680925617911753241398650193470396655094009298828E+0000", "sec 1"},
        {dec_csc, DR_ZERO, kMax, "csc 0: tested pole"},
        {dec_csc, DR_PI, kMaxError, "csc pi: division by a zero sine"},
        {dec_csc, num("1"), "00:+1.188395105778121216261599452374551003527829834097962625265E+0000", "csc 1"},
        {dec_abs_sin, num("1"), "40:+8.414709848078965066525023216302989996225630607983710656727E-0001",
         "|sin 1|"},
        {dec_abs_sin, num("-1"), "40:+8.414709848078965066525023216302989996225630607983710656727E-0001",
         "|sin -1|"},
        {dec_abs_sin, DR_ZERO, kZero, "|sin 0|: through the marked 1/0"},
        {dec_abs_sin, DR_PI, kZero, "|sin pi|"},
        {dec_abs_sin, DR_HALF_PI, kOne, "|sin pi/2|"},
    };
    dtest::check_rows(cases);
}

}  // namespace
