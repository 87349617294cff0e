// The pieces of the Python module `decreal` shared between its units.
//
// The module holds no state of its own: every value lives in its Python
// object, and the only mutable state it reaches is the library's per-thread
// register file and status flags.
#ifndef DECREAL_PYTHON_BINDINGS_H
#define DECREAL_PYTHON_BINDINGS_H

#include <pybind11/pybind11.h>

#include <decreal/real.hpp>

#include <cstdint>
#include <string>

namespace decreal_python {

namespace py = pybind11;
using decreal::Complex;
using decreal::Real;

// The sign, the decimal exponent and the 58 digits of a value, read from its
// text form. A zero has zero = true, exponent 0 and 58 zeros.
struct Digits {
    bool negative;
    bool zero;
    int exponent;
    char digits[58];
};
Digits digits_of(const Real& x);

// The Python type decreal.Real (real.cpp): a native type holding the record.
bool is_real(py::handle value);  // decreal.Real or a subtype
const Real& real_of(py::handle value);  // value must be a decreal.Real
PyObject* new_real(const Real& value);  // a new reference, or null with an error set
// The same for a subtype of the same layout (decreal.cr.Real), and the type itself.
PyObject* new_real_of_type(PyTypeObject* type, const Real& value);
PyTypeObject* real_type_object();

// Arguments. A str for a message: whole up to 40 characters, otherwise 32
// around the character at position with "..." and the length.
std::string quoted(py::handle s, std::size_t position);
// The UTF-8 of a str; TypeError for another type and ValueError for a str
// with a lone surrogate, both naming what the argument is.
std::string utf8_of(py::handle s, const char* what);
// An int argument (any object with __index__), a value beyond long long
// taken as the nearest bound; TypeError naming what it is otherwise.
long long index_of(py::handle value, const char* what);

// Conversions from Python objects.
Real real_from_str(py::handle text);              // ValueError with the position
Real real_from_int(py::handle value);            // half to even past 58 digits
Real real_from_float(double value);              // shortest digits
Real real_from_decimal(py::handle value);        // half to even beyond 58 digits
Real real_from_record(py::handle data);          // 32 bytes of a valid record
// Real(value): any of the above, or a Real.
Real real_from_object(py::handle value);
// The operand of an arithmetic operator or a function: a Real, an int or a
// Decimal, converted exactly (more than 58 digits half to even). false
// for any other type (a float among them: write Real(x) or Real.exact(x)).
bool coerce_real(py::handle value, Real& out);
// As coerce_real, raising TypeError naming the function for other types.
Real real_operand(py::handle value, const char* function);

// Conversions to Python objects.
// The integer x rounds to by the mode (dec_round_int); ValueError for an
// error substitute, OverflowError for an overflow substitute, as for a NaN
// or an infinity.
py::int_ int_from_real(const Real& x, DecRounding mode);
py::object decimal_from_real(const Real& x); // the exact value as a decimal.Decimal
std::string repr_of(const Real& x);
// The nearest float; NaN for an error substitute (an overflow substitute
// gives an infinity, as its value lies beyond the float range).
double float_of(const Real& x);
// A Complex or a Python complex (its parts as Real(float) converts them).
bool complex_operand(py::handle value, Complex& out);

// Python's numeric hash of the value, equal to the hash of an equal int,
// float, Fraction or Decimal.
py::ssize_t python_hash(const Real& x);

// format(x, style) with the format mini-language of float.
std::string format_real(const Real& x, const std::string& style);

// x ** y: exact by binary powering when y is an integer of at most 64 bits,
// the library's general power otherwise.
Real power(const Real& x, const Real& y);
// x rounded to places digits after the point (dec_quantize).
Real quantize(const Real& x, long long places, decreal::Rounding mode);

// Marked results (errors.cpp). checked(r, what) returns r, or raises
// ValueError for the error record and OverflowError for a saturated one
// unless this thread keeps records (with decreal.records()); what names the
// operation in the message. check_divisor raises ZeroDivisionError for a
// zero divisor unless records are kept.
bool records_kept();
[[noreturn]] void raise_marked(const Real& r, const char* what);
inline const Real& checked(const Real& r, const char* what) {
    if ((r.record().bytes[0] & (DR_ERROR | DR_OVERFLOW)) != 0 && !records_kept()) raise_marked(r, what);
    return r;
}
const Complex& checked(const Complex& z, const char* what);
void check_divisor(const Real& divisor, const char* what);

// Module parts.
void register_real(py::module_& m);
void register_functions(py::module_& m);
void register_complex(py::module_& m);
void register_cr(py::module_& m);
void register_errors(py::module_& m);  // the submodule decreal.cr (cr.cpp)

}  // namespace decreal_python

namespace pybind11 {
namespace detail {

// decreal::Real crosses to and from Python as a decreal.Real object.
template <>
struct type_caster<decreal::Real> {
    PYBIND11_TYPE_CASTER(decreal::Real, const_name("Real"));
    bool load(handle src, bool) {
        if (!decreal_python::is_real(src)) return false;
        value = decreal_python::real_of(src);
        return true;
    }
    static handle cast(const decreal::Real& x, return_value_policy, handle) {
        PyObject* o = decreal_python::new_real(x);
        if (o == nullptr) throw error_already_set();
        return o;
    }
};

}  // namespace detail
}  // namespace pybind11

#endif  // DECREAL_PYTHON_BINDINGS_H
