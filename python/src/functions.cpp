// The module's functions, named constants and status flags.
//
// Each real function is the decreal:: function of the same name; exp, log,
// sin, atan and pow also take a Complex or a Python complex. A function
// converts its arguments with the interpreter lock held; a long one releases
// it while the library computes, so that Python threads compute side by side
// (each thread has its own register file and flags; threads.cpp). A pole
// (log(0), tgamma(-1)) raises ValueError as math's functions do.
#include "bindings.h"

#include <deque>
#include <string>

namespace decreal_python {

namespace {

using Unary = Real (*)(const Real&);
using Binary = Real (*)(const Real&, const Real&);

// A function of the library as a C function of the module (METH_FASTCALL):
// the interpreter calls it directly, without pybind11's dispatch. Its
// arguments are positional or by the names given; an int or a Decimal
// converts exactly (real_operand). A long one computes without the
// interpreter lock (Unlocked); those of a few hundred nanoseconds keep it,
// as giving it up and taking it back would cost about as much.
struct Function {
    const char* name;
    const char* params[2];  // the parameter names; the second null for one
    const char* doc;
    bool long_call;
    Unary real;                              // a function of one argument,
    Complex (*complex)(const Complex&);      //   which may have a complex form,
    Binary binary;                           // or one of two
};

// The arguments of a call as the parameters of f, or false with TypeError set.
bool arguments(const Function& f, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames, PyObject** out) {
    const Py_ssize_t n = f.params[1] == nullptr ? 1 : 2;
    if (kwnames == nullptr && nargs == n) {
        for (Py_ssize_t k = 0; k < n; ++k) out[k] = args[k];
        return true;
    }
    const Py_ssize_t given = nargs + (kwnames == nullptr ? 0 : PyTuple_GET_SIZE(kwnames));
    if (nargs > n || given != n) {
        PyErr_Format(PyExc_TypeError, "%s() takes %zd argument%s (%zd given)", f.name, n, n == 1 ? "" : "s", given);
        return false;
    }
    for (Py_ssize_t k = 0; k < n; ++k) out[k] = k < nargs ? args[k] : nullptr;
    for (Py_ssize_t k = 0; k < given - nargs; ++k) {
        PyObject* key = PyTuple_GET_ITEM(kwnames, k);
        Py_ssize_t at = -1;
        for (Py_ssize_t j = nargs; j < n; ++j) {
            if (PyUnicode_CompareWithASCIIString(key, f.params[j]) == 0) at = j;
        }
        if (at < 0 || out[at] != nullptr) {
            PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument %R", f.name, key);
            return false;
        }
        out[at] = args[nargs + k];
    }
    return true;
}

PyObject* call(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    const Function& f = *static_cast<const Function*>(PyCapsule_GetPointer(self, nullptr));
    PyObject* x[2];
    if (!arguments(f, args, nargs, kwnames, x)) return nullptr;
    return guarded([&]() -> PyObject* {
        if (f.binary != nullptr) {
            const Real a = real_operand(x[0], f.name), b = real_operand(x[1], f.name);
            const auto compute = [&] { return f.binary(a, b); };
            Real r;
            if (f.long_call) {
                Unlocked unlocked;
                r = compute();
            } else {
                r = compute();
            }
            return new_real(function_checked(r, f.name, a, compute));
        }
        Complex z;
        if (f.complex != nullptr && !is_real(x[0]) && complex_operand(x[0], z)) {
            const auto compute = [&] { return f.complex(z); };
            Complex r;
            {
                Unlocked unlocked;
                r = compute();
            }
            return py::cast(function_checked(r, f.name, z, compute)).release().ptr();
        }
        return real_function(f.real, real_operand(x[0], f.name), f.name, f.long_call);
    });
}

// Each function's method entry, kept for the module's lifetime (the function
// objects point at it).
PyMethodDef* method_def(const Function& f) {
    static std::deque<PyMethodDef> defs;
    defs.push_back({f.name, reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(call)),
                    METH_FASTCALL | METH_KEYWORDS, f.doc});
    return &defs.back();
}

void add_function(py::module_& m, const Function& f) {
    static std::deque<Function> functions;
    static std::deque<std::string> docs;
    functions.push_back(f);
    Function& kept = functions.back();
    std::string signature = std::string(f.name) + "(" + f.params[0] + (f.params[1] ? std::string(", ") + f.params[1] : "") + ")";
    const char* result = f.complex != nullptr ? "Real, or Complex of a Complex or complex x" : "Real";
    docs.push_back(signature + " -> " + result + "\n\n" + f.doc);
    kept.doc = docs.back().c_str();
    PyObject* capsule = PyCapsule_New(&kept, nullptr, nullptr);
    if (capsule == nullptr) throw py::error_already_set();
    PyObject* function = PyCFunction_NewEx(method_def(kept), capsule, m.attr("__name__").ptr());
    Py_DECREF(capsule);
    if (function == nullptr) throw py::error_already_set();
    m.add_object(f.name, py::reinterpret_steal<py::object>(function));
}

void def_unary(py::module_& m, const char* name, Unary f, const char* doc, bool long_call = true) {
    add_function(m, {name, {"x", nullptr}, doc, long_call, f, nullptr, nullptr});
}

void def_binary(py::module_& m, const char* name, Binary f, const char* first, const char* second, const char* doc,
                bool long_call = true) {
    add_function(m, {name, {first, second}, doc, long_call, nullptr, nullptr, f});
}

// A real function that also has a complex form: a Complex or complex
// argument gives a Complex.
void def_real_or_complex(py::module_& m, const char* name, Unary f, Complex (*g)(const Complex&), const char* doc) {
    add_function(m, {name, {"x", nullptr}, doc, true, f, g, nullptr});
}

// The decimal module's rounding names, which name the library's rules too.
struct RoundingName {
    const char* name;
    decreal::Rounding mode;
};
// Serves both rounding_of and the loop in register_functions that publishes the names, so a new
// entry appears in both. The list in rounding_of's error message and the default of quantize's
// rounding argument are written by hand and must agree with this table.
constexpr RoundingName kRoundings[] = {
    {"ROUND_HALF_EVEN", decreal::Rounding::half_even},     {"ROUND_HALF_UP", decreal::Rounding::half_up},
    {"ROUND_HALF_DOWN", decreal::Rounding::half_down},     {"ROUND_DOWN", decreal::Rounding::toward_zero},
    {"ROUND_UP", decreal::Rounding::away_from_zero},       {"ROUND_FLOOR", decreal::Rounding::floor},
    {"ROUND_CEILING", decreal::Rounding::ceiling},
};

decreal::Rounding rounding_of(py::handle value) {
    if (!PyUnicode_Check(value.ptr())) {
        throw py::type_error("quantize() rounding must be one of the decimal module's names (a str), not " +
                             py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>());
    }
    for (const RoundingName& r : kRoundings) {
        if (PyUnicode_CompareWithASCIIString(value.ptr(), r.name) == 0) return r.mode;
    }
    throw py::value_error("unknown rounding " + quoted(value, 0) +
                          ": one of ROUND_HALF_EVEN, ROUND_HALF_UP, ROUND_HALF_DOWN, ROUND_DOWN, ROUND_UP, "
                          "ROUND_FLOOR, ROUND_CEILING");
}

// y as a 64-bit integer, when it is one. Read from the digits, not through
// to_int64, whose report of a value out of range would raise the invalid flag.
bool integer_value(const Real& y, std::int64_t& n) {
    // The digits read as d0.d1d2... times 10^exponent, so those after index exponent are the
    // fraction. 1200 has exponent 3 and zeros from index 4 on, giving n = 1200; 12.5 has exponent
    // 1 and a 5 at index 2, so it is refused. On false n is left as it was.
    const Digits d = digits_of(y);
    if (d.zero) {
        n = 0;
        return true;
    }
    // A negative exponent means a nonzero value below 1 in size. An exponent of 19 means at least
    // 10^19, beyond 2^63 (about 9.22 * 10^18), and the bound also keeps the sum below from
    // wrapping.
    if (d.exponent < 0 || d.exponent > 18) return false;
    for (int k = d.exponent + 1; k < 58; ++k) {
        if (d.digits[k] != '0') return false;
    }
    std::uint64_t v = 0;  // at most 19 digits: below 2^64
    for (int k = 0; k <= d.exponent; ++k) v = v * 10 + static_cast<std::uint64_t>(d.digits[k] - '0');
    // The negative side reaches one further: -2^63 fits in an int64_t, +2^63 does not.
    const std::uint64_t limit = d.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    if (v > limit) return false;
    // Negated while still unsigned, since 2^63 has no positive int64_t to negate. For v = 2^63, 0
    // - v is 2^63 again, which converts to the smallest int64_t.
    n = d.negative ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
    return true;
}

}  // namespace

Real power(const Real& x, const Real& y) {
    std::int64_t n = 0;
    if (!integer_value(y, n)) {
        Unlocked unlocked;
        return decreal::pow(x, y);
    }
    // Binary powering takes about two products per bit of n.
    if (n >= -64 && n <= 64) return decreal::pow(x, n);
    Unlocked unlocked;
    return decreal::pow(x, n);
}

PyObject* real_function(Unary f, const Real& x, const char* what, bool long_call) {
    const auto compute = [&] { return f(x); };
    Real r;
    if (long_call) {
        Unlocked unlocked;
        r = compute();
    } else {
        r = compute();
    }
    return new_real(function_checked(r, what, x, compute));
}

Real quantize(const Real& x, long long places, decreal::Rounding mode) {
    // Beyond +-20000 places every digit is kept or every digit is dropped.
    const int p = static_cast<int>(places < -20000 ? -20000 : (places > 20000 ? 20000 : places));
    // The clamp has to precede the narrowing to int, which would turn a count like 2^32 into 0.
    // With exponents up to 9999 in size and 58 digits, the last digit of a Real lies at most 9999
    // + 57 = 10056 places after the point, well inside 20000.
    return decreal::quantize(x, p, mode);
}

void register_functions(py::module_& m) {
    using namespace decreal;
    def_unary(m, "sqrt", decreal::sqrt, "Square root (truncated); the error zero below 0.", false);
    def_real_or_complex(m, "sin", decreal::sin, decreal::sin, "Sine of radians, or of a Complex.");
    def_unary(m, "cos", decreal::cos, "Cosine of radians.");
    def_unary(m, "tan", decreal::tan, "Tangent of radians.");
    def_unary(m, "cot", decreal::cot, "Cotangent of radians.");
    def_unary(m, "sec", decreal::sec, "Secant of radians.");
    def_unary(m, "csc", decreal::csc, "Cosecant of radians.");
    def_unary(m, "abs_sin", decreal::abs_sin, "|sin x|.");
    def_unary(m, "asin", decreal::asin, "Arc sine, in [-pi/2, pi/2].");
    def_unary(m, "acos", decreal::acos, "Arc cosine, in [0, pi].");
    def_real_or_complex(m, "atan", decreal::atan, decreal::atan, "Arc tangent, in (-pi/2, pi/2), or of a Complex.");
    def_unary(m, "acot", decreal::acot, "Arc cotangent.");
    def_unary(m, "asec", decreal::asec, "Arc secant.");
    def_unary(m, "acsc", decreal::acsc, "Arc cosecant.");
    def_unary(m, "erf", decreal::erf, "The error function, correctly rounded (half to even).");
    def_unary(m, "erfc", decreal::erfc, "The complementary error function 1 - erf(x), correctly rounded (half to even).");
    def_binary(m, "atan2", decreal::atan2, "y", "x", "The angle of the point (x, y), in (-pi, pi] (math.atan2's order).");
    def_unary(m, "sinh", decreal::sinh, "Hyperbolic sine.");
    def_unary(m, "cosh", decreal::cosh, "Hyperbolic cosine.");
    def_unary(m, "tanh", decreal::tanh, "Hyperbolic tangent.");
    def_unary(m, "coth", decreal::coth, "Hyperbolic cotangent.");
    def_unary(m, "sech", decreal::sech, "Hyperbolic secant.");
    def_unary(m, "csch", decreal::csch, "Hyperbolic cosecant.");
    def_unary(m, "asinh", decreal::asinh, "Inverse hyperbolic sine.");
    def_unary(m, "acosh", decreal::acosh, "Inverse hyperbolic cosine.");
    def_unary(m, "atanh", decreal::atanh, "Inverse hyperbolic tangent.");
    def_unary(m, "acoth", decreal::acoth, "Inverse hyperbolic cotangent.");
    def_unary(m, "asech", decreal::asech, "Inverse hyperbolic secant.");
    def_unary(m, "acsch", decreal::acsch, "Inverse hyperbolic cosecant.");
    def_real_or_complex(m, "exp", decreal::exp, decreal::exp, "e^x, or of a Complex.");
    def_unary(m, "exp10", decreal::exp10, "10^x.");
    def_real_or_complex(m, "log", decreal::log, decreal::log, "Natural logarithm; of a Complex, the principal one (imaginary part in (-pi, pi]).");
    def_unary(m, "log10", decreal::log10, "Decimal logarithm.");
    def_unary(m, "lgamma", decreal::lgamma, "ln|Gamma(x)|.");
    def_unary(m, "fabs", decreal::fabs, "|x|.", false);
    def_binary(m, "hypot", decreal::hypot, "x", "y", "sqrt(x^2 + y^2) without overflow on the way.", false);
    m.def("pow", [](py::handle x, py::handle y) -> py::object {
        Complex z, w;
        if (complex_operand(x, z) || complex_operand(y, w)) {
            if (!complex_operand(x, z)) z = Complex(real_operand(x, "pow"));
            if (!complex_operand(y, w)) w = Complex(real_operand(y, "pow"));
            const auto compute = [&] { return decreal::pow(z, w); };
            Complex r;
            {
                Unlocked unlocked;
                r = compute();
            }
            return py::cast(function_checked(r, "pow", z, compute));
        }
        const Real a = real_operand(x, "pow"), b = real_operand(y, "pow");
        return py::cast(function_checked(power(a, b), "pow", a, [&] { return power(a, b); }));
    }, py::arg("x"), py::arg("y"), "pow(x, y) -> Real or Complex\n\nx ** y: exact for an integer y (binary powering), "
                                   "or of Complex values; pow(0, y) for y < 0 is a pole (ValueError, as math.pow).");
    m.def("quantize", [](py::handle x, py::handle places, py::handle rounding) {
        return checked(quantize(real_operand(x, "quantize"), index_of(places, "quantize() places"), rounding_of(rounding)),
                       "quantize");
    }, py::arg("x"), py::arg("places"), py::arg("rounding") = "ROUND_HALF_EVEN",
          "quantize(x, places, rounding='ROUND_HALF_EVEN') -> Real\n\nx rounded exactly to `places` digits after the point (negative: tens, hundreds, ...) by the rounding "
          "(the decimal module's names); the error zero when the digits before the point pass 58.");
    def_unary(m, "floor", decreal::floor, "The largest integer not above x, as a Real.", false);
    def_unary(m, "ceil", decreal::ceil, "The smallest integer not below x, as a Real.", false);
    def_unary(m, "trunc", decreal::trunc, "The integer part of x, as a Real.", false);
    def_unary(m, "round", decreal::round, "x to the nearest integer, a tie away from zero, as <cmath>'s round "
                                          "(the builtin round() takes ties to even).", false);
    def_unary(m, "nearbyint", decreal::nearbyint, "x to the nearest integer, a tie to even, as a Real.", false);
    def_binary(m, "fmod", decreal::fmod, "x", "y", "x - n*y with n = trunc(x/y), exactly, as math.fmod.", false);
    def_unary(m, "tgamma", decreal::tgamma, "Gamma(x); the poles (0, -1, -2, ...) raise ValueError as math.gamma's do "
                                            "(the records max_value or neg_max_value inside decreal.records()).");
    m.def("lgamma_sign", [](py::handle x) {
        const Real a = real_operand(x, "lgamma_sign");
        int sign = 0;
        const auto compute = [&] { return decreal::lgamma_r(a, &sign); };
        Real r;
        {
            Unlocked unlocked;
            r = compute();
        }
        return py::make_tuple(function_checked(r, "lgamma_sign", a, compute), sign);
    }, py::arg("x"), "lgamma_sign(x) -> (Real, int)\n\n(ln|Gamma(x)|, the sign of Gamma(x)): lgamma with the sign.");
    for (const RoundingName& r : kRoundings) m.attr(r.name) = r.name;
    m.def("modf", [](py::handle x) {
        const Real a = real_operand(x, "modf");
        Real i, f;
        dec_int(&a.record(), &i.record());
        dec_frac(&a.record(), &f.record());
        return py::make_tuple(checked(f, "modf"), checked(i, "modf"));
    }, py::arg("x"), "modf(x) -> (Real, Real)\n\n(fractional part, integer part), both with the sign of x, as math.modf.");

    // The named constants of the library.
    struct Constant {
        const char* name;
        const DecReal& value;
    };
    const Constant constants[] = {
        {"pi", DR_PI},
        {"two_pi", DR_TWO_PI},
        {"half_pi", DR_HALF_PI},
        {"quarter_pi", DR_QUARTER_PI},
        {"two_over_pi", DR_TWO_OVER_PI},
        {"deg_to_rad", DR_DEG_TO_RAD},
        {"rad_to_deg", DR_RAD_TO_DEG},
        {"e", DR_E},
        {"euler", DR_EULER},
        {"ln2", DR_LN2},
        {"ln10", DR_LN10},
        {"sqrt2", DR_SQRT2},
        {"sqrt_pi", DR_SQRT_PI},
        {"sqrt_2pi", DR_SQRT_2PI},
        {"ln_sqrt_2pi", DR_LN_SQRT_2PI},
        {"exp_limit", DR_EXP_LIMIT},
        {"gamma_limit", DR_GAMMA_LIMIT},
        {"max_value", DR_MAX},
        {"neg_max_value", DR_NEG_MAX},
    };
    for (const Constant& c : constants) m.attr(c.name) = Real(c.value);
    m.attr("min_value") = std::numeric_limits<Real>::min();
    m.attr("epsilon") = std::numeric_limits<Real>::epsilon();

    // The sticky status flags of the calling thread.
    py::dict members;
    members["INVALID"] = DR_FLAG_INVALID;
    members["DIVZERO"] = DR_FLAG_DIVZERO;
    members["OVERFLOW"] = DR_FLAG_OVERFLOW;
    members["UNDERFLOW"] = DR_FLAG_UNDERFLOW;
    members["INEXACT"] = DR_FLAG_INEXACT;  // raised by the correctly rounded family (decreal.cr) alone
    m.attr("Flag") = py::module_::import("enum").attr("IntFlag")("Flag", members, py::arg("module") = "decreal");
    m.attr("Flag").attr("__doc__") =
        "The sticky status flags of a thread (flags(), clear_flags()): INVALID, DIVZERO, OVERFLOW, UNDERFLOW, and "
        "INEXACT (raised by decreal.cr alone).";
    m.def("flags", []() { return py::module_::import("decreal").attr("Flag")(decreal::flags()); },
          "flags() -> Flag\n\nThe flags raised on this thread since the last clear_flags(), as a Flag.");
    m.def("clear_flags", []() { decreal::clear_flags(); }, "clear_flags() -> None\n\nClears this thread's flags.");
}

}  // namespace decreal_python
