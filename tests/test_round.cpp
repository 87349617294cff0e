// Rounding to n significant digits, half away from zero on the magnitude.
#include <decreal/decreal.h>

#include <climits>
#include <cstring>
#include <string>

#include "kernel/registers.h"
#include "support.h"

using dtest::num;
using dtest::rec;

namespace {

// The 58-digit mantissa of nines carries no sign, flags or exponent, so rows below can wrap it in
// different ones. A round up at a shorter count carries through the whole number.
const std::string kNines = "9.999999999999999999999999999999999999999999999999999999999";

TEST(Round, TableOfCases) {
    struct Row {
        DecReal x;
        int n;
        DecReal expect;
    };
    // The digits after the cut count as one tail: 4.4999999 at one digit stays 4, where rounding
    // place by place would climb to 5. With -9.99e-5 at two digits the third 9 turns 9.9 into 10,
    // so the mantissa becomes 1 and the exponent rises from -5 to -4 while the sign stays.
    const Row rows[] = {
        {num("9.5"), 1, num("10")},
        {num("-2.5"), 1, num("-3")},
        {num("0.125"), 2, num("0.13")},
        {num("4.4999999"), 1, num("4")},
        {DR_PI, 5, num("3.1416")},
        {DR_PI, 58, DR_PI},
        {num("0.996"), 2, num("1")},          // carry clears DR_EXPNEG at 0000
        {num("-9.99e-5"), 2, num("-1e-4")},
        {num("9.9999e41"), 4, num("1e42")},
        {num("1.000000000000000000000000000000000000000000000000000000005"), 57,
         num("1.00000000000000000000000000000000000000000000000000000001")},
        {num("1.000000000000000000000000000000000000000000000000000000004"), 57, num("1")},
        // Carry past +9999: the saturated digits without any mark.
        {rec("00:+" + kNines + "E+9999"), 57, rec("00:+" + kNines + "E+9999")},
        {rec("80:-" + kNines + "E+9999"), 3, rec("80:-" + kNines + "E+9999")},
        {rec("02:+" + kNines + "E+9999"), 1, rec("00:+" + kNines + "E+9999")},
        // DR_OVERFLOW passes unchanged; other flags are kept.
        {DR_MAX, 1, DR_MAX},
        {DR_NEG_MAX, 10, DR_NEG_MAX},
        {rec("02:+1.250000000000000000000000000000000000000000000000000000000E+0003"), 2,
         rec("02:+1.300000000000000000000000000000000000000000000000000000000E+0003")},
        {DR_ZERO, 1, DR_ZERO},
        {DR_ZERO, 58, DR_ZERO},
        {rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000"), 3,
         rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000")},
        // Counts outside 1..58 are clamped.
        {DR_PI, 0, num("3")},
        {DR_PI, -5, num("3")},
        {DR_PI, INT_MIN, num("3")},
        {num("9.6"), 0, num("10")},
        {DR_PI, 59, DR_PI},
        {DR_PI, 1000, DR_PI},
        {DR_PI, INT_MAX, DR_PI},
    };
    for (const Row& r : rows) {
        DecReal out;
        dec_round(&r.x, &out, r.n);
        EXPECT_REC(out, r.expect) << dtest::show(r.x) << " n = " << r.n;
        // The second call writes over its own operand and must give the same record, so dec_round
        // may not store result digits it still has to read. The copy keeps the row's argument
        // unchanged.
        DecReal alias = r.x;
        dec_round(&alias, &alias, r.n);
        EXPECT_REC(alias, r.expect);
    }
}

}  // namespace
