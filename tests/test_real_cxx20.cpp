// decreal::Real under C++20 (this program alone is compiled as C++20):
// std::numbers' variable templates specialised for the type, and the
// three-way order of generic code through the comparisons.
#include <decreal/real.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

using decreal::Real;

static_assert(__cplusplus >= 202002L, "compiled as C++20");

template <class T>
T circle_area(T r) {
    return std::numbers::pi_v<T> * r * r;
}

TEST(RealCxx20, StdNumbersAreSpecialised) {
    static_assert(std::numbers::pi_v<Real> == decreal::numbers::pi);
    static_assert(std::numbers::e_v<Real> == decreal::numbers::e && std::numbers::phi_v<Real> == decreal::numbers::phi);
    static_assert(std::numbers::sqrt2_v<Real> == decreal::numbers::sqrt2 &&
                  std::numbers::egamma_v<Real> == decreal::numbers::egamma &&
                  std::numbers::inv_sqrt3_v<Real> == decreal::numbers::inv_sqrt3);
    EXPECT_EQ(circle_area(Real(2)), decreal::numbers::pi * 4);
    EXPECT_EQ(circle_area(2.0), std::numbers::pi * 4);
    std::vector<Real> v{std::numbers::ln10_v<Real>, std::numbers::ln2_v<Real>, std::numbers::log2e_v<Real>};
    std::ranges::sort(v);
    EXPECT_TRUE(v.front() == decreal::numbers::ln2 && v.back() == decreal::numbers::ln10);
}
