// Integer powers: exact wherever the power has 58 digits, within n units
// otherwise, and the ends of the range.
#include <decreal/decreal.h>

#include <cstdint>

#include "support.h"

using dtest::num;

namespace {

// The destination is separate from the base here; the aliased call is made in the table test.
DecReal powi(const DecReal& x, std::int64_t n) {
    DecReal r;
    dec_powi(&x, n, &r);
    return r;
}

TEST(Powi, ExactPowersAndTheRange) {
    struct Row {
        DecReal x;
        std::int64_t n;
        DecReal want;
    };
    // 2^62 is even and 2^62 + 1 is odd, which decides the sign for a negative base: (-2)^(2^62 +
    // 1) saturates to DR_NEG_MAX. The one is widened before the shift because an int could not
    // hold the result. INT64_MIN appears in the rows because its magnitude, 2^63, has no int64_t
    // value.
    const std::int64_t two62 = std::int64_t{1} << 62;
    const Row rows[] = {
        {num("2"), 10, num("1024")},
        {num("-2"), 3, num("-8")},
        {num("10"), 57, num("1e57")},
        {num("10"), 58, num("1e58")},
        {num("2"), 192, num("6277101735386680763835789423207666416102355444464034512896")},  // 58 digits
        {num("2"), -10, num("0.0009765625")},
        {num("-0.5"), -3, num("-8")},
        {num("1.5"), 1, num("1.5")},
        {num("0"), 0, num("1")},
        {num("7"), 0, num("1")},
        {num("0"), 5, num("0")},
        {num("0"), -1, DR_MAX},
        {num("-1"), two62 + 1, num("-1")},
        {num("1"), INT64_MIN, num("1")},
        {num("2"), two62, DR_MAX},
        {num("-2"), two62 + 1, DR_NEG_MAX},
        {num("0.5"), two62, num("0")},
        {num("2"), INT64_MIN, num("0")},
        {num("1e-5000"), -2, DR_MAX},  // 1 / a square below the range
        {DR_MAX, 2, DR_MAX},
        {DR_NEG_MAX, 3, DR_NEG_MAX},
        {DR_MAX, -1, num("0")},
        {dtest::rec(dtest::kErrorZero), 2, dtest::rec(dtest::kErrorZero)},
    };
    // Each row runs twice, the second time with base and destination in the same record, and both
    // results must match in full.
    for (const Row& r : rows) {
        EXPECT_REC(powi(r.x, r.n), r.want) << dtest::show(r.x) << " ^ " << r.n;
        DecReal alias = r.x;
        dec_powi(&alias, r.n, &alias);
        EXPECT_REC(alias, r.want);
    }
    const DecReal p = powi(num("2"), 10);
    const DecReal k = num("1024");
    EXPECT_EQ(dec_cmp(&p, &k), 0);
}

// 1.1^100 = 11^100 / 10^100 has 105 digits: within 100 units of the 58th of
// the exact power 13780.612339822270184118337172089636776264331200038466433146...
TEST(Powi, InexactWithinNUnits) {
    // The power and the reference are both 58-digit values, so their difference is taken with
    // dec_sub and made positive before it is compared with the bound. A result below the reference
    // is then judged like one above it.
    const DecReal p = powi(num("1.1"), 100);
    const DecReal exact = num("13780.61233982227018411833717208963677626433120003846643315");
    DecReal d;
    dec_sub(&p, &exact, &d);
    dec_abs(&d, &d);
    const DecReal hundred_units = num("1e-52");  // 100 units of 10^-54
    EXPECT_LE(dec_cmp(&d, &hundred_units), 0) << dtest::show(p);
}

}  // namespace

namespace {

// Intermediates count only through the result: 1e-5000^-2 passes through an
// underflowed square on its way to an overflow.
TEST(Powi, FlagsFollowTheResult) {
    struct Row {
        DecReal x;
        std::int64_t n;
        unsigned flags;
    };
    // The last three rows separate the path from the result. The square of 1e-5000 underflows, yet
    // its inverse is too large, so overflow alone is expected; 1e5000 mirrors this. The cube of
    // 1e-3000 is 1e-9000 and its inverse 1e9000 is in range, so no flag may remain.
    const Row rows[] = {
        {num("2"), 10, 0u},
        {num("0"), -1, DR_FLAG_DIVZERO | DR_FLAG_OVERFLOW},
        {num("2"), std::int64_t{1} << 62, DR_FLAG_OVERFLOW},
        {num("0.5"), std::int64_t{1} << 62, DR_FLAG_UNDERFLOW},
        {num("1e-5000"), -2, DR_FLAG_OVERFLOW},
        {num("1e5000"), -2, DR_FLAG_UNDERFLOW},
        {num("1e-3000"), -3, 0u},
    };
    for (const Row& r : rows) {
        DecReal p;
        // Flags are sticky, so without this call a row would also see those of the rows before it.
        dec_clear_flags();
        dec_powi(&r.x, r.n, &p);
        EXPECT_EQ(dec_flags(), r.flags) << dtest::show(r.x) << " ^ " << r.n;
    }
    // Leaves no flag behind for tests that run later in this thread.
    dec_clear_flags();
}

}  // namespace
