#include <decreal/real.hpp>

#include <iomanip>
#include <iostream>

using decreal::Real;
using namespace decreal::literals;

int main() {
    Real sum = 0.1_dr + 0.2_dr;  // exactly 0.3, no binary rounding
    std::cout << sum << '\n';    // 0.3

    Real third = Real(1) / 3;
    std::cout << std::setprecision(30) << third << '\n';  // 0.333333333333333333333333333333

    Real balance("1000.00");  // text is read strictly: Real("12a3") throws
    for (int year = 0; year < 3; ++year) balance *= 1.05_dr;
    std::cout << std::fixed << std::setprecision(2) << balance << '\n';  // 1157.62 (1157.625, half to even)

    std::cout << decreal::to_string(sqrt(Real(2))) << '\n';
    return 0;
}
