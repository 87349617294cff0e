// decreal::cr::Complex: its operators and functions are the cx_cr_ calls
// (half to even, or the rule given), its parts the same records as
// decreal::Complex's, its streams decreal::Complex's.
#include <decreal/real.hpp>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using decreal::Rounding;
using decreal::cr::Complex;
using decreal::cr::Real;

TEST(CrComplex, OperatorsAreTheCorrectlyRoundedCalls) {
    const Complex a(Real("1.000000000000000000000000000001"), Real("1e-30"));
    const Complex b(Real("1"), Real("-1e-30"));
    // (1 + 1e-30 + 1e-30 i)(1 - 1e-30 i): re = 1 + 1e-30 + 1e-60, kept to the last digit.
    const Complex p = a * b;
    EXPECT_EQ(p.real(), Real("1.000000000000000000000000000001000000000000000000000000000"));
    EXPECT_EQ(mul(a, b, Rounding::ceiling).real(), Real("1.000000000000000000000000000001000000000000000000000000001"));
    EXPECT_EQ(Complex(1, 1) / Complex(1, -1), Complex(0, 1));
    EXPECT_EQ(Complex(2, 3) + Complex(4, -5), Complex(6, -2));
    EXPECT_EQ(Complex(2, 3) - Complex(4, -5), Complex(-2, 8));
    Complex z(3, 4);
    z *= z;
    EXPECT_EQ(z, Complex(-7, 24));
    EXPECT_EQ(abs(Complex(3, 4)), Real(5));
    EXPECT_EQ(norm(Complex(Real("1e-30"), 1)), Real(1));
    EXPECT_EQ(norm(Complex(Real("1e-30"), 1), Rounding::ceiling), Real("1.000000000000000000000000000000000000000000000000000000001"));
    EXPECT_EQ(conj(Complex(1, 2)), Complex(1, -2));
}

TEST(CrComplex, SquareRootOnTheCutTakesThePlusZeroSide) {
    EXPECT_EQ(sqrt(Complex(-4)), Complex(0, 2));
    EXPECT_EQ(sqrt(Complex(3, 4)), Complex(2, 1));
    EXPECT_EQ(sqrt(Complex(-5, -12)), Complex(2, -3));
    EXPECT_EQ(sqrt(Complex(0, 2)), Complex(1, 1));
    const Complex r = sqrt(Complex(1, 1), Rounding::floor);
    EXPECT_LT(r.real() * r.real() - r.imag() * r.imag(), Real(1));
}

TEST(CrComplex, LogarithmsAndTheAngle) {
    const Real pi = decreal::cr::numbers::pi;
    EXPECT_EQ(arg(Complex(-1)), pi);
    EXPECT_EQ(log(Complex(-1)), Complex(0, pi));
    EXPECT_EQ(log(Complex(Real("0.6"), Real("0.8"))).real(), Real(0));
    EXPECT_EQ(log10(Complex(6, 8)).real(), Real(1));
    // next to the unit circle the real part keeps its digits: ln|1 + 1e-30 i| = 5e-61 (1 - 2.5e-61 ...)
    EXPECT_EQ(log(Complex(1, Real("1e-30"))).real(), Real("5e-61"));
    EXPECT_EQ(log(Complex(1, Real("1e-30")), Rounding::floor).real(), Real("4.999999999999999999999999999999999999999999999999999999999e-61"));
    EXPECT_TRUE(is_overflow(log(Complex()).real()));
    // the inverse tangents on their cuts take the +0 side
    const Real half_pi("1.570796326794896619231321691639751442098584699687552910487");
    EXPECT_EQ(atanh(Complex(2)).imag(), half_pi);
    EXPECT_EQ(atan(Complex(0, 2)).real(), half_pi);
    EXPECT_EQ(atan(Complex(0, 2)).imag(), atanh(Complex(2)).real());
    EXPECT_EQ(atanh(Complex(0, Real("1e-3000"))), Complex(0, Real("1e-3000")));
}

TEST(CrComplex, ConvertsAndStreamsAsTheDefinedType) {
    const decreal::Complex d(decreal::Real(1), decreal::Real("-2.5"));
    const Complex c(d);
    EXPECT_EQ(c.imag(), Real("-2.5"));
    EXPECT_EQ(static_cast<decreal::Complex>(c), d);
    const DecComplex raw(c);
    EXPECT_EQ(Complex(raw), c);
    std::ostringstream out;
    out << c;
    std::ostringstream expected;
    expected << d;
    EXPECT_EQ(out.str(), expected.str());
    std::istringstream in("(3,-4)");
    Complex back;
    in >> back;
    EXPECT_EQ(back, Complex(3, -4));
    EXPECT_TRUE(is_error(sqrt(Complex(Real::exact(0.0) / Real(0), 1)).real()));
}

}  // namespace
