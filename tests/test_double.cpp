// Double conversion: six significant digits from a double, all 58 digits to one.
#include <decreal/decreal.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "support.h"

using dtest::num;
using dtest::rec;

namespace {

const DecReal kErrorZero = rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000");

TEST(FromDouble, TableOfCases) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double d;
        DecReal expect;
    };
    const Row rows[] = {
        {3.0, num("3")},
        {4.0, num("4")},
        {0.5, num("0.5")},
        {0.1, num("0.1")},  // the text, not the binary value
        {0.0, DR_ZERO},
        {-0.0, DR_ZERO},
        {2.0 / 3.0, num("6.66667e-1")},
        {1e-5, num("1e-5")},
        {-2.5e-7, num("-2.5e-7")},
        {3.141592653589793, num("3.14159")},
        {1234567.0, num("1.23457e6")},
        {999999.5, num("1e6")},
        {-123456.0, num("-123456")},
        {DBL_MAX, num("1.79769e308")},
        {DBL_TRUE_MIN, num("4.94066e-324")},
        {inf, DR_ZERO},
        {-inf, DR_ZERO},
        {std::nan(""), DR_ZERO},
        {-std::nan(""), DR_ZERO},
    };
    for (const Row& r : rows) {
        DecReal out;
        dec_from_double(&r.d, &out);
        EXPECT_REC(out, r.expect) << r.d;
    }
}

TEST(ToDouble, TableOfCases) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        DecReal x;
        double expect;
    };
    const Row rows[] = {
        {DR_PI, 3.141592653589793},
        {DR_E, 2.718281828459045},
        {DR_ONE, 1.0},
        {num("-2.5e-7"), -2.5e-7},
        {num("0.1"), 0.1},
        {DR_ZERO, 0.0},
        {kErrorZero, 0.0},
        {DR_MAX, inf},
        {DR_NEG_MAX, -inf},
        {num("1e-9999"), 0.0},
    };
    for (const Row& r : rows) {
        const double d = dec_to_double(&r.x);
        EXPECT_EQ(d, r.expect) << dtest::show(r.x);
        EXPECT_EQ(std::signbit(d), std::signbit(r.expect)) << dtest::show(r.x);
    }
}

}  // namespace
