// Demonstration program: prints four complex results and one stored
// constant, next to the values they are known to equal:
//   3 + 0i read from doubles, i^i = e^(-pi/2), four times the arc tangent
//   of 1 (one unit below pi in the last digit) next to the stored pi, and
//   sin(2 + i).
// Reads nothing, writes 17 lines to standard output, flushing after each,
// and exits with status 0.
#include <decreal/decreal.h>

#include <iostream>

int main() {
    DecComplex x(DR_ZERO, DR_ZERO);
    DecComplex y(DR_ZERO, DR_ZERO);

    std::cout << DecComplex(3.0, 0.0);
    std::cout << std::endl;

    std::cout << "i^i = " << std::endl;
    std::cout << cx_pow(CX_I, CX_I);
    std::cout << std::endl;

    x = DecComplex(1.0, 0.0);
    x = cx_atan(x);
    std::cout << 4.0 * x;
    std::cout << std::endl;

    y = DecComplex(DR_PI, DR_ZERO);
    std::cout << y;
    std::cout << std::endl;

    y = DecComplex(2.0, 1.0);
    std::cout << "sin(y) = " << std::endl;
    std::cout << cx_sin(y);
    std::cout << std::endl;

    return 0;
}
