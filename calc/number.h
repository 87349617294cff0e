// The numbers of the calculator: the library's C++ types, and a value that
// is either real or complex.
#ifndef DECREAL_CALC_NUMBER_H
#define DECREAL_CALC_NUMBER_H

#include <decreal/real.hpp>

namespace calc {

using decreal::Complex;
using decreal::Real;

// A result: real unless complex arithmetic made it; a complex value stays
// complex (and prints as a + bi) even when its imaginary part is zero.
struct Value {
    bool complex = false;
    Real re;
    Real im;

    static Value real(const Real& x) { return {false, x, Real()}; }
    static Value of(const Complex& z) { return {true, real_part(z), imag_part(z)}; }
    Complex as_complex() const { return Complex(re, im); }

private:
    static Real real_part(const Complex& z) { return decreal::real(z); }
    static Real imag_part(const Complex& z) { return decreal::imag(z); }
};

}  // namespace calc

#endif  // DECREAL_CALC_NUMBER_H
