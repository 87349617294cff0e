// decreal.cr: the correctly rounded family (the dec_cr_ functions) in Python.
//
// decreal.cr.Real is a subtype of decreal.Real holding the same record: text,
// repr, hash, comparisons, format and conversions are decreal.Real's, while
// + - * / and ** are this family's, rounded half to even, and their results are decreal.cr.Real again (so is -x, abs(x) and +x). An operation with a
// decreal.Real on either side is this family's too (Python asks the subtype
// first). The module functions take what decreal's take (a Real of either
// family, an int or a Decimal) and a keyword rounding= with the decimal
// module's names (decimal.ROUND_HALF_EVEN and the rest; ROUND_05UP has no
// counterpart). Like decreal's functions the long ones release the
// interpreter lock while the library computes, and a pole raises ValueError.
// The methods x.sqrt(), x.exp(), x.sin(), ... of a decreal.cr.Real are this
// family's.
#include "bindings.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace decreal_python {

namespace {

// Builds the type decreal.cr.Real and the functions of the submodule decreal.cr over the library's
// dec_cr_ calls. An operator converts both operands, calls the library rounding half to even, and
// passes the result through checked before new_cr wraps it. Module functions and methods do the
// same through function_checked, which also tells poles from plain overflow, and the module
// functions add a rounding mode. register_cr creates the type and stores it in cr_type, the only
// state here. Until then the pointer is null, so no decreal.cr.Real may be made before
// registration, and decreal.Real must already exist by that time.
PyTypeObject* cr_type = nullptr;

using Unary = void (*)(const DecReal*, DecRounding, DecReal*) noexcept;
using Binary = void (*)(const DecReal*, const DecReal*, DecRounding, DecReal*) noexcept;
using Ternary = void (*)(const DecReal*, const DecReal*, const DecReal*, DecRounding, DecReal*) noexcept;

// The decimal module's rounding names, in DecRounding's order.
const char* const kRoundingNames[7] = {"ROUND_HALF_EVEN", "ROUND_HALF_UP", "ROUND_HALF_DOWN", "ROUND_DOWN",
                                       "ROUND_UP",        "ROUND_FLOOR",   "ROUND_CEILING"};

}  // namespace

DecRounding cr_rounding_of(py::handle r) {
    // None is the default of every rounding= keyword, so leaving the keyword out and passing None
    // mean the same.
    if (r.is_none()) return DR_ROUND_HALF_EVEN;
    if (PyUnicode_Check(r.ptr())) {
        const std::string s = r.cast<std::string>();
        // The index found becomes the enum value, so ROUND_DOWN gives 3. Reordering the name table
        // or DecRounding alone would silently select the wrong mode.
        for (int i = 0; i < 7; ++i)
            if (s == kRoundingNames[i]) return static_cast<DecRounding>(i);
    }
    throw py::value_error("rounding must be one of decimal's ROUND_HALF_EVEN, ROUND_HALF_UP, ROUND_HALF_DOWN, "
                          "ROUND_DOWN, ROUND_UP, ROUND_FLOOR, ROUND_CEILING, not " +
                          py::repr(r).cast<std::string>());
}

namespace {

PyObject* new_cr(const Real& value) { return new_real_of_type(cr_type, value); }

// The number slot for + - * and /. The operation is a template argument because a slot is a bare
// function pointer with no room for state. Python calls the same slot whichever side the
// decreal.cr.Real is on, so in 1 / x the int arrives as a, and both operands are converted alike.
template <Binary F>
PyObject* binary(PyObject* a, PyObject* b) {
    // The interpreter calls a slot directly, with no pybind11 layer to translate exceptions, so
    // none may escape from it.
    return guarded([&]() -> PyObject* {
        Real x, y;
        // NotImplemented lets Python try the other operand's type and raise TypeError itself if
        // that fails too. A float ends up here, since coerce_real refuses it.
        if (!coerce_real(a, x) || !coerce_real(b, y)) return not_implemented();
        Real r;
        F(&x.record(), &y.record(), DR_ROUND_HALF_EVEN, &r.record());
        // A marked result raises unless records are kept (errors.cpp).
        const char* symbol = F == dec_cr_add ? "+" : F == dec_cr_sub ? "-" : F == dec_cr_mul ? "*" : "/";
        // Must precede checked(), which would report a marked quotient as a ValueError or
        // OverflowError instead of a ZeroDivisionError. When records are kept both let the result
        // through.
        if (F == dec_cr_div) check_divisor(y, symbol);
        return new_cr(checked(r, symbol));
    });
}

// x ** y rounded once: an integer y of 64 bits through dec_cr_powi, any other
// through dec_cr_pow
PyObject* power_slot(PyObject* a, PyObject* b, PyObject* modulus) {
    // Python passes None here for x ** y and for pow(x, y); only a real third argument is refused.
    if (modulus != Py_None) {
        PyErr_SetString(PyExc_TypeError, "pow() 3rd argument not allowed for Real");
        return nullptr;
    }
    return guarded([&]() -> PyObject* {
        Real x, y;
        if (!coerce_real(a, x) || !coerce_real(b, y)) return not_implemented();
        std::int64_t n = 0;
        int status = 0;
        // Truncating y and comparing it with the original tells whether it is an integer. 3 gives
        // n = 3, which equals y, and goes to dec_cr_powi; 2.5 gives n = 2, which differs, and goes
        // to dec_cr_pow. A nonzero status sends y to dec_cr_pow as well.
        n = dec_to_int64(&y.record(), DR_ROUND_TOWARD_ZERO, &status);
        Real r;
        if (status == 0 && Real(static_cast<long long>(n)) == y) {
            dec_cr_powi(&x.record(), n, DR_ROUND_HALF_EVEN, &r.record());
        } else {
            dec_cr_pow(&x.record(), &y.record(), DR_ROUND_HALF_EVEN, &r.record());
        }
        // 0 ** -1 raises ZeroDivisionError, as it does for Python's floats. The module functions
        // pow and powi report the same pole as a ValueError, because they go through
        // function_checked.
        if (decreal::is_zero(x) && decreal::is_negative(y)) check_divisor(x, "**");
        return new_cr(checked(r, "**"));
    });
}

// These three only wrap an exact value again; nothing is rounded, so no mode is involved.
PyObject* negative(PyObject* self) { return new_cr(-real_of(self)); }
PyObject* positive(PyObject* self) { return new_cr(real_of(self)); }
PyObject* absolute(PyObject* self) { return new_cr(decreal::abs(real_of(self))); }

// The type argument can be ignored: the type is created without Py_TPFLAGS_BASETYPE, so no Python
// class can derive from it and ask for an instance of its own.
PyObject* new_slot(PyTypeObject*, PyObject* args, PyObject* kwargs) {
    static const char* keywords[] = {"value", nullptr};
    PyObject* value = nullptr;
    // The parser has already set the error when it fails. On success value is a borrowed
    // reference, or still null when the argument was left out.
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "|O:Real", const_cast<char**>(keywords), &value)) return nullptr;
    if (value == nullptr) return new_cr(Real());
    return guarded([&] { return new_cr(real_from_object(value)); });
}

PyObject* repr_slot(PyObject* self) {
    // Gives cr.Real('1.5'), which evaluates back once cr has been imported from decreal.
    return guarded([&] { return py::str("cr." + repr_of(real_of(self))).release().ptr(); });
}

// pickle: the class and the record through decreal.Real.from_record
PyObject* reduce_method(PyObject* self, PyObject*) {
    return guarded([&] {
        const DecReal& r = real_of(self).record();
        // The record is carried by a plain decreal.Real, and unpickling calls decreal.cr.Real on
        // it. coerce_real then copies the whole value, so the digits and any mark survive; text
        // would keep only the value of a saturated record.
        const py::object base = py::handle(reinterpret_cast<PyObject*>(real_type_object())).attr("from_record")(
            py::bytes(reinterpret_cast<const char*>(r.bytes), 32));
        return py::make_tuple(py::handle(reinterpret_cast<PyObject*>(cr_type)), py::make_tuple(base)).release().ptr();
    });
}

// Declared ahead because function_method calls it before its definition.
PyObject* cr_function(Unary f, const Real& x, DecRounding mode, const char* what);

// x.sqrt(), x.exp(), ...: this family's function, rounded half to even.
template <Unary F, const char* Name>
PyObject* function_method(PyObject* self, PyObject*) {
    // self stays referenced by the caller during the call, so the reference from real_of remains
    // valid even while the interpreter lock is released.
    return guarded([&] { return cr_function(F, real_of(self), DR_ROUND_HALF_EVEN, Name); });
}
// A string literal cannot be a template argument, so each name needs an array of its own for
// function_method.
constexpr char kSin[] = "sin", kCos[] = "cos", kTan[] = "tan";
constexpr char kSqrt[] = "sqrt", kExp[] = "exp", kLn[] = "ln", kLog10[] = "log10", kExp10[] = "exp10",
               kAsin[] = "asin", kAcos[] = "acos", kAtan[] = "atan", kSinh[] = "sinh", kCosh[] = "cosh",
               kTanh[] = "tanh", kAsinh[] = "asinh", kAcosh[] = "acosh", kAtanh[] = "atanh";

// The type's method objects keep pointing into this table, so it must outlive the type and cannot
// be a local of register_cr. The inverse functions are called arcsin, arccosh and so on because
// numpy, given an object array, calls the method named after its ufunc. x.ln() and x.log() share
// one function, so errors from either one name ln.
PyMethodDef methods[] = {
    {"__reduce__", reduce_method, METH_NOARGS, nullptr},
    {"sqrt", function_method<dec_cr_sqrt, kSqrt>, METH_NOARGS, "sqrt() -> Real\n\ndecreal.cr.sqrt(x)."},
    {"exp", function_method<dec_cr_exp, kExp>, METH_NOARGS, "exp() -> Real\n\ndecreal.cr.exp(x)."},
    {"ln", function_method<dec_cr_ln, kLn>, METH_NOARGS, "ln() -> Real\n\ndecreal.cr.log(x)."},
    {"log", function_method<dec_cr_ln, kLn>, METH_NOARGS, "log() -> Real\n\ndecreal.cr.log(x) (numpy.log's name)."},
    {"log10", function_method<dec_cr_log10, kLog10>, METH_NOARGS, "log10() -> Real\n\ndecreal.cr.log10(x)."},
    {"exp10", function_method<dec_cr_exp10, kExp10>, METH_NOARGS, "exp10() -> Real\n\ndecreal.cr.exp10(x)."},
    {"sin", function_method<dec_cr_sin, kSin>, METH_NOARGS, "sin() -> Real\n\ndecreal.cr.sin(x)."},
    {"cos", function_method<dec_cr_cos, kCos>, METH_NOARGS, "cos() -> Real\n\ndecreal.cr.cos(x)."},
    {"tan", function_method<dec_cr_tan, kTan>, METH_NOARGS, "tan() -> Real\n\ndecreal.cr.tan(x)."},
    {"arcsin", function_method<dec_cr_asin, kAsin>, METH_NOARGS, "arcsin() -> Real\n\ndecreal.cr.asin(x)."},
    {"arccos", function_method<dec_cr_acos, kAcos>, METH_NOARGS, "arccos() -> Real\n\ndecreal.cr.acos(x)."},
    {"arctan", function_method<dec_cr_atan, kAtan>, METH_NOARGS, "arctan() -> Real\n\ndecreal.cr.atan(x)."},
    {"sinh", function_method<dec_cr_sinh, kSinh>, METH_NOARGS, "sinh() -> Real\n\ndecreal.cr.sinh(x)."},
    {"cosh", function_method<dec_cr_cosh, kCosh>, METH_NOARGS, "cosh() -> Real\n\ndecreal.cr.cosh(x)."},
    {"tanh", function_method<dec_cr_tanh, kTanh>, METH_NOARGS, "tanh() -> Real\n\ndecreal.cr.tanh(x)."},
    {"arcsinh", function_method<dec_cr_asinh, kAsinh>, METH_NOARGS, "arcsinh() -> Real\n\ndecreal.cr.asinh(x)."},
    {"arccosh", function_method<dec_cr_acosh, kAcosh>, METH_NOARGS, "arccosh() -> Real\n\ndecreal.cr.acosh(x)."},
    {"arctanh", function_method<dec_cr_atanh, kAtanh>, METH_NOARGS, "arctanh() -> Real\n\ndecreal.cr.atanh(x)."},
    {nullptr, nullptr, 0, nullptr},
};

// The first line followed by -- is CPython's form for a signature: it is split off the help text
// and becomes __text_signature__. Changing that layout would lose the signature shown by help()
// and inspect.
const char cr_real_doc[] = R"doc(Real(value=0)
--

A decimal.Real whose arithmetic is correctly rounded: a + b, a - b, a * b
and a / b are the exact results rounded once to 58 digits, half to even (the
functions of decreal.cr take a rounding= keyword). Everything else (text,
comparisons, hash, format, conversions) is decreal.Real's; x ** y rounds once
too, and so do the methods sqrt, exp, ln, log10, exp10, sin, cos, tan, the
hyperbolic and inverse ones and arcsin, arccos, arctan: every method of
decreal.Real that computes a function.
Real(value) takes what decreal.Real takes.)doc";

// f(x) rounded by mode as a new decreal.cr.Real, computed without the
// interpreter lock but for the square root, checked as function_checked does.
PyObject* cr_function(Unary f, const Real& x, DecRounding mode, const char* what) {
    // Kept as a callable because function_checked may run it a second time, on cleared flags, to
    // see whether a saturated result came from a pole. It must therefore depend on nothing but x
    // and mode.
    const auto compute = [&] {
        Real r;
        f(&x.record(), mode, &r.record());
        return r;
    };
    Real r;
    if (f == dec_cr_sqrt) {
        r = compute();
    } else {
        // The scope closes before the check and the wrapping below, since both may touch Python
        // objects and need the lock back.
        Unlocked unlocked;
        r = compute();
    }
    // Two saturated results can end differently. log(0) is a pole and raises ValueError, while
    // exp(100000), about 10^43429, merely lies beyond the range and raises OverflowError.
    return new_cr(function_checked(r, what, x, compute));
}

void def_unary_fn(py::module_& m, const char* name, Unary f, const char* doc) {
    // The lambda keeps the pointer name and not a copy, so name must live as long as the module;
    // string literals do. The assembled doc text may be a temporary, because pybind11 copies it.
    m.def(name, [name, f](py::handle x, py::handle rounding) {
        // The operand is copied into a local Real, so the computation without the lock does not
        // depend on the Python object. No guarded() is needed here, as pybind11 translates the
        // exceptions.
        const Real a = real_operand(x, name);
        const DecRounding mode = cr_rounding_of(rounding);
        // cr_function returns a new reference, which is taken over here and not counted again.
        return py::reinterpret_steal<py::object>(cr_function(f, a, mode, name));
    }, py::arg("x"), py::kw_only(), py::arg("rounding") = py::none(),
          (std::string(name) + "(x, *, rounding=ROUND_HALF_EVEN) -> Real\n\n" + doc).c_str());
}

template <Unary F>
void def_unary(py::module_& m, const char* name, const char* doc) {
    // For functions known at compile time; the tables in register_cr hold theirs in variables and
    // call def_unary_fn directly.
    def_unary_fn(m, name, F, doc);
}

template <Binary F>
void def_binary(py::module_& m, const char* name, const char* first, const char* second, const char* doc) {
    m.def(name, [name](py::handle x, py::handle y, py::handle rounding) {
        const Real a = real_operand(x, name);
        const Real b = real_operand(y, name);
        const DecRounding mode = cr_rounding_of(rounding);
        // Both operands and the mode are captured by reference, so this may only run while the
        // call is active. function_checked does call it again for a saturated result, but before
        // returning.
        const auto compute = [&] {
            Real r;
            F(&a.record(), &b.record(), mode, &r.record());
            return r;
        };
        Real r;
        // pow is the only function registered through this template that gives up the lock; the
        // others compute while holding it.
        if (F == dec_cr_pow) {
            Unlocked unlocked;
            r = compute();
        } else {
            r = compute();
        }
        // divide(1, 0) must raise ZeroDivisionError. Left to the next line, the same result would
        // be reported as a pole, with a ValueError.
        if (F == dec_cr_div) check_divisor(b, name);
        // Only the first operand is handed over for the pole test by argument. A pole that also
        // depends on the second, such as pow(0, -1), can still be told by running compute again
        // and watching the division-by-zero flag.
        return py::reinterpret_steal<py::object>(new_cr(function_checked(r, name, a, compute)));
    }, py::arg(first), py::arg(second), py::kw_only(), py::arg("rounding") = py::none(),
          (std::string(name) + "(" + first + ", " + second + ", *, rounding=ROUND_HALF_EVEN) -> Real\n\n" + doc)
              .c_str());
}

}  // namespace

// Opens new_cr, which is local to this unit, to the rest of the module.
PyObject* new_cr_real(const Real& value) { return new_cr(value); }

void register_cr(py::module_& m) {
    py::module_ cr = m.def_submodule("cr", "The correctly rounded family: every result the exact value rounded once "
                                           "to 58 digits, in any of decimal's seven rounding modes.");
    // import decreal.cr finds the submodule as a module of its own
    py::module_::import("sys").attr("modules")["decreal.cr"] = cr;

    // Slots not listed are inherited from decreal.Real. Comparison and hash are inherited only as
    // a pair, so defining one of them here would lose the other. The array itself may be local,
    // because the type is built from it before the function returns.
    PyType_Slot slots[] = {
        {Py_tp_doc, const_cast<char*>(cr_real_doc)},
        {Py_tp_new, reinterpret_cast<void*>(new_slot)},
        {Py_tp_repr, reinterpret_cast<void*>(repr_slot)},
        {Py_tp_methods, methods},
        {Py_nb_add, reinterpret_cast<void*>(binary<dec_cr_add>)},
        {Py_nb_subtract, reinterpret_cast<void*>(binary<dec_cr_sub>)},
        {Py_nb_multiply, reinterpret_cast<void*>(binary<dec_cr_mul>)},
        {Py_nb_true_divide, reinterpret_cast<void*>(binary<dec_cr_div>)},
        {Py_nb_power, reinterpret_cast<void*>(power_slot)},
        {Py_nb_negative, reinterpret_cast<void*>(negative)},
        {Py_nb_positive, reinterpret_cast<void*>(positive)},
        {Py_nb_absolute, reinterpret_cast<void*>(absolute)},
        {0, nullptr},
    };
    // A heap type deriving from decreal.Real, built from its slots (the
    // layout is the base's: no member of its own).
    PyType_Spec shape = {"decreal.cr.Real", 0, 0, Py_TPFLAGS_DEFAULT, slots};
    PyObject* bases = PyTuple_Pack(1, reinterpret_cast<PyObject*>(real_type_object()));
    if (bases == nullptr) throw py::error_already_set();
    PyObject* type = PyType_FromSpecWithBases(&shape, bases);
    // The new type holds its own reference to the bases, so this one is released whether or not
    // the creation succeeded.
    Py_DECREF(bases);
    if (type == nullptr) throw py::error_already_set();
    // cr_type keeps the reference returned by the creation and never gives it up, while add_object
    // takes another for the module. Deleting the attribute Real in Python therefore cannot free
    // the type still used by new_cr.
    cr_type = reinterpret_cast<PyTypeObject*>(type);
    // The attribute has to match the last part of the type's name, and the module entry set above
    // the part before it: pickle finds the class by looking up Real in decreal.cr.
    cr.add_object("Real", type);

    // Each constant is its own name as a str, just as in the decimal module, so cr.ROUND_UP,
    // decimal.ROUND_UP and the plain text are interchangeable.
    for (int i = 0; i < 7; ++i) cr.attr(kRoundingNames[i]) = kRoundingNames[i];

    def_binary<dec_cr_add>(cr, "add", "x", "y", "x + y, rounded once.");
    def_binary<dec_cr_sub>(cr, "subtract", "x", "y", "x - y, rounded once.");
    def_binary<dec_cr_mul>(cr, "multiply", "x", "y", "x * y, rounded once.");
    def_binary<dec_cr_div>(cr, "divide", "x", "y", "x / y, rounded once; x / 0 is a pole (max_value), 0 / 0 the error zero.");
    cr.def("fma", [](py::handle x, py::handle y, py::handle z, py::handle rounding) {
        const Real a = real_operand(x, "fma"), b = real_operand(y, "fma"), c = real_operand(z, "fma");
        const DecRounding mode = cr_rounding_of(rounding);
        Real r;
        dec_cr_fma(&a.record(), &b.record(), &c.record(), mode, &r.record());
        // Plain checked() is enough, since a product and a sum have no pole: a saturated result is
        // always an OverflowError here.
        return py::reinterpret_steal<py::object>(new_cr(checked(r, "fma")));
    }, py::arg("x"), py::arg("y"), py::arg("z"), py::kw_only(), py::arg("rounding") = py::none(),
           "fma(x, y, z, *, rounding=ROUND_HALF_EVEN) -> Real\n\nx * y + z, rounded once.");
    def_unary<dec_cr_sqrt>(cr, "sqrt", "The square root; x < 0 gives the error zero.");
    def_unary<dec_cr_cbrt>(cr, "cbrt", "The cube root (negative for x < 0).");
    def_unary<dec_cr_erf>(cr, "erf", "The error function.");
    def_unary<dec_cr_erfc>(cr, "erfc", "The complementary error function 1 - erf(x), to its underflow near 151.7.");
    def_binary<dec_cr_hypot>(cr, "hypot", "x", "y", "sqrt(x^2 + y^2).");
    // The keywords are y and then x, so the first operand passed to the library is the ordinate.
    def_binary<dec_cr_atan2>(cr, "atan2", "y", "x",
                             "The angle of the point (x, y) in (-pi, pi], math.atan2's order; atan2(0, 0) = 0.");
    // The first pair is spelled out because the element type of a braced list cannot be deduced
    // from nested braces. The list is temporary, but the names in it are literals and so remain
    // valid for the lambdas that keep them.
    for (auto [name, f] : {std::pair<const char*, Unary>{"sinh", dec_cr_sinh}, {"cosh", dec_cr_cosh}, {"tanh", dec_cr_tanh},
                           {"coth", dec_cr_coth}, {"sech", dec_cr_sech}, {"csch", dec_cr_csch}})
        def_unary_fn(cr, name, f, "The hyperbolic function of that name.");
    for (auto [name, f] : {std::pair<const char*, Unary>{"asinh", dec_cr_asinh}, {"acosh", dec_cr_acosh},
                           {"atanh", dec_cr_atanh}, {"acoth", dec_cr_acoth}, {"asech", dec_cr_asech},
                           {"acsch", dec_cr_acsch}})
        def_unary_fn(cr, name, f, "The inverse hyperbolic function of that name (poles at its domain's ends).");
    for (auto [name, f] : {std::pair<const char*, Unary>{"asin", dec_cr_asin}, {"acos", dec_cr_acos},
                           {"atan", dec_cr_atan}, {"acot", dec_cr_acot}, {"asec", dec_cr_asec},
                           {"acsc", dec_cr_acsc}})
        def_unary_fn(cr, name, f, "The inverse trigonometric function of that name, in radians.");
    def_unary<dec_cr_tgamma>(cr, "tgamma", "The gamma function; its poles (0 and the negative integers) raise "
                                             "ValueError (inside decreal.records(), max_value, negative at an odd -n).");
    def_unary<dec_cr_lgamma>(cr, "lgamma", "ln |gamma(x)|; its poles raise ValueError (max_value inside "
                                             "decreal.records()).");
    for (auto [name, f] : {std::pair<const char*, Unary>{"sin", dec_cr_sin}, {"cos", dec_cr_cos},
                           {"tan", dec_cr_tan}, {"cot", dec_cr_cot}, {"sec", dec_cr_sec}, {"csc", dec_cr_csc}})
        def_unary_fn(cr, name, f, "The trigonometric function of that name, of x in radians, for any finite x.");
    for (auto [name, f] : {std::pair<const char*, Unary>{"sinpi", dec_cr_sinpi}, {"cospi", dec_cr_cospi},
                           {"tanpi", dec_cr_tanpi}})
        def_unary_fn(cr, name, f, "The trigonometric function of pi x (exact at the multiples of 1/2).");
    // pybind11 converts n itself, so an int beyond 64 bits or a float is a TypeError before the
    // body runs. The operator ** instead sends such a large exponent to dec_cr_pow.
    cr.def("powi", [](py::handle x, long long n, py::handle rounding) {
        const Real a = real_operand(x, "powi");
        const DecRounding mode = cr_rounding_of(rounding);
        const auto compute = [&] {
            Real r;
            dec_cr_powi(&a.record(), static_cast<std::int64_t>(n), mode, &r.record());
            return r;
        };
        Real r;
        {
            // The inner block ends the scope without the lock before the result is checked and
            // wrapped.
            Unlocked unlocked;
            r = compute();
        }
        return py::reinterpret_steal<py::object>(new_cr(function_checked(r, "powi", a, compute)));
    }, py::arg("x"), py::arg("n"), py::kw_only(), py::arg("rounding") = py::none(),
           "powi(x, n, *, rounding=ROUND_HALF_EVEN) -> Real\n\nx^n for an integer n of 64 bits, rounded once "
           "(exact where the power fits); 0^n for n < 0 is a pole (ValueError).");
    def_binary<dec_cr_pow>(cr, "pow", "x", "y", "x^y for a real y (x < 0 with an integer y only); 0^y for y < 0 is "
                                               "a pole (ValueError).");
    def_unary<dec_cr_exp>(cr, "exp", "e^x.");
    def_unary<dec_cr_expm1>(cr, "expm1", "e^x - 1.");
    def_unary<dec_cr_exp2>(cr, "exp2", "2^x.");
    def_unary<dec_cr_exp10>(cr, "exp10", "10^x.");
    // The library's ln is published as log, the name math uses, and that is also the name passed
    // on to the pole test and the messages.
    def_unary<dec_cr_ln>(cr, "log", "The natural logarithm; log(0) is a pole and x < 0 a domain error (both ValueError).");
    def_unary<dec_cr_log1p>(cr, "log1p", "ln(1 + x).");
    def_unary<dec_cr_log2>(cr, "log2", "The logarithm to base 2.");
    def_unary<dec_cr_log10>(cr, "log10", "The logarithm to base 10.");
    // Comes after cr_type is set, which new_cr_real relies on.
    register_cr_complex(cr);
}

}  // namespace decreal_python
