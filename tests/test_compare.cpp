// Comparison, maximum / minimum, integer and fractional part: hand cases,
// marks, aliasing, and the reference vectors of tools/gen_add_vectors.py.
#include "kernel/registers.h"

#include <fstream>
#include <sstream>

#include "support.h"

using namespace decreal;
using dtest::num;
using dtest::rec;

namespace {

// Works on a copy, so a constant passed in stays as it is. The flags are ORed into byte 0, which
// also holds the signs of the number and of its exponent: marking -2.5 with DR_ERROR turns 80 into
// 82, while digits and exponent stay the same.
DecReal marked(const DecReal& x, std::uint8_t flags) {
    DecReal r = x;
    r.bytes[0] |= flags;
    return r;
}

// Zero in digits and exponent, with flag 02 set. It compares equal to DR_ZERO yet is a different
// record, so it can show which operand was copied and whether a mark was kept or dropped.
const DecReal kErrZero = rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000");

TEST(Compare, SignOfTheKernelDifference) {
    struct Row {
        DecReal a, b;
        int want;
    };
    // Some rows go past what a stored difference could hold: 1.5e-9999 minus 1.4e-9999 is
    // 1e-10000, below the smallest exponent, and must still give 1. Marks take no part in the
    // result, as a plain 2 and a marked 2 compare equal.
    const Row rows[] = {
        {DR_ZERO, DR_ZERO, 0},
        {num("-1"), DR_ZERO, -1},
        {DR_ZERO, num("-1"), 1},
        {DR_MAX, DR_MAX, 0},
        {DR_NEG_MAX, DR_NEG_MAX, 0},
        {DR_NEG_MAX, DR_MAX, -1},
        {DR_MAX, DR_NEG_MAX, 1},
        {kErrZero, DR_ZERO, 0},
        {num("2"), marked(num("2"), DR_ERROR), 0},
        {num("1.5"), num("1.4"), 1},
        {num("-1.5"), num("-1.4"), -1},
        {num("1e-57"), num("1e-58"), 1},
        {num("5e5000"), num("3e-5000"), 1},
        {num("-5e5000"), num("3e-5000"), -1},
        {num("1"), num("1.000000000000000000000000000000000000000000000000000000001"), -1},
        // The adder cannot resolve 1 - 0.99..9 (58 nines): they compare equal.
        {num("1"), num("9.999999999999999999999999999999999999999999999999999999999e-1"), 0},
        // Differences below the smallest exponent keep their sign.
        {num("1.5e-9999"), num("1.4e-9999"), 1},
        {num("-1.000000000000000000000000000000000000000000000000000000001e-9999"), num("-1e-9999"), -1},
        {num("1e-9999"), num("1.000000000000000000000000000000000000000000000000000000001e-9999"), -1},
    };
    for (const Row& r : rows) {
        // The values -1, 0 and 1 are required exactly, so a result that merely has the right sign
        // would fail.
        EXPECT_EQ(dec_cmp(&r.a, &r.b), r.want) << dtest::show(r.a) << " <=> " << dtest::show(r.b);
        // Both arguments point at one record here, so this also covers operands that share
        // storage.
        EXPECT_EQ(dec_cmp(&r.a, &r.a), 0);
    }
}

TEST(Compare, MaxAndMinCopyTheChosenRecord) {
    // Equal values with different marks: the tie shows which record is copied.
    const DecReal a = marked(num("2"), DR_ERROR), b = num("2");
    // Only big carries a mark, so the chosen record has to arrive with its flag byte and not just
    // its digits.
    const DecReal small = num("-3"), big = marked(num("7"), DR_ERROR);
    struct Row {
        DecReal x, y, max, min;
    };
    // On a tie max yields the first operand and min the second: for (a, b) max is the marked 2 and
    // min the plain one, and swapping the operands swaps both answers. Changing the tie rule
    // changes which marks a caller sees.
    const Row rows[] = {
        {a, b, a, b},
        {b, a, b, a},
        {small, big, big, small},
        {big, small, big, small},
        {DR_ZERO, kErrZero, DR_ZERO, kErrZero},
    };
    for (const Row& r : rows) {
        DecReal out;
        dec_max(&r.x, &r.y, &out);
        EXPECT_REC(out, r.max);
        dec_min(&r.x, &r.y, &out);
        EXPECT_REC(out, r.min);
    }
    DecReal x = num("1"), y = num("4");
    // The result overwrites the first operand while the larger value is the second, so a copy
    // really has to happen for x to become 4.
    dec_max(&x, &y, &x);
    EXPECT_REC(x, num("4"));
    // x holds 4 after the call above. Without this reset min would compare 4 with 4 and y could
    // not become 1.
    x = num("1");
    dec_min(&x, &y, &y);
    EXPECT_REC(y, num("1"));
}

TEST(Split, IntegerAndFractionalPart) {
    // With 58 digits and exponent 0 the last digit stands for 10^-57, so this is the smallest
    // fraction that fits beside a leading 1.
    const DecReal d57 = num("1.000000000000000000000000000000000000000000000000000000001");
    // Exponent 56 puts 57 digits before the point and one after it: int clears the final 8 and
    // frac returns 0.8.
    const DecReal e56 = num("1.234567890123456789012345678901234567890123456789012345678e56");
    // One exponent higher, all 58 digits lie before the point, so int returns the value whole and
    // frac returns zero.
    const DecReal e57 = num("1.234567890123456789012345678901234567890123456789012345678e57");
    struct Row {
        DecReal x;
        const char* int_part;
        const char* frac_part;
    };
    // The two characters before the colon are the flag byte in hex: 80 negative, 40 negative
    // exponent, 20 overflow, 02 error. The fraction of -3.7 is -7E-0001 and so has C0, which is 80
    // and 40 together. Int of a nonzero value below 1 in size is a plain zero without sign or
    // mark, while the error zero keeps its 02 in int and loses it in frac.
    const Row rows[] = {
        {num("-3.7"), "80:-3.000000000000000000000000000000000000000000000000000000000E+0000",
         "C0:-7.000000000000000000000000000000000000000000000000000000000E-0001"},
        {num("0.25"), "00:+0.000000000000000000000000000000000000000000000000000000000E+0000",
         "40:+2.500000000000000000000000000000000000000000000000000000000E-0001"},
        {num("-0.25"), "00:+0.000000000000000000000000000000000000000000000000000000000E+0000",
         "C0:-2.500000000000000000000000000000000000000000000000000000000E-0001"},
        {num("5"), "00:+5.000000000000000000000000000000000000000000000000000000000E+0000",
         "00:+0.000000000000000000000000000000000000000000000000000000000E+0000"},
        {num("123.456"), "00:+1.230000000000000000000000000000000000000000000000000000000E+0002",
         "40:+4.560000000000000000000000000000000000000000000000000000000E-0001"},
        {d57, "00:+1.000000000000000000000000000000000000000000000000000000000E+0000",
         "40:+1.000000000000000000000000000000000000000000000000000000000E-0057"},
        {e56, "00:+1.234567890123456789012345678901234567890123456789012345670E+0056",
         "40:+8.000000000000000000000000000000000000000000000000000000000E-0001"},
        {e57, "00:+1.234567890123456789012345678901234567890123456789012345678E+0057",
         "00:+0.000000000000000000000000000000000000000000000000000000000E+0000"},
        {DR_MAX, "20:+9.999999999999999999999999999999999999999999999999999999999E+9999",
         "00:+0.000000000000000000000000000000000000000000000000000000000E+0000"},
        {num("10.05"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0001",
         "40:+5.000000000000000000000000000000000000000000000000000000000E-0002"},
        // Marks: int keeps the flags byte, frac of |x| >= 1 drops DR_ERROR.
        {marked(num("-2.5"), DR_ERROR), "82:-2.000000000000000000000000000000000000000000000000000000000E+0000",
         "C0:-5.000000000000000000000000000000000000000000000000000000000E-0001"},
        {marked(num("0.5"), DR_ERROR), "00:+0.000000000000000000000000000000000000000000000000000000000E+0000",
         "42:+5.000000000000000000000000000000000000000000000000000000000E-0001"},
        {kErrZero, "02:+0.000000000000000000000000000000000000000000000000000000000E+0000",
         "00:+0.000000000000000000000000000000000000000000000000000000000E+0000"},
    };
    for (const Row& r : rows) {
        DecReal out;
        dec_int(&r.x, &out);
        EXPECT_REC(out, r.int_part) << "int " << dtest::show(r.x);
        dec_frac(&r.x, &out);
        EXPECT_REC(out, r.frac_part) << "frac " << dtest::show(r.x);
    }
    // frac of |x| < 1 is the identical record; the result may alias.
    DecReal q = num("0.25");
    dec_frac(&q, &q);
    EXPECT_REC(q, num("0.25"));
    q = num("-3.7");
    // Int cuts towards zero, so -3.7 becomes -3 and not -4, here with source and result in the
    // same record.
    dec_int(&q, &q);
    EXPECT_REC(q, num("-3"));
}

// Columns cmp, int(a), frac(a) of the reference rows (a+b, a-b: test_add).
TEST(Compare, ReferenceVectors) {
    // DECREAL_TEST_DATA_DIR has to expand to a string literal, because it is joined to the file
    // name by literal concatenation.
    std::ifstream in(DECREAL_TEST_DATA_DIR "/add_vectors.txt");
    ASSERT_TRUE(in) << "missing add_vectors.txt";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        std::string a, b, sum, dif, intp, frac;
        int cmp = 0;
        // The columns are split at white space and their order is fixed. The sum and difference
        // are read only to step over them to cmp.
        ss >> a >> b >> sum >> dif >> cmp >> intp >> frac;
        const DecReal ra = rec(a), rb = rec(b);
        EXPECT_EQ(dec_cmp(&ra, &rb), cmp) << a << " <=> " << b;
        DecReal r;
        dec_int(&ra, &r);
        EXPECT_REC(r, intp) << "int " << a;
        dec_frac(&ra, &r);
        EXPECT_REC(r, frac) << "frac " << a;
        ++rows;
    }
    // An empty or cut-off file would leave the loop with little or nothing to compare and still
    // pass, so more than 1000 rows must have been checked.
    EXPECT_GT(rows, 1000);
}

}  // namespace
