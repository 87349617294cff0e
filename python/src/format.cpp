// format(x, style) for a Real: Python's format mini-language, as float has it,
//   [[fill]align][sign][z][#][0][width][grouping][.precision][type]
// with the types e E f F g G % and none. The digits come from decreal's own
// fixed and scientific output (to_chars), rounded half to even at the last
// place shown; this unit adds what is Python's: the choice between fixed and
// scientific for g and none, '#', 'z', the sign, grouping, fill and
// alignment, and '%'.
//
// Where float differs from Decimal, float's output is followed (an exponent
// of at least two digits, e+05), with one exception that a decimal type
// needs: a missing precision means every digit of the value rather than six.
#include "bindings.h"

#include <charconv>

namespace decreal_python {

namespace {

struct Style {
    std::string fill = " ";
    char align = '\0';
    char sign = '-';
    bool no_negative_zero = false;  // z
    bool alternate = false;         // #
    int width = 0;
    char grouping = '\0';
    int precision = -1;
    char type = '\0';
};

bool is_align(char c) { return c == '<' || c == '>' || c == '=' || c == '^'; }

int read_number(const std::string& s, std::size_t& pos) {
    long long v = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        v = v * 10 + (s[pos++] - '0');
        if (v > 1000000) throw py::value_error("Too many decimal digits in format string");
    }
    return static_cast<int>(v);
}

Style parse_style(const std::string& s) {
    Style style;
    std::size_t pos = 0;
    // A fill character is one code point: its UTF-8 length from the lead byte.
    std::size_t lead = 1;
    if (!s.empty()) {
        const auto c = static_cast<unsigned char>(s[0]);
        lead = c < 0x80 ? 1 : (c >= 0xF0 ? 4 : (c >= 0xE0 ? 3 : 2));
    }
    bool fill_given = false;
    if (s.size() > lead && is_align(s[lead])) {
        style.fill = s.substr(0, lead);
        style.align = s[lead];
        fill_given = true;
        pos = lead + 1;
    } else if (!s.empty() && is_align(s[0])) {
        style.align = s[0];
        pos = 1;
    }
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-' || s[pos] == ' ')) style.sign = s[pos++];
    if (pos < s.size() && s[pos] == 'z') {
        style.no_negative_zero = true;
        ++pos;
    }
    if (pos < s.size() && s[pos] == '#') {
        style.alternate = true;
        ++pos;
    }
    if (!fill_given && pos < s.size() && s[pos] == '0') {
        style.fill = "0";
        if (style.align == '\0') style.align = '=';
        ++pos;
    }
    style.width = read_number(s, pos);
    if (pos < s.size() && (s[pos] == ',' || s[pos] == '_')) {
        style.grouping = s[pos++];
        if (pos < s.size() && (s[pos] == ',' || s[pos] == '_')) {
            throw py::value_error("Cannot specify both ',' and '_'.");
        }
    }
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        if (pos == s.size() || s[pos] < '0' || s[pos] > '9') throw py::value_error("Format specifier missing precision");
        style.precision = read_number(s, pos);
    }
    if (s.size() - pos > 1) throw py::value_error("Invalid format specifier '" + s + "' for object of type 'Real'");
    if (pos < s.size()) {
        style.type = s[pos];
        static const std::string types = "eEfFgG%";
        if (types.find(style.type) == std::string::npos) {
            throw py::value_error(std::string("Unknown format code '") + style.type + "' for object of type 'Real'");
        }
    }
    if (style.align == '\0') style.align = '>';
    return style;
}

// x (not negative) by to_chars in the format, with every digit when
// precision < 0. A fixed text of the largest value has 10000 digits.
std::string chars(const Real& x, std::chars_format fmt, int precision) {
    if (precision >= 0) return decreal::to_string(x, fmt, precision);
    std::string out(10100, '\0');
    const auto r = decreal::to_chars(out.data(), out.data() + out.size(), x, fmt);
    out.resize(static_cast<std::size_t>(r.ptr - out.data()));
    return out;
}

// A scientific text with its exponent written as float writes it: a sign and
// at least two digits. Returns the exponent.
int normalise_exponent(std::string& text) {
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos) return 0;
    int value = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), value);
    std::string exp = std::to_string(value < 0 ? -value : value);
    if (exp.size() < 2) exp.insert(0, "0");
    text.replace(e, std::string::npos, std::string("e") + (value < 0 ? '-' : '+') + exp);
    return value;
}

void strip_trailing_zeros(std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return;
    const std::size_t e = text.find('e');
    const std::size_t end = e == std::string::npos ? text.size() : e;
    std::size_t last = end;
    while (last > point + 1 && text[last - 1] == '0') --last;
    if (last == point + 1) --last;  // the point itself
    text.erase(last, end - last);
}

// %g with precision p (p >= 1): scientific when the exponent after rounding
// to p digits is below -4 or at least p - shift; trailing zeros go unless
// alternate. shift is 1 for the format with no type, which keeps a digit
// after the point in fixed notation.
std::string general(const Real& x, int p, bool alternate, int shift) {
    std::string sci = chars(x, std::chars_format::scientific, p - 1);
    const int e = normalise_exponent(sci);
    std::string out = e >= -4 && e < p - shift ? chars(x, std::chars_format::fixed, p - 1 - e) : sci;
    if (!alternate) strip_trailing_zeros(out);
    return out;
}

int significant_digits(const Real& x) {
    const Digits d = digits_of(x);
    int n = 58;
    while (n > 1 && d.digits[n - 1] == '0') --n;
    return n;
}

void insert_point_if_missing(std::string& text) {
    if (text.find('.') != std::string::npos) return;
    const std::size_t e = text.find('e');
    text.insert(e == std::string::npos ? text.size() : e, ".");
}

std::string group(const std::string& digits, char separator) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0) out += separator;
        out += digits[k];
    }
    return out;
}

}  // namespace

std::string format_real(const Real& x, const std::string& style_text) {
    const Style style = parse_style(style_text);
    const Real v = style.type == '%' ? x * Real(100) : x;
    bool negative = decreal::is_negative(v);
    const Real a = decreal::abs(v);
    std::string body;
    switch (style.type) {
        case 'f':
        case 'F':
        case '%':
            body = chars(a, std::chars_format::fixed, style.precision);
            if (style.alternate) insert_point_if_missing(body);
            break;
        case 'e':
        case 'E':
            body = chars(a, std::chars_format::scientific, style.precision);
            normalise_exponent(body);
            if (style.alternate) insert_point_if_missing(body);
            break;
        case 'g':
        case 'G':
            body = general(a, style.precision < 0 ? significant_digits(a) : (style.precision == 0 ? 1 : style.precision),
                           style.alternate, 0);
            if (style.alternate) insert_point_if_missing(body);
            break;
        default:
            if (style.precision < 0) {
                body = decreal::to_string(a);
            } else {
                body = general(a, style.precision == 0 ? 1 : style.precision, style.alternate, 1);
                if (body.find_first_of(".e") == std::string::npos) body += ".0";
            }
            break;
    }
    if (style.type == 'E' || style.type == 'G') {
        for (char& c : body) c = c == 'e' ? 'E' : c;
    }
    if (style.no_negative_zero && body.find_first_of("123456789") >= body.find_first_of("eE%")) negative = false;
    if (style.type == '%') body += '%';

    const std::string sign = negative ? "-" : (style.sign == '+' ? "+" : (style.sign == ' ' ? " " : ""));
    const std::size_t int_end = body.find_first_not_of("0123456789");
    std::string digits = body.substr(0, int_end);
    const std::string rest = int_end == std::string::npos ? "" : body.substr(int_end);
    if (style.grouping != '\0') {
        if (style.align == '=' && style.fill == "0") {
            // Zero padding is part of the number: it is grouped too.
            const long long room = static_cast<long long>(style.width) - static_cast<long long>(sign.size() + rest.size());
            while (static_cast<long long>(group(digits, style.grouping).size()) < room) digits.insert(0, "0");
        }
        digits = group(digits, style.grouping);
    }
    const std::string number = digits + rest;
    const long long pad = static_cast<long long>(style.width) - static_cast<long long>(sign.size() + number.size());
    auto fill = [&style](long long n) {
        std::string out;
        for (long long k = 0; k < n; ++k) out += style.fill;
        return out;
    };
    if (pad <= 0) return sign + number;
    switch (style.align) {
        case '<': return sign + number + fill(pad);
        case '^': return fill(pad / 2) + sign + number + fill(pad - pad / 2);
        case '=': return sign + fill(pad) + number;
        default: return fill(pad) + sign + number;
    }
}

}  // namespace decreal_python
