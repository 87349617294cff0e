// The remainder x - trunc(x / y) y: exact at any ratio of the operands, the
// sign of x, and the substitutes.
#include <decreal/decreal.h>

#include "support.h"

using dtest::kErrorZero;
using dtest::kZero;
using dtest::num;

namespace {

TEST(Fmod, ExactRemainders) {
    struct Row {
        DecReal x;
        DecReal y;
        const char* want;
    };
    const Row rows[] = {
        {num("5.5"), num("2"), "00:+1.500000000000000000000000000000000000000000000000000000000E+0000"},
        {num("-5.5"), num("2"), "80:-1.500000000000000000000000000000000000000000000000000000000E+0000"},
        {num("5.5"), num("-2"), "00:+1.500000000000000000000000000000000000000000000000000000000E+0000"},
        {num("3"), num("5"), "00:+3.000000000000000000000000000000000000000000000000000000000E+0000"},
        {num("1"), num("0.1"), kZero},  // decimal: 0.1 is exact
        {num("-6"), num("3"), kZero},   // no negative zero
        {DR_PI, DR_E, "40:+4.233108251307480031023559119268403864399223056751462460080E-0001"},
        // Quotients far beyond 58 digits are still exact.
        {num("1e30"), DR_SQRT2, "00:+1.200722871602536377437328692958261429197701313033522315592E+0000"},
        {num("1e9999"), num("7"), "00:+6.000000000000000000000000000000000000000000000000000000000E+0000"},
        {num("1e9999"), num("1.7e-9999"), "40:+1.200000000000000000000000000000000000000000000000000000000E-9999"},
        {num("-2.5e-9990"), num("1e-9991"), kZero},
        // A divisor beyond every operand gives the operand.
        {num("123"), DR_MAX, "00:+1.230000000000000000000000000000000000000000000000000000000E+0002"},
        // No remainder to give.
        {num("1"), DR_ZERO, kErrorZero},
        {DR_MAX, num("3"), kErrorZero},
        {dtest::rec(kErrorZero), num("3"), kErrorZero},
        {num("3"), dtest::rec(kErrorZero), kErrorZero},
    };
    for (const Row& r : rows) {
        DecReal got;
        dec_fmod(&r.x, &r.y, &got);
        EXPECT_REC(got, r.want) << dtest::show(r.x) << " mod " << dtest::show(r.y);
    }
}

}  // namespace
