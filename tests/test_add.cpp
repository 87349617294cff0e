// Addition and subtraction: truncation, guard digits, operand order, flags,
// the exponent range, aliasing, and reference vectors from exact arithmetic.
#include "kernel/registers.h"

#include <fstream>
#include <sstream>

#include "support.h"

using namespace decreal;
using dtest::num;
using dtest::rec;

namespace {

// Without an exponent of its own, so that nines() can append one; it fills every digit a record
// holds, so one more unit in the last place carries into the next power of ten.
const char* const kNines = "9.999999999999999999999999999999999999999999999999999999999";  // 58 nines

// Sets extra bits in the first byte of a copy. The OR keeps the bits already there, which matters
// because the sign and the exponent's sign live in the same byte: -7e-3 starts as C0 and becomes
// C2 with DR_ERROR.
DecReal marked(const DecReal& x, std::uint8_t flags) {
    DecReal r = x;
    r.bytes[0] |= flags;
    return r;
}

// Builds input text for num(): nines("+", "-58") is "+9.99...9e-58", a value just below 1e-57. The
// sign is always written, so callers pass "+" for positive values.
std::string nines(const char* sign, const char* exp) { return std::string(sign) + kNines + "e" + exp; }

// The rows pin down the library's defined digits, which are not always the nearest ones. The last
// place of 1 is 1e-57, so adding 1e-57 shows while adding 9.99...9e-58 is cut away entirely.
// Likewise 1 - 1e-58 is expected to stay 1, although the exact answer, 58 nines after the point,
// would fit in a record.
TEST(Add, TruncationAndGuardDigits) {
    // Each row holds the function, its two operands, the expected record and a label. The record
    // text starts with the first byte in hex: 80 is a negative value, 40 a negative exponent, 20
    // overflow and 02 the error mark, added together when several apply. C0 is thus a negative
    // value with a negative exponent, as in -2.5E-0001.
    const dtest::Row2 cases[] = {
        {dec_add, num("1"), num("1"), "00:+2.000000000000000000000000000000000000000000000000000000000E+0000", "a + b"},
        {dec_add, num("5"), num("5"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0001", "a + b"},
        {dec_add, num("1"), num("1e-57"), "00:+1.000000000000000000000000000000000000000000000000000000001E+0000",
         "a + b"},
        {dec_add, num("1"), num(nines("+", "-58")),
         "00:+1.000000000000000000000000000000000000000000000000000000000E+0000", "a + b"},
        {dec_sub, num("1"), num("1e-57"), "40:+9.999999999999999999999999999999999999999999999999999999990E-0001",
         "a - b"},
        {dec_sub, num("1"), num("1e-58"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000",
         "a - b"},
        {dec_sub, num("1"), num(nines("+", "-1")),
         "00:+0.000000000000000000000000000000000000000000000000000000000E+0000", "a - b"},
        {dec_sub, num("1.5"), num("1.4"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0001",
         "a - b"},
        {dec_sub, num("12"), num("11.5"), "40:+5.000000000000000000000000000000000000000000000000000000000E-0001",
         "a - b"},
        {dec_add, num("0.1"), num("0.9"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000",
         "a + b"},
        {dec_add, num("0.5"), num("0.5"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000",
         "a + b"},
        {dec_add, num(nines("+", "0")), num(nines("+", "-57")),
         "00:+1.000000000000000000000000000000000000000000000000000000000E+0001", "a + b"},
        {dec_add, num("5e5000"), num("3e-5000"),
         "00:+5.000000000000000000000000000000000000000000000000000000000E+5000", "a + b"},
        {dec_sub, num("3e-5000"), num("5e5000"),
         "80:-5.000000000000000000000000000000000000000000000000000000000E+5000", "a - b"},
        // A larger second mantissa at equal exponents: the re-try takes its sign.
        {dec_add, num("1.25"), num("-1.5"), "C0:-2.500000000000000000000000000000000000000000000000000000000E-0001",
         "a + b"},
        {dec_sub, num("-3"), num("-4"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000",
         "a - b"},
        // Exponent difference 5: the cut digits make the difference a unit too large.
        {dec_sub, num("1"), num("1.000000000000000000000000000000000000000000000000000000001e-5"),
         "40:+9.999900000000000000000000000000000000000000000000000000000E-0001", "a - b"},
        // Opposite-sign sum crossing zero exponent downward and a negative one upward.
        {dec_add, num("-1e-3"), num("-9.99e-1"),
         "80:-1.000000000000000000000000000000000000000000000000000000000E+0000", "a + b"},
        {dec_sub, num("1e3"), num("1"), "00:+9.990000000000000000000000000000000000000000000000000000000E+0002",
         "a - b"},
    };
    dtest::check_rows(cases);
}

TEST(Add, DifferenceOfEqualValuesIsPositiveZero) {
    // The values cover both signs, a negative exponent and both ends of the exponent range. For
    // -3.75e-42 both sign bits are set in the operand, and neither may survive into the zero.
    const DecReal xs[] = {num("1"), num("-3.75e-42"), num(nines("+", "9999")), DR_NEG_MAX, DR_PI,
                          num("1e-9999")};
    for (const DecReal& x : xs) {
        DecReal r, nx;
        // Zero is reached by two routes: subtracting a value from itself, with one object passed
        // as both operands, and adding its negation, where the operands are distinct objects of
        // opposite sign.
        dec_sub(&x, &x, &r);
        EXPECT_REC(r, DR_ZERO);
        dec_neg(&x, &nx);
        dec_add(&nx, &x, &r);
        EXPECT_REC(r, DR_ZERO);
    }
}

// Dominant does not simply mean larger. With equal exponents and like signs, the rows keep the
// first operand's error mark at exponent 0, so 1 + marked 2 is an unmarked 3, but the second's at
// exponent -1, so 0.1 + marked 0.2 is a marked 0.3. With opposite signs, 0.3 + marked -0.2 follows
// the larger 0.3 and stays unmarked.
TEST(Add, FlagsComeFromTheDominantOperand) {
    // A zero that carries the error mark. Beside a nonzero operand its mark is lost; when both
    // operands are zero, the second one's mark decides, so 0 + this is marked and this - 0 is not.
    const DecReal err_zero = rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000");
    const dtest::Row2 cases[] = {
        {dec_add, marked(num("2"), DR_ERROR), num("1"),
         "02:+3.000000000000000000000000000000000000000000000000000000000E+0000", "a + b"},
        {dec_add, num("1"), marked(num("2"), DR_ERROR),
         "00:+3.000000000000000000000000000000000000000000000000000000000E+0000", "a + b"},
        {dec_add, num("0.1"), marked(num("0.2"), DR_ERROR),
         "42:+3.000000000000000000000000000000000000000000000000000000000E-0001", "a + b"},
        {dec_add, marked(num("0.2"), DR_ERROR), num("0.1"),
         "40:+3.000000000000000000000000000000000000000000000000000000000E-0001", "a + b"},
        {dec_add, num("0.3"), marked(num("-0.2"), DR_ERROR),
         "40:+1.000000000000000000000000000000000000000000000000000000000E-0001", "a + b"},
        {dec_add, DR_MAX, num("1"), "20:+9.999999999999999999999999999999999999999999999999999999999E+9999", "a + b"},
        {dec_sub, num("1"), DR_MAX, "A0:-9.999999999999999999999999999999999999999999999999999999999E+9999", "a - b"},
        {dec_add, err_zero, num("1"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000", "a + b"},
        {dec_add, DR_ZERO, err_zero, "02:+0.000000000000000000000000000000000000000000000000000000000E+0000", "a + b"},
        {dec_add, num("5"), err_zero, "00:+5.000000000000000000000000000000000000000000000000000000000E+0000", "a + b"},
        {dec_add, err_zero, num("5"), "00:+5.000000000000000000000000000000000000000000000000000000000E+0000", "a + b"},
        // A zero operand passes the other one through whole; dec_sub negates it.
        {dec_sub, marked(num("-7e-3"), DR_ERROR), DR_ZERO,
         "C2:-7.000000000000000000000000000000000000000000000000000000000E-0003", "a - b"},
        {dec_sub, marked(num("-7e-3"), DR_ERROR), err_zero,
         "C2:-7.000000000000000000000000000000000000000000000000000000000E-0003", "a - b"},
        {dec_sub, DR_ZERO, marked(num("-7e-3"), DR_ERROR),
         "42:+7.000000000000000000000000000000000000000000000000000000000E-0003", "a - b"},
        {dec_sub, err_zero, DR_ZERO, "00:+0.000000000000000000000000000000000000000000000000000000000E+0000", "a - b"},
    };
    dtest::check_rows(cases);
}

// Past the top, the result saturates at all nines with the overflow bit and keeps its sign. Below
// the bottom, it becomes a plain positive zero with no flag: -1.5e-9999 - -1.4e-9999 would be
// -1e-10000. Rows just inside each limit, such as 4e9999 + 5e9999 and 2e-9999 - 1e-9999, must come
// out unsaturated and nonzero.
TEST(Add, ExponentRange) {
    const DecReal big = num(nines("+", "9999"));
    const DecReal nbig = num(nines("-", "9999"));
    const dtest::Row2 cases[] = {
        {dec_add, big, big, "20:+9.999999999999999999999999999999999999999999999999999999999E+9999", "a + b"},
        {dec_add, nbig, nbig, "A0:-9.999999999999999999999999999999999999999999999999999999999E+9999", "a + b"},
        {dec_sub, big, nbig, "20:+9.999999999999999999999999999999999999999999999999999999999E+9999", "a - b"},
        {dec_add, DR_MAX, DR_MAX, "20:+9.999999999999999999999999999999999999999999999999999999999E+9999", "a + b"},
        {dec_add, num("5e9999"), num("5e9999"),
         "20:+9.999999999999999999999999999999999999999999999999999999999E+9999", "a + b"},
        {dec_add, num("4e9999"), num("5e9999"),
         "00:+9.000000000000000000000000000000000000000000000000000000000E+9999", "a + b"},
        {dec_add, num("5e9998"), num("5e9998"),
         "00:+1.000000000000000000000000000000000000000000000000000000000E+9999", "a + b"},
        {dec_sub, num("1.000000000000000000000000000000000000000000000000000000001e-9999"), num("1e-9999"),
         "00:+0.000000000000000000000000000000000000000000000000000000000E+0000", "a - b"},
        {dec_sub, num("-1.5e-9999"), num("-1.4e-9999"),
         "00:+0.000000000000000000000000000000000000000000000000000000000E+0000", "a - b"},
        {dec_sub, num("2e-9999"), num("1e-9999"),
         "40:+1.000000000000000000000000000000000000000000000000000000000E-9999", "a - b"},
        {dec_sub, num("1e-9998"), num("9e-9999"),
         "40:+1.000000000000000000000000000000000000000000000000000000000E-9999", "a - b"},
    };
    dtest::check_rows(cases);
}

// The steps build on each other, so their order matters: 1.5 + 2.25 = 3.75, doubled to 7.5, less
// 0.5 = 7, less itself = 0. They put the result over the first operand, over both, and over the
// second. A function that wrote part of its result before it had finished reading its operands
// could fail here.
TEST(Add, ResultMayAliasAnOperand) {
    DecReal x = num("1.5");
    const DecReal y = num("2.25");
    dec_add(&x, &y, &x);
    EXPECT_REC(x, num("3.75"));
    dec_add(&x, &x, &x);
    EXPECT_REC(x, num("7.5"));
    DecReal z = num("0.5");
    dec_sub(&x, &z, &z);
    EXPECT_REC(z, num("7"));
    dec_sub(&z, &z, &z);
    EXPECT_REC(z, DR_ZERO);
}

// Rows of tools/gen_add_vectors.py: a b a+b a-b cmp int(a) frac(a); the
// comparison and split columns are checked by test_compare.
TEST(Add, ReferenceVectors) {
    // The path is joined from adjacent string literals, so DECREAL_TEST_DATA_DIR has to be defined
    // as a quoted literal.
    std::ifstream in(DECREAL_TEST_DATA_DIR "/add_vectors.txt");
    ASSERT_TRUE(in) << "missing add_vectors.txt";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first four columns are extracted; whatever follows them on the line is left
        // unread.
        std::istringstream ss(line);
        std::string a, b, sum, dif;
        ss >> a >> b >> sum >> dif;
        // The operands are given as record text, not plain decimals, so a row can also set their
        // flag bits.
        const DecReal ra = rec(a), rb = rec(b);
        DecReal r;
        dec_add(&ra, &rb, &r);
        EXPECT_REC(r, sum) << a << " + " << b;
        dec_sub(&ra, &rb, &r);
        EXPECT_REC(r, dif) << a << " - " << b;
        ++rows;
    }
    // An empty or cut-off file would otherwise pass, since the loop checks only the rows it finds.
    // Blank and comment lines do not count towards the total.
    EXPECT_GT(rows, 1000);
}

}  // namespace
