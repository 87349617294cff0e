// decreal.cr.Complex: an immutable pair of parts over decreal::cr::Complex,
// whose operators and methods are the correctly rounded complex functions
// (cx_cr_*): each part rounded half to even, or by the rounding= a method is
// given. Its parts are decreal.cr.Real; it takes a decreal.Complex, a Python
// complex or anything a Real operator takes wherever it takes a Complex, and
// compares, hashes and prints as decreal.Complex does. A zero divisor raises
// ZeroDivisionError and a marked part ValueError or OverflowError, unless
// records are kept (errors.cpp).
#include "bindings.h"

namespace decreal_python {

namespace {

using CrComplex = decreal::cr::Complex;

// Py_NotImplemented comes as a borrowed reference, so it is borrowed here and the count raised;
// stealing it would drop one reference at each refused operand. Returned from an operator it makes
// Python try the other operand's method, and raise TypeError only when that refuses too.
py::object not_implemented_object() { return py::reinterpret_borrow<py::object>(Py_NotImplemented); }

Complex defined(const CrComplex& z) { return static_cast<Complex>(z); }

// Any operand: a cr.Complex, a Complex, a complex, or what a Real operator takes.
bool operand(py::handle value, CrComplex& out) {
    // A cr.Complex is taken as it stands, before the conversions that go through the defined
    // Complex.
    if (py::isinstance<CrComplex>(value)) {
        out = value.cast<const CrComplex&>();
        return true;
    }
    Complex z;
    if (complex_operand(value, z)) {
        out = CrComplex(z);
        return true;
    }
    // Real operands come last and become z = r + 0i. On a refusal out is left untouched, and the
    // callers turn false into NotImplemented rather than an exception.
    Real r;
    if (!coerce_real(value, r)) return false;
    out = CrComplex(decreal::cr::Real(r));
    return true;
}

// The real part is tested before the imaginary one, so when both are marked the exception is the
// real part's. The value returned is z itself, not the converted copy used for the test.
CrComplex checked_cr(const CrComplex& z, const char* what) {
    checked(defined(z), what);
    return z;
}

using Binary = void (*)(const DecComplex*, const DecComplex*, DecRounding, DecComplex*) noexcept;
using Unary = void (*)(const DecComplex*, DecRounding, DecComplex*) noexcept;

// Registers an operator with its reflected form. The lambdas keep symbol as a bare pointer, so it
// must outlive the class; the callers pass literals.
template <class Class>
void def_arithmetic(Class& cls, const char* name, const char* rname, const char* symbol, Binary f) {
    const bool division = f == cx_cr_div;
    cls.def(name, [f, symbol, division](const CrComplex& a, py::handle b) -> py::object {
        CrComplex z;
        if (!operand(b, z)) return not_implemented_object();
        // check_divisor looks at one Real, so the imaginary part is tested first: 1 / (0+2i) has a
        // zero real part but is a valid division. With records kept, check_divisor returns and the
        // division yields its record.
        if (division && decreal::is_zero(z.imag())) check_divisor(Real(z.real()), symbol);
        return py::cast(checked_cr(CrComplex::apply(f, a, z), symbol));
    }, py::is_operator());
    // Here the bound object is the right operand: for 3 - z Python calls z.__rsub__(3), so f gets
    // the converted 3 first and a second. The divisor to test is therefore a, not the converted
    // operand.
    cls.def(rname, [f, symbol, division](const CrComplex& a, py::handle b) -> py::object {
        CrComplex z;
        if (!operand(b, z)) return not_implemented_object();
        if (division && decreal::is_zero(a.imag())) check_divisor(Real(a.real()), symbol);
        return py::cast(checked_cr(CrComplex::apply(f, z, a), symbol));
    }, py::is_operator());
}

template <class Class>
void def_method(Class& cls, const char* name, Unary f, const char* doc) {
    // Both f and name are captured as pointers, so name needs static storage. It is the Python
    // method name and also the prefix of the error messages.
    cls.def(name, [f, name](const CrComplex& z, py::handle rounding) {
        // The Python argument is read before the Unlocked scope, and the checks that may raise
        // come after it; inside the scope f works on plain C++ values alone.
        const DecRounding mode = cr_rounding_of(rounding);
        CrComplex r;
        {
            Unlocked unlocked;
            r = CrComplex::apply(f, z, static_cast<decreal::Rounding>(mode));
        }
        // The logarithms' pole at 0 is a ValueError, as decreal.cr.log's.
        if ((f == cx_cr_log || f == cx_cr_log10) && decreal::is_zero(z.real()) && decreal::is_zero(z.imag()) &&
            !records_kept())
            throw py::value_error(std::string(name) + ": the pole at 0 (decreal.records() returns the saturated record)");
        // Marks other than the logarithms' pole at 0 are raised here, by the kind of record each
        // part carries.
        return checked_cr(r, name);
    }, py::kw_only(), py::arg("rounding") = py::none(), doc);
}

}  // namespace

// decreal.Complex must be registered before this runs: py::type::of<Complex>() below throws for a
// type pybind11 does not know yet.
void register_cr_complex(py::module_& cr) {
    py::class_<CrComplex> cls(cr, "Complex", R"doc(
A complex number of two decreal.cr.Real parts (immutable), whose arithmetic
and methods are the correctly rounded complex functions: each part rounded
half to even (the methods take rounding= with the decimal module's names).

Complex(real=0, imag=0) takes for each part what Real() takes, or a Python
complex (or a Complex of either family) alone.
)doc");
    // The default None for imag tells a lone argument from an explicit imag=0. Only a lone complex
    // value takes the direct conversion; the rest, such as Complex("1.5", 2), goes to the
    // constructor of decreal.Complex, with None replaced by 0.
    cls.def(py::init([](py::handle re, py::handle im) {
        CrComplex z;
        if (im.is_none() && (py::isinstance<CrComplex>(re) || py::isinstance<Complex>(re) || PyComplex_Check(re.ptr())) &&
            operand(re, z))
            return z;
        // Calling the Python type reuses its parsing of the parts and lets its own exceptions
        // through.
        const Complex parts = py::type::of<Complex>()(re, im.is_none() ? py::int_(0) : im)
                                  .cast<Complex>();
        return CrComplex(parts);
    }), py::arg("real") = 0, py::arg("imag") = py::none());
    cls.def_property_readonly("real", [](const CrComplex& z) {
        // new_cr_real hands over a new reference, which reinterpret_steal takes without raising
        // the count again.
        return py::reinterpret_steal<py::object>(new_cr_real(Real(z.real())));
    }, "The real part, a decreal.cr.Real.");
    cls.def_property_readonly("imag", [](const CrComplex& z) {
        return py::reinterpret_steal<py::object>(new_cr_real(Real(z.imag())));
    }, "The imaginary part, a decreal.cr.Real.");
    cls.def("conjugate", [](const CrComplex& z) { return decreal::cr::conj(z); }, "conjugate() -> Complex");
    // The norm can leave the range where z does not: for z = 10^6000 it is 10^12000, above the
    // largest exponent 9999, and the mark raises OverflowError under the name "norm".
    cls.def("norm", [](const CrComplex& z, py::handle rounding) {
        const DecRounding mode = cr_rounding_of(rounding);
        return py::reinterpret_steal<py::object>(
            new_cr_real(Real(checked(Real(decreal::cr::norm(z, static_cast<decreal::Rounding>(mode))), "norm"))));
    }, py::kw_only(), py::arg("rounding") = py::none(), "norm(*, rounding=ROUND_HALF_EVEN) -> Real\n\nre^2 + im^2, rounded once.");
    cls.def("abs", [](const CrComplex& z, py::handle rounding) {
        const DecRounding mode = cr_rounding_of(rounding);
        return py::reinterpret_steal<py::object>(
            new_cr_real(checked(Real(decreal::cr::abs(z, static_cast<decreal::Rounding>(mode))), "abs")));
    }, py::kw_only(), py::arg("rounding") = py::none(), "abs(*, rounding=ROUND_HALF_EVEN) -> Real\n\n|z|, rounded once.");
    cls.def("arg", [](const CrComplex& z, py::handle rounding) {
        const DecRounding mode = cr_rounding_of(rounding);
        return py::reinterpret_steal<py::object>(
            new_cr_real(checked(Real(decreal::cr::arg(z, static_cast<decreal::Rounding>(mode))), "arg")));
    }, py::kw_only(), py::arg("rounding") = py::none(), "arg(*, rounding=ROUND_HALF_EVEN) -> Real\n\nThe angle in (-pi, pi], rounded once.");
    def_method(cls, "log", cx_cr_log, "log(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nln|z| + i arg z: the real part "
               "faithful, the angle rounded once; log(0) raises ValueError.");
    def_method(cls, "log10", cx_cr_log10, "log10(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nlog(z) / ln 10, both parts "
               "faithful.");
    // The poles of atan and atanh have no test of their own in def_method; their saturated record
    // reaches checked_cr, hence OverflowError and not the ValueError of log.
    def_method(cls, "atan", cx_cr_atan, "atan(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nThe arc tangent, both parts "
               "faithful; cuts on the imaginary axis beyond +-i, at +-i a pole (OverflowError).");
    def_method(cls, "atanh", cx_cr_atanh, "atanh(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nThe inverse hyperbolic "
               "tangent, both parts faithful; cuts on the real axis beyond +-1, at +-1 a pole (OverflowError).");
    def_method(cls, "exp", cx_cr_exp, "exp(*, rounding=ROUND_HALF_EVEN) -> Complex\n\ne^z, both parts faithful.");
    def_method(cls, "sin", cx_cr_sin, "sin(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nThe sine, both parts faithful.");
    def_method(cls, "cos", cx_cr_cos, "cos(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nThe cosine, both parts faithful.");
    def_method(cls, "sinh", cx_cr_sinh, "sinh(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nThe hyperbolic sine, both parts "
               "faithful.");
    def_method(cls, "cosh", cx_cr_cosh, "cosh(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nThe hyperbolic cosine, both "
               "parts faithful.");
    def_method(cls, "tan", cx_cr_tan, "tan(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nThe tangent, both parts faithful.");
    def_method(cls, "tanh", cx_cr_tanh, "tanh(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nThe hyperbolic tangent, both "
               "parts faithful.");
    def_method(cls, "sqrt", cx_cr_sqrt, "sqrt(*, rounding=ROUND_HALF_EVEN) -> Complex\n\nThe principal square root, "
               "each part rounded once; on the negative real axis the root with a positive imaginary part.");

    def_arithmetic(cls, "__add__", "__radd__", "+", cx_cr_add);
    def_arithmetic(cls, "__sub__", "__rsub__", "-", cx_cr_sub);
    def_arithmetic(cls, "__mul__", "__rmul__", "*", cx_cr_mul);
    def_arithmetic(cls, "__truediv__", "__rtruediv__", "/", cx_cr_div);
    // Negation and unary plus are not checked, so a marked part passes through them without
    // raising.
    cls.def("__neg__", [](const CrComplex& z) { return -z; });
    cls.def("__pos__", [](const CrComplex& z) { return z; });
    cls.def("__abs__", [](const CrComplex& z) {
        return py::reinterpret_steal<py::object>(new_cr_real(checked(Real(decreal::cr::abs(z)), "abs")));
    });
    cls.def("__bool__", [](const CrComplex& z) { return !decreal::is_zero(z.real()) || !decreal::is_zero(z.imag()); });
    // The lambdas below hold their own reference to this type, so comparisons need no lookup per
    // call.
    const py::object base = py::type::of<Complex>();
    // Against any other type the comparison is that of decreal.Complex, whose NotImplemented is
    // passed on unchanged.
    cls.def("__eq__", [base](const CrComplex& a, py::handle b) -> py::object {
        if (py::isinstance<CrComplex>(b)) return py::bool_(a == b.cast<const CrComplex&>());
        return base.attr("__eq__")(defined(a), b);
    }, py::is_operator());
    cls.def("__ne__", [base](const CrComplex& a, py::handle b) -> py::object {
        if (py::isinstance<CrComplex>(b)) return py::bool_(a != b.cast<const CrComplex&>());
        const py::object eq = base.attr("__eq__")(defined(a), b);
        // NotImplemented is no truth value to be inverted; it must go back to Python so that the
        // other operand gets its turn.
        if (eq.is(not_implemented_object())) return eq;
        return py::bool_(!eq.cast<bool>());
    }, py::is_operator());
    // Hashing the converted value keeps the hash equal to that of the decreal.Complex it compares
    // equal to, as dict and set require. pybind11 sets __hash__ to None on a class that defines
    // __eq__ alone.
    cls.def("__hash__", [](const CrComplex& z) { return py::hash(py::cast(defined(z))); });
    cls.def("__complex__", [](const CrComplex& z) { return py::cast(defined(z)).attr("__complex__")(); });
    cls.def("__str__", [](const CrComplex& z) { return py::str(py::cast(defined(z))); });
    cls.def("__repr__", [](const CrComplex& z) {
        return "cr." + py::repr(py::cast(defined(z))).cast<std::string>();
    });
    // Unpickling calls cr.Complex with one decreal.Complex, which takes the constructor's direct
    // conversion; no check runs there, so marked parts are restored without raising.
    cls.def("__reduce__", [cr](const CrComplex& z) {
        return py::make_tuple(cr.attr("Complex"), py::make_tuple(py::cast(defined(z))));
    });
    // Registration makes isinstance(z, numbers.Number) true without inheritance; it adds no
    // methods to the class.
    py::module_::import("numbers").attr("Number").attr("register")(cls);
}

}  // namespace decreal_python
