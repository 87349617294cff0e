// decreal::Real and decreal::cr::Real in Boost.Math's generic code: include
// this header (it needs Boost.Math, Debian's libboost-dev) before calling
// Boost.Math's tools, quadrature or constants with either type.
//
// It gives Boost what the types do not say by themselves:
//   precision  Boost's policies read a binary precision from numeric_limits
//              only for radix 2; for these radix-10 types it is
//              digits2<((58 + 1) * 1000) / 301> = 196 bits, the rule Boost
//              applies to decimal types elsewhere (tools::digits); the
//              same in tools::numeric_traits, by which Boost decides to
//              read its long constants from their text.
//   floats     Boost's algorithms write constants as float or double
//              literals (static const T mu = 0.5f; delta * 1.1f), so this
//              header sets DECREAL_IMPLICIT_FLOATING to 1: a float or double
//              converts implicitly, as Real(double) does, to the shortest
//              decimal that reads back to it (1.1f is 1.1). Include it
//              before <decreal/real.hpp>, or define the macro to 1 for the
//              whole program.
#ifndef DECREAL_BOOST_MATH_HPP
#define DECREAL_BOOST_MATH_HPP

#if defined(DECREAL_REAL_HPP) && !DECREAL_IMPLICIT_FLOATING
#error "<decreal/boost_math.hpp> must come before <decreal/real.hpp>, or define DECREAL_IMPLICIT_FLOATING to 1"
#endif
#ifndef DECREAL_IMPLICIT_FLOATING
#define DECREAL_IMPLICIT_FLOATING 1
#endif

#include <decreal/real.hpp>

#include <boost/math/policies/policy.hpp>
#include <boost/math/tools/big_constant.hpp>

#include <type_traits>

namespace boost {
namespace math {
namespace policies {

template <class F, class Policy>
struct precision<decreal::BasicReal<F>, Policy> {
    using precision_type = typename Policy::precision_type;
    using digits_2 = digits2<((std::numeric_limits<decreal::BasicReal<F>>::digits10 + 1) * 1000L) / 301L>;
    using type = typename std::conditional<(digits_2::value <= precision_type::value) || (precision_type::value <= 0),
                                           digits_2, precision_type>::type;
};

}  // namespace policies

namespace tools {

// The precision Boost's constant tables compare with long double's, in
// bits: 196 as above, and a binary exponent range of 10^+-10000; with the
// decimal figures of numeric_limits (58, 10000) Boost would take these types
// for narrower than long double and build its 110-digit constants (Gauss-
// Kronrod abscissae, for one) through a long double zero.
template <class F>
struct numeric_traits<decreal::BasicReal<F>> : public std::numeric_limits<decreal::BasicReal<F>> {
    static const int digits = ((std::numeric_limits<decreal::BasicReal<F>>::digits10 + 1) * 1000L) / 301L;
    static const int max_exponent = 33220;  // 10000 log2(10), rounded up
};

}  // namespace tools
}  // namespace math
}  // namespace boost

#endif  // DECREAL_BOOST_MATH_HPP
