// Conversions between decreal::Real and Python's str, int, float and
// decimal.Decimal, and the checked reading of a 32-byte record.
//
// Text goes through decreal::parse (strict, half to even past 58 digits) and
// decreal::to_string (shortest exact text). Python ints and Decimals cross
// as digit strings taken from Decimal.as_tuple(), so the interpreter's limit
// on int-to-text conversion never applies and every exact conversion is exact.
#include "bindings.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace decreal_python {

namespace {

// Moves values between Python objects and Real, and makes the quoted excerpts that its error
// messages use. real_from_object sorts its argument by type: text goes to the parser, a float to
// Real's own constructor, and a Real, int or Decimal through coerce_real, which arithmetic
// operands share. Big ints, Decimals and fractions all end in real_from_tuple, which rewrites them
// as text for decreal::parse and so shares one range check. On the way out digits_of reads the 58
// digits from the library's text form, and the int and Decimal results are built from those.
// Failures leave as C++ exceptions that stand for Python errors.
py::object decimal_module() { return py::module_::import("decimal"); }

// A subclass of Decimal counts as well. Each call looks the class up through the module, so
// coerce_real runs its cheaper type tests first.
bool is_decimal(py::handle value) { return py::isinstance(value, decimal_module().attr("Decimal")); }

// The offset of a byte position in UTF-8 text, in characters as Python counts.
std::size_t character_offset(const std::string& text, std::size_t byte_position) {
    std::size_t n = 0;
    for (std::size_t k = 0; k < byte_position && k < text.size(); ++k) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. For "é1x" at byte 3
        // the bytes C3 A9 31 are seen and the result is 2.
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// The first lone surrogate of a str (a code point without UTF-8), or -1.
Py_ssize_t first_surrogate(PyObject* s) {
    const Py_ssize_t n = PyUnicode_GetLength(s);
    for (Py_ssize_t k = 0; k < n; ++k) {
        const Py_UCS4 c = PyUnicode_ReadChar(s, k);
        if (c >= 0xD800 && c <= 0xDFFF) return k;
    }
    return -1;
}


// The value of Decimal.as_tuple()'s parts, rounded half to even to 58 digits.
Real real_from_tuple(py::handle parts, const char* what) {
    // as_tuple() gives (sign, digits, exponent), where the exponent belongs to the last digit. For
    // infinities and NaNs the exponent is a str instead of an int, so it has to be tested before
    // any arithmetic on it.
    const py::tuple t = py::reinterpret_borrow<py::tuple>(parts);
    const bool negative = t[0].cast<int>() != 0;
    const py::tuple digit_tuple = t[1].cast<py::tuple>();
    const py::object exponent = t[2];
    if (py::isinstance<py::str>(exponent)) {
        const std::string kind = exponent.cast<std::string>();
        if (kind == "F") throw std::overflow_error(std::string("cannot convert ") + what + " Infinity to Real");
        throw py::value_error(std::string("cannot convert ") + what + " NaN to Real");
    }
    std::string digits;
    digits.reserve(digit_tuple.size());
    for (py::handle d : digit_tuple) digits += static_cast<char>('0' + d.cast<int>());
    // Leading zeros must go, since the first digit kept becomes the one before the point. With no
    // nonzero digit the value is zero, and its sign and exponent are dropped.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Real();
    // Trailing zeros are left out of the text but still count in the exponent. Digits 00120 with
    // exponent -3 give first = 2, last = 3 and adjusted = -3 + 5 - 2 - 1 = -1, so the text is
    // 1.2e-1. The sum is done on Python ints, so an extreme Decimal exponent cannot overflow a C
    // int.
    const std::size_t last = digits.find_last_not_of('0');
    // d.ddd...e<adjusted>: the exponent in the text is the value's own.
    const py::int_ adjusted = py::int_(exponent.attr("__add__")(py::int_(digits.size() - first - 1)));
    std::string text;
    text.reserve(digits.size() + 24);
    if (negative) text += '-';
    text += digits[first];
    text += '.';
    // A single significant digit appends nothing here, so 5 is written as 5.e0 and the parser has
    // to accept a point with no digits after it.
    text.append(digits, first + 1, last - first);
    text += 'e';
    text += py::str(py::handle(adjusted)).cast<std::string>();
    const decreal::ParseResult p = decreal::parse(text);
    // The text is built from digits in a fixed shape, so a failure is reported as an exponent out
    // of range and not as a syntax error.
    if (p.ec != std::errc()) {
        throw std::overflow_error(std::string(what) + " beyond the exponent range of Real (+-9999)");
    }
    return p.value;
}

}  // namespace

Digits digits_of(const Real& x) {
    // The text form: sign, d0, ".", d1..d57, "E", exponent sign, four digits.
    char form[DR_TEXT_SIZE];
    dec_to_text(form, &x.record());
    Digits d{};
    d.zero = decreal::is_zero(x);
    d.negative = form[0] == '-';
    d.digits[0] = form[1];
    // d0 sits at index 1 and the point at 2, so d1 to d57 start at index 3 and end at 59. The E is
    // at 60, the exponent's sign at 61 and its digits at 62 to 65. All these offsets depend on the
    // fixed layout of dec_to_text.
    std::memcpy(d.digits + 1, form + 3, 57);
    const int e = (form[62] - '0') * 1000 + (form[63] - '0') * 100 + (form[64] - '0') * 10 + (form[65] - '0');
    d.exponent = d.zero ? 0 : (form[61] == '-' ? -e : e);
    return d;
}

std::string quoted(py::handle s, std::size_t position) {
    constexpr std::size_t kWhole = 40, kBefore = 16, kAfter = 16;
    const std::size_t n = static_cast<std::size_t>(PyUnicode_GetLength(s.ptr()));
    if (n <= kWhole) return py::repr(s).cast<std::string>();
    // The clamp keeps n - position below from wrapping around, as both are unsigned.
    if (position > n) position = n;
    const std::size_t a = position > kBefore ? position - kBefore : 0;
    // The window is cut at either end of the text. With n = 100, position 50 shows characters 34
    // to 65 with dots on both sides, while position 5 shows characters 0 to 20 with dots only
    // after them.
    const std::size_t b = n - position > kAfter ? position + kAfter : n;
    const py::object part = py::reinterpret_steal<py::object>(
        PyUnicode_Substring(s.ptr(), static_cast<Py_ssize_t>(a), static_cast<Py_ssize_t>(b)));
    if (!part) throw py::error_already_set();
    // repr escapes a lone surrogate, so the excerpt can be turned into UTF-8 even when the
    // surrogate is what the message is about.
    return (a > 0 ? "..." : "") + py::repr(part).cast<std::string>() + (b < n ? "..." : "") + " (" +
           std::to_string(n) + " characters)";
}

std::string utf8_of(py::handle s, const char* what) {
    if (!PyUnicode_Check(s.ptr())) {
        throw py::type_error(std::string(what) + " must be a str, not " +
                             py::str(py::type::handle_of(s).attr("__name__")).cast<std::string>());
    }
    // Looked for before encoding, so that the error can name the argument and the position;
    // Python's own encoder would raise its UnicodeEncodeError instead.
    const Py_ssize_t at = first_surrogate(s.ptr());
    if (at >= 0) {
        throw py::value_error(std::string(what) + " " + quoted(s, static_cast<std::size_t>(at)) +
                              " holds a lone surrogate at position " + std::to_string(at));
    }
    Py_ssize_t size = 0;
    const char* p = PyUnicode_AsUTF8AndSize(s.ptr(), &size);
    if (p == nullptr) throw py::error_already_set();
    // The buffer belongs to the str object, so the text is copied out. The explicit size keeps a
    // null character in the middle from ending it early.
    return std::string(p, static_cast<std::size_t>(size));
}

long long index_of(py::handle value, const char* what) {
    if (!PyIndex_Check(value.ptr())) {
        throw py::type_error(std::string(what) + " must be an int, not " +
                             py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>());
    }
    const py::object n = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
    if (!n) throw py::error_already_set();
    int overflow = 0;
    const long long v = PyLong_AsLongLongAndOverflow(n.ptr(), &overflow);
    // -1 is also an ordinary value, so only a pending exception makes it a failure. An int too
    // large for long long sets overflow and raises nothing.
    if (v == -1 && PyErr_Occurred()) throw py::error_already_set();
    if (overflow != 0) return overflow > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    return v;
}

Real real_from_str(py::handle s) {
    const Py_ssize_t bad = first_surrogate(s.ptr());
    if (bad >= 0) {
        throw py::value_error("invalid text for Real: " + quoted(s, static_cast<std::size_t>(bad)) + " at position " +
                              std::to_string(bad) + " (a lone surrogate)");
    }
    const std::string text = utf8_of(s, "text");
    const decreal::ParseResult p = decreal::parse(text);
    // The parser counts bytes, but the message and quoted() need characters, which differ once the
    // text holds a non-ASCII character.
    const std::size_t at = character_offset(text, p.position);
    if (p.ec == std::errc::result_out_of_range) {
        throw std::overflow_error("the exponent of " + quoted(s, at) + " lies beyond the range of Real (+-9999)");
    }
    if (p.ec != std::errc()) {
        throw py::value_error("invalid text for Real: " + quoted(s, at) + " at position " + std::to_string(at));
    }
    return p.value;
}

Real real_from_int(py::handle value) {
    int overflow = 0;
    const long long v = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (v == -1 && PyErr_Occurred()) throw py::error_already_set();
    if (overflow == 0) return Real(v);
    if (overflow > 0) {
        // Covers 2^63 to 2^64 - 1 without the detour through Decimal. A larger value leaves an
        // OverflowError pending, which must be cleared before any further Python call.
        const unsigned long long u = PyLong_AsUnsignedLongLong(value.ptr());
        if (!PyErr_Occurred()) return Real(u);
        PyErr_Clear();
    }
    // 10^10000 has 33220 bits: anything longer is out of range without
    // spending time on its digits.
    if (value.attr("bit_length")().cast<long long>() > 33220) {
        throw std::overflow_error("int beyond the exponent range of Real (+-9999)");
    }
    // More than 58 digits round half to even, as a 58-digit decimal context.
    return real_from_tuple(decimal_module().attr("Decimal")(value).attr("as_tuple")(), "int");
}

Real real_from_float(double value) {
    // NaN is a ValueError and infinity an OverflowError, the same split that int() makes for a
    // float.
    if (std::isnan(value)) throw py::value_error("cannot convert float NaN to Real");
    if (std::isinf(value)) throw std::overflow_error("cannot convert float infinity to Real");
    return Real(value);
}

Real real_from_decimal(py::handle value) { return real_from_tuple(value.attr("as_tuple")(), "Decimal"); }

Real real_from_record(py::handle data) {
    const py::buffer buffer = py::reinterpret_borrow<py::buffer>(data);
    const py::buffer_info info = buffer.request();
    // ndim is tested before strides[0] is read, because a buffer without dimensions has no stride
    // to look at.
    if (info.itemsize != 1 || info.ndim != 1 || info.size != 32 || info.strides[0] != 1) {
        throw py::value_error("a record is exactly 32 contiguous bytes");
    }
    DecReal r;
    std::memcpy(r.bytes, info.ptr, 32);
    // The flags DR_NEG, DR_EXPNEG, DR_OVERFLOW and DR_ERROR only; packed BCD
    // digits; a zero is all zeros but for DR_ERROR; otherwise d0 != 0.
    bool valid = (r.bytes[0] & ~(DR_NEG | DR_EXPNEG | DR_OVERFLOW | DR_ERROR)) == 0;
    // Each half of a byte is one decimal digit, so a half above 9 is rejected. From byte 3 on, the
    // 29 remaining bytes hold the 58 digits.
    for (int k = 1; k < 32 && valid; ++k) valid = (r.bytes[k] >> 4) <= 9 && (r.bytes[k] & 15) <= 9;
    if (valid && r.bytes[3] == 0) {
        valid = (r.bytes[0] & ~DR_ERROR) == 0;
        for (int k = 1; k < 32 && valid; ++k) valid = r.bytes[k] == 0;
    } else if (valid) {
        // The high half of byte 3 is d0. A value must be normalized: 0x50 passes with d0 = 5,
        // while 0x05 is refused because its first digit is zero.
        valid = (r.bytes[3] >> 4) != 0;
    }
    if (!valid) throw py::value_error("not a valid record: " + py::bytes(reinterpret_cast<const char*>(r.bytes), 32).attr("hex")().cast<std::string>());
    return Real(r);
}

bool coerce_real(py::handle value, Real& out) {
    if (is_real(value)) {
        out = real_of(value);
        return true;
    }
    // bool is a subtype of int, so True is taken as 1.
    if (PyLong_Check(value.ptr())) {
        out = real_from_int(value);
        return true;
    }
    // A float or a str can be turned away without looking up the Decimal class.
    if (!PyFloat_Check(value.ptr()) && !PyUnicode_Check(value.ptr()) && is_decimal(value)) {
        out = real_from_decimal(value);
        return true;
    }
    return false;
}

Real real_operand(py::handle value, const char* function) {
    Real r;
    if (coerce_real(value, r)) return r;
    std::string hint;
    if (PyFloat_Check(value.ptr())) hint = " (a float converts only explicitly: Real(x) or Real.exact(x))";
    throw py::type_error(std::string(function) + "() takes a Real, int or Decimal, not " +
                         py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>() + hint);
}

// A numbers.Rational (a Fraction) rounded once, half to even, to 58 digits:
// its numerator divided by its denominator in a 58-digit decimal context.
Real real_from_rational(py::handle value) {
    const py::object decimal = decimal_module();
    const py::object context = decimal.attr("Context")(py::arg("prec") = 58, py::arg("rounding") = "ROUND_HALF_EVEN",
                                                       py::arg("Emax") = 99999, py::arg("Emin") = -99999);
    // Decimal() takes both ints exactly whatever the context, so only the division rounds. The
    // quotient has at most 58 digits, and the parser therefore does not round it a second time:
    // 1/3 arrives as 58 threes. The wide exponent limits leave a quotient just past Real's range
    // to real_from_tuple's check.
    const py::object q = context.attr("divide")(decimal.attr("Decimal")(value.attr("numerator")),
                                                decimal.attr("Decimal")(value.attr("denominator")));
    return real_from_decimal(q);
}

Real real_from_object(py::handle value) {
    if (PyUnicode_Check(value.ptr())) return real_from_str(value);
    // Must come before coerce_real, which refuses floats so that arithmetic never converts one
    // silently.
    if (PyFloat_Check(value.ptr())) return real_from_float(value.cast<double>());
    Real r;
    if (coerce_real(value, r)) return r;
    if (py::isinstance(value, py::module_::import("numbers").attr("Rational"))) return real_from_rational(value);
    throw py::type_error("Real() takes a str, int, float, Decimal, Fraction or Real, not " +
                         py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>());
}

py::int_ int_from_real(const Real& x, DecRounding mode) {
    if (decreal::is_error(x)) throw py::value_error("cannot convert an error substitute to int");
    if (decreal::is_overflow(x)) throw std::overflow_error("cannot convert an overflow substitute to int");
    Real n;
    // Rounding first makes n an integer, so any nonzero n has an exponent of 0 or more and the
    // digit count below is at least 1.
    dec_round_int(&x.record(), mode, &n.record());
    const Digits d = digits_of(n);
    if (d.zero) return py::int_(0);
    // An integer: its first e + 1 digits, then e - 57 zeros.
    const int kept = d.exponent >= 57 ? 58 : d.exponent + 1;
    // For 1234.5 rounded toward zero the exponent is 3 and the text is the four digits 1234. At
    // most 58 digits pass through text; larger values are scaled by a power of ten, which keeps
    // them clear of the interpreter's limit on int and text conversion.
    py::int_ v = py::int_(py::str(std::string(d.digits, kept)));
    if (d.exponent > 57) v = py::int_(v * py::int_(10).attr("__pow__")(d.exponent - 57));
    return d.negative ? py::int_(-v) : v;
}

py::object decimal_from_real(const Real& x) {
    const Digits d = digits_of(x);
    const py::object decimal = decimal_module().attr("Decimal");
    if (d.zero) return decimal(0);
    // Drops trailing zeros, stopping at d0 at the latest because a nonzero value has d0 != 0. 1.5
    // becomes digits (1, 5) with exponent 0 - (2 - 1) = -1.
    int n = 58;
    while (d.digits[n - 1] == '0') --n;
    py::tuple digits(n);
    for (int k = 0; k < n; ++k) digits[k] = py::int_(d.digits[k] - '0');
    return decimal(py::make_tuple(d.negative ? 1 : 0, digits, d.exponent - (n - 1)));
}

double float_of(const Real& x) {
    return decreal::is_error(x) ? std::numeric_limits<double>::quiet_NaN() : static_cast<double>(x);
}

std::string repr_of(const Real& x) {
    // The error record reads back from its text; a saturated record shows
    // its record, so that the mark survives eval.
    if (decreal::is_error(x)) return "Real('error')";
    if (decreal::is_overflow(x)) {
        const std::string hex = py::bytes(reinterpret_cast<const char*>(x.record().bytes), 32).attr("hex")().cast<std::string>();
        return "Real.from_record(bytes.fromhex('" + hex + "'))";
    }
    return "Real('" + decreal::to_string(x) + "')";
}

}  // namespace decreal_python
