// Stream insertion and extraction of Real and of Complex.
//
// Insertion maps the stream's flags to a format as printf's conversion of a
// double would take them (fixed -> %f, scientific -> %e, neither -> %g, both
// -> the shortest text; precision; showpos; showpoint; uppercase), lays the
// text out and writes it with the width, fill and adjustment of the stream
// (internal puts the fill after the sign), and with the decimal point of the
// stream's locale (no digit grouping). The text is written piece by piece,
// so no buffer as long as the text is needed.
//
// Extraction skips white space as the stream says, takes the longest run of
// "+-.0123456789eE" (at most 1024 characters), or of letters of "error"
// when the run starts with 'e', and requires it to be exactly one number or
// the word "error"; otherwise failbit is set and the value is left
// unchanged. The point is the decimal point of the stream's locale. A number
// beyond the exponent range reads as the saturated record or zero, with its
// flag, as from_chars gives it.
#include <decreal/real.hpp>

#include <istream>
#include <locale>
#include <ostream>
#include <streambuf>

namespace decreal {
namespace {

detail::FormatStyle style_of(const std::ios_base& s) {
    detail::FormatStyle style;
    const std::ios_base::fmtflags f = s.flags();
    const std::ios_base::fmtflags field = f & std::ios_base::floatfield;
    if (field == std::ios_base::fixed) {
        style.kind = 'f';
    } else if (field == std::ios_base::scientific) {
        style.kind = 'e';
    } else if (field == (std::ios_base::fixed | std::ios_base::scientific)) {
        style.kind = 's';
    } else {
        style.kind = 'g';
    }
    const std::streamsize p = s.precision();
    style.precision = p < 0 ? 6 : p > 1000000000 ? 1000000000 : static_cast<int>(p);
    style.sign = (f & std::ios_base::showpos) ? '+' : '-';
    style.upper = (f & std::ios_base::uppercase) != 0;
    style.alt = (f & std::ios_base::showpoint) != 0;
    return style;
}

bool put_zeros(std::streambuf* sb, std::uint64_t n, char fill) {
    char block[64];
    for (char& c : block) c = fill;
    while (n != 0) {
        const std::uint64_t k = n < sizeof block ? n : sizeof block;
        if (sb->sputn(block, static_cast<std::streamsize>(k)) != static_cast<std::streamsize>(k)) return false;
        n -= k;
    }
    return true;
}

bool put_text(std::streambuf* sb, const detail::TextLayout& t, int skip) {
    for (int i = 0; i < t.count; ++i) {
        const detail::TextLayout::Piece& p = t.pieces[i];
        const int from = i == 0 ? skip : 0;
        const std::streamsize len = p.length - from;
        if (sb->sputn(t.chars + p.offset + from, len) != len) return false;
        if (!put_zeros(sb, p.zeros, '0')) return false;
    }
    return true;
}

// Writes the laid-out texts (one, or the parts of a complex value with its
// punctuation) padded to the stream's width.
std::ostream& emit(std::ostream& os, const detail::TextLayout* parts, int count) {
    const std::ostream::sentry ok(os);
    if (!ok) return os;
    std::uint64_t size = 0;
    for (int i = 0; i < count; ++i) size += parts[i].size;
    if (count == 2) size += 3;  // "(", ",", ")"
    const std::streamsize w = os.width();
    const std::uint64_t pad = w > 0 && static_cast<std::uint64_t>(w) > size ? static_cast<std::uint64_t>(w) - size : 0;
    const std::ios_base::fmtflags adjust = os.flags() & std::ios_base::adjustfield;
    const char fill = os.fill();
    std::streambuf* sb = os.rdbuf();
    bool good = true;
    if (count == 1) {
        const detail::TextLayout& t = parts[0];
        if (adjust == std::ios_base::internal && t.sign_size != 0) {
            good = sb->sputc(t.chars[t.pieces[0].offset]) != std::char_traits<char>::eof() &&
                   put_zeros(sb, pad, fill) && put_text(sb, t, 1);
        } else if (adjust == std::ios_base::left) {
            good = put_text(sb, t, 0) && put_zeros(sb, pad, fill);
        } else {
            good = put_zeros(sb, pad, fill) && put_text(sb, t, 0);
        }
    } else {
        const bool left = adjust == std::ios_base::left;
        const auto eof = std::char_traits<char>::eof();
        good = (left || put_zeros(sb, pad, fill)) && sb->sputc('(') != eof && put_text(sb, parts[0], 0) &&
               sb->sputc(',') != eof && put_text(sb, parts[1], 0) && sb->sputc(')') != eof &&
               (!left || put_zeros(sb, pad, fill));
    }
    os.width(0);
    if (!good) os.setstate(std::ios_base::badbit);
    return os;
}

char decimal_point(const std::ios_base& s) { return std::use_facet<std::numpunct<char>>(s.getloc()).decimal_point(); }

// The point of a laid-out text becomes the locale's decimal point.
void localise(detail::TextLayout& t, char point) {
    if (point == '.') return;
    for (int i = 0; i < t.count; ++i) {
        char* c = t.chars + t.pieces[i].offset;
        for (int k = 0; k < t.pieces[i].length; ++k) {
            if (c[k] == '.') c[k] = point;
        }
    }
}

bool is_number_char(int c, char point) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == point || c == 'e' || c == 'E';
}

bool is_word_char(int c) { return c == 'e' || c == 'r' || c == 'o'; }

}  // namespace

std::ostream& operator<<(std::ostream& os, const RealBase& x) {
    detail::TextLayout t;
    detail::layout(t, x.record(), style_of(os));
    localise(t, decimal_point(os));
    return emit(os, &t, 1);
}

std::ostream& operator<<(std::ostream& os, const Complex& z) {
    const detail::FormatStyle style = style_of(os);
    detail::TextLayout t[2];
    detail::layout(t[0], z.real().record(), style);
    detail::layout(t[1], z.imag().record(), style);
    const char point = decimal_point(os);
    localise(t[0], point);
    localise(t[1], point);
    return emit(os, t, 2);
}

std::istream& operator>>(std::istream& is, RealBase& x) {
    const std::istream::sentry ok(is);
    if (!ok) return is;
    char buf[1024];
    std::size_t n = 0;
    bool too_long = false;
    std::ios_base::iostate state = std::ios_base::goodbit;
    std::streambuf* sb = is.rdbuf();
    const auto eof = std::char_traits<char>::eof();
    const char point = decimal_point(is);
    bool word = false;  // the run started with 'e': the word "error"
    for (int c = sb->sgetc();; c = sb->snextc()) {
        if (c == eof) {
            state |= std::ios_base::eofbit;
            break;
        }
        if (n == 0 && c == 'e') word = true;
        if (word ? !is_word_char(c) : !is_number_char(c, point)) break;
        if (n < sizeof buf) {
            buf[n++] = c == point ? '.' : static_cast<char>(c);
        } else {
            too_long = true;
        }
    }
    const detail::Scan s = detail::scan(buf, buf + n, true);
    if (too_long || s.ec == std::errc::invalid_argument) {
        state |= std::ios_base::failbit;
    } else {
        if (s.ec == std::errc::result_out_of_range) detail::raise_flags(s.range > 0 ? DR_FLAG_OVERFLOW : DR_FLAG_UNDERFLOW);
        x.record() = s.value;
    }
    is.setstate(state);
    return is;
}

std::istream& operator>>(std::istream& is, Complex& z) {
    Real re, im;
    if (!(is >> std::ws)) return is;
    if (is.peek() != '(') {
        if (is >> re) z = Complex(re);
        return is;
    }
    is.get();
    if (!(is >> re)) return is;
    int c = (is >> std::ws).get();
    if (c == ',') {
        if (!(is >> im)) return is;
        c = (is >> std::ws).get();
    }
    if (c != ')') {
        is.setstate(std::ios_base::failbit);
        return is;
    }
    z = Complex(re, im);
    return is;
}

}  // namespace decreal
