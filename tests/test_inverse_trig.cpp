// Inverse trigonometric functions: exact cases, branch boundaries, domain
// errors, marks, aliasing, and committed mpmath reference vectors.
#include "functions/inverse_trig.h"
#include "functions/tables.h"
#include "kernel/registers.h"
#include "support.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace decreal;
using dtest::num;
using dtest::rec;

const std::string kZero = "00:+0.000000000000000000000000000000000000000000000000000000000E+0000";
const std::string kErrorZero = "02:+0.000000000000000000000000000000000000000000000000000000000E+0000";
const std::string kHalfPi = "00:+1.570796326794896619231321691639751442098584699687552910487E+0000";
const std::string kMinusHalfPi = "80:-1.570796326794896619231321691639751442098584699687552910487E+0000";
const std::string kPiLow = "00:+3.141592653589793238462643383279502884197169399375105820974E+0000";
const std::string kNines = "0.9999999999999999999999999999999999999999999999999999999999";  // 58 nines

using Unary = void (*)(const DecReal*, DecReal*);

struct UnaryCase {
    const char* name;
    Unary fn;
    DecReal x;
    std::string expected;
};

void run_unary(const std::vector<UnaryCase>& cases) {
    for (const UnaryCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + dtest::show(c.x));
        DecReal r;
        c.fn(&c.x, &r);
        EXPECT_REC(r, c.expected);
        DecReal alias = c.x;  // the result may overwrite the operand
        c.fn(&alias, &alias);
        EXPECT_REC(alias, c.expected);
    }
}

TEST(InverseTrig, ArcTangentExact) {
    run_unary({
        {"atan", dec_atan, DR_ZERO, kZero},
        {"atan", dec_atan, DR_ONE, dtest::show(DR_QUARTER_PI)},
        {"atan", dec_atan, DR_MINUS_ONE, "C0:-7.853981633974483096156608458198757210492923498437764552437E-0001"},
        {"atan", dec_atan, num("10"), "00:+1.471127674303734591852875571761730851855306377183238262471E+0000"},
        {"atan", dec_atan, num("2"), "00:+1.107148717794090503017065460178537040070047645401432646676E+0000"},
        {"atan", dec_atan, num("9.9e-3"), "40:+9.899676586018469577568196209069256745955140490784824087689E-0003"},
        {"atan", dec_atan, num("1e-58"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0058"},
        {"atan", dec_atan, num("1e58"), kHalfPi},
        {"atan", dec_atan, num("-1e58"), kMinusHalfPi},
        {"atan", dec_atan, DR_MAX, kHalfPi},
        {"atan", dec_atan, DR_NEG_MAX, kMinusHalfPi},
        {"atan", dec_atan, num("1e57"), "00:+1.570796326794896619231321691639751442098584699687552910486E+0000"},
        {"acot", dec_acot, DR_ONE, "40:+7.853981633974483096156608458198757210492923498437764552433E-0001"},
        {"acot", dec_acot, DR_ZERO, kHalfPi},
        {"acot", dec_acot, DR_MINUS_ONE, "00:+2.356194490192344928846982537459627163147877049531329365730E+0000"},
    });
}

// The arc tangent never passes on a mark, also where it returns its argument.
TEST(InverseTrig, ArcTangentDropsMarks) {
    run_unary({
        {"atan", dec_atan, rec("42:+1.000000000000000000000000000000000000000000000000000000000E-0060"),
         "40:+1.000000000000000000000000000000000000000000000000000000000E-0060"},
        {"atan", dec_atan, rec("E2:-3.000000000000000000000000000000000000000000000000000000000E-0070"),
         "C0:-3.000000000000000000000000000000000000000000000000000000000E-0070"},
        {"atan", dec_atan, rec("02:+1.000000000000000000000000000000000000000000000000000000000E+0000"),
         dtest::show(DR_QUARTER_PI)},
        {"atan", dec_atan, rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000"), kZero},
        {"acot", dec_acot, rec("42:+1.000000000000000000000000000000000000000000000000000000000E-0060"), kHalfPi},
    });
}

TEST(InverseTrig, ArcSineFamilyExact) {
    const std::string asin_half = "40:+5.235987755982988730771072305465838140328615665625176368290E-0001";
    const std::string one_plus = "1.000000000000000000000000000000000000000000000000000000001";
    run_unary({
        {"asin", dec_asin, DR_ZERO, kZero},
        {"asin", dec_asin, num("0.5"), asin_half},
        {"asin", dec_asin, num("-0.5"), "C0:-5.235987755982988730771072305465838140328615665625176368290E-0001"},
        {"asin", dec_asin, DR_ONE, kHalfPi},
        {"asin", dec_asin, DR_MINUS_ONE, kMinusHalfPi},
        {"asin", dec_asin, num("2"), kErrorZero},
        {"asin", dec_asin, num("-2"), kErrorZero},
        {"asin", dec_asin, num(one_plus), kErrorZero},
        {"asin", dec_asin, num(kNines), kHalfPi},
        {"asin", dec_asin, num("-" + kNines), kMinusHalfPi},
        {"acos", dec_acos, DR_ONE, kZero},
        {"acos", dec_acos, DR_MINUS_ONE, kPiLow},
        {"acos", dec_acos, DR_ZERO, kHalfPi},
        {"acos", dec_acos, num("2"), kErrorZero},
        {"acos", dec_acos, num("-" + one_plus), kErrorZero},
        {"acsc", dec_acsc, num("2"), asin_half},
        {"acsc", dec_acsc, num("0.5"), kErrorZero},
        {"acsc", dec_acsc, DR_ZERO, kErrorZero},
        {"acsc", dec_acsc, num("-" + kNines), kMinusHalfPi},  // the adder sees no difference from 1
        {"acsc", dec_acsc, DR_ONE, kHalfPi},
        {"acsc", dec_acsc, DR_MINUS_ONE, kMinusHalfPi},
        {"asec", dec_asec, num("2"), "00:+1.047197551196597746154214461093167628065723133125035273658E+0000"},
        {"asec", dec_asec, num("-2"), "00:+2.094395102393195492308428922186335256131446266250070547316E+0000"},
        {"asec", dec_asec, DR_ONE, kZero},
        {"asec", dec_asec, DR_MINUS_ONE, kPiLow},
        {"asec", dec_asec, num("0.5"), kErrorZero},
        {"asec", dec_asec, DR_ZERO, kErrorZero},
    });
}

TEST(InverseTrig, PolarAngleExact) {
    struct Case {
        const char* x;
        const char* y;
        std::string expected;
    } cases[] = {
        {"1", "0", kZero},
        {"1", "1", dtest::show(DR_QUARTER_PI)},
        {"-1", "1", "00:+2.356194490192344928846982537459627163147877049531329365731E+0000"},
        {"-1", "0", dtest::show(DR_PI)},
        {"-1", "-1", "00:+3.926990816987241548078304229099378605246461749218882276218E+0000"},
        {"1", "-1", "00:+5.497787143782138167309625920739130047345046448906435186706E+0000"},
        {"0", "1", kHalfPi},
        {"0", "0", kHalfPi},
        {"0", "-1", "00:+4.712388980384689857693965074919254326295754099062658731463E+0000"},
        {"1", "-1e-60", dtest::show(DR_TWO_PI)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("atan2 of (") + c.x + ", " + c.y + ")");
        const DecReal x = num(c.x), y = num(c.y);
        DecReal r;
        dec_atan2(&x, &y, &r);
        EXPECT_REC(r, c.expected);
        DecReal ax = x, ay = y;
        dec_atan2(&ax, &y, &ax);
        dec_atan2(&x, &ay, &ay);
        EXPECT_REC(ax, c.expected);
        EXPECT_REC(ay, c.expected);
    }
}

// The pseudo-division's fixed-point registers after loading and after the
// 59 steps.
TEST(InverseTrig, PseudoDivisionRegisters) {
    // atan(1): one trial accepted at step 0 leaves theta = a_0 exactly.
    RegA = DR_ONE;
    k_load_ratio();
    EXPECT_EQ(Work3[2], 0x10);
    EXPECT_EQ(Work2[2], 0x10);
    k_pseudo_divide();
    EXPECT_EQ(DigitCount, 0);
    EXPECT_EQ(DigitCount2, 63 - 59);
    for (int b = 0; b < 32; ++b) EXPECT_EQ(Work1[2 + b], TabAtanPow10[0][b]) << b;
    // Exponent -2 puts d0 on the second fraction digit.
    RegA = num("1.5e-2");
    k_load_ratio();
    EXPECT_EQ(Work2[2], 0x00);
    EXPECT_EQ(Work2[3], 0x15);
}

// Reference values: reads tests/data/inverse_trig_vectors.txt.
struct Parsed {
    bool neg;
    std::string digits;  // significant digits, first non-zero
    int exp;
};

Parsed parse_reference(const std::string& s) {
    Parsed p{s[0] == '-', "", 0};
    const std::size_t e = s.find_first_of("eE");
    const std::string mant = s.substr(1, e - 1);
    for (char ch : mant)
        if (ch != '.') p.digits += ch;
    p.exp = e == std::string::npos ? 0 : std::stoi(s.substr(e + 1));
    return p;
}

Parsed parse_record(const DecReal& x) {
    const std::string f = dtest::show(x).substr(3);
    return parse_reference(f.substr(0, 2) + f.substr(3));  // drop the point after d0
}

// |r - ref| in units of the reference's 58th digit (infinity on a sign or
// scale mismatch).
double ulps_apart(const DecReal& r, const std::string& ref) {
    const Parsed v = parse_reference(ref);
    Parsed a = parse_record(r);
    if (a.neg != v.neg || std::abs(a.exp - v.exp) > 1) return INFINITY;
    // Digit j of both strings weighs 10^(v.exp + 1 - j); the 58th digit of
    // the reference is j = 58.
    const int len = 80;
    std::vector<int> da(len, 0), dv(len, 0);
    for (std::size_t i = 0; i < a.digits.size(); ++i) {
        const int j = v.exp + 1 - a.exp + static_cast<int>(i);
        if (j >= 0 && j < len) da[static_cast<std::size_t>(j)] = a.digits[i] - '0';
    }
    for (std::size_t i = 0; i < v.digits.size() && i + 1 < static_cast<std::size_t>(len); ++i)
        dv[i + 1] = v.digits[i] - '0';
    // Subtract the smaller digit string from the larger.
    if (std::lexicographical_compare(da.begin(), da.end(), dv.begin(), dv.end())) std::swap(da, dv);
    double ulps = 0;
    int borrow = 0;
    std::vector<int> diff(len, 0);
    for (int j = len - 1; j >= 0; --j) {
        int d = da[static_cast<std::size_t>(j)] - dv[static_cast<std::size_t>(j)] - borrow;
        borrow = d < 0;
        diff[static_cast<std::size_t>(j)] = d + 10 * borrow;
    }
    for (int j = 0; j < len; ++j) ulps += diff[static_cast<std::size_t>(j)] * std::pow(10.0, 58 - j);
    return ulps;
}

TEST(InverseTrig, ReferenceVectors) {
    std::ifstream in(std::string(DECREAL_TEST_DATA_DIR) + "/inverse_trig_vectors.txt");
    ASSERT_TRUE(in) << "missing inverse_trig_vectors.txt";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        std::string fn, a, b, ref;
        double tol = 0;
        f >> fn >> a;
        if (fn == "atan2") f >> b;
        f >> ref >> tol;
        const DecReal x = rec(a);
        DecReal r;
        if (fn == "atan2") {
            const DecReal y = rec(b);
            dec_atan2(&x, &y, &r);
        } else if (fn == "atan") {
            dec_atan(&x, &r);
        } else if (fn == "acot") {
            dec_acot(&x, &r);
        } else if (fn == "asin") {
            dec_asin(&x, &r);
        } else if (fn == "acos") {
            dec_acos(&x, &r);
        } else if (fn == "acsc") {
            dec_acsc(&x, &r);
        } else if (fn == "asec") {
            dec_asec(&x, &r);
        } else {
            ADD_FAILURE() << "unknown function " << fn;
            continue;
        }
        ++rows;
        EXPECT_LE(ulps_apart(r, ref), tol) << line << "\n  got " << dtest::show(r);
        EXPECT_EQ(r.bytes[0] & (DR_ERROR | DR_OVERFLOW), 0) << line;
    }
    EXPECT_GT(rows, 100);
}

}  // namespace
