// Inverse trigonometric functions: exact cases, branch boundaries, domain
// errors, marks and aliasing.
#include "engines/atan_division.h"
#include "functions/inverse_trig.h"
#include "functions/tables.h"
#include "kernel/registers.h"
#include "register_forms.h"
#include "support.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace decreal;
using dtest::num;
using dtest::rec;

// Records are compared as text: a two-digit hex flag byte, a colon, the sign, 58 mantissa digits
// and a four-digit exponent. In the rows below, 80 goes with a negative value and 40 with a
// negative exponent, so C0 means both, and 02 is a mark.
const std::string kZero = "00:+0.000000000000000000000000000000000000000000000000000000000E+0000";
// Has the digits of kZero and differs only in the mark 02, so the flag byte alone tells a domain
// error from a true zero result.
const std::string kErrorZero = "02:+0.000000000000000000000000000000000000000000000000000000000E+0000";
const std::string kHalfPi = "00:+1.570796326794896619231321691639751442098584699687552910487E+0000";
const std::string kMinusHalfPi = "80:-1.570796326794896619231321691639751442098584699687552910487E+0000";
// Twice kHalfPi, whose last digits 0487 double to 0974. Pi goes on ...0974944, so its nearest
// record would end in 0975; keep the lower digit here.
const std::string kPiLow = "00:+3.141592653589793238462643383279502884197169399375105820974E+0000";
// The largest record below 1, only 1e-58 away from it.
const std::string kNines = "0.9999999999999999999999999999999999999999999999999999999999";  // 58 nines

// Large arguments show where the answer settles on half pi. Its last place is 1e-57: atan(1e57)
// lies 1e-57 lower and ends in 486, while at 1e58 the difference is a tenth of that place and the
// row expects kHalfPi itself.
TEST(InverseTrig, ArcTangentExact) {
    // The acot rows fit half pi at 57 decimals combined with atan at 58. For acot(1) the tails
    // give 4870 - 2437 = 2433, hence the ending 433 where the quarter pi in the atan(-1) row ends
    // in 437. For acot(-1) the sum ends in 7307 and the row keeps 730.
    const dtest::Row rows[] = {
        {dec_atan, DR_ZERO, kZero, "atan"},
        {dec_atan, DR_ONE, dtest::show(DR_QUARTER_PI), "atan"},
        {dec_atan, DR_MINUS_ONE, "C0:-7.853981633974483096156608458198757210492923498437764552437E-0001", "atan"},
        {dec_atan, num("10"), "00:+1.471127674303734591852875571761730851855306377183238262471E+0000", "atan"},
        {dec_atan, num("2"), "00:+1.107148717794090503017065460178537040070047645401432646676E+0000", "atan"},
        {dec_atan, num("9.9e-3"), "40:+9.899676586018469577568196209069256745955140490784824087689E-0003", "atan"},
        {dec_atan, num("1e-58"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0058", "atan"},
        {dec_atan, num("1e58"), kHalfPi, "atan"},
        {dec_atan, num("-1e58"), kMinusHalfPi, "atan"},
        {dec_atan, DR_MAX, kHalfPi, "atan"},
        {dec_atan, DR_NEG_MAX, kMinusHalfPi, "atan"},
        {dec_atan, num("1e57"), "00:+1.570796326794896619231321691639751442098584699687552910486E+0000", "atan"},
        {dec_acot, DR_ONE, "40:+7.853981633974483096156608458198757210492923498437764552433E-0001", "acot"},
        {dec_acot, DR_ZERO, kHalfPi, "acot"},
        {dec_acot, DR_MINUS_ONE, "00:+2.356194490192344928846982537459627163147877049531329365730E+0000", "acot"},
    };
    dtest::check_rows(rows);
}

// The arc tangent never passes on a mark, also where it returns its argument.
TEST(InverseTrig, ArcTangentDropsMarks) {
    // Only the sign and exponent flags may survive: 42 becomes 40 and E2 becomes C0. For an
    // argument of 1e-60 the cubic term of the series is near 1e-121, far below the last digit, so
    // the digits come back unchanged.
    const dtest::Row rows[] = {
        {dec_atan, rec("42:+1.000000000000000000000000000000000000000000000000000000000E-0060"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0060", "atan"},
        {dec_atan, rec("E2:-3.000000000000000000000000000000000000000000000000000000000E-0070"), "C0:-3.000000000000000000000000000000000000000000000000000000000E-0070", "atan"},
        {dec_atan, rec("02:+1.000000000000000000000000000000000000000000000000000000000E+0000"), dtest::show(DR_QUARTER_PI), "atan"},
        {dec_atan, rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000"), kZero, "atan"},
        {dec_acot, rec("42:+1.000000000000000000000000000000000000000000000000000000000E-0060"), kHalfPi, "acot"},
    };
    dtest::check_rows(rows);
}

TEST(InverseTrig, ArcSineFamilyExact) {
    // Shared by asin(0.5) and acsc(2), since 1/2 is exact in decimal. The asec rows fit it too:
    // half pi ends in 10487 and this value, cut to the same places, in 36829, so asec(2) ends in
    // 73658 and asec(-2) in 47316.
    const std::string asin_half = "40:+5.235987755982988730771072305465838140328615665625176368290E-0001";
    // The smallest record above 1. Records are ten times coarser above 1 than below it, so this
    // excess of 1e-57 is a domain error while the 1e-58 by which kNines misses 1 is taken as none.
    const std::string one_plus = "1.000000000000000000000000000000000000000000000000000000001";
    const dtest::Row rows[] = {
        {dec_asin, DR_ZERO, kZero, "asin"},
        {dec_asin, num("0.5"), asin_half, "asin"},
        {dec_asin, num("-0.5"), "C0:-5.235987755982988730771072305465838140328615665625176368290E-0001", "asin"},
        {dec_asin, DR_ONE, kHalfPi, "asin"},
        {dec_asin, DR_MINUS_ONE, kMinusHalfPi, "asin"},
        {dec_asin, num("2"), kErrorZero, "asin"},
        {dec_asin, num("-2"), kErrorZero, "asin"},
        {dec_asin, num(one_plus), kErrorZero, "asin"},
        {dec_asin, num(kNines), kHalfPi, "asin"},
        {dec_asin, num("-" + kNines), kMinusHalfPi, "asin"},
        {dec_acos, DR_ONE, kZero, "acos"},
        {dec_acos, DR_MINUS_ONE, kPiLow, "acos"},
        {dec_acos, DR_ZERO, kHalfPi, "acos"},
        {dec_acos, num("2"), kErrorZero, "acos"},
        {dec_acos, num("-" + one_plus), kErrorZero, "acos"},
        {dec_acsc, num("2"), asin_half, "acsc"},
        {dec_acsc, num("0.5"), kErrorZero, "acsc"},
        {dec_acsc, DR_ZERO, kErrorZero, "acsc"},
        {dec_acsc, num("-" + kNines), kMinusHalfPi, "acsc"},  // the adder sees no difference from 1
        {dec_acsc, DR_ONE, kHalfPi, "acsc"},
        {dec_acsc, DR_MINUS_ONE, kMinusHalfPi, "acsc"},
        {dec_asec, num("2"), "00:+1.047197551196597746154214461093167628065723133125035273658E+0000", "asec"},
        {dec_asec, num("-2"), "00:+2.094395102393195492308428922186335256131446266250070547316E+0000", "asec"},
        {dec_asec, DR_ONE, kZero, "asec"},
        {dec_asec, DR_MINUS_ONE, kPiLow, "asec"},
        {dec_asec, num("0.5"), kErrorZero, "asec"},
        {dec_asec, DR_ZERO, kErrorZero, "asec"},
    };
    dtest::check_rows(rows);
}

// The argument order is x, then y, the reverse of the C library's atan2. Angles run
// counterclockwise from zero up to two pi instead of turning negative below the x axis, and the
// origin gives half pi.
TEST(InverseTrig, PolarAngleExact) {
    const dtest::Row2 cases[] = {
        {dec_atan2, num("1"), num("0"), kZero, "atan2"},
        {dec_atan2, num("1"), num("1"), dtest::show(DR_QUARTER_PI), "atan2"},
        {dec_atan2, num("-1"), num("1"), "00:+2.356194490192344928846982537459627163147877049531329365731E+0000", "atan2"},
        {dec_atan2, num("-1"), num("0"), dtest::show(DR_PI), "atan2"},
        {dec_atan2, num("-1"), num("-1"), "00:+3.926990816987241548078304229099378605246461749218882276218E+0000", "atan2"},
        {dec_atan2, num("1"), num("-1"), "00:+5.497787143782138167309625920739130047345046448906435186706E+0000", "atan2"},
        {dec_atan2, num("0"), num("1"), kHalfPi, "atan2"},
        {dec_atan2, num("0"), num("0"), kHalfPi, "atan2"},
        {dec_atan2, num("0"), num("-1"), "00:+4.712388980384689857693965074919254326295754099062658731463E+0000", "atan2"},
        {dec_atan2, num("1"), num("-1e-60"), dtest::show(DR_TWO_PI), "atan2"},
    };
    dtest::check_rows(cases);
}

// A point far out at the top or the bottom of the range has the angle of the
// same point scaled into the middle, and so has the complex logarithm's
// imaginary part: their quotients are divided like any other.
TEST(InverseTrig, PolarAngleAtTheEdgesOfTheRange) {
    // Both coordinates get the same power of ten, so quotient and quadrant stay those of the plain
    // point. The largest digit used is 7, and 7e9999 still fits the exponent range.
    const char* const scales[] = {"e9999", "e9998", "e-9999", "e-9998"};
    // One point in each quadrant, then one on the diagonal.
    const char* const points[][2] = {{"3", "4"}, {"-3", "4"}, {"4", "-3"}, {"-1", "-2"}, {"7", "7"}};
    for (const auto& p : points) {
        DecReal expected;
        const DecReal x0 = num(p[0]), y0 = num(p[1]);
        // The reference is the function's own answer for the unscaled point, so this test checks
        // independence of scale, not accuracy.
        dec_atan2(&x0, &y0, &expected);
        for (const char* s : scales) {
            SCOPED_TRACE(std::string("atan2 of (") + p[0] + s + ", " + p[1] + s + ")");
            const DecReal x = num(std::string(p[0]) + s), y = num(std::string(p[1]) + s);
            DecReal r;
            dec_atan2(&x, &y, &r);
            EXPECT_REC(r, expected);
            // The logarithm's imaginary part follows the same zero to two pi convention: for (-1,
            // -2) it is about 4.25, not -2.03.
            EXPECT_REC(cx_log(DecComplex(x, y)).im, expected);
        }
    }
}

// The pseudo-division's fixed-point registers after loading and after the
// 59 steps.
TEST(InverseTrig, PseudoDivisionRegisters) {
    // atan(1): one trial accepted at step 0 leaves theta = a_0 exactly.
    RegA = DR_ONE;
    // RegA is the input and must be set before this call, and the loaded registers must be ready
    // before k_pseudo_divide runs.
    k_load_ratio();
    // Two decimal digits share a byte, the units digit first, so 0x10 reads as 1.0.
    EXPECT_EQ(Work3[2], 0x10);
    EXPECT_EQ(Work2[2], 0x10);
    k_pseudo_divide();
    EXPECT_EQ(DigitCount, 0);
    EXPECT_EQ(DigitCount2, 63 - 59);
    // 32 bytes are 64 packed digits, all compared, so a single stray addition at a later step
    // would show.
    for (int b = 0; b < 32; ++b) EXPECT_EQ(Work1[2 + b], TabAtanPow10[0][b]) << b;
    // Exponent -2 puts d0 on the second fraction digit.
    RegA = num("1.5e-2");
    k_load_ratio();
    // For 0.015 this byte holds the units and the first fraction digit, both 0; the next one holds
    // the 1 and the 5.
    EXPECT_EQ(Work2[2], 0x00);
    EXPECT_EQ(Work2[3], 0x15);
}

}  // namespace
