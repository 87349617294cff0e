// Rounding to places and to integers: the ties in every rule, carries, the
// values with no units digit of their own, and the substitutes.
#include <decreal/decreal.h>

#include <climits>
#include <string>

#include "support.h"

using dtest::kErrorZero;
using dtest::kZero;
using dtest::num;

namespace {

// The order is part of the tables below: column m of a row's want array belongs to kModes[m], so
// reordering one without the other pairs results with the wrong rule.
constexpr DecRounding kModes[] = {DR_ROUND_HALF_EVEN,      DR_ROUND_HALF_UP, DR_ROUND_HALF_DOWN, DR_ROUND_TOWARD_ZERO,
                                  DR_ROUND_AWAY_FROM_ZERO, DR_ROUND_FLOOR,   DR_ROUND_CEILING};

// Every call also checks aliasing: the same rounding is repeated with one record as source and
// destination, and the two results must agree. The copy is made first because x itself is const.
DecReal quantize(const DecReal& x, int places, DecRounding mode) {
    DecReal r, alias = x;
    dec_quantize(&x, places, mode, &r);
    dec_quantize(&alias, places, mode, &alias);
    EXPECT_REC(alias, r);
    return r;
}

// Each row: x, places, and the result in the order of kModes.
TEST(Quantize, EveryRuleAtTheTies) {
    struct Row {
        const char* x;
        int places;
        const char* want[7];
    };
    // A tie is decided by the last kept digit and the sign. For 9.995 at two places the neighbours
    // are 9.99 and 10.00: half even takes 10.00 and half down 9.99. In -7.25e-9000 the 2 stands at
    // place 9001 and the 5 behind it makes the tie. A negative value that rounds away is expected
    // as plain 0, without a sign.
    const Row rows[] = {
        {"2.5", 0, {"2", "3", "2", "2", "3", "2", "3"}},
        {"3.5", 0, {"4", "4", "3", "3", "4", "3", "4"}},
        {"-2.5", 0, {"-2", "-3", "-2", "-2", "-3", "-3", "-2"}},
        {"0.125", 2, {"0.12", "0.13", "0.12", "0.12", "0.13", "0.12", "0.13"}},
        {"-0.125", 2, {"-0.12", "-0.13", "-0.12", "-0.12", "-0.13", "-0.13", "-0.12"}},
        {"0.005", 2, {"0", "0.01", "0", "0", "0.01", "0", "0.01"}},
        {"-0.005", 2, {"0", "-0.01", "0", "0", "-0.01", "-0.01", "0"}},
        {"0.0051", 2, {"0.01", "0.01", "0.01", "0", "0.01", "0", "0.01"}},
        {"0.0004", 2, {"0", "0", "0", "0", "0.01", "0", "0.01"}},
        {"9.995", 2, {"10", "10", "9.99", "9.99", "10", "9.99", "10"}},
        {"1234.5", -2, {"1200", "1200", "1200", "1200", "1300", "1200", "1300"}},
        {"1250", -2, {"1200", "1300", "1200", "1200", "1300", "1200", "1300"}},
        {"-7.25e-9000", 9001, {"-7.2e-9000", "-7.3e-9000", "-7.2e-9000", "-7.2e-9000", "-7.3e-9000", "-7.3e-9000",
                               "-7.2e-9000"}},
    };
    for (const Row& row : rows) {
        // The number in a failure message is the column index in kModes, not the enumerator's
        // value.
        for (int m = 0; m < 7; ++m) {
            EXPECT_REC(quantize(num(row.x), row.places, kModes[m]), num(row.want[m]))
                << row.x << " to " << row.places << " places, rule " << m;
        }
    }
}

TEST(Quantize, ExactValuesAndTheRangeOfPlaces) {
    struct Row {
        DecReal x;
        int places;
        DecRounding mode;
        std::string want;
    };
    const DecReal pi = DR_PI;
    // A value is accepted while its last digit is at or below the units place: 1e57 fills 58
    // digits down to the units, 1e58 does not and gives the error zero. Negative places move the
    // limit, so 1e60 at -3 is returned unchanged. INT_MIN is included because negating it would
    // overflow an int; rounding up there gives a unit beyond the range and saturates, rounding
    // down gives zero.
    const Row rows[] = {
        // Nothing to drop, or the whole mantissa kept: x itself.
        {num("1.5"), 60, DR_ROUND_HALF_EVEN, dtest::show(num("1.5"))},
        {pi, 57, DR_ROUND_TOWARD_ZERO, dtest::show(pi)},
        {pi, 56, DR_ROUND_HALF_EVEN, "00:+3.141592653589793238462643383279502884197169399375105820980E+0000"},
        {num("1e57"), 0, DR_ROUND_HALF_EVEN, dtest::show(num("1e57"))},
        // More than 58 integer digits: no units digit to round at.
        {num("1e60"), 2, DR_ROUND_HALF_EVEN, kErrorZero},
        {num("1e60"), 0, DR_ROUND_CEILING, kErrorZero},
        {num("1e58"), 0, DR_ROUND_HALF_EVEN, kErrorZero},
        {num("1e60"), -3, DR_ROUND_HALF_EVEN, dtest::show(num("1e60"))},  // coarser than its last digit
        {num("1.5e60"), -60, DR_ROUND_HALF_EVEN, dtest::show(num("2e60"))},
        // Far beyond the digits: zero or one unit of the place.
        {num("4e-20"), 5, DR_ROUND_CEILING, dtest::show(num("1e-5"))},
        {num("-4e-20"), 5, DR_ROUND_CEILING, kZero},
        {num("4e-20"), 5, DR_ROUND_HALF_UP, kZero},
        {num("1e-9999"), 9999, DR_ROUND_HALF_EVEN, dtest::show(num("1e-9999"))},
        {num("5e9999"), -10000, DR_ROUND_HALF_UP, dtest::kMax},  // 1E+10000: saturated
        {num("9.5"), INT_MIN, DR_ROUND_CEILING, dtest::kMax},
        {num("9.5"), INT_MIN, DR_ROUND_FLOOR, kZero},
        {num("9.5"), INT_MAX, DR_ROUND_FLOOR, dtest::show(num("9.5"))},
        {DR_ZERO, 3, DR_ROUND_CEILING, kZero},
        // Substitutes and an unknown rule.
        {dtest::rec(kErrorZero), 2, DR_ROUND_HALF_EVEN, kErrorZero},
        {DR_MAX, -9999, DR_ROUND_HALF_EVEN, kErrorZero},
        {num("2.5"), 0, static_cast<DecRounding>(7), kErrorZero},
    };
    // The expected value is a full record text, so a missing or extra mark fails a row even when
    // the digits agree.
    for (const Row& row : rows) {
        EXPECT_REC(quantize(row.x, row.places, row.mode), row.want) << dtest::show(row.x) << " to " << row.places;
    }
}

// floor, ceil, round (half away), trunc and nearbyint (half even).
TEST(RoundInt, TheIntegerRules) {
    // This order differs from kModes and matches the want columns of this test: floor, ceil,
    // round, trunc, nearbyint.
    const DecRounding rules[] = {DR_ROUND_FLOOR, DR_ROUND_CEILING, DR_ROUND_HALF_UP, DR_ROUND_TOWARD_ZERO,
                                 DR_ROUND_HALF_EVEN};
    struct Row {
        const char* x;
        const char* want[5];
    };
    // Rounding this value up carries through all 57 nines to 1. Both strings are named objects
    // because the rows keep only their c_str() pointers, which must stay valid through the loop.
    const std::string nines = "0." + std::string(57, '9');  // 1 - 1E-57
    const std::string neg_nines = "-" + nines;
    const Row rows[] = {
        {"0.5", {"0", "1", "1", "0", "0"}},
        {"-0.5", {"-1", "0", "-1", "0", "0"}},
        {"1.5", {"1", "2", "2", "1", "2"}},
        {"-1.5", {"-2", "-1", "-2", "-1", "-2"}},
        {nines.c_str(), {"0", "1", "1", "0", "1"}},
        {neg_nines.c_str(), {"-1", "0", "-1", "0", "-1"}},
        {"7", {"7", "7", "7", "7", "7"}},
        {"-7", {"-7", "-7", "-7", "-7", "-7"}},
        {"1e57", {"1e57", "1e57", "1e57", "1e57", "1e57"}},
        {"1e-9999", {"0", "1", "0", "0", "0"}},
        {"-1e-9999", {"-1", "0", "0", "0", "0"}},
        {"99.5", {"99", "100", "100", "99", "100"}},
    };
    for (const Row& row : rows) {
        for (int m = 0; m < 5; ++m) {
            // The row is run once with a separate destination and once in place. The copy is taken
            // before the first call, so both start from the same operand.
            const DecReal x = num(row.x);
            DecReal r, alias = x;
            dec_round_int(&x, rules[m], &r);
            dec_round_int(&alias, rules[m], &alias);
            EXPECT_REC(r, num(row.want[m])) << row.x << " rule " << rules[m];
            EXPECT_REC(alias, r);
        }
    }
    // A value with 58 or more integer digits, and a saturated one, come back as they are.
    for (const DecReal& x : {num("1.234e70"), DR_MAX, DR_NEG_MAX}) {
        DecReal r;
        // This is where dec_round_int parts from dec_quantize with 0 places: a value too large to
        // have a units digit is already an integer and comes back unchanged, and so do the
        // saturated values with their marks, where dec_quantize gives the error zero.
        dec_round_int(&x, DR_ROUND_CEILING, &r);
        EXPECT_REC(r, x);
    }
    DecReal r;
    // The error zero is not treated as an ordinary 0: its mark has to survive the rounding.
    const DecReal err = dtest::rec(kErrorZero);
    dec_round_int(&err, DR_ROUND_FLOOR, &r);
    EXPECT_REC(r, kErrorZero);
}

}  // namespace

namespace {

TEST(Quantize, FlagsOfTheSubstitutes) {
    struct Row {
        DecReal x;
        int places;
        unsigned flags;
    };
    // 5e9999 rounded half up at place 10^10000 becomes one unit of that place, which is out of
    // range and raises overflow. 4e-20 at five places becomes zero by the rounding asked for, so
    // nothing is raised.
    const Row rows[] = {
        {num("2.5"), 0, 0u},
        {num("1e60"), 2, DR_FLAG_INVALID},
        {num("5e9999"), -10000, DR_FLAG_OVERFLOW},
        {num("4e-20"), 5, 0u},  // a result of zero by rounding is not an underflow
    };
    for (const Row& r : rows) {
        DecReal q;
        // The flags accumulate, so each row starts from a cleared set and sees just its own call.
        dec_clear_flags();
        dec_quantize(&r.x, r.places, DR_ROUND_HALF_UP, &q);
        EXPECT_EQ(dec_flags(), r.flags) << dtest::show(r.x) << " to " << r.places;
    }
    dec_clear_flags();
}

}  // namespace
