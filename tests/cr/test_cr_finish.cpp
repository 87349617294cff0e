// The finishing layer of the correctly rounded family (cr/finish.h): exact
// values given as digit strings, rounded in every mode, through the base-10^8
// and the base-10^18 entries alike; the range rule at both ends; the Ziv
// test on intervals that do and do not straddle a boundary.
#include "cr/finish.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.h"

namespace {

using decreal::cr_round_limbs;
using decreal::cr_round_limbs18;
using decreal::cr_ziv_round;

// Turns the two-letter key of a table row into a mode. The position in the list is the enum value,
// so the order here must match DecRounding.
DecRounding mode_of(const std::string& m) {
    static const char* names[] = {"he", "hu", "hd", "tz", "af", "fl", "ce"};
    for (int i = 0; i < 7; ++i) {
        if (m == names[i]) return static_cast<DecRounding>(i);
    }
    // Records a failure without stopping, so a valid mode is still returned for the caller to use.
    ADD_FAILURE() << "bad mode " << m;
    return DR_ROUND_HALF_EVEN;
}

// The digit string as little-endian limbs of `width` digits each.
template <class L>
std::vector<L> limbs(const std::string& digits, int width) {
    // Cuts from the right end, so the lowest limb comes first and the top one takes what is left:
    // 1234567890 with width 8 gives 34567890, then 12.
    std::vector<L> out;
    // end is signed because the last step may take it below zero: with ten digits and width 8 it
    // runs 10, 2, -6.
    for (int end = static_cast<int>(digits.size()); end > 0; end -= width) {
        const int begin = end > width ? end - width : 0;
        // Leading zeros inside a limb vanish in the number but keep their place through the width.
        // Eight digits fit into 32 bits and eighteen into 64.
        out.push_back(static_cast<L>(std::stoull(digits.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)))));
    }
    // Leading zeros of the string are not stripped, so a string of 30 zeros becomes four zero
    // limbs of width 8, or two of width 18.
    return out;
}

// Holds the record together with the flags its rounding raised, so that the results of both
// entries can be compared in one loop.
struct Rounded {
    DecReal r;
    unsigned flags;
};

// (-1)^neg * digits * 10^q (+ something below the last digit when sticky).
Rounded round8(bool neg, const std::string& digits, long q, bool sticky, DecRounding mode) {
    const auto x = limbs<std::uint32_t>(digits, 8);
    // Drops flags from earlier rows; those read after the call belong to this rounding.
    dec_clear_flags();
    Rounded out{};
    cr_round_limbs(neg, x.data(), static_cast<int>(x.size()), q, sticky, mode, out.r);
    out.flags = dec_flags();
    return out;
}

// The same value through the base-10^18 entry. q is the exponent of the last digit of the lowest
// limb, so it does not depend on the limb width and both helpers take the same arguments.
Rounded round18(bool neg, const std::string& digits, long q, bool sticky, DecRounding mode) {
    const auto x = limbs<std::uint64_t>(digits, 18);
    dec_clear_flags();
    Rounded out{};
    cr_round_limbs18(neg, x.data(), static_cast<int>(x.size()), q, sticky, mode, out.r);
    out.flags = dec_flags();
    return out;
}

// The largest 58-digit coefficient: one more unit carries into a new digit, or past the range when
// the exponent is already 9999.
const std::string k58_9(58, '9');
const std::string k57_0(57, '0');

// Each row is an exact value with its mode, and both limb widths must give the same record and the
// same flags for it.
TEST(CrFinish, RoundsExactValuesByEveryMode) {
    // Rounding at a range end loses digits as well, so both combined sets include the inexact
    // flag.
    const unsigned X = DR_FLAG_INEXACT, O = DR_FLAG_OVERFLOW | DR_FLAG_INEXACT, U = DR_FLAG_UNDERFLOW | DR_FLAG_INEXACT;
    struct Row {
        bool neg;
        std::string digits;  // the exact coefficient, any length
        long q;              // exponent of its last digit
        bool sticky;         // a non-zero part below the last digit
        const char* mode;
        // Either a plain number or one of the dtest constants; both go through dtest::rec and
        // dtest::show before the comparison, which brings them to one form.
        const char* expected;
        unsigned flags;
    };
    // Ends in 8, so a tie after it stays put under half even.
    const std::string d58 = "1234567890123456789012345678901234567890123456789012345678";
    // Ends in 7. With 75 appended, the 58th digit is an odd 7 followed by a tie, and half even
    // moves it up to 8, which gives the digits of d58 again.
    const std::string d57 = d58.substr(0, 57);
    // The leading exponent is q plus the digit count less one: 58 digits at q = -57 give exponent
    // 0. Overflow is judged after rounding, so 58 nines and a 4 at 9941 still fit while a 5 does
    // not. Underflow is judged before it: 58 nines and a 5 at -10058 round up to 1E-9999 and still
    // raise the flag. 5E-10000 is a tie between 0 and 1E-9999, and half even takes 0.
    const Row rows[] = {
        // 58 digits: exact in every mode.
        {false, d58, -57, false, "he", "+1.234567890123456789012345678901234567890123456789012345678E+0000", 0},
        {true, d58, -57, false, "af", "-1.234567890123456789012345678901234567890123456789012345678E+0000", 0},
        // Trailing zeros beyond 58 digits are exact too.
        {false, d58 + "000000000000000000000", -50, false, "tz", "+1.234567890123456789012345678901234567890123456789012345678E+0028", 0},
        // A tie at the 59th digit, last digit even (8) and odd (7).
        {false, d58 + "5", -58, false, "he", "+1.234567890123456789012345678901234567890123456789012345678E+0000", X},
        {false, d57 + "75", -58, false, "he", "+1.234567890123456789012345678901234567890123456789012345678E+0000", X},
        {false, d58 + "5", -58, false, "hu", "+1.234567890123456789012345678901234567890123456789012345679E+0000", X},
        {false, d58 + "5", -58, false, "hd", "+1.234567890123456789012345678901234567890123456789012345678E+0000", X},
        {false, d58 + "5", -58, true, "hd", "+1.234567890123456789012345678901234567890123456789012345679E+0000", X},
        {false, d58 + "5", -58, false, "tz", "+1.234567890123456789012345678901234567890123456789012345678E+0000", X},
        {false, d58 + "5", -58, false, "af", "+1.234567890123456789012345678901234567890123456789012345679E+0000", X},
        {false, d58 + "5", -58, false, "fl", "+1.234567890123456789012345678901234567890123456789012345678E+0000", X},
        {false, d58 + "5", -58, false, "ce", "+1.234567890123456789012345678901234567890123456789012345679E+0000", X},
        {true, d58 + "5", -58, false, "fl", "-1.234567890123456789012345678901234567890123456789012345679E+0000", X},
        {true, d58 + "5", -58, false, "ce", "-1.234567890123456789012345678901234567890123456789012345678E+0000", X},
        {true, d57 + "75", -58, false, "he", "-1.234567890123456789012345678901234567890123456789012345678E+0000", X},
        // Below and above half, the decision many digits down.
        {false, d58 + "4999999999999999999999", -79, false, "hu", "+1.234567890123456789012345678901234567890123456789012345678E+0000", X},
        {false, d58 + "5000000000000000000001", -79, false, "hd", "+1.234567890123456789012345678901234567890123456789012345679E+0000", X},
        {false, d58, -57, true, "he", "+1.234567890123456789012345678901234567890123456789012345678E+0000", X},
        {false, d58, -57, true, "af", "+1.234567890123456789012345678901234567890123456789012345679E+0000", X},
        {false, d58 + "0", -58, true, "ce", "+1.234567890123456789012345678901234567890123456789012345679E+0000", X},
        // A carry into a 59th digit: 9.99...9 + one unit is 1E+1.
        {false, k58_9 + "5", -58, false, "he", "+1.000000000000000000000000000000000000000000000000000000000E+0001", X},
        {true, k58_9 + "1", -58, false, "fl", "-1.000000000000000000000000000000000000000000000000000000000E+0001", X},
        {true, k58_9 + "1", -58, false, "ce", "-9.999999999999999999999999999999999999999999999999999999999E+0000", X},
        // Overflow: past 9.99...9E+9999 after rounding.
        {false, k58_9 + "5", 9941, false, "he", dtest::kMax, O},
        {false, k58_9 + "4", 9941, false, "he", "+9.999999999999999999999999999999999999999999999999999999999E+9999", X},
        {false, k58_9 + "1", 9941, false, "tz", "+9.999999999999999999999999999999999999999999999999999999999E+9999", X},
        {false, "1", 10000, false, "tz", "+9.999999999999999999999999999999999999999999999999999999999E+9999", O},
        {false, "1", 10000, false, "fl", "+9.999999999999999999999999999999999999999999999999999999999E+9999", O},
        {false, "1", 10000, false, "ce", dtest::kMax, O},
        {true, "1", 10000, false, "ce", "-9.999999999999999999999999999999999999999999999999999999999E+9999", O},
        {true, "1", 10000, false, "fl", dtest::kNegMax, O},
        {true, "7", 123456789, false, "af", dtest::kNegMax, O},
        {false, k58_9, 9942, false, "he", "+9.999999999999999999999999999999999999999999999999999999999E+9999", 0},
        // Underflow: below 1E-9999 the choice is 0 or 1E-9999.
        {false, "5", -10000, false, "he", dtest::kZero, U},
        {false, "5", -10000, false, "hd", dtest::kZero, U},
        {false, "5", -10000, false, "hu", "+1.000000000000000000000000000000000000000000000000000000000E-9999", U},
        {false, "5", -10000, true, "he", "+1.000000000000000000000000000000000000000000000000000000000E-9999", U},
        {false, "50000000000000000000000000000000000000000000000000000000000001", -10061, false, "hd",
         "+1.000000000000000000000000000000000000000000000000000000000E-9999", U},
        {false, "49", -10001, false, "hu", dtest::kZero, U},
        {false, "49", -10001, false, "ce", "+1.000000000000000000000000000000000000000000000000000000000E-9999", U},
        {true, "49", -10001, false, "ce", dtest::kZero, U},
        {true, "1", -10100, false, "fl", "-1.000000000000000000000000000000000000000000000000000000000E-9999", U},
        {true, "1", -10100, false, "af", "-1.000000000000000000000000000000000000000000000000000000000E-9999", U},
        {false, "9", -10001, false, "hu", dtest::kZero, U},
        {false, "1", -123456789, false, "tz", dtest::kZero, U},
        {false, k58_9 + "5", -10058, false, "he", "+1.000000000000000000000000000000000000000000000000000000000E-9999", U},
        {false, "1", -9999, false, "he", "+1.000000000000000000000000000000000000000000000000000000000E-9999", 0},
        // Zero is unsigned in every mode and exact.
        {true, "0", -5, false, "fl", dtest::kZero, 0},
        {false, "000000000000000000000000000000", 100, false, "ce", dtest::kZero, 0},
    };
    for (const Row& row : rows) {
        const DecRounding mode = mode_of(row.mode);
        // Names the row in a failure message by sign, digits and exponent, with +s for a sticky
        // tail.
        const std::string what = std::string(row.neg ? "-" : "+") + row.digits + "E" + std::to_string(row.q) +
                                 (row.sticky ? "+s " : " ") + row.mode;
        // The row does not say which entry is at work; the first result comes from the base-10^8
        // one, the second from the base-10^18 one.
        for (const Rounded& got : {round8(row.neg, row.digits, row.q, row.sticky, mode),
                                   round18(row.neg, row.digits, row.q, row.sticky, mode)}) {
            EXPECT_EQ(dtest::show(got.r), dtest::show(dtest::rec(row.expected))) << what;
            EXPECT_EQ(got.flags, row.flags) << what;
        }
    }
}

// Covers the answers given without any rounding: the error zero for a bad mode or a marked
// operand, and the signed maximum at a pole.
TEST(CrFinish, SubstitutesChecksAndModes) {
    DecReal r;
    dec_clear_flags();
    // The operand is fine, so the mode alone leads to the rejection, which also fills in the
    // result and raises the invalid flag.
    EXPECT_TRUE(decreal::cr_reject(static_cast<DecRounding>(7), r, DR_ONE));
    EXPECT_REC(r, dtest::kErrorZero);
    EXPECT_EQ(dec_flags(), DR_FLAG_INVALID);
    // Through the members: a mode past either end of the seven.
    const DecReal four = dtest::rec("00:+4.000000000000000000000000000000000000000000000000000000000E+0000");
    // One past the last mode and one before the first, so a check of the upper end alone would not
    // be enough.
    for (const int mode : {7, -1}) {
        dec_clear_flags();
        // Starts from a value other than the expected one, so a call that leaves the result
        // untouched fails.
        r = DR_ONE;
        dec_cr_sqrt(&four, static_cast<DecRounding>(mode), &r);
        EXPECT_REC(r, dtest::kErrorZero);
        // Set again, since otherwise the error zero left by the square root would satisfy the
        // check on the sum.
        r = DR_ONE;
        dec_cr_add(&DR_ONE, &DR_ONE, static_cast<DecRounding>(mode), &r);
        EXPECT_REC(r, dtest::kErrorZero);
        EXPECT_EQ(dec_flags(), DR_FLAG_INVALID);
    }
    DecReal marked = DR_ONE;
    marked.bytes[0] |= DR_ERROR;
    // The mark is on the second operand: every operand passed has to be looked at, not just the
    // first.
    EXPECT_TRUE(decreal::cr_reject(DR_ROUND_HALF_EVEN, r, DR_ONE, marked));
    EXPECT_FALSE(decreal::cr_reject(DR_ROUND_CEILING, r, DR_ONE, DR_MAX));  // DR_OVERFLOW is no error
    EXPECT_REC(decreal::cr_value(DR_MAX), "+9.999999999999999999999999999999999999999999999999999999999E+9999");
    // The rejections above raised the invalid flag, which would spoil the exact comparison after
    // the pole.
    dec_clear_flags();
    // The second argument asks for the negative side. A pole raises the division flag alone,
    // without inexact or overflow.
    decreal::cr_set_pole(r, true);
    EXPECT_REC(r, dtest::kNegMax);
    EXPECT_EQ(dec_flags(), DR_FLAG_DIVZERO);
}

// Y = digits * 10^q with error err: decided iff both ends round alike.
TEST(CrFinish, ZivDecidesOnlyIntervalsInsideOneRounding) {
    struct Row {
        std::string digits;
        long q;
        // Counted in units of the last digit given. With 62 digits, a unit is one ten-thousandth
        // of the last digit kept.
        unsigned long long err;
        const char* mode;
        const char* expected;  // nullptr: undecided
    };
    const std::string d58 = "1234567890123456789012345678901234567890123456789012345678";
    // Both ends count as part of the interval. 4999 with error 1 reaches the tie 5000, but half
    // even sends that down to the even 8 like the rest, so it is decided; with error 2 the end
    // 5001 goes up. 5001 with error 1 spans 5000, which goes down, and 5002, which goes up, so it
    // stays open.
    const Row rows[] = {
        {d58 + "4999", -61, 1, "he", "+1.234567890123456789012345678901234567890123456789012345678E+0000"},
        {d58 + "4999", -61, 2, "he", nullptr},  // reaches the tie ...5000
        {d58 + "5001", -61, 1, "he", nullptr},  // reaches the tie from above
        {d58 + "5002", -61, 1, "he", "+1.234567890123456789012345678901234567890123456789012345679E+0000"},
        {d58 + "0002", -61, 1, "tz", "+1.234567890123456789012345678901234567890123456789012345678E+0000"},
        {d58 + "0001", -61, 1, "tz", "+1.234567890123456789012345678901234567890123456789012345678E+0000"},
        {d58 + "0001", -61, 2, "tz", nullptr},  // straddles the record itself
        {d58 + "0001", -61, 1, "af", nullptr},  // the low end is the record exactly
        {d58 + "0002", -61, 1, "af", "+1.234567890123456789012345678901234567890123456789012345679E+0000"},
        {"5", -3, 5, "he", nullptr},  // reaches zero
        {k58_9 + "5000", 9938, 10, "he", nullptr},
        {k58_9 + "3000", 9938, 10, "he", "+9.999999999999999999999999999999999999999999999999999999999E+9999"},
        {k58_9 + "9000", 9938, 10, "he", dtest::kMax},
    };
    for (const Row& row : rows) {
        const auto y = limbs<std::uint64_t>(row.digits, 18);
        // A value that no row expects, so it shows whether an undecided call has written to the
        // result.
        DecReal r = DR_TWO;
        dec_clear_flags();
        const bool decided = cr_ziv_round(false, y.data(), static_cast<int>(y.size()), row.q, row.err, mode_of(row.mode), r);
        const std::string what = row.digits + " +- " + std::to_string(row.err) + " " + row.mode;
        // An undecided call must leave no trace, neither in the record nor in the flags, so that a
        // caller can try again with a tighter interval.
        if (row.expected == nullptr) {
            EXPECT_FALSE(decided) << what;
            EXPECT_REC(r, DR_TWO) << what;
            EXPECT_EQ(dec_flags(), 0u) << what;
        } else {
            EXPECT_TRUE(decided) << what;
            EXPECT_EQ(dtest::show(r), dtest::show(dtest::rec(row.expected))) << what;
            // Just the inexact bit is tested, because the row that ends at the maximum overflows
            // as well.
            EXPECT_NE(dec_flags() & DR_FLAG_INEXACT, 0u) << what;
        }
    }
}

}  // namespace
