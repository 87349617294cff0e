// decreal::Complex under <complex>'s names: every function against mpmath
// (tests/data/complex_functions.txt, tools/gen_complex_vectors.py) within
// the stated tolerance, the branch cuts of C99's Annex G on their +0 side,
// exact cases, errors, polar and proj, and the name list.
#include <decreal/real.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "adl_detect.h"

using decreal::Complex;
using decreal::Real;

namespace {

// The largest normwise relative error |w - ref| / |ref| each function may
// show on the committed points. These composites are not correctly rounded;
// the bounds are the measured maxima rounded up, and they are those of the
// defined real functions underneath: cos(0.001) itself is 2e-45 off (the
// cosine of a small argument), sinh and asinh of 1e-10 keep 48 digits, the
// logarithm near 1 about 54 digits, atanh near 0 about 48.
const std::map<std::string, double> kTolerance = {
    {"sqrt", 2e-57},  {"log10", 1e-54}, {"log", 1e-54},   {"acos", 1e-55},  {"acosh", 3e-49}, {"asin", 2e-47},
    {"asinh", 2e-47}, {"atanh", 2e-48}, {"atan", 1e-49},  {"tan", 5e-48},   {"tanh", 5e-48},  {"cos", 3e-45},
    {"sin", 3e-45},   {"sinh", 3e-45},  {"cosh", 3e-45},  {"exp", 3e-45},
};

// Picks the function by the name in the data file. The lambdas make the calls unqualified, so
// argument-dependent lookup finds each function for Complex, and they convert to one plain pointer
// type even where a name is overloaded.
Complex evaluate(const std::string& name, const Complex& z) {
    static const std::map<std::string, Complex (*)(const Complex&)> fns = {
        {"sqrt", [](const Complex& w) { return sqrt(w); }},   {"log10", [](const Complex& w) { return log10(w); }},
        {"cos", [](const Complex& w) { return cos(w); }},     {"tan", [](const Complex& w) { return tan(w); }},
        {"sinh", [](const Complex& w) { return sinh(w); }},   {"cosh", [](const Complex& w) { return cosh(w); }},
        {"tanh", [](const Complex& w) { return tanh(w); }},   {"asin", [](const Complex& w) { return asin(w); }},
        {"acos", [](const Complex& w) { return acos(w); }},   {"atan", [](const Complex& w) { return atan(w); }},
        {"asinh", [](const Complex& w) { return asinh(w); }}, {"acosh", [](const Complex& w) { return acosh(w); }},
        {"atanh", [](const Complex& w) { return atanh(w); }}, {"exp", [](const Complex& w) { return exp(w); }},
        {"log", [](const Complex& w) { return log(w); }},     {"sin", [](const Complex& w) { return sin(w); }},
    };
    // A name that is not in the table makes at() throw std::out_of_range, so a misspelt row fails
    // the test instead of being passed over.
    return fns.at(name)(z);
}

}  // namespace

TEST(ComplexStd, EveryFunctionAgainstMpmath) {
    std::ifstream in(std::string(DECREAL_TEST_DATA_DIR) + "/complex_functions.txt");
    // Stops here when the file cannot be opened; the loop would otherwise see no lines, and the
    // tolerances would be compared with nothing.
    ASSERT_TRUE(in) << "complex_functions.txt";
    // The largest error so far for each function, and in the next map the argument that gave it.
    // operator[] starts a new name at 0.
    std::map<std::string, double> worst;
    std::map<std::string, std::string> where;
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, x, y, er, ei;
        // Argument, then reference value, as real and imaginary parts. They stay text until Real
        // parses them, since a trip through double would keep only about 17 of their digits.
        fields >> name >> x >> y >> er >> ei;
        // The braces matter: with Real(x), Real(y) this line would declare a function called z
        // instead of a value.
        const Complex z(Real{x}, Real{y});
        const Complex w = evaluate(name, z);
        const Real re{er}, im{ei};
        // The distance between result and reference over the reference's modulus, so a tiny part
        // beside a large one is not held to its own relative precision. For a reference of 3+4i, a
        // real part off by 5e-50 gives 5e-50 / 5 = 1e-50. The reference must not be 0, as it is
        // the divisor.
        const Real err = hypot(w.real() - re, w.imag() - im) / hypot(re, im);
        // Checked before the comparison below, because a NaN compares false with >= and the row
        // would drop out unnoticed.
        ASSERT_TRUE(isfinite(err)) << line;
        const double e = static_cast<double>(err);
        // With >= instead of >, a function whose errors are all 0 still gets a point recorded in
        // where.
        if (e >= worst[name]) {
            worst[name] = e;
            where[name] = x + " " + y;
        }
        ++rows;
    }
    // Guards against a truncated data file, which would pass with few points checked.
    EXPECT_GT(rows, 800);
    for (const auto& t : kTolerance) {
        // Compared after the whole file is read, so a failure reports the worst point of a
        // function and not merely the first one over the bound.
        EXPECT_LE(worst[t.first], t.second) << t.first << " at " << where[t.first];
        // Printed on passing runs too: these are the measured maxima that the bounds in kTolerance
        // are rounded up from.
        std::printf("%-6s worst %.3g at %s\n", t.first.c_str(), worst[t.first], where[t.first].c_str());
    }
}

TEST(ComplexStd, BranchCutsExactCasesAndErrors) {
    // On a cut, the side of a +0 part (Annex G's value for +0).
    EXPECT_EQ(sqrt(Complex(-4)), Complex(0, 2));
    // (1 - i)^2 = 1 - 2i - 1 = -2i, and the principal root is the one with the positive real part.
    EXPECT_EQ(sqrt(Complex(0, -2)), Complex(1, -1));
    EXPECT_EQ(sqrt(Complex(9)), Complex(3));
    EXPECT_EQ(sqrt(Complex()), Complex());
    EXPECT_EQ(log(Complex(-1)).imag(), Real(DR_PI));
    EXPECT_GT(asin(Complex(2)).imag(), Real(0));     // pi/2 + 1.3169...i
    // acos(z) = pi/2 - asin(z), hence the sign opposite to the line above.
    EXPECT_LT(acos(Complex(2)).imag(), Real(0));     // 0 - 1.3169...i
    EXPECT_GT(atanh(Complex(2)).imag(), Real(0));    // ... + i pi/2
    // The same sign as at 2, although atanh is odd: negating 2 + 0i would give a -0 imaginary
    // part, and the point tested here has +0.
    EXPECT_GT(atanh(Complex(-2)).imag(), Real(0));
    EXPECT_GT(asinh(Complex(0, 2)).real(), Real(0));  // 1.3169... + i pi/2
    EXPECT_LE(abs(acosh(Complex(-2)).imag() - Real(DR_PI)), Real("1e-56"));
    EXPECT_EQ(asin(Complex(0)), Complex(0));
    EXPECT_EQ(cos(Complex(0)), Complex(1));
    EXPECT_EQ(tanh(Complex(0)), Complex(0));
    // The real part differs from 1 by about e^-400, near 1e-174, far below the 58th digit, so the
    // result must be exactly 1.
    EXPECT_EQ(tanh(Complex(200, 1)).real(), Real(1));
    EXPECT_EQ(log10(Complex(1000)), Complex(3));
    EXPECT_EQ(polar(Real(2)), Complex(2));
    // Only the imaginary part is compared: DR_HALF_PI is a rounded pi/2, so the cosine behind the
    // real part need not be exactly 0.
    EXPECT_EQ(polar(Real(2), Real(DR_HALF_PI)).imag(), Real(2));
    EXPECT_EQ(proj(Complex(3, -4)), Complex(3, -4));
    // The largest magnitude plays the part of infinity: a value with such a part projects to the
    // single point DR_MAX, whatever its signs, while the finite value above passes unchanged.
    EXPECT_EQ(proj(Complex(Real(DR_NEG_MAX), Real(-1))), Complex(Real(DR_MAX)));
    // An error part makes both parts errors, through every function.
    const Complex bad(decreal::nan(""), Real(1));
    for (Complex w : {sqrt(bad), cos(bad), tan(bad), sinh(bad), cosh(bad), tanh(bad), asin(bad), acos(bad),
                      asinh(bad), acosh(bad), atanh(bad), log10(bad), exp(bad), log(bad), sin(bad), atan(bad),
                      pow(bad, Complex(2)), proj(bad), bad * Complex(1), Complex(1) / bad}) {
        EXPECT_TRUE(is_error(w.real()) && is_error(w.imag()));
    }
}

TEST(ComplexStd, WrittenTextReadsBack) {
    const Complex zs[] = {Complex(1, 2), Complex(Real("-0.5"), Real("1e-30")), Complex(decreal::nan(""), Real(3)),
                          Complex(Real(DR_MAX), Real(1) / Real(3))};
    for (const Complex& z : zs) {
        std::ostringstream os;
        // 58 significant digits are the full mantissa; with fewer, 1/3 would read back as a
        // different value.
        os << std::setprecision(58) << z;
        std::istringstream is(os.str());
        Complex w;
        is >> w;
        // The case with an error part passes only if == takes two errors as equal, unlike NaN in
        // double.
        EXPECT_TRUE(!is.fail() && w == z) << os.str();
    }
    const struct {
        const char* text;
        bool ok;
        Complex value;
    } rows[] = {{"2.5", true, Complex(Real("2.5"))}, {"(2.5)", true, Complex(Real("2.5"))},
                {" ( 1 , -2 ) ", true, Complex(1, -2)}, {"(1;2)", false, Complex(7)}, {"(1,2", false, Complex(7)}};
    for (const auto& r : rows) {
        std::istringstream is(r.text);
        // Starts at 7 so that a failed read can be seen to leave the target alone: "(1,2" supplies
        // both numbers before it fails, yet w must still be 7.
        Complex w(7);
        is >> w;
        // fail() is the right question, not good(): reading "2.5" runs to the end of the text and
        // may set eofbit on a successful read.
        EXPECT_EQ(!is.fail(), r.ok) << r.text;
        EXPECT_TRUE(w == r.value) << r.text;
    }
}

// The functions of <complex> ([complex.syn]), found by argument-dependent
// lookup for decreal::Complex.
namespace adl {
#define Z std::declval<T>()
// Each use yields a trait named has_ plus the function's name, which the test below reads. polar
// alone is probed with Real arguments, as it builds a Complex from modulus and angle.
DECREAL_DETECT(real, Z)
DECREAL_DETECT(imag, Z)
DECREAL_DETECT(abs, Z)
DECREAL_DETECT(arg, Z)
DECREAL_DETECT(norm, Z)
DECREAL_DETECT(conj, Z)
DECREAL_DETECT(proj, Z)
DECREAL_DETECT(polar, std::declval<Real>(), std::declval<Real>())
DECREAL_DETECT(acos, Z)
DECREAL_DETECT(asin, Z)
DECREAL_DETECT(atan, Z)
DECREAL_DETECT(acosh, Z)
DECREAL_DETECT(asinh, Z)
DECREAL_DETECT(atanh, Z)
DECREAL_DETECT(cos, Z)
DECREAL_DETECT(cosh, Z)
DECREAL_DETECT(exp, Z)
DECREAL_DETECT(log, Z)
DECREAL_DETECT(log10, Z)
DECREAL_DETECT(pow, Z, Z)
DECREAL_DETECT(sin, Z)
DECREAL_DETECT(sinh, Z)
DECREAL_DETECT(sqrt, Z)
DECREAL_DETECT(tan, Z)
DECREAL_DETECT(tanh, Z)
#undef Z
}  // namespace adl

TEST(ComplexStd, EveryStandardNameIsFound) {
    using T = Complex;
    const std::pair<const char*, bool> names[] = {
        {"real", adl::has_real<T>::value},   {"imag", adl::has_imag<T>::value},   {"abs", adl::has_abs<T>::value},
        {"arg", adl::has_arg<T>::value},     {"norm", adl::has_norm<T>::value},   {"conj", adl::has_conj<T>::value},
        {"proj", adl::has_proj<T>::value},   {"polar", adl::has_polar<T>::value}, {"acos", adl::has_acos<T>::value},
        {"asin", adl::has_asin<T>::value},   {"atan", adl::has_atan<T>::value},   {"acosh", adl::has_acosh<T>::value},
        {"asinh", adl::has_asinh<T>::value}, {"atanh", adl::has_atanh<T>::value}, {"cos", adl::has_cos<T>::value},
        {"cosh", adl::has_cosh<T>::value},   {"exp", adl::has_exp<T>::value},     {"log", adl::has_log<T>::value},
        {"log10", adl::has_log10<T>::value}, {"pow", adl::has_pow<T>::value},     {"sin", adl::has_sin<T>::value},
        {"sinh", adl::has_sinh<T>::value},   {"sqrt", adl::has_sqrt<T>::value},   {"tan", adl::has_tan<T>::value},
        {"tanh", adl::has_tanh<T>::value},
    };
    // Checked at run time, so one run lists all the absent names; a static_assert would stop the
    // build instead.
    for (const auto& n : names) EXPECT_TRUE(n.second) << n.first;
}
