// The module's functions, named constants and status flags.
//
// Each real function is the decreal:: function of the same name; exp, log,
// sin, atan and pow also take a Complex or a Python complex. A function
// converts its arguments with the interpreter lock held and releases it
// while the library computes, so that Python threads compute side by side
// (each thread has its own register file and flags).
#include "bindings.h"

namespace decreal_python {

namespace {

using Unary = Real (*)(const Real&);
using Binary = Real (*)(const Real&, const Real&);

template <Unary F>
void def_unary(py::module_& m, const char* name, const char* doc) {
    m.def(name, [name](py::handle x) {
        const Real a = real_operand(x, name);
        Real r;
        {
            py::gil_scoped_release unlocked;
            r = F(a);
        }
        return checked(r, name);
    }, py::arg("x"), (std::string(name) + "(x) -> Real\n\n" + doc).c_str());
}

template <Binary F>
void def_binary(py::module_& m, const char* name, const char* first, const char* second, const char* doc) {
    m.def(name, [name](py::handle x, py::handle y) {
        const Real a = real_operand(x, name);
        const Real b = real_operand(y, name);
        Real r;
        {
            py::gil_scoped_release unlocked;
            r = F(a, b);
        }
        return checked(r, name);
    }, py::arg(first), py::arg(second),
          (std::string(name) + "(" + first + ", " + second + ") -> Real\n\n" + doc).c_str());
}

// A real function that also has a complex form: a Complex or complex
// argument gives a Complex.
template <Unary F, Complex (*G)(const Complex&)>
void def_real_or_complex(py::module_& m, const char* name, const char* doc) {
    m.def(name, [name](py::handle x) -> py::object {
        Complex z;
        if (complex_operand(x, z)) {
            Complex r;
            {
                py::gil_scoped_release unlocked;
                r = G(z);
            }
            return py::cast(checked(r, name));
        }
        const Real a = real_operand(x, name);
        Real r;
        {
            py::gil_scoped_release unlocked;
            r = F(a);
        }
        return py::cast(checked(r, name));
    }, py::arg("x"), (std::string(name) + "(x) -> Real, or Complex of a Complex or complex x\n\n" + doc).c_str());
}

// The decimal module's rounding names, which name the library's rules too.
struct RoundingName {
    const char* name;
    decreal::Rounding mode;
};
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
    const Digits d = digits_of(y);
    if (d.zero) {
        n = 0;
        return true;
    }
    if (d.exponent < 0 || d.exponent > 18) return false;
    for (int k = d.exponent + 1; k < 58; ++k) {
        if (d.digits[k] != '0') return false;
    }
    std::uint64_t v = 0;  // at most 19 digits: below 2^64
    for (int k = 0; k <= d.exponent; ++k) v = v * 10 + static_cast<std::uint64_t>(d.digits[k] - '0');
    const std::uint64_t limit = d.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    if (v > limit) return false;
    n = d.negative ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
    return true;
}

}  // namespace

Real power(const Real& x, const Real& y) {
    std::int64_t n = 0;
    const bool integer = integer_value(y, n);
    Real r;
    {
        py::gil_scoped_release unlocked;
        r = integer ? decreal::pow(x, n) : decreal::pow(x, y);
    }
    if (decreal::is_zero(x) && decreal::is_negative(y)) check_divisor(x, "**");
    return r;
}

Real quantize(const Real& x, long long places, decreal::Rounding mode) {
    // Beyond +-20000 places every digit is kept or every digit is dropped.
    const int p = static_cast<int>(places < -20000 ? -20000 : (places > 20000 ? 20000 : places));
    return decreal::quantize(x, p, mode);
}

void register_functions(py::module_& m) {
    using namespace decreal;
    def_unary<decreal::sqrt>(m, "sqrt", "Square root (truncated); the error zero below 0.");
    def_real_or_complex<decreal::sin, decreal::sin>(m, "sin", "Sine of radians, or of a Complex.");
    def_unary<decreal::cos>(m, "cos", "Cosine of radians.");
    def_unary<decreal::tan>(m, "tan", "Tangent of radians.");
    def_unary<decreal::cot>(m, "cot", "Cotangent of radians.");
    def_unary<decreal::sec>(m, "sec", "Secant of radians.");
    def_unary<decreal::csc>(m, "csc", "Cosecant of radians.");
    def_unary<decreal::abs_sin>(m, "abs_sin", "|sin x|.");
    def_unary<decreal::asin>(m, "asin", "Arc sine, in [-pi/2, pi/2].");
    def_unary<decreal::acos>(m, "acos", "Arc cosine, in [0, pi].");
    def_real_or_complex<decreal::atan, decreal::atan>(m, "atan", "Arc tangent, in (-pi/2, pi/2), or of a Complex.");
    def_unary<decreal::acot>(m, "acot", "Arc cotangent.");
    def_unary<decreal::asec>(m, "asec", "Arc secant.");
    def_unary<decreal::acsc>(m, "acsc", "Arc cosecant.");
    def_binary<decreal::atan2>(m, "atan2", "y", "x", "The angle of the point (x, y), in (-pi, pi] (math.atan2's order).");
    def_unary<decreal::sinh>(m, "sinh", "Hyperbolic sine.");
    def_unary<decreal::cosh>(m, "cosh", "Hyperbolic cosine.");
    def_unary<decreal::tanh>(m, "tanh", "Hyperbolic tangent.");
    def_unary<decreal::coth>(m, "coth", "Hyperbolic cotangent.");
    def_unary<decreal::sech>(m, "sech", "Hyperbolic secant.");
    def_unary<decreal::csch>(m, "csch", "Hyperbolic cosecant.");
    def_unary<decreal::asinh>(m, "asinh", "Inverse hyperbolic sine.");
    def_unary<decreal::acosh>(m, "acosh", "Inverse hyperbolic cosine.");
    def_unary<decreal::atanh>(m, "atanh", "Inverse hyperbolic tangent.");
    def_unary<decreal::acoth>(m, "acoth", "Inverse hyperbolic cotangent.");
    def_unary<decreal::asech>(m, "asech", "Inverse hyperbolic secant.");
    def_unary<decreal::acsch>(m, "acsch", "Inverse hyperbolic cosecant.");
    def_real_or_complex<decreal::exp, decreal::exp>(m, "exp", "e^x, or of a Complex.");
    def_unary<decreal::exp10>(m, "exp10", "10^x.");
    def_real_or_complex<decreal::log, decreal::log>(
        m, "log", "Natural logarithm; of a Complex, the principal one (imaginary part in (-pi, pi]).");
    def_unary<decreal::log10>(m, "log10", "Decimal logarithm.");
    def_unary<decreal::lgamma>(m, "lgamma", "ln|Gamma(x)|.");
    def_unary<decreal::fabs>(m, "fabs", "|x|.");
    def_binary<decreal::hypot>(m, "hypot", "x", "y", "sqrt(x^2 + y^2) without overflow on the way.");
    m.def("pow", [](py::handle x, py::handle y) -> py::object {
        Complex z, w;
        if (complex_operand(x, z) || complex_operand(y, w)) {
            if (!complex_operand(x, z)) z = Complex(real_operand(x, "pow"));
            if (!complex_operand(y, w)) w = Complex(real_operand(y, "pow"));
            Complex r;
            {
                py::gil_scoped_release unlocked;
                r = decreal::pow(z, w);
            }
            return py::cast(checked(r, "pow"));
        }
        return py::cast(checked(power(real_operand(x, "pow"), real_operand(y, "pow")), "pow"));
    }, py::arg("x"), py::arg("y"), "pow(x, y) -> Real or Complex\n\nx ** y: exact for an integer y (binary powering), or of Complex values.");
    m.def("quantize", [](py::handle x, py::handle places, py::handle rounding) {
        return checked(quantize(real_operand(x, "quantize"), index_of(places, "quantize() places"), rounding_of(rounding)),
                       "quantize");
    }, py::arg("x"), py::arg("places"), py::arg("rounding") = "ROUND_HALF_EVEN",
          "quantize(x, places, rounding='ROUND_HALF_EVEN') -> Real\n\nx rounded exactly to `places` digits after the point (negative: tens, hundreds, ...) by the rounding "
          "(the decimal module's names); the error zero when the digits before the point pass 58.");
    def_unary<decreal::floor>(m, "floor", "The largest integer not above x, as a Real.");
    def_unary<decreal::ceil>(m, "ceil", "The smallest integer not below x, as a Real.");
    def_unary<decreal::trunc>(m, "trunc", "The integer part of x, as a Real.");
    def_unary<decreal::round>(m, "round", "x to the nearest integer, a tie away from zero, as <cmath>'s round "
                                          "(the builtin round() takes ties to even).");
    def_unary<decreal::nearbyint>(m, "nearbyint", "x to the nearest integer, a tie to even, as a Real.");
    def_binary<decreal::fmod>(m, "fmod", "x", "y", "x - n*y with n = trunc(x/y), exactly, as math.fmod.");
    def_unary<decreal::tgamma>(m, "tgamma", "Gamma(x); the poles give max_value or neg_max_value.");
    m.def("lgamma_sign", [](py::handle x) {
        const Real a = real_operand(x, "lgamma_sign");
        Real r;
        int sign = 0;
        {
            py::gil_scoped_release unlocked;
            r = decreal::lgamma_r(a, &sign);
        }
        return py::make_tuple(checked(r, "lgamma_sign"), sign);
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
