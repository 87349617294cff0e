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
        return r;
    }, py::arg("x"), doc);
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
        return r;
    }, py::arg(first), py::arg(second), doc);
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
            return py::cast(r);
        }
        const Real a = real_operand(x, name);
        Real r;
        {
            py::gil_scoped_release unlocked;
            r = F(a);
        }
        return py::cast(r);
    }, py::arg("x"), doc);
}

Real ten_to(long long n) { return Real(decreal::parse("1e" + std::to_string(n)).value); }

}  // namespace

Real power(const Real& x, const Real& y) {
    py::gil_scoped_release unlocked;
    return decreal::pow(x, y);
}

Real round_to_places(const Real& x, long long places) {
    if (decreal::is_zero(x)) return x;
    const Digits d = digits_of(x);
    // The digits stand at the places 10^e down to 10^(e-57).
    const long long e = d.exponent;
    if (places >= 57 - e) return x;
    if (places < -e - 1) return Real();
    if (places == -e - 1) {
        // 0 or 10^(e+1): above one half of it rounds up, a tie to the even 0.
        bool above = d.digits[0] > '5';
        for (int k = 1; k < 58 && !above && d.digits[0] == '5'; ++k) above = d.digits[k] != '0';
        if (!above) return Real();
        if (e + 1 > 9999) throw std::overflow_error("round(): the result lies beyond the range of Real");
        const Real r = ten_to(e + 1);
        return d.negative ? -r : r;
    }
    // The fixed text at the place is rounded half to even and reads back
    // exactly: it never has more significant digits than x.
    if (places >= 0) return decreal::parse(decreal::to_string(x, std::chars_format::fixed, static_cast<int>(places))).value;
    const Real scaled = x * ten_to(places);
    return decreal::parse(decreal::to_string(scaled, std::chars_format::fixed, 0)).value * ten_to(-places);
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
            return py::cast(r);
        }
        return py::cast(power(real_operand(x, "pow"), real_operand(y, "pow")));
    }, py::arg("x"), py::arg("y"), "x ** y: exact for an integer y (binary powering), or of Complex values.");
    m.def("modf", [](py::handle x) {
        const Real a = real_operand(x, "modf");
        Real i, f;
        dec_int(&a.record(), &i.record());
        dec_frac(&a.record(), &f.record());
        return py::make_tuple(f, i);
    }, py::arg("x"), "(fractional part, integer part), both with the sign of x, as math.modf.");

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
    m.attr("Flag") = py::module_::import("enum").attr("IntFlag")("Flag", members, py::arg("module") = "decreal");
    m.def("flags", []() { return py::module_::import("decreal").attr("Flag")(decreal::flags()); },
          "The flags raised on this thread since the last clear_flags(), as a Flag.");
    m.def("clear_flags", []() { decreal::clear_flags(); }, "Clears this thread's flags.");
}

}  // namespace decreal_python
