// Which family computes a calculator result: the correctly rounded one
// (dec_cr_*, the exact value rounded once by the chosen mode) for the
// arithmetic and every function it covers, unless --defined (or :defined on)
// asks for the library's defined digits.
#ifndef DECREAL_CALC_CR_FAMILY_H
#define DECREAL_CALC_CR_FAMILY_H

#include <string>
#include <string_view>

#include "calc/number.h"

namespace calc {

struct Family {
    bool defined = false;                      // the defined family everywhere
    DecRounding rounding = DR_ROUND_HALF_EVEN;  // the correctly rounded family's mode
};

// The mode's name (half_even, ..., ceiling) and back; false for another word.
const char* rounding_name(DecRounding mode);
bool parse_rounding(std::string_view word, DecRounding& mode);

// f(args) in the correctly rounded family for a calculator function of real
// arguments that it covers; false where it does not cover the name.
bool cr_function(std::string_view name, const Real* args, int n, DecRounding mode, Real& out);
// f(z) in the correctly rounded complex family (cx_cr_*) for a complex
// argument: sqrt, log, ln, log10 (complex results), abs, arg (real ones);
// false for another function.
bool cr_complex_function(std::string_view name, const Complex& z, DecRounding mode, Value& out);
// a op b ('+', '-', '*', '/') of complex numbers, each part rounded once.
Complex cr_complex_arith(char op, const Complex& a, const Complex& b, DecRounding mode);
// a op b ('+', '-', '*', '/') in the correctly rounded family.
Real cr_arith(char op, const Real& a, const Real& b, DecRounding mode);
// x^y in the correctly rounded family: an integer exponent through
// dec_cr_powi, another through dec_cr_pow.
bool cr_power(const Real& x, const Real& y, DecRounding mode, Real& out);

// The names of the calculator's functions the correctly rounded family covers.
std::string cr_function_names();
// One line for --help: the family in force.
std::string family_line(const Family& f);

}  // namespace calc

#endif  // DECREAL_CALC_CR_FAMILY_H
