// decreal::Real and decreal::cr::Real in Boost.Math's generic code (Debian's
// libboost-dev; this test is built only where its headers are found): root
// finding by TOMS 748 and Newton-Raphson, Gauss-Kronrod quadrature and the
// constant pi<T>(), each to 50 or more correct digits on problems with known
// answers (the references are mpmath's, 60 digits).
#include <decreal/boost_math.hpp>
#include <gtest/gtest.h>

#include <boost/math/constants/constants.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/tools/roots.hpp>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// The number of correct significant digits of x against the reference text.
template <class R>
double correct_digits(const R& x, const char* reference) {
    const R ref(reference);
    const R err = abs(x - ref) / abs(ref);
    const double digits = is_zero(err) ? 58 : -static_cast<double>(log10(decreal::Real(err)));
    std::printf("  %-20s %.1f correct digits\n", reference, digits);
    return digits;
}

template <class R>
void check_problems() {
    using boost::math::tools::eps_tolerance;
    // sqrt(2): the root of x^2 - 2 on [1, 2] by TOMS 748.
    {
        std::uintmax_t iterations = 100;
        const auto f = [](const R& x) { return x * x - 2; };
        const std::pair<R, R> r = boost::math::tools::toms748_solve(f, R(1), R(2), eps_tolerance<R>(180), iterations);
        const R mid = (r.first + r.second) / 2;
        EXPECT_GE(correct_digits(mid, "1.41421356237309504880168872420969807856967187537694807317668"), 50)
            << decreal::to_string(mid) << " after " << iterations;
    }
    // cbrt(10): x^3 = 10 by Newton-Raphson from 2.
    {
        std::uintmax_t iterations = 200;
        const auto f = [](const R& x) { return std::make_pair(x * x * x - 10, 3 * x * x); };
        const R root = boost::math::tools::newton_raphson_iterate(f, R(2), R(1), R(3), 180, iterations);
        EXPECT_GE(correct_digits(root, "2.15443469003188372175929356651935049525934494219210858248924"), 50)
            << decreal::to_string(root);
    }
    // Gauss-Kronrod (61 points) of 4 / (1 + x^2) on [0, 1] = pi, and of
    // x^9 on [0, 2] = 102.4, which the rule integrates exactly.
    {
        const auto f = [](const R& x) { return R(4) / (R(1) + x * x); };
        const R pi = boost::math::quadrature::gauss_kronrod<R, 61>::integrate(f, R(0), R(1), 15);
        EXPECT_GE(correct_digits(pi, "3.14159265358979323846264338327950288419716939937510582097494"), 50)
            << decreal::to_string(pi);
        const auto g = [](const R& x) { const R x3 = x * x * x; return x3 * x3 * x3; };
        const R p = boost::math::quadrature::gauss_kronrod<R, 15>::integrate(g, R(0), R(2), 0);
        EXPECT_GE(correct_digits(p, "102.4"), 50) << decreal::to_string(p);
    }
    // The constant, from Boost's own digits.
    {
        const R pi = boost::math::constants::pi<R>();
        EXPECT_GE(correct_digits(pi, "3.14159265358979323846264338327950288419716939937510582097494"), 56)
            << decreal::to_string(pi);
        const R e = boost::math::constants::e<R>();
        EXPECT_GE(correct_digits(e, "2.71828182845904523536028747135266249775724709369995957496697"), 56);
    }
}

}  // namespace

TEST(BoostMath, DefinedReal) { check_problems<decreal::Real>(); }

TEST(BoostMath, CorrectlyRoundedReal) { check_problems<decreal::cr::Real>(); }
