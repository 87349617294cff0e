// The complex layer: constructors, assignment, product, scaling, the global
// constants, the elementary functions and the stream output.
#include <decreal/decreal.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support.h"

using dtest::rec;
using dtest::show;

namespace {

// Half of DR_HALF_PI, one unit below DR_QUARTER_PI in the last digit.
const char* const kHalfHalfPi = "40:+7.853981633974483096156608458198757210492923498437764552435E-0001";

// The three marked constants carry DR_ERROR on valid digits. Code that copies a record keeps the
// mark, and code that computes a new one loses it, so the expected values below tell the two
// apart.
const DecReal kErrorZero = rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000");
const DecReal kMarkedTwo = rec("02:+2.000000000000000000000000000000000000000000000000000000000E+0000");
// Flag 42 is 40 for the negative exponent plus 02 for the mark. Dropping the mark has to leave the
// 40, or 0.5 would turn into 5E+0001.
const DecReal kMarkedHalf = rec("42:+5.000000000000000000000000000000000000000000000000000000000E-0001");

DecComplex cx(const DecReal& re, const DecReal& im) { return DecComplex(re, im); }
// Parts given as text pass through dtest::num and carry no marks. A marked part has to be built as
// a DecReal and passed to the other overload.
DecComplex cx(const char* re, const char* im) { return DecComplex(dtest::num(re), dtest::num(im)); }

// Both parts are checked as whole records, and a failure names the row and the part, since many
// rows share these two lines.
void expect_cx(const DecComplex& z, const DecReal& re, const DecReal& im, const std::string& what) {
    EXPECT_REC(z.re, re) << what << " (real part)";
    EXPECT_REC(z.im, im) << what << " (imaginary part)";
}

// Two 32-byte records with nothing between or after them. A virtual function or an extra member
// would break this at compile time.
static_assert(sizeof(DecComplex) == 64, "a complex value is two records");
// The expression is never evaluated, only its type is taken: a returned reference would give
// DecComplex& and fail the comparison. Because a copy comes back, writing to the result of an
// assignment does not change the assigned object.
static_assert(std::is_same<decltype(std::declval<DecComplex&>() = DecComplex()), DecComplex>::value,
              "assignment returns a copy, not a reference");

TEST(ComplexType, Constructors) {
    struct Row {
        const char* what;
        DecComplex z;
        DecReal re, im;
    };
    // A double is taken to six significant digits, so 2.0 / 3.0 becomes 0.666667, and -0.0 becomes
    // the plain zero without a sign. Parts given as DecReal are stored unchanged, marks and
    // overflow flag included.
    const Row rows[] = {
        {"default", DecComplex(), DR_ZERO, DR_ZERO},
        {"doubles 3, 0", DecComplex(3.0, 0.0), dtest::num("3"), DR_ZERO},
        {"doubles 2, 1", DecComplex(2.0, 1.0), dtest::num("2"), DR_ONE},
        {"doubles 0.1, 2/3", DecComplex(0.1, 2.0 / 3.0), dtest::num("0.1"), dtest::num("0.666667")},
        {"doubles -0, -2.5e-7", DecComplex(-0.0, -2.5e-7), DR_ZERO, dtest::num("-2.5e-7")},
        {"reals keep the marks", DecComplex(kErrorZero, kMarkedTwo), kErrorZero, kMarkedTwo},
        {"reals keep overflow", DecComplex(DR_MAX, DR_NEG_MAX), DR_MAX, DR_NEG_MAX},
    };
    for (const Row& r : rows) expect_cx(r.z, r.re, r.im, r.what);
}

TEST(ComplexType, AssignmentCopiesWholeRecordsAndReturnsTheNewValue) {
    DecComplex z;
    const DecComplex src(kMarkedHalf, DR_NEG_MAX);
    // The assignment runs first and back is built from what it returns, so z and back are checked
    // separately for the same two records.
    const DecComplex back = (z = src);
    expect_cx(z, kMarkedHalf, DR_NEG_MAX, "assigned");
    expect_cx(back, kMarkedHalf, DR_NEG_MAX, "returned copy");
    DecComplex& self = z;
    // Source and target are the same object, and both parts must come through with their flags.
    z = self;
    expect_cx(z, kMarkedHalf, DR_NEG_MAX, "self-assigned");
}

TEST(ComplexType, GlobalConstants) {
    expect_cx(CX_I, DR_ZERO, DR_ONE, "CX_I");
    expect_cx(CX_ONE, DR_ONE, DR_ZERO, "CX_ONE");
    expect_cx(CX_HALF, DR_HALF, DR_ZERO, "CX_HALF");
    EXPECT_REC(CX_REAL_ONE, DR_ONE);
    EXPECT_REC(CX_REAL_HALF, DR_HALF);
}

// Expected values follow (ac - bd) + (ad + bc)i. For (1 + 2i)(3 + 4i) that is 3 - 8 = -5 and 4 + 6
// = 10.
TEST(ComplexArithmetic, Product) {
    struct Row {
        DecComplex a, b;
        DecReal re, im;
    };
    const Row rows[] = {
        {cx("0", "1"), cx("0", "1"), DR_MINUS_ONE, DR_ZERO},
        {cx("1", "2"), cx("3", "4"), dtest::num("-5"), dtest::num("10")},
        {cx("1.5", "-2"), cx("-0.5", "0.25"), dtest::num("-0.25"), dtest::num("1.375")},
        {cx("0", "0"), cx("7", "-3"), DR_ZERO, DR_ZERO},
        // Products build fresh flags: the marks of a part do not survive.
        {cx(kMarkedTwo, DR_ZERO), cx(DR_ONE, DR_ZERO), DR_TWO, DR_ZERO},
        {cx(DR_ZERO, kMarkedHalf), cx(DR_ZERO, DR_TWO), DR_MINUS_ONE, DR_ZERO},
        {cx(kErrorZero, DR_ONE), cx(DR_ONE, kErrorZero), DR_ZERO, DR_ONE},
    };
    for (const Row& r : rows) {
        const DecComplex p = r.a * r.b;
        expect_cx(p, r.re, r.im, show(r.a.re) + " " + show(r.a.im) + " times " + show(r.b.re) + " " + show(r.b.im));
    }
}

TEST(ComplexArithmetic, ScaleByDouble) {
    struct Row {
        double d;
        DecComplex z;
        DecReal re, im;
    };
    // The factor is cut to six digits before it multiplies, so 3.14159 times -2 is exactly
    // -6.28318. Even a factor of 1.0 is a real multiplication: the marked 2 and marked 0.5 come
    // back without their marks.
    const Row rows[] = {
        // 4 * (pi/4): the 59th digit 8 rounds up to the stored pi.
        {4.0, cx(DR_QUARTER_PI, DR_ZERO), DR_PI, DR_ZERO},
        // The double keeps six significant digits: pi becomes 3.14159.
        {3.141592653589793, cx("1", "-2"), dtest::num("3.14159"), dtest::num("-6.28318")},
        {0.1, cx("3", "5"), dtest::num("0.3"), dtest::num("0.5")},
        {1.0, cx(kMarkedTwo, kMarkedHalf), DR_TWO, DR_HALF},
        {0.0, cx("3", "5"), DR_ZERO, DR_ZERO},
    };
    for (const Row& r : rows) expect_cx(r.d * r.z, r.re, r.im, "scale by " + std::to_string(r.d));
}

TEST(ComplexFunctions, ExactValues) {
    enum Fn { Exp, Log, Pow, Sin, Atan };
    struct Row {
        const char* what;
        Fn fn;
        DecComplex z;
        DecReal re, im;
    };
    // The angle of a logarithm runs upwards from 0 here: 1, i, -1 and -i give 0, pi/2, pi and
    // 3pi/2. The row for -i therefore expects this value and not -pi/2.
    const DecReal three_halves_pi = rec("+4.712388980384689857693965074919254326295754099062658731463E+0000");
    // Results are compared in all 58 digits, so a change in the order of roundings can fail a row
    // even when the value is mathematically as good. The power row is i^i = e^(-pi/2), a real
    // number near 0.2079, and sin(2 + i) is sin 2 cosh 1 + i cos 2 sinh 1.
    const Row rows[] = {
        {"exp 0", Exp, cx("0", "0"), DR_ONE, DR_ZERO},
        {"log 1", Log, cx("1", "0"), DR_ZERO, DR_ZERO},
        {"log i", Log, cx("0", "1"), DR_ZERO, DR_HALF_PI},
        {"log -1", Log, cx("-1", "0"), DR_ZERO, DR_PI},
        {"log -i", Log, cx("0", "-1"), DR_ZERO, three_halves_pi},
        {"log 0", Log, cx("0", "0"), DR_NEG_MAX, DR_HALF_PI},
        {"i^i", Pow, CX_I, rec("+2.078795763507619085469556198349787700338778416317696080752E-0001"), DR_ZERO},
        {"sin(2 + i)", Sin, cx("2", "1"), rec("+1.403119250622040588019490859767712944070947553407072439774E+0000"),
         rec("-4.890562590412936735864545685485159211585108846785949657029E-0001")},
        {"sin 0", Sin, cx("0", "0"), DR_ZERO, DR_ZERO},
        {"atan 1", Atan, cx("1", "0"), rec(kHalfHalfPi), DR_ZERO},
        {"atan -1", Atan, cx("-1", "0"), rec("C0:-7.853981633974483096156608458198757210492923498437764552435E-0001"),
         DR_ZERO},
        {"atan 0", Atan, cx("0", "0"), DR_ZERO, DR_ZERO},
        // At i the quotient divides by zero (DR_MAX, marked); a quarter of its
        // logarithm is finite, unmarked, and equal to the true value rounded.
        {"atan i", Atan, CX_I, rec(kHalfHalfPi),
         rec("00:+5.756462732485114210044978636710910519002753721571932440083E+0003")},
        // ln 0 = DR_NEG_MAX, and a quarter of it rounds up to -2.5E+9999, unmarked.
        {"atan -i", Atan, cx("0", "-1"), rec(kHalfHalfPi),
         rec("80:-2.500000000000000000000000000000000000000000000000000000000E+9999")},
    };
    for (const Row& r : rows) {
        DecComplex out;
        // An enumerator added without a case here would leave out at its default of zero, and its
        // row would be compared with that.
        switch (r.fn) {
            case Exp: out = cx_exp(r.z); break;
            case Log: out = cx_log(r.z); break;
            // The row's one operand serves as base and exponent, so this table can only express
            // powers of the form z^z.
            case Pow: out = cx_pow(r.z, r.z); break;
            case Sin: out = cx_sin(r.z); break;
            case Atan: out = cx_atan(r.z); break;
        }
        expect_cx(out, r.re, r.im, r.what);
    }
}

// A stream buffer that records, at each flush, how many characters had
// been written.
class FlushLog : public std::streambuf {
public:
    std::string text;
    std::vector<std::size_t> flushed_at;

protected:
    // The class sets up no put area, so characters written to the stream arrive here and text
    // grows at once. That makes its length exact at the moment of a flush.
    int_type overflow(int_type c) override {
        // An eof argument carries no character and must not be stored.
        if (c != traits_type::eof()) text.push_back(static_cast<char>(c));
        // Returning eof would report failure to the stream. not_eof gives the character back, or
        // some other value when c itself is eof.
        return traits_type::not_eof(c);
    }
    // Flushing the stream ends up here. The 0 means success, whereas -1 would set badbit on the
    // stream.
    int sync() override {
        flushed_at.push_back(text.size());
        return 0;
    }
};

TEST(ComplexStream, TwoLinesEachFlushed) {
    FlushLog log;
    std::ostream os(&log);
    std::ostream& back = os << cx("-1.5", "2e-3");
    // The operator has to return the very stream it was given, or chained output would go
    // elsewhere.
    EXPECT_EQ(&back, &os);
    const std::string line1 = "(-1.500000000000000000000000000000000000000000000000000000000E+0000,\n";
    const std::string line2 = " +2.000000000000000000000000000000000000000000000000000000000E-0003)\n";
    EXPECT_EQ(log.text, line1 + line2);
    // Exactly two flushes are allowed, one after each newline. Each line is 69 characters, 66 for
    // the number and 3 around it, so the positions are 69 and 138.
    EXPECT_EQ(log.flushed_at, (std::vector<std::size_t>{line1.size(), line1.size() + line2.size()}));

    // The marks never show: the error zero prints as zero, DR_MAX as its digits.
    std::ostringstream s;
    s << DecComplex(kErrorZero, DR_MAX);
    EXPECT_EQ(s.str(),
              "(+0.000000000000000000000000000000000000000000000000000000000E+0000,\n"
              " +9.999999999999999999999999999999999999999999999999999999999E+9999)\n");
}

}  // namespace
