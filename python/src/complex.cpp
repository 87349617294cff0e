// decreal.Complex: an immutable pair of Reals over decreal::Complex.
//
// It takes Python's complex wherever it takes a Complex, the parts converted
// as Real(float) converts (the shortest decimal digits); a Real, int or
// Decimal stands for a Complex with a zero imaginary part. == against a
// complex compares the exact values, and the hash is Python's hash of a
// complex number made of the parts' numeric hashes, so that equal numbers
// hash alike.
#include "bindings.h"

#include <pybind11/complex.h>

namespace decreal_python {

namespace {

py::object not_implemented_object() { return py::reinterpret_borrow<py::object>(Py_NotImplemented); }

// Any operand of Complex arithmetic: a Complex, a complex, or what a Real
// operator takes.
bool complex_or_real(py::handle value, Complex& out) {
    if (complex_operand(value, out)) return true;
    Real r;
    if (!coerce_real(value, r)) return false;
    out = Complex(r);
    return true;
}

// A zero divisor raises ZeroDivisionError and a marked part of the result
// ValueError or OverflowError, unless records are kept (errors.cpp).
template <class Class, class Op>
void def_arithmetic(Class& cls, const char* name, const char* rname, const char* symbol, Op op,
                    bool division = false) {
    cls.def(name, [op, symbol, division](const Complex& a, py::handle b) -> py::object {
        Complex z;
        if (!complex_or_real(b, z)) return not_implemented_object();
        const Complex r = op(a, z);
        if (division && decreal::is_zero(z.imag())) check_divisor(z.real(), symbol);
        return py::cast(checked(r, symbol));
    }, py::is_operator());
    cls.def(rname, [op, symbol, division](const Complex& a, py::handle b) -> py::object {
        Complex z;
        if (!complex_or_real(b, z)) return not_implemented_object();
        const Complex r = op(z, a);
        if (division && decreal::is_zero(a.imag())) check_divisor(a.real(), symbol);
        return py::cast(checked(r, symbol));
    }, py::is_operator());
}

// Exact equality with any Python number: a Python complex or float is
// compared part by part through Decimal.
py::object equals(const Complex& a, py::handle b) {
    if (PyComplex_Check(b.ptr()) || PyFloat_Check(b.ptr())) {
        const Py_complex c = PyComplex_AsCComplex(b.ptr());
        const bool eq = decimal_from_real(a.real()).attr("__eq__")(c.real).cast<bool>() &&
                        decimal_from_real(a.imag()).attr("__eq__")(c.imag).cast<bool>();
        return py::bool_(eq);
    }
    Complex z;
    if (!complex_or_real(b, z)) return not_implemented_object();
    return py::bool_(a == z);
}

std::string text_of(const Complex& z) {
    // As Python writes a complex: "1j" for a zero real part, "(1-2j)" otherwise.
    const std::string im = decreal::to_string(decreal::abs(z.imag()));
    const std::string sign = decreal::is_negative(z.imag()) ? "-" : "+";
    if (decreal::is_zero(z.real())) return (sign == "-" ? "-" : "") + im + "j";
    return "(" + decreal::to_string(z.real()) + sign + im + "j)";
}

}  // namespace

bool complex_operand(py::handle value, Complex& out) {
    if (py::isinstance<Complex>(value)) {
        out = value.cast<const Complex&>();
        return true;
    }
    if (PyComplex_Check(value.ptr())) {
        const Py_complex c = PyComplex_AsCComplex(value.ptr());
        out = Complex(real_from_float(c.real), real_from_float(c.imag));
        return true;
    }
    return false;
}

// A part given to Complex(), read as Real() reads it; a bad text names the
// part of the Complex rather than a Real.
Real part_of(py::handle value, const char* part) {
    try {
        return real_from_object(value);
    } catch (py::value_error& e) {
        std::string message = e.what();
        const std::string prefix = "invalid text for Real: ";
        if (message.compare(0, prefix.size(), prefix) != 0) throw;
        message = std::string("invalid text for the ") + part + " part of Complex (a Real's text, as Complex('1', '2')"
                  " takes it): " + message.substr(prefix.size());
        throw py::value_error(message);
    }
}

void register_complex(py::module_& m) {
    py::class_<Complex> cls(m, "Complex", R"doc(
A complex number of two Reals (immutable).

Complex(real=0, imag=0) takes for each part what Real() takes, or a Python
complex (or a Complex) alone.
)doc");
    cls.def(py::init([](py::handle re, py::handle im) {
        Complex z;
        if (im.is_none() && complex_operand(re, z)) return z;
        return Complex(part_of(re, "real"), im.is_none() ? Real() : part_of(im, "imaginary"));
    }), py::arg("real") = 0, py::arg("imag") = py::none());
    cls.def_property_readonly("real", [](const Complex& z) { return z.real(); }, "The real part, a Real.");
    cls.def_property_readonly("imag", [](const Complex& z) { return z.imag(); }, "The imaginary part, a Real.");
    cls.def("conjugate", [](const Complex& z) { return decreal::conj(z); }, "conjugate() -> Complex");
    cls.def("arg", [](const Complex& z) { return decreal::arg(z); }, "arg() -> Real\n\nThe angle, in (-pi, pi].");
    cls.def("norm", [](const Complex& z) { return decreal::norm(z); }, "norm() -> Real\n\nre^2 + im^2.");

    def_arithmetic(cls, "__add__", "__radd__", "+", [](const Complex& a, const Complex& b) { return a + b; });
    def_arithmetic(cls, "__sub__", "__rsub__", "-", [](const Complex& a, const Complex& b) { return a - b; });
    def_arithmetic(cls, "__mul__", "__rmul__", "*", [](const Complex& a, const Complex& b) { return a * b; });
    def_arithmetic(cls, "__truediv__", "__rtruediv__", "/", [](const Complex& a, const Complex& b) { return a / b; },
                   true);
    def_arithmetic(cls, "__pow__", "__rpow__", "**", [](const Complex& a, const Complex& b) {
        Unlocked unlocked;
        return decreal::pow(a, b);
    });
    cls.def("__neg__", [](const Complex& z) { return -z; });
    cls.def("__pos__", [](const Complex& z) { return z; });
    cls.def("__abs__", [](const Complex& z) { return decreal::abs(z); });
    cls.def("__bool__", [](const Complex& z) { return !decreal::is_zero(z.real()) || !decreal::is_zero(z.imag()); });
    cls.def("__eq__", [](const Complex& a, py::handle b) { return equals(a, b); }, py::is_operator());
    cls.def("__ne__", [](const Complex& a, py::handle b) -> py::object {
        const py::object eq = equals(a, b);
        if (eq.is(not_implemented_object())) return eq;
        return py::bool_(!eq.cast<bool>());
    }, py::is_operator());
    cls.def("__hash__", [](const Complex& z) {
        // Python's rule for complex: hash(re) + sys.hash_info.imag * hash(im).
        const auto h = static_cast<std::uint64_t>(python_hash(z.real())) +
                       1000003u * static_cast<std::uint64_t>(python_hash(z.imag()));
        const auto s = static_cast<py::ssize_t>(h);
        return s == -1 ? py::ssize_t(-2) : s;
    });
    cls.def("__complex__", [](const Complex& z) {
        return std::complex<double>(float_of(z.real()), float_of(z.imag()));
    });
    cls.def("__str__", [](const Complex& z) { return text_of(z); });
    cls.def("__repr__", [](const Complex& z) {
        // Complex('1', '-2'), or with Real(...) parts when one carries a mark.
        const bool marked = decreal::is_error(z.real()) || decreal::is_overflow(z.real()) ||
                            decreal::is_error(z.imag()) || decreal::is_overflow(z.imag());
        if (marked) return "Complex(" + repr_of(z.real()) + ", " + repr_of(z.imag()) + ")";
        return "Complex('" + decreal::to_string(z.real()) + "', '" + decreal::to_string(z.imag()) + "')";
    });
    cls.def("__reduce__", [m](const Complex& z) {
        return py::make_tuple(m.attr("Complex"), py::make_tuple(z.real(), z.imag()));
    });
    py::module_::import("numbers").attr("Number").attr("register")(cls);
}

}  // namespace decreal_python
