// decreal.Real: an immutable Python number holding one decreal::Real.
//
// The type is a native CPython type with the record stored inside the
// object, so that creating a result costs one small allocation: a Real *
// Real from Python is the library's multiplication plus some tens of
// nanoseconds. The rest of the module reaches it through pybind11's type
// caster (bindings.h), so that functions take and return decreal::Real.
//
// Arithmetic is the library's own operation on the records (the same
// rounding and substitutes as in C and C++); an int or a Decimal operand is
// converted exactly first, a float is refused (it converts only explicitly).
// Comparisons between Reals are the exact order of decreal::Real; against an
// int, a float, a Decimal or a Fraction they compare the exact values (a
// complex with a zero imaginary part is equal to its real part, as for
// Decimal), and the hash is Python's numeric hash, so equal numbers of any
// type hash alike.
// The arithmetic keeps the interpreter lock: it costs less than releasing it.
// The function methods (x.sqrt(), x.exp(), ...) are the module's functions.
#include "bindings.h"

#include <cstring>
#include <stdexcept>

namespace decreal_python {

namespace {

struct RealObject {
    PyObject_HEAD
    Real value;
    Py_hash_t hash;  // -1 until first asked for
};

// The type, made once when the module is imported; read-only after that.
PyTypeObject* real_type = nullptr;

const Real& value_of(PyObject* self) { return reinterpret_cast<RealObject*>(self)->value; }

// The Real of a Python int of at most 64 bits, without going through
// Decimal; false for any other operand.
bool small_int(PyObject* b, Real& out) {
    if (!PyLong_Check(b)) return false;
    int overflow = 0;
    const long long v = PyLong_AsLongLongAndOverflow(b, &overflow);
    if (overflow != 0 || (v == -1 && PyErr_Occurred())) {
        PyErr_Clear();
        return false;
    }
    record_of_int(v, out.record());
    return true;
}

// An operand of the arithmetic's direct path: a decreal.Real itself, or an
// int of 64 bits as its record in `local`; null for any other.
const Real* direct_operand(PyObject* o, Real& local) {
    if (Py_TYPE(o) == real_type) return &value_of(o);
    if (PyLong_CheckExact(o) && small_int(o, local)) return &local;
    return nullptr;
}

// An exact comparison of a Real with another Python number, through Decimal,
// whose comparisons with int, float and Fraction are exact. A float NaN is
// unordered, as it is for float.
PyObject* compare_other(const Real& a, PyObject* b, int op) {
    if (PyComplex_Check(b)) {
        // As Decimal: equal to a complex with a zero imaginary part and the
        // same real part, unordered against any complex.
        if (op != Py_EQ && op != Py_NE) return not_implemented();
        const Py_complex c = PyComplex_AsCComplex(b);
        if (c.imag != 0) return py::bool_(op == Py_NE).release().ptr();
        return compare_other(a, py::float_(c.real).ptr(), op);
    }
    if (PyFloat_Check(b)) {
        const double d = PyFloat_AS_DOUBLE(b);
        if (d != d) return py::bool_(op == Py_NE).release().ptr();
    } else if (!PyLong_Check(b) && !py::isinstance(b, py::module_::import("numbers").attr("Rational")) &&
               !py::isinstance(b, py::module_::import("decimal").attr("Decimal"))) {
        return not_implemented();
    }
    // The error record equals no number and sorts after every one, as in
    // Real's own order.
    if (decreal::is_error(a)) return py::bool_(op == Py_NE || op == Py_GT || op == Py_GE).release().ptr();
    return PyObject_RichCompare(decimal_from_real(a).ptr(), b, op);
}

bool compare(const Real& a, const Real& b, int op) {
    switch (op) {
        case Py_LT: return a < b;
        case Py_LE: return a <= b;
        case Py_EQ: return a == b;
        case Py_NE: return a != b;
        case Py_GT: return a > b;
        default: return a >= b;
    }
}

Real add(const Real& a, const Real& b) { return a + b; }
Real subtract(const Real& a, const Real& b) { return a - b; }
Real multiply(const Real& a, const Real& b) { return a * b; }
Real divide(const Real& a, const Real& b) { return a / b; }
Real remainder(const Real& a, const Real& b) { return decreal::fmod(a, b); }

// a // b truncated toward zero, as decimal's //: the exact remainder r (fmod)
// makes a - r = n*b, so (a - r) / b is within a few units of its 58th digit
// of the integer n, and rounding it to the nearest integer gives n while
// |n| < 10^56. A larger quotient is not known exactly: the error record
// (decimal raises for a quotient of more digits than its precision).
Real floor_divide(const Real& a, const Real& b) {
    if (decreal::is_zero(b) || decreal::is_error(a) || decreal::is_error(b)) return a / b;
    const Real q = decreal::nearbyint((a - decreal::fmod(a, b)) / b);
    if (decreal::abs(q) >= Real("1e56")) return Real("error");
    return q;
}

constexpr char kAdd[] = "+", kSubtract[] = "-", kMultiply[] = "*", kDivide[] = "/", kRemainder[] = "%",
               kFloorDivide[] = "//";

// a op b for the number protocol: either side may be the Real. A division
// checks its divisor first (ZeroDivisionError unless records are kept).
template <Real (*Op)(const Real&, const Real&), const char* Name, bool Division = false>
PyObject* binary(PyObject* a, PyObject* b) {
    if ((Op == multiply || Op == divide) && Py_TYPE(a) == real_type && PyLong_CheckExact(b)) {
        // Real * int, Real / int: the int's digits themselves.
        int overflow = 0;
        const long long v = PyLong_AsLongLongAndOverflow(b, &overflow);
        Real r;
        if (overflow == 0 && (Op == multiply ? short_product(value_of(a).record(), v, r.record())
                                             : short_quotient(value_of(a).record(), v, r.record()))) {
            return new_real(r);
        }
    }
    Real local_a, local_b;
    const Real* x = direct_operand(a, local_a);
    const Real* y = x != nullptr ? direct_operand(b, local_b) : nullptr;
    if (x != nullptr && y != nullptr) {
        // Reals and small ints, and an unmarked result: nothing to convert
        // through Python, nothing to raise.
        Real r;
        if (Op == multiply && short_product(x->record(), y->record(), r.record())) return new_real(r);
        if (Op == divide && short_quotient(x->record(), y->record(), r.record())) return new_real(r);
        r = Op(*x, *y);
        if ((r.record().bytes[0] & (DR_ERROR | DR_OVERFLOW)) == 0 && !(Division && decreal::is_zero(*y))) {
            return new_real(r);
        }
    }
    return guarded([&]() -> PyObject* {
        Real x, y;
        if (!coerce_real(a, x) || !coerce_real(b, y)) return not_implemented();
        // A marked result is computed again here: the flags are sticky.
        const Real r = Op(x, y);  // first, so that the flags record it either way
        if (Division) check_divisor(y, Name);
        return new_real(checked(r, Name));
    });
}

PyObject* divmod_slot(PyObject* a, PyObject* b) {
    return guarded([&]() -> PyObject* {
        Real x, y;
        if (!coerce_real(a, x) || !coerce_real(b, y)) return not_implemented();
        const Real q = floor_divide(x, y);
        const Real r = remainder(x, y);
        check_divisor(y, "divmod");
        checked(q, "divmod");
        checked(r, "divmod");
        return py::make_tuple(py::cast(q), py::cast(r)).release().ptr();
    });
}

PyObject* power_slot(PyObject* a, PyObject* b, PyObject* modulus) {
    if (modulus != Py_None) {
        PyErr_SetString(PyExc_TypeError, "pow() 3rd argument not allowed for Real");
        return nullptr;
    }
    if (Py_TYPE(a) == real_type && PyLong_CheckExact(b)) {
        // x ** n for a small int n: binary powering with the lock kept, and
        // x ** 2 of a short x its exact square.
        int overflow = 0;
        const long long n = PyLong_AsLongLongAndOverflow(b, &overflow);
        const Real& x = value_of(a);
        if (overflow == 0 && n >= -64 && n <= 64 && !(n == -1 && PyErr_Occurred()) && !decreal::is_zero(x)) {
            Real r;
            if (!(n == 2 && short_product(x.record(), x.record(), r.record()))) {
                dec_powi(&x.record(), n, &r.record());
            }
            if ((r.record().bytes[0] & (DR_ERROR | DR_OVERFLOW)) == 0) return new_real(r);
        }
        PyErr_Clear();
    }
    return guarded([&]() -> PyObject* {
        Real x, y;
        if (!coerce_real(a, x) || !coerce_real(b, y)) return not_implemented();
        const Real r = power(x, y);
        if (decreal::is_zero(x) && decreal::is_negative(y)) check_divisor(x, "**");
        return new_real(checked(r, "**"));
    });
}


// -x and abs(x) are exact and keep the marks: they never raise.
PyObject* negative(PyObject* self) { return new_real(-value_of(self)); }
PyObject* positive(PyObject* self) {
    Py_INCREF(self);
    return self;
}
PyObject* absolute(PyObject* self) { return new_real(decreal::abs(value_of(self))); }
int nonzero(PyObject* self) { return decreal::is_zero(value_of(self)) ? 0 : 1; }
PyObject* to_float(PyObject* self) { return PyFloat_FromDouble(float_of(value_of(self))); }

PyObject* to_int(PyObject* self, DecRounding mode) {
    return guarded([&] { return int_from_real(value_of(self), mode).release().ptr(); });
}
PyObject* trunc_slot(PyObject* self) {
    long long v = 0;
    if (truncated_int(value_of(self).record(), v)) return PyLong_FromLongLong(v);
    return to_int(self, DR_ROUND_TOWARD_ZERO);
}
PyObject* trunc_method(PyObject* self, PyObject*) { return trunc_slot(self); }
PyObject* floor_method(PyObject* self, PyObject*) { return to_int(self, DR_ROUND_FLOOR); }
PyObject* ceil_method(PyObject* self, PyObject*) { return to_int(self, DR_ROUND_CEILING); }

PyObject* round_method(PyObject* self, PyObject* const* args, Py_ssize_t nargs) {
    if (nargs > 1) {
        PyErr_SetString(PyExc_TypeError, "__round__() takes at most 1 argument");
        return nullptr;
    }
    if (nargs == 0 || args[0] == Py_None) return to_int(self, DR_ROUND_HALF_EVEN);
    return guarded([&] {
        const long long places = index_of(args[0], "round() places");
        return new_real(checked(quantize(value_of(self), places, decreal::Rounding::half_even), "round"));
    });
}

PyObject* rich_compare(PyObject* self, PyObject* other, int op) {
    const Real& a = value_of(self);
    if (is_real(other)) return PyBool_FromLong(compare(a, value_of(other), op));
    Real b;
    if (PyLong_CheckExact(other) && small_int(other, b)) return PyBool_FromLong(compare(a, b, op));
    return guarded([&]() -> PyObject* {
        if (small_int(other, b)) return PyBool_FromLong(compare(a, b, op));
        return compare_other(a, other, op);
    });
}

Py_hash_t hash_slot(PyObject* self) {
    auto* o = reinterpret_cast<RealObject*>(self);
    if (o->hash == -1) o->hash = python_hash(o->value);
    return o->hash;
}

PyObject* ascii_str(const char* text, int length) {
    PyObject* s = PyUnicode_New(length, 127);
    if (s != nullptr) std::memcpy(PyUnicode_DATA(s), text, static_cast<std::size_t>(length));
    return s;
}

PyObject* str_slot(PyObject* self) {
    char text[80];
    const int n = text_of(value_of(self).record(), text);
    if (n >= 0) return ascii_str(text, n);
    return guarded([&] { return py::str(decreal::to_string(value_of(self))).release().ptr(); });
}
PyObject* repr_slot(PyObject* self) {
    const Real& x = value_of(self);
    char text[96] = "Real('";
    const int n = (x.record().bytes[0] & DR_OVERFLOW) ? -1 : text_of(x.record(), text + 6);
    if (n >= 0) {
        std::memcpy(text + 6 + n, "')", 2);
        return ascii_str(text, n + 8);
    }
    return guarded([&] { return py::str(repr_of(x)).release().ptr(); });
}

PyObject* new_slot(PyTypeObject*, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"value", nullptr};
    PyObject* value = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "|O:Real", const_cast<char**>(keywords), &value)) return nullptr;
    if (value == nullptr) return new_real(Real());
    if (Py_TYPE(value) == real_type) {
        Py_INCREF(value);
        return value;
    }
    return guarded([&] { return new_real(real_from_object(value)); });
}

void dealloc_slot(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    PyObject_Free(self);
    Py_DECREF(type);
}

PyObject* exact_method(PyObject*, PyObject* value) {
    return guarded([&] {
        double d;
        if (PyFloat_Check(value)) {
            d = PyFloat_AS_DOUBLE(value);
        } else if (PyLong_Check(value)) {
            d = PyLong_AsDouble(value);  // OverflowError beyond the float range
            if (d == -1.0 && PyErr_Occurred()) throw py::error_already_set();
        } else {
            throw py::type_error("Real.exact() takes a float, not " +
                                 py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>());
        }
        if (d != d) throw py::value_error("cannot convert float NaN to Real");
        if (d - d != 0) throw std::overflow_error("cannot convert float infinity to Real");
        return new_real(Real::exact(d));
    });
}
PyObject* from_record_method(PyObject*, PyObject* data) {
    return guarded([&] { return new_real(real_from_record(data)); });
}
PyObject* record_bytes(const Real& x) {
    return PyBytes_FromStringAndSize(reinterpret_cast<const char*>(x.record().bytes), 32);
}
PyObject* to_record_method(PyObject* self, PyObject*) { return record_bytes(value_of(self)); }
PyObject* to_decimal_method(PyObject* self, PyObject*) {
    return guarded([&] { return decimal_from_real(value_of(self)).release().ptr(); });
}
PyObject* is_error_method(PyObject* self, PyObject*) { return PyBool_FromLong(decreal::is_error(value_of(self))); }
PyObject* is_overflow_method(PyObject* self, PyObject*) { return PyBool_FromLong(decreal::is_overflow(value_of(self))); }
PyObject* is_zero_method(PyObject* self, PyObject*) { return PyBool_FromLong(decreal::is_zero(value_of(self))); }
PyObject* is_negative_method(PyObject* self, PyObject*) { return PyBool_FromLong(decreal::is_negative(value_of(self))); }
PyObject* format_method(PyObject* self, PyObject* style) {
    return guarded([&] {
        return py::str(format_real(value_of(self), utf8_of(style, "the format specifier"))).release().ptr();
    });
}
PyObject* reduce_method(PyObject* self, PyObject*) {
    return guarded([&] {
        const py::object from_record = py::handle(reinterpret_cast<PyObject*>(real_type)).attr("from_record");
        return py::make_tuple(from_record, py::make_tuple(py::reinterpret_steal<py::object>(record_bytes(value_of(self)))))
            .release()
            .ptr();
    });
}
PyObject* copy_method(PyObject* self, PyObject*) {
    Py_INCREF(self);
    return self;
}

// x.f() for a module function f of one argument (NumPy's object loops call
// x.sqrt(), x.exp(), x.log(), x.arctan(), ...).
Real sqrt_of(const Real& x) { return decreal::sqrt(x); }
Real exp_of(const Real& x) { return decreal::exp(x); }
Real ln_of(const Real& x) { return decreal::log(x); }
Real log10_of(const Real& x) { return decreal::log10(x); }
Real exp10_of(const Real& x) { return decreal::exp10(x); }
Real sin_of(const Real& x) { return decreal::sin(x); }
Real cos_of(const Real& x) { return decreal::cos(x); }
Real tan_of(const Real& x) { return decreal::tan(x); }
Real asin_of(const Real& x) { return decreal::asin(x); }
Real acos_of(const Real& x) { return decreal::acos(x); }
Real atan_of(const Real& x) { return decreal::atan(x); }
Real sinh_of(const Real& x) { return decreal::sinh(x); }
Real cosh_of(const Real& x) { return decreal::cosh(x); }
Real tanh_of(const Real& x) { return decreal::tanh(x); }
Real asinh_of(const Real& x) { return decreal::asinh(x); }
Real acosh_of(const Real& x) { return decreal::acosh(x); }
Real atanh_of(const Real& x) { return decreal::atanh(x); }
constexpr char kSqrt[] = "sqrt", kExp[] = "exp", kLn[] = "ln", kLog10[] = "log10", kExp10[] = "exp10",
               kSin[] = "sin", kCos[] = "cos", kTan[] = "tan", kAsin[] = "asin", kAcos[] = "acos", kAtan[] = "atan",
               kSinh[] = "sinh", kCosh[] = "cosh", kTanh[] = "tanh", kAsinh[] = "asinh", kAcosh[] = "acosh",
               kAtanh[] = "atanh";

template <Real (*F)(const Real&), const char* Name>
PyObject* function_method(PyObject* self, PyObject*) {
    return guarded([&] { return real_function(F, value_of(self), Name, F != sqrt_of); });
}

// The places of decimal's quantize(exp): an int is the places itself; a
// Decimal's exponent (Decimal("0.01") is 2 places); a Real's last digit.
long long places_of(PyObject* exp) {
    if (PyIndex_Check(exp)) return index_of(exp, "quantize() places");
    if (py::isinstance(exp, py::module_::import("decimal").attr("Decimal"))) {
        const py::object e = py::handle(exp).attr("as_tuple")().attr("exponent");
        if (!PyLong_Check(e.ptr())) throw py::value_error("quantize() takes a finite Decimal exponent");
        return -e.cast<long long>();
    }
    const Real x = PyUnicode_Check(exp) ? real_from_str(exp) : real_operand(exp, "quantize");
    const Digits d = digits_of(x);
    if (d.zero) return 0;
    int last = 57;
    while (last > 0 && d.digits[last] == '0') --last;
    return last - d.exponent;
}

PyObject* quantize_method(PyObject* self, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"exp", "rounding", nullptr};
    PyObject* exp = nullptr;
    PyObject* rounding = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|O:quantize", const_cast<char**>(keywords), &exp, &rounding)) {
        return nullptr;
    }
    return guarded([&] {
        const py::object function = py::module_::import("decreal").attr("quantize");
        py::object r = rounding == nullptr || rounding == Py_None ? function(py::handle(self), places_of(exp))
                                                                  : function(py::handle(self), places_of(exp), py::handle(rounding));
        return r.release().ptr();
    });
}

PyObject* as_integer_ratio_method(PyObject* self, PyObject*) {
    return guarded([&] {
        const Real& x = value_of(self);
        if (decreal::is_error(x)) throw py::value_error("cannot convert the error record to integer ratio");
        if (decreal::is_overflow(x)) throw std::overflow_error("cannot convert a saturated record to integer ratio");
        return decimal_from_real(x).attr("as_integer_ratio")().release().ptr();
    });
}

PyMethodDef methods[] = {
    {"exact", exact_method, METH_O | METH_STATIC,
     "exact(value: float) -> Real\n\nThe binary value of a float itself, rounded half to even to 58 digits."},
    {"from_record", from_record_method, METH_O | METH_STATIC,
     "from_record(data: bytes) -> Real\n\nThe Real of a 32-byte record; ValueError for an invalid record."},
    {"to_record", to_record_method, METH_NOARGS, "The 32-byte record: flags, exponent and 58 packed-BCD digits."},
    {"to_decimal", to_decimal_method, METH_NOARGS, "The exact value as a decimal.Decimal."},
    {"is_error", is_error_method, METH_NOARGS, "True for the error zero or any value marked DR_ERROR."},
    {"is_overflow", is_overflow_method, METH_NOARGS, "True for a saturated substitute (DR_MAX or DR_NEG_MAX)."},
    {"is_zero", is_zero_method, METH_NOARGS, "True for zero (the error zero included)."},
    {"is_negative", is_negative_method, METH_NOARGS, "True below zero."},
    {"as_integer_ratio", as_integer_ratio_method, METH_NOARGS,
     "as_integer_ratio() -> (int, int)\n\nThe exact value as a fraction in lowest terms, with a positive denominator "
     "(ValueError for the error record, OverflowError for a saturated one)."},
    {"quantize", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(quantize_method)), METH_VARARGS | METH_KEYWORDS,
     "quantize(exp, rounding='ROUND_HALF_EVEN') -> Real\n\ndecreal.quantize(x, places, rounding): exp is the places "
     "(an int), or as in decimal a value whose last digit is the place (Decimal('0.01'), Real('0.01'): 2 places)."},
    {"sqrt", function_method<sqrt_of, kSqrt>, METH_NOARGS, "sqrt() -> Real\n\ndecreal.sqrt(x)."},
    {"exp", function_method<exp_of, kExp>, METH_NOARGS, "exp() -> Real\n\ndecreal.exp(x)."},
    {"ln", function_method<ln_of, kLn>, METH_NOARGS, "ln() -> Real\n\ndecreal.log(x), the natural logarithm."},
    {"log", function_method<ln_of, kLn>, METH_NOARGS, "log() -> Real\n\ndecreal.log(x), as ln() (numpy.log's name)."},
    {"log10", function_method<log10_of, kLog10>, METH_NOARGS, "log10() -> Real\n\ndecreal.log10(x)."},
    {"exp10", function_method<exp10_of, kExp10>, METH_NOARGS, "exp10() -> Real\n\ndecreal.exp10(x)."},
    {"sin", function_method<sin_of, kSin>, METH_NOARGS, "sin() -> Real\n\ndecreal.sin(x)."},
    {"cos", function_method<cos_of, kCos>, METH_NOARGS, "cos() -> Real\n\ndecreal.cos(x)."},
    {"tan", function_method<tan_of, kTan>, METH_NOARGS, "tan() -> Real\n\ndecreal.tan(x)."},
    {"arcsin", function_method<asin_of, kAsin>, METH_NOARGS, "arcsin() -> Real\n\ndecreal.asin(x) (numpy's name)."},
    {"arccos", function_method<acos_of, kAcos>, METH_NOARGS, "arccos() -> Real\n\ndecreal.acos(x) (numpy's name)."},
    {"arctan", function_method<atan_of, kAtan>, METH_NOARGS, "arctan() -> Real\n\ndecreal.atan(x) (numpy's name)."},
    {"sinh", function_method<sinh_of, kSinh>, METH_NOARGS, "sinh() -> Real\n\ndecreal.sinh(x)."},
    {"cosh", function_method<cosh_of, kCosh>, METH_NOARGS, "cosh() -> Real\n\ndecreal.cosh(x)."},
    {"tanh", function_method<tanh_of, kTanh>, METH_NOARGS, "tanh() -> Real\n\ndecreal.tanh(x)."},
    {"arcsinh", function_method<asinh_of, kAsinh>, METH_NOARGS, "arcsinh() -> Real\n\ndecreal.asinh(x) (numpy's name)."},
    {"arccosh", function_method<acosh_of, kAcosh>, METH_NOARGS, "arccosh() -> Real\n\ndecreal.acosh(x) (numpy's name)."},
    {"arctanh", function_method<atanh_of, kAtanh>, METH_NOARGS, "arctanh() -> Real\n\ndecreal.atanh(x) (numpy's name)."},
    {"__trunc__", trunc_method, METH_NOARGS, "The integer part, as an int."},
    {"__floor__", floor_method, METH_NOARGS, "The largest int not above the value."},
    {"__ceil__", ceil_method, METH_NOARGS, "The smallest int not below the value."},
    {"__round__", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(round_method)), METH_FASTCALL,
     "round(x): the nearest int, ties to even; round(x, n): quantize(x, n), half to even at 10^-n."},
    {"__format__", format_method, METH_O, "format(x, style) with the format mini-language of float."},
    {"__reduce__", reduce_method, METH_NOARGS, nullptr},
    {"__copy__", copy_method, METH_NOARGS, nullptr},
    {"__deepcopy__", copy_method, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

const char real_doc[] = R"doc(Real(value=0)
--

A decimal floating-point number of 58 significant digits (immutable).

Real(value) takes a str (strict: ValueError naming the position of the
first bad character), an int or a decimal.Decimal (exactly when it fits in
58 digits, rounded half to even otherwise; OverflowError beyond the
exponent range), a float (the shortest decimal that reads back to the same
float: Real(0.1) is 0.1; Real.exact(x) for the binary value itself), a
Fraction or another numbers.Rational (rounded once, half to even) or a Real.

A result that carries a mark raises ValueError (the error record),
OverflowError (a saturated record) or ZeroDivisionError (a zero divisor);
inside `with decreal.records():` it is returned instead.
The methods sqrt, exp, ln, log10, ... are the module's functions, so that
NumPy arrays of Reals (dtype=object) work with numpy.sqrt and the others.)doc";

}  // namespace

// decreal.Real or a subtype of it (decreal.cr.Real)
bool is_real(py::handle value) { return PyObject_TypeCheck(value.ptr(), real_type) != 0; }

PyTypeObject* real_type_object() { return real_type; }

const Real& real_of(py::handle value) { return value_of(value.ptr()); }

PyObject* new_real(const Real& value) { return new_real_of_type(real_type, value); }

PyObject* new_real_of_type(PyTypeObject* type, const Real& value) {
    RealObject* o = PyObject_New(RealObject, type);
    if (o != nullptr) {
        o->value = value;
        o->hash = -1;
    }
    return reinterpret_cast<PyObject*>(o);
}

void register_real(py::module_& m) {
    PyType_Slot slots[] = {
        {Py_tp_doc, const_cast<char*>(real_doc)},
        {Py_tp_new, reinterpret_cast<void*>(new_slot)},
        {Py_tp_dealloc, reinterpret_cast<void*>(dealloc_slot)},
        {Py_tp_repr, reinterpret_cast<void*>(repr_slot)},
        {Py_tp_str, reinterpret_cast<void*>(str_slot)},
        {Py_tp_hash, reinterpret_cast<void*>(hash_slot)},
        {Py_tp_richcompare, reinterpret_cast<void*>(rich_compare)},
        {Py_tp_methods, methods},
        {Py_nb_add, reinterpret_cast<void*>(binary<add, kAdd>)},
        {Py_nb_subtract, reinterpret_cast<void*>(binary<subtract, kSubtract>)},
        {Py_nb_multiply, reinterpret_cast<void*>(binary<multiply, kMultiply>)},
        {Py_nb_true_divide, reinterpret_cast<void*>(binary<divide, kDivide, true>)},
        {Py_nb_remainder, reinterpret_cast<void*>(binary<remainder, kRemainder, true>)},
        {Py_nb_floor_divide, reinterpret_cast<void*>(binary<floor_divide, kFloorDivide, true>)},
        {Py_nb_divmod, reinterpret_cast<void*>(divmod_slot)},
        {Py_nb_power, reinterpret_cast<void*>(power_slot)},
        {Py_nb_negative, reinterpret_cast<void*>(negative)},
        {Py_nb_positive, reinterpret_cast<void*>(positive)},
        {Py_nb_absolute, reinterpret_cast<void*>(absolute)},
        {Py_nb_bool, reinterpret_cast<void*>(nonzero)},
        {Py_nb_int, reinterpret_cast<void*>(trunc_slot)},
        {Py_nb_float, reinterpret_cast<void*>(to_float)},
        {0, nullptr},
    };
    PyType_Spec type_desc = {"decreal.Real", sizeof(RealObject), 0, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, slots};
    PyObject* type = PyType_FromSpec(&type_desc);
    if (type == nullptr) throw py::error_already_set();
    real_type = reinterpret_cast<PyTypeObject*>(type);
    m.add_object("Real", type);
    // A number, as decimal.Decimal is: numbers.Number only (not Real: the
    // arithmetic does not mix with float).
    py::module_::import("numbers").attr("Number").attr("register")(py::handle(type));
}

}  // namespace decreal_python
