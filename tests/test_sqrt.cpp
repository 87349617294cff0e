// Square root: truncated roots, exponent halving, the domain, and reference
// vectors against exact integer roots.
#include <string>

#include "kernel/registers.h"
#include "muldiv_vectors.h"
#include "support.h"

namespace {

using dtest::rec;

// Tells a full record from a plain number by length. Sign, digit, point, 57 decimals and a
// six-character exponent make 66, and a flag prefix such as 02: makes 69. The size is tested
// before s[2] is read, so short texts like 4 go straight to num.
DecReal val(const std::string& s) {
    return (s.size() == 66 || (s.size() == 69 && s[2] == ':')) ? rec(s) : dtest::num(s);
}

// The same digits under an even and an odd exponent. The second is 100 - 1e-56, whose root lies
// about 5e-58 below 10. That is less than one unit of the last place, so the cut root is 58 nines
// and not 10.
const char* const kNines0 = "+9.999999999999999999999999999999999999999999999999999999999E+0000";
const char* const kNines1 = "+9.999999999999999999999999999999999999999999999999999999999E+0001";
using dtest::kMax;
using dtest::kZero;
using dtest::kErrorZero;
TEST(Sqrt, TruncatedRootsAndExponents) {
    // An odd exponent is lowered by one before halving, also below zero: 1e-9999 is taken as
    // 10e-10000, which gives 3.16...E-5000, and 1e9999 as 10e9998, which gives 3.16...E+4999. A
    // negative radicand gives the error zero, while a radicand that is itself the error zero gives
    // a plain zero.
    const dtest::Row cases[] = {
        {dec_sqrt, val("4"), "00:+2.000000000000000000000000000000000000000000000000000000000E+0000", "4"},
        {dec_sqrt, val("9"), "00:+3.000000000000000000000000000000000000000000000000000000000E+0000", "9"},
        {dec_sqrt, val("1"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000", "1"},
        {dec_sqrt, val("0.25"), "40:+5.000000000000000000000000000000000000000000000000000000000E-0001", "0.25"},
        {dec_sqrt, val("0.01"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0001", "0.01"},
        {dec_sqrt, val("1e2"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0001", "1e2"},
        {dec_sqrt, val("1e-9998"), "40:+1.000000000000000000000000000000000000000000000000000000000E-4999", "1e-9998"},
        // Truncated: the correctly rounded root of 2 ends in ...177.
        {dec_sqrt, val("2"), "00:+1.414213562373095048801688724209698078569671875376948073176E+0000", "2"},
        // Odd exponents take the mantissa ten times larger.
        {dec_sqrt, val("0.1"), "40:+3.162277660168379331998893544432718533719555139325216826857E-0001", "0.1"},
        {dec_sqrt, val("0.001"), "40:+3.162277660168379331998893544432718533719555139325216826857E-0002", "0.001"},
        {dec_sqrt, val("10"), "00:+3.162277660168379331998893544432718533719555139325216826857E+0000", "10"},
        {dec_sqrt, val("1e9999"), "00:+3.162277660168379331998893544432718533719555139325216826857E+4999", "1e9999"},
        {dec_sqrt, val("1e-9999"), "40:+3.162277660168379331998893544432718533719555139325216826857E-5000", "1e-9999"},
        {dec_sqrt, val(kNines0), "00:+3.162277660168379331998893544432718533719555139325216826857E+0000", kNines0},
        {dec_sqrt, val(kNines1), "00:+9.999999999999999999999999999999999999999999999999999999999E+0000", kNines1},
        // The radicand's marks drop.
        {dec_sqrt, val(kMax), "00:+9.999999999999999999999999999999999999999999999999999999999E+4999", kMax},
        {dec_sqrt, val("02:+4.000000000000000000000000000000000000000000000000000000000E+0000"),
         "00:+2.000000000000000000000000000000000000000000000000000000000E+0000",
         "02:+4.000000000000000000000000000000000000000000000000000000000E+0000"},
        // Domain.
        {dec_sqrt, val("-4"), kErrorZero, "-4"},
        {dec_sqrt, val("-1e-9999"), kErrorZero, "-1e-9999"},
        {dec_sqrt, val("0"), kZero, "0"},
        {dec_sqrt, val(kErrorZero), kZero, kErrorZero},
    };
    dtest::check_rows(cases);
}

// The exponent -4 is even, so the root is 2.5 with exponent -2. The operand is overwritten, so
// dec_sqrt must be done with its digits before it stores the root.
TEST(Sqrt, ResultMayAliasTheOperand) {
    DecReal x = dtest::num("6.25e-4");
    dec_sqrt(&x, &x);
    EXPECT_REC(x, "40:+2.500000000000000000000000000000000000000000000000000000000E-0002");
}

// Each row gives the root truncated to 58 digits (S^2 <= x < (S + ulp)^2),
// computed with exact integer square roots.
TEST(Sqrt, ReferenceVectors) {
    const auto rows = dtest::muldiv_rows("sqrt");
    // Without this bound an empty or shortened vector file would let the loop pass having checked
    // little or nothing.
    ASSERT_GT(rows.size(), 1000u);
    for (const auto& f : rows) {
        // Stops the test on a malformed row, because f[0] and f[1] are indexed right after.
        ASSERT_EQ(f.size(), 2u);
        SCOPED_TRACE("sqrt " + f[0]);
        DecReal r;
        const DecReal x = rec(f[0]);
        dec_sqrt(&x, &r);
        EXPECT_REC(r, f[1]);
    }
}

}  // namespace
