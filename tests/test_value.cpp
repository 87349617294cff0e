// The record format, the named constants and the five value operations.
#include <decreal/decreal.h>

#include <cstring>
#include <type_traits>

#include "support.h"

using dtest::rec;
using dtest::show;

// Fixes the stored layout of a record, at compile time for size and copying, then at run time for
// the named constants and the value operations. Expected records are spelled as a hex flag byte, a
// colon and the 66-character text form, so marks are compared along with the number.
static_assert(sizeof(DecReal) == 32, "record size");
static_assert(std::is_trivially_copyable<DecReal>::value, "records are plain bytes");

namespace {

// Zero carrying mark 02, used to show that the operations keep marks.
const DecReal kErrorZero = rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000");

TEST(Constants, TableEntriesAndFlags) {
    struct Row {
        const DecReal* c;
        const char* expect;
    };
    // Flag bits add up: 80 is the minus sign, 40 a negative exponent and 20 the mark on the two
    // largest values, so DR_NEG_MAX has A0.
    const Row rows[] = {
        {&DR_ZERO, "00:+0.000000000000000000000000000000000000000000000000000000000E+0000"},
        {&DR_ONE, "00:+1.000000000000000000000000000000000000000000000000000000000E+0000"},
        {&DR_MINUS_ONE, "80:-1.000000000000000000000000000000000000000000000000000000000E+0000"},
        {&DR_HALF, "40:+5.000000000000000000000000000000000000000000000000000000000E-0001"},
        {&DR_MAX, "20:+9.999999999999999999999999999999999999999999999999999999999E+9999"},
        {&DR_NEG_MAX, "A0:-9.999999999999999999999999999999999999999999999999999999999E+9999"},
        {&DR_PI, "00:+3.141592653589793238462643383279502884197169399375105820975E+0000"},
        {&DR_EXP_LIMIT, "00:+2.302585092994045684017991454684364207601101488628772976032E+0004"},
        {&DR_DEG_TO_RAD, "40:+1.745329251994329576923690768488612713442871888541725456097E-0002"},
        {&DR_GAMMA_LIMIT, "00:+3.249770198726401746409498998923177591727265760851029415300E+0003"},
        {&DR_SQRT_PI, "00:+1.772453850905516027298167483341145182797549456122387128214E+0000"},
    };
    for (const Row& r : rows) EXPECT_REC(*r.c, r.expect);
    // Comparing addresses shows that the names are the table entries themselves, not copies.
    EXPECT_EQ(&DR_ZERO, &DR_CONSTANTS[0]);
    EXPECT_EQ(&DR_SQRT_PI, &DR_CONSTANTS[24]);
    DecReal zero;
    // Memory cleared to zero bytes must already be a valid zero.
    std::memset(&zero, 0, sizeof zero);
    EXPECT_TRUE(dtest::same(DR_ZERO, zero));
}

TEST(ValueOps, TableOfCases) {
    enum Op { Abs, Nabs, Neg };
    struct Row {
        Op op;
        DecReal x;
        DecReal expect;
    };
    // Only the sign bit may change, and a zero never gains one. In the last row 62 is 40 + 20 +
    // 02; negation adds 80 and gives E2 with the marks intact.
    const Row rows[] = {
        {Neg, DR_ZERO, DR_ZERO},
        {Nabs, DR_ZERO, DR_ZERO},
        {Abs, DR_ZERO, DR_ZERO},
        {Neg, DR_MAX, DR_NEG_MAX},
        {Abs, DR_NEG_MAX, DR_MAX},
        {Abs, kErrorZero, kErrorZero},
        {Neg, kErrorZero, kErrorZero},
        {Nabs, kErrorZero, kErrorZero},
        {Nabs, DR_ONE, DR_MINUS_ONE},
        {Nabs, DR_MINUS_ONE, DR_MINUS_ONE},
        {Neg, DR_MINUS_ONE, DR_ONE},
        {Neg, rec("62:+2.000000000000000000000000000000000000000000000000000000000E-0001"),
         rec("E2:-2.000000000000000000000000000000000000000000000000000000000E-0001")},
    };
    for (const Row& r : rows) {
        DecReal out;
        switch (r.op) {
            case Abs: dec_abs(&r.x, &out); break;
            case Nabs: dec_nabs(&r.x, &out); break;
            case Neg: dec_neg(&r.x, &out); break;
        }
        EXPECT_REC(out, r.expect) << "op " << r.op << " of " << show(r.x);
    }
}

TEST(ValueOps, InPlaceAndCopy) {
    DecReal x = DR_PI;
    // Source and destination may be the same record.
    dec_copy(&x, &x);
    EXPECT_REC(x, DR_PI);
    dec_neg(&x, &x);
    dec_abs(&x, &x);
    EXPECT_REC(x, DR_PI);
    dec_zero(&x);
    EXPECT_REC(x, DR_ZERO);
    DecReal y;
    dec_copy(&kErrorZero, &y);
    EXPECT_REC(y, kErrorZero);
}

}  // namespace
