// The functions of <complex> that decreal::Complex builds from the defined
// real functions: sqrt, log10, cos, tan, sinh, cosh, tanh, asin, acos,
// asinh, acosh, atanh, polar and proj (exp, log, pow, sin and atan are the
// C calls, in real.hpp).
//
// Method, for z = x + iy (each a fixed composition, no loop of its own):
//   sqrt   t = sqrt((|x| + hypot(x, y)) / 2); (t, y / 2t) for x >= 0, else
//          (|y| / 2t, t with the sign of y)
//   cos    cos x cosh y - i sin x sinh y
//   sinh   sinh x cos y + i cosh x sin y
//   cosh   cosh x cos y + i sinh x sin y
//   tanh   Kahan's form: t = tan y, b = 1 + t^2, s = sinh x,
//          (b cosh x s + i t) / (1 + b s^2); from |x| > 70, where tanh x is
//          +-1 to 58 digits, (+-1, 2 sin 2y e^(-2|x|))
//   tan    -i tanh(iz)
//   asin   Kahan's form with s1 = sqrt(1 - z), s2 = sqrt(1 + z) (each real
//          asinh below by its odd symmetry, -asinh(-v) for v < 0):
//          (atan2(x, Re(s1 s2)), asinh(Im(conj(s1) s2)))
//   acos   (2 atan2(Re s1, Re s2), asinh(Im(conj(s2) s1)))
//   acosh  with s1 = sqrt(z - 1), s2 = sqrt(z + 1):
//          (asinh(Re(conj(s1) s2)), 2 atan2(Im s1, Re s2))
//   asinh  -i asin(iz)
//   atanh  (atanh(2x / (1 + x^2 + y^2)) / 2, atan2(2y, (1 - x)(1 + x) - y^2) / 2)
//   log10  log z / ln 10, each part
// Branch cuts are C99's Annex G: sqrt and log on the negative real axis,
// asin, acos and atanh on the real axis beyond +-1, acosh left of 1, asinh
// and atan on the imaginary axis beyond +-i. These types have no signed
// zero, so a point on a cut takes the value of the side of a +0 part, as C
// gives for +0 (sqrt(-4) = 2i, asin(2) = pi/2 + 1.3169...i); asin, acos and
// acosh are computed for y >= 0 and conjugated for y < 0, which keeps that
// side without a signed zero inside the square roots.
// Error: compositions of defined results, each a few units of its 58th
// digit; cancellation loses digits near the zeros of the results and near
// the branch points, as the tests' tolerances state. An error part in z
// gives errors in both parts.
#include <decreal/real.hpp>

namespace decreal {
namespace {

constexpr Real kHalf(detail::constant("0.5"));
constexpr Real kTwo(2);

bool errors(const Complex& z) { return is_error(z.real()) || is_error(z.imag()); }
Complex error_pair() { return Complex(nan(""), nan("")); }

// asinh by its odd symmetry: the defined asinh cancels in x + sqrt(x^2 + 1)
// for x below about -1e5 (digits lost) and turns to -asinh(-x) only from
// -1e28.
Real asinh_odd(const Real& v) { return is_negative(v) ? -asinh(-v) : asinh(v); }

Complex times_i(const Complex& z) { return Complex(-z.imag(), z.real()); }       // iz
Complex times_minus_i(const Complex& z) { return Complex(z.imag(), -z.real()); }  // -iz

// asin for y >= 0, the +0 side on the cut.
Complex asin_upper(const Real& x, const Real& y) {
    const Complex s1 = conj(sqrt(Complex(Real(1) - x, y)));  // sqrt(1 - z), its lower side at y = 0
    const Complex s2 = sqrt(Complex(Real(1) + x, y));
    const Real re = atan2(x, s1.real() * s2.real() - s1.imag() * s2.imag());
    const Real im = asinh_odd(s1.real() * s2.imag() - s1.imag() * s2.real());
    return Complex(re, im);
}

Complex acos_upper(const Real& x, const Real& y) {
    const Complex s1 = conj(sqrt(Complex(Real(1) - x, y)));
    const Complex s2 = sqrt(Complex(Real(1) + x, y));
    const Real re = kTwo * atan2(s1.real(), s2.real());
    const Real im = asinh_odd(s2.real() * s1.imag() - s2.imag() * s1.real());
    return Complex(re, im);
}

Complex acosh_upper(const Real& x, const Real& y) {
    const Complex s1 = sqrt(Complex(x - Real(1), y));
    const Complex s2 = sqrt(Complex(x + Real(1), y));
    const Real re = asinh_odd(s1.real() * s2.real() + s1.imag() * s2.imag());
    const Real im = kTwo * atan2(s1.imag(), s2.real());
    return Complex(re, im);
}

// f for y >= 0, conjugated for y < 0: f(conj z) = conj f(z).
Complex by_symmetry(Complex (*f)(const Real&, const Real&), const Complex& z) {
    if (errors(z)) return error_pair();
    if (!is_negative(z.imag())) return f(z.real(), z.imag());
    return conj(f(z.real(), -z.imag()));
}

}  // namespace

Complex sqrt(const Complex& z) noexcept {
    if (errors(z)) return error_pair();
    const Real& x = z.real();
    const Real& y = z.imag();
    if (is_zero(x) && is_zero(y)) return Complex();
    const Real t = sqrt((abs(x) + hypot(x, y)) * kHalf);
    const Real two_t = t + t;
    if (!is_negative(x)) return Complex(t, y / two_t);
    return Complex(abs(y) / two_t, is_negative(y) ? -t : t);
}

Complex log10(const Complex& z) noexcept {
    const Complex l = log(z);
    const Real ln10(DR_LN10);
    return Complex(l.real() / ln10, l.imag() / ln10);
}

Complex cos(const Complex& z) noexcept {
    if (errors(z)) return error_pair();
    const Real& x = z.real();
    const Real& y = z.imag();
    return Complex(cos(x) * cosh(y), -(sin(x) * sinh(y)));
}

Complex sinh(const Complex& z) noexcept {
    if (errors(z)) return error_pair();
    const Real& x = z.real();
    const Real& y = z.imag();
    return Complex(sinh(x) * cos(y), cosh(x) * sin(y));
}

Complex cosh(const Complex& z) noexcept {
    if (errors(z)) return error_pair();
    const Real& x = z.real();
    const Real& y = z.imag();
    return Complex(cosh(x) * cos(y), sinh(x) * sin(y));
}

Complex tanh(const Complex& z) noexcept {
    if (errors(z)) return error_pair();
    const Real& x = z.real();
    const Real& y = z.imag();
    if (abs(x) > Real(70)) {
        const Real im = kTwo * sin(y + y) * exp(-(abs(x) + abs(x)));
        return Complex(is_negative(x) ? Real(-1) : Real(1), im);
    }
    const Real t = tan(y);
    const Real b = Real(1) + t * t;
    const Real s = sinh(x);
    const Real d = Real(1) + b * s * s;
    return Complex(b * cosh(x) * s / d, t / d);
}

Complex tan(const Complex& z) noexcept { return times_minus_i(tanh(times_i(z))); }

Complex asin(const Complex& z) noexcept { return by_symmetry(asin_upper, z); }
Complex acos(const Complex& z) noexcept { return by_symmetry(acos_upper, z); }
Complex acosh(const Complex& z) noexcept { return by_symmetry(acosh_upper, z); }
Complex asinh(const Complex& z) noexcept { return times_minus_i(asin(times_i(z))); }

Complex atanh(const Complex& z) noexcept {
    if (errors(z)) return error_pair();
    const Real& x = z.real();
    const Real& y = z.imag();
    const Real y2 = y * y;
    const Real u = (x + x) / (Real(1) + x * x + y2);
    const Real re = atanh(u) * kHalf;
    const Real im = atan2(y + y, (Real(1) - x) * (Real(1) + x) - y2) * kHalf;
    return Complex(re, im);
}

Complex polar(const Real& rho, const Real& theta) noexcept {
    if (is_error(rho) || is_error(theta)) return error_pair();
    return Complex(rho * cos(theta), rho * sin(theta));
}

Complex proj(const Complex& z) noexcept {
    if (errors(z)) return error_pair();
    if (isinf(z.real()) || isinf(z.imag())) return Complex(Real(DR_MAX), Real());
    return z;
}

}  // namespace decreal
