// 64-bit integer conversions: every digit both ways, the two ends of the
// range and one past each, every rule at the ties, and the substitutes.
#include <decreal/decreal.h>

#include <cstdint>

#include "support.h"

using dtest::num;

namespace {

TEST(Int64, FromIntegersExactly) {
    struct Row {
        DecReal got;
        const char* want;
    };
    DecReal a, b, c, d, e, f;
    // INT64_MIN has the magnitude 9223372036854775808, one more than INT64_MAX, so it has no
    // positive counterpart in the type. UINT64_MAX needs 20 digits, and 10000000000000000000 is
    // beyond the signed range; it must equal the record parsed from 1e19.
    dec_from_int64(INT64_MAX, &a);
    dec_from_int64(INT64_MIN, &b);
    dec_from_int64(0, &c);
    dec_from_int64(-1000, &d);
    dec_from_uint64(UINT64_MAX, &e);
    dec_from_uint64(10000000000000000000u, &f);
    const Row rows[] = {
        {a, "9223372036854775807"},  {b, "-9223372036854775808"}, {c, "0"},
        {d, "-1000"},                {e, "18446744073709551615"}, {f, "1e19"},
    };
    for (const Row& r : rows) EXPECT_REC(r.got, num(r.want)) << r.want;
}

TEST(Int64, ToIntegersByRule) {
    struct Row {
        const char* x;
        DecRounding mode;
        std::int64_t want;
        int status;
    };
    // The range is judged after rounding: 9223372036854775807.5 fits when cut toward zero but not
    // when rounded up to ...808. A value out of range gives the nearer end with DR_INT_RANGE.
    // HALF_UP and HALF_DOWN work on the magnitude, so -3.5 gives -4 and -3, while the even rule
    // takes 2.5 to 2 and -3.5 to -4.
    const Row rows[] = {
        {"9223372036854775807", DR_ROUND_HALF_EVEN, INT64_MAX, DR_INT_OK},
        {"9223372036854775808", DR_ROUND_HALF_EVEN, INT64_MAX, DR_INT_RANGE},
        {"-9223372036854775807", DR_ROUND_HALF_EVEN, -INT64_MAX, DR_INT_OK},
        {"-9223372036854775808", DR_ROUND_HALF_EVEN, INT64_MIN, DR_INT_OK},
        {"-9223372036854775809", DR_ROUND_HALF_EVEN, INT64_MIN, DR_INT_RANGE},
        {"9223372036854775807.5", DR_ROUND_TOWARD_ZERO, INT64_MAX, DR_INT_OK},
        {"9223372036854775807.5", DR_ROUND_HALF_UP, INT64_MAX, DR_INT_RANGE},  // the rounding passes the end
        {"-9223372036854775808.5", DR_ROUND_HALF_DOWN, INT64_MIN, DR_INT_OK},
        {"-9223372036854775808.5", DR_ROUND_FLOOR, INT64_MIN, DR_INT_RANGE},
        {"1e19", DR_ROUND_HALF_EVEN, INT64_MAX, DR_INT_RANGE},
        {"-1e300", DR_ROUND_HALF_EVEN, INT64_MIN, DR_INT_RANGE},
        {"1e-9999", DR_ROUND_CEILING, 1, DR_INT_OK},
        {"0", DR_ROUND_CEILING, 0, DR_INT_OK},
        // The ties in every rule.
        {"2.5", DR_ROUND_HALF_EVEN, 2, DR_INT_OK},     {"2.5", DR_ROUND_HALF_UP, 3, DR_INT_OK},
        {"2.5", DR_ROUND_HALF_DOWN, 2, DR_INT_OK},     {"2.5", DR_ROUND_TOWARD_ZERO, 2, DR_INT_OK},
        {"2.5", DR_ROUND_AWAY_FROM_ZERO, 3, DR_INT_OK}, {"2.5", DR_ROUND_FLOOR, 2, DR_INT_OK},
        {"2.5", DR_ROUND_CEILING, 3, DR_INT_OK},       {"-3.5", DR_ROUND_HALF_EVEN, -4, DR_INT_OK},
        {"-3.5", DR_ROUND_HALF_UP, -4, DR_INT_OK},     {"-3.5", DR_ROUND_HALF_DOWN, -3, DR_INT_OK},
        {"-3.5", DR_ROUND_TOWARD_ZERO, -3, DR_INT_OK}, {"-3.5", DR_ROUND_AWAY_FROM_ZERO, -4, DR_INT_OK},
        {"-3.5", DR_ROUND_FLOOR, -4, DR_INT_OK},       {"-3.5", DR_ROUND_CEILING, -3, DR_INT_OK},
    };
    for (const Row& r : rows) {
        const DecReal x = num(r.x);
        // Set anew for each row, so a status left from the row before cannot satisfy this one.
        int status = -1;
        EXPECT_EQ(dec_to_int64(&x, r.mode, &status), r.want) << r.x << " rule " << r.mode;
        EXPECT_EQ(status, r.status) << r.x << " rule " << r.mode;
    }
}

// A marked substitute gives 0 with DR_INT_INVALID, whether its digits are zero or the maximum.
// DR_NEG_MAX is treated as an ordinary number too large for the type and gives the lower end with
// DR_INT_RANGE.
TEST(Int64, SubstitutesAreReportedNotWrapped) {
    int status = -1;
    const DecReal err = dtest::rec(dtest::kErrorZero);
    EXPECT_EQ(dec_to_int64(&err, DR_ROUND_HALF_EVEN, &status), 0);
    EXPECT_EQ(status, DR_INT_INVALID);
    DecReal inf_div;  // DR_MAX with DR_ERROR, the result of a division by zero
    dec_div(&DR_ONE, &DR_ZERO, &inf_div);
    EXPECT_EQ(dec_to_int64(&inf_div, DR_ROUND_HALF_EVEN, &status), 0);
    EXPECT_EQ(status, DR_INT_INVALID);
    EXPECT_EQ(dec_to_int64(&DR_NEG_MAX, DR_ROUND_HALF_EVEN, &status), INT64_MIN);
    EXPECT_EQ(status, DR_INT_RANGE);
    // An unknown rounding rule is reported as out of range even for 1, which needs no rounding.
    EXPECT_EQ(dec_to_int64(&DR_ONE, static_cast<DecRounding>(-1), &status), INT64_MAX);
    EXPECT_EQ(status, DR_INT_RANGE);
    EXPECT_EQ(dec_to_int64(&DR_TWO, DR_ROUND_HALF_EVEN, nullptr), 2);  // the status is optional
    // Every report raises the invalid flag; a good conversion none.
    dec_clear_flags();
    EXPECT_EQ(dec_to_int64(&DR_TWO, DR_ROUND_HALF_EVEN, &status), 2);
    EXPECT_EQ(dec_flags(), 0u);
    const DecReal big = num("1e19");
    (void)dec_to_int64(&big, DR_ROUND_HALF_EVEN, &status);
    EXPECT_EQ(dec_flags(), DR_FLAG_INVALID);
    // The flags outlive the call that raised them, so they are cleared here to keep the invalid
    // flag out of later tests in the same process.
    dec_clear_flags();
}

}  // namespace
