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
#include <stdexcept>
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

// Fast paths on the record's digits (fast_paths.cpp), each the very record
// or text of the library's call. record_of_int: v exactly, as
// dec_from_int64. short_product: a * b as dec_mul gives it when both have at
// most 16 digits and the exact product lies in the range, else false.
// text_of: str(x) as decreal::to_string writes it (out: 80 chars), its
// length, or -1 for an invalid record. truncated_int: int(x) when the
// integer part has at most 18 digits, else false.
void record_of_int(long long v, DecReal& r);
bool short_product(const DecReal& a, const DecReal& b, DecReal& r);
// short_quotient: a / b as dec_div gives it when b has at most 9 digits and
// the quotient lies in the range, else false. Both also take an int b.
bool short_quotient(const DecReal& a, const DecReal& b, DecReal& r);
bool short_product(const DecReal& a, long long b, DecReal& r);
bool short_quotient(const DecReal& a, long long b, DecReal& r);
int text_of(const DecReal& x, char* out);
bool truncated_int(const DecReal& x, long long& v);

// Python's numeric hash of the value, equal to the hash of an equal int,
// float, Fraction or Decimal.
py::ssize_t python_hash(const Real& x);

// format(x, style) with the format mini-language of float.
std::string format_real(const Real& x, const std::string& style);

// x ** y: exact by binary powering when y is an integer of at most 64 bits,
// the library's general power otherwise (a pole when x = 0 and y < 0, which
// the caller raises as its own kind of error).
Real power(const Real& x, const Real& y);
// f(x) for a function of one argument as a new decreal.Real: without the
// interpreter lock when long_call, checked as function_checked does.
PyObject* real_function(Real (*f)(const Real&), const Real& x, const char* what, bool long_call);
// x rounded to places digits after the point (dec_quantize).
Real quantize(const Real& x, long long places, decreal::Rounding mode);

// A scope without the interpreter lock, for the library's long calls (the
// functions of a microsecond or more), which threads then run side by side
// (threads.cpp). Nothing of Python may be touched inside it.
class Unlocked {
public:
    Unlocked();
    ~Unlocked();
    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

private:
    PyThreadState* state_;
};

// Runs f for a slot or a C function, turning a C++ exception into the Python
// error it stands for (std::overflow_error is OverflowError).
template <class F>
PyObject* guarded(F f) noexcept {
    try {
        return f();
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (py::builtin_exception& e) {
        e.set_error();
    } catch (std::overflow_error& e) {
        PyErr_SetString(PyExc_OverflowError, e.what());
    } catch (std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
    return nullptr;
}

inline PyObject* not_implemented() {
    Py_INCREF(Py_NotImplemented);
    return Py_NotImplemented;
}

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

// The result r of a function what(x), checked as checked() does, except
// that a saturated result at a pole (log(0), tgamma(-1), atanh(1), pow(0, -1))
// raises ValueError, as math does. A pole is an argument pole_at names, or
// a computation that raises the division-by-zero flag: the flags are
// sticky, so that is told by computing the result again (again()) on
// cleared flags, which are then restored.
inline bool marked(const Real& r) { return (r.record().bytes[0] & (DR_ERROR | DR_OVERFLOW)) != 0; }
inline bool marked(const Complex& z) { return marked(z.real()) || marked(z.imag()); }
inline bool saturated(const Real& r) { return (r.record().bytes[0] & (DR_ERROR | DR_OVERFLOW)) == DR_OVERFLOW; }
inline bool saturated(const Complex& z) { return saturated(z.real()) || saturated(z.imag()); }
bool pole_at(const char* what, const Real& x);
bool pole_at(const char* what, const Complex& z);
bool raises_divzero(void (*again)(const void*), const void* context);
[[noreturn]] void raise_pole(const char* what);
template <class Result, class Argument, class Again>
const Result& function_checked(const Result& r, const char* what, const Argument& x, Again again) {
    if (!marked(r) || records_kept()) return r;
    if (saturated(r) && (pole_at(what, x) ||
                         raises_divzero([](const void* f) { (*static_cast<const Again*>(f))(); }, &again))) {
        raise_pole(what);
    }
    return checked(r, what);
}

// Module parts.
void register_real(py::module_& m);
void register_functions(py::module_& m);
void register_complex(py::module_& m);
void register_cr(py::module_& m);
// decreal.cr.Complex, into the decreal.cr module (cr_complex.cpp).
void register_cr_complex(py::module_& cr);
// A new decreal.cr.Real (a new reference, or null with an error set), and
// the rounding= keyword's mode (decimal's names; None is half to even).
PyObject* new_cr_real(const Real& value);
DecRounding cr_rounding_of(py::handle r);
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
