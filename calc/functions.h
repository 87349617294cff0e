// The names a calculator line may use: functions and constants, with the
// one-line descriptions that --help lists.
#ifndef DECREAL_CALC_FUNCTIONS_H
#define DECREAL_CALC_FUNCTIONS_H

#include <string_view>

#include "calc/number.h"

namespace calc {

// One function. A real argument list calls r1 or r2; a list with a complex
// argument calls c1, c2 or cr (complex to real), and a function without
// those takes real arguments only. A function with only complex forms
// (conj, real, imag, ...) takes a real argument as complex.
struct Function {
    const char* name;
    const char* signature;  // as shown by --help: "atan2(y, x)"
    const char* help;
    Real (*r1)(const Real&) = nullptr;
    Real (*r2)(const Real&, const Real&) = nullptr;
    Complex (*c1)(const Complex&) = nullptr;
    Complex (*c2)(const Complex&, const Complex&) = nullptr;
    Real (*cr)(const Complex&) = nullptr;
    int integer_arg = -1;   // index of an argument that must be an integer
    int arity() const { return (r2 || c2) ? 2 : 1; }
};

struct Constant {
    const char* name;
    const DecReal* value;
    const char* help;
};

const Function* find_function(std::string_view name);
const Constant* find_constant(std::string_view name);

// The whole tables, in the order --help lists them.
const Function* functions_begin();
const Function* functions_end();
const Constant* constants_begin();
const Constant* constants_end();

// x as a 64-bit integer when it is exactly one.
bool exact_integer(const Real& x, long long& n);

// x^y: by exact binary powering when y is an integer, else the library's power.
Real power(const Real& x, const Real& y);
Complex power(const Complex& z, const Complex& w);

}  // namespace calc

#endif  // DECREAL_CALC_FUNCTIONS_H
