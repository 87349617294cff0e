// Writing a Real as text: the shortest round-trip text, fixed, scientific and
// general notation at a precision, as printf writes a double.
//
// Method. The mantissa's digits, trailing zeros dropped, and the signed
// exponent are rounded half to even at the last place shown (a carry out of
// the leading digit makes 1 at the next exponent), then laid out as at most
// three pieces of characters each followed by a run of zeros: the zeros
// stand for the places beyond the 58 digits (1E+30 in fixed notation, or a
// precision past the last digit), so no text needs a buffer of its length.
//   shortest    fixed or scientific with exactly the significant digits,
//               whichever is shorter, fixed on a tie
//   fixed       precision = digits after the point; never an exponent
//   scientific  precision = digits after the leading digit; exponent with a
//               sign and at least two digits
//   general     precision P significant digits (0 counts as 1); with X the
//               exponent after rounding, fixed when P > X >= -4, else
//               scientific; trailing zeros and a bare point go unless alt
// A record marked DR_ERROR writes as "error" (no sign, whatever the style),
// which the readers read back; the other marks are not shown (DR_MAX writes
// as its digits, "1e+10000" where they round up, which reads back to it).
#include <decreal/real.hpp>

#include <cstring>

namespace decreal {
namespace detail {
namespace {

struct Digits {
    std::uint8_t d[58];
    int n;  // significant digits, trailing zeros dropped; 0 for zero
    int e;  // exponent of d[0]
};

Digits digits_of(const DecReal& x) {
    Digits g{};
    if (x.bytes[3] == 0) return g;
    for (int k = 0; k < 29; ++k) {
        g.d[2 * k] = static_cast<std::uint8_t>(x.bytes[3 + k] >> 4);
        g.d[2 * k + 1] = static_cast<std::uint8_t>(x.bytes[3 + k] & 15);
    }
    g.n = 58;
    while (g.n > 0 && g.d[g.n - 1] == 0) --g.n;
    g.e = exponent_of(x);
    return g;
}

// Keeps the first `keep` significant digits, half to even.
void round_to(Digits& g, long long keep) {
    if (g.n == 0 || keep >= g.n) return;
    if (keep < 0) {
        g.n = 0;
        return;
    }
    const int k = static_cast<int>(keep);
    const int r = g.d[k];
    const bool rest = g.n - 1 > k;  // the last listed digit is non-zero
    const bool odd = k > 0 && (g.d[k - 1] & 1) != 0;
    const bool up = r > 5 || (r == 5 && (rest || odd));
    g.n = k;
    if (up) {
        int i = k - 1;
        while (i >= 0 && g.d[i] == 9) --i;
        if (i < 0) {
            g.d[0] = 1;
            g.n = 1;
            ++g.e;
        } else {
            ++g.d[i];
            g.n = i + 1;
        }
    }
    while (g.n > 0 && g.d[g.n - 1] == 0) --g.n;
}

int exponent_digits(int e) {
    const int m = e < 0 ? -e : e;
    return m >= 10000 ? 5 : m >= 1000 ? 4 : m >= 100 ? 3 : 2;
}

class Builder {
public:
    explicit Builder(TextLayout& t) : t_(t) {
        t_.count = 0;
        t_.size = 0;
        t_.sign_size = 0;
        used_ = 0;
        open();
    }
    void sign(char c) {
        if (c == 0) return;
        put(c);
        t_.sign_size = 1;
    }
    void put(char c) {
        t_.chars[used_++] = c;
        ++t_.pieces[t_.count - 1].length;
        ++t_.size;
    }
    void zeros(std::uint64_t n) {
        t_.pieces[t_.count - 1].zeros += n;
        t_.size += n;
    }
    // Starts a new piece once the current one has its zeros.
    void open() {
        TextLayout::Piece& p = t_.pieces[t_.count++];
        p.offset = static_cast<std::uint8_t>(used_);
        p.length = 0;
        p.zeros = 0;
    }

private:
    TextLayout& t_;
    int used_;
};

char digit(int v) { return static_cast<char>('0' + v); }

// Fixed notation with `prec` digits after the point; g is already rounded
// to that place.
void fixed(Builder& b, const Digits& g, long long prec, bool alt) {
    const bool point = prec > 0 || alt;
    const auto p = static_cast<std::uint64_t>(prec);
    if (g.n == 0) {
        b.put('0');
        if (point) b.put('.');
        b.zeros(p);
        return;
    }
    if (g.e >= 0) {
        const int shown = g.n < g.e + 1 ? g.n : g.e + 1;
        for (int k = 0; k < shown; ++k) b.put(digit(g.d[k]));
        b.zeros(static_cast<std::uint64_t>(g.e + 1 - shown));
        if (!point) return;
        b.open();
        b.put('.');
        for (int k = g.e + 1; k < g.n; ++k) b.put(digit(g.d[k]));
        const int frac = g.n > g.e + 1 ? g.n - g.e - 1 : 0;
        b.zeros(p - static_cast<std::uint64_t>(frac));
        return;
    }
    b.put('0');
    b.put('.');
    const auto lead = static_cast<std::uint64_t>(-g.e - 1);
    b.zeros(lead);
    b.open();
    for (int k = 0; k < g.n; ++k) b.put(digit(g.d[k]));
    b.zeros(p - lead - static_cast<std::uint64_t>(g.n));
}

// Scientific notation with `prec` digits after the leading one.
void scientific(Builder& b, const Digits& g, long long prec, bool alt, bool upper) {
    b.put(g.n == 0 ? '0' : digit(g.d[0]));
    if (prec > 0 || alt) b.put('.');
    for (int k = 1; k < g.n; ++k) b.put(digit(g.d[k]));
    const int after = g.n > 1 ? g.n - 1 : 0;
    b.zeros(static_cast<std::uint64_t>(prec) - static_cast<std::uint64_t>(after));
    b.open();
    const int e = g.n == 0 ? 0 : g.e;
    b.put(upper ? 'E' : 'e');
    b.put(e < 0 ? '-' : '+');
    const int m = e < 0 ? -e : e;
    const int nd = exponent_digits(e);
    int div = 1;
    for (int k = 1; k < nd; ++k) div *= 10;
    for (; div != 0; div /= 10) b.put(digit(m / div % 10));
}

long long fixed_length(const Digits& g) {
    if (g.e >= g.n - 1) return g.e + 1;
    if (g.e >= 0) return g.n + 1;
    return 2 + (-g.e - 1) + g.n;
}

long long scientific_length(const Digits& g) { return g.n + (g.n > 1 ? 1 : 0) + 2 + exponent_digits(g.e); }

}  // namespace

void layout(TextLayout& out, const DecReal& x, const FormatStyle& style) noexcept {
    Builder b(out);
    if (x.bytes[0] & DR_ERROR) {
        for (const char* c = "error"; *c != '\0'; ++c) b.put(*c);
        return;
    }
    Digits g = digits_of(x);
    const bool negative = sign_of(x) < 0;
    b.sign(negative ? '-' : style.sign == '+' ? '+' : style.sign == ' ' ? ' ' : 0);
    char kind = style.kind;
    long long prec = style.precision;
    if (kind == 'g' && prec < 0 && style.precision < 0) prec = 6;
    if (kind == 's') {
        if (g.n == 0 || fixed_length(g) <= scientific_length(g)) {
            kind = 'f';
            prec = g.n - 1 - g.e > 0 ? g.n - 1 - g.e : 0;
            if (prec == 0 && style.alt) prec = 1;  // "100.0", as a double's '#' gives
        } else {
            kind = 'e';
            prec = g.n - 1;
        }
    }
    switch (kind) {
        case 'f':
            if (prec < 0) prec = g.n - 1 - g.e > 0 ? g.n - 1 - g.e : 0;
            round_to(g, g.e + 1 + prec);
            fixed(b, g, prec, style.alt);
            break;
        case 'e':
            if (prec < 0) prec = g.n > 1 ? g.n - 1 : 0;
            round_to(g, prec + 1);
            scientific(b, g, prec, style.alt, style.upper);
            break;
        default: {  // 'g'
            const long long p = prec == 0 ? 1 : prec;
            round_to(g, p);
            const long long xe = g.n == 0 ? 0 : g.e;
            if (p > xe && xe >= -4) {
                long long f = p - 1 - xe;
                if (!style.alt) f = g.n - 1 - xe > 0 ? g.n - 1 - xe : 0;
                fixed(b, g, f, style.alt);
            } else {
                long long f = p - 1;
                if (!style.alt) f = g.n > 1 ? g.n - 1 : 0;
                scientific(b, g, f, style.alt, style.upper);
            }
            break;
        }
    }
}

void write(const TextLayout& t, char* out) noexcept {
    for (int i = 0; i < t.count; ++i) {
        const TextLayout::Piece& p = t.pieces[i];
        std::memcpy(out, t.chars + p.offset, p.length);
        out += p.length;
        std::memset(out, '0', static_cast<std::size_t>(p.zeros));
        out += p.zeros;
    }
}

}  // namespace detail

namespace {

std::to_chars_result emit(char* first, char* last, const RealBase& x, const detail::FormatStyle& style) noexcept {
    detail::TextLayout t;
    detail::layout(t, x.record(), style);
    if (t.size > static_cast<std::uint64_t>(last - first)) return {last, std::errc::value_too_large};
    detail::write(t, first);
    return {first + t.size, std::errc()};
}

char kind_of(std::chars_format fmt) {
    if (fmt == std::chars_format::fixed) return 'f';
    if (fmt == std::chars_format::scientific) return 'e';
    if (fmt == std::chars_format::general) return 'g';
    return 0;
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, const RealBase& x) noexcept {
    return emit(first, last, x, detail::FormatStyle{});
}

std::to_chars_result to_chars(char* first, char* last, const RealBase& x, std::chars_format fmt) noexcept {
    detail::FormatStyle style;
    style.kind = kind_of(fmt);
    if (style.kind == 0) return {first, std::errc::invalid_argument};
    if (style.kind == 'g') style.kind = 's';
    return emit(first, last, x, style);
}

std::to_chars_result to_chars(char* first, char* last, const RealBase& x, std::chars_format fmt, int precision) noexcept {
    detail::FormatStyle style;
    style.kind = kind_of(fmt);
    if (style.kind == 0) return {first, std::errc::invalid_argument};
    style.precision = precision < 0 ? 6 : precision;
    return emit(first, last, x, style);
}

namespace {
std::string text_of(const RealBase& x, const detail::FormatStyle& style) {
    detail::TextLayout t;
    detail::layout(t, x.record(), style);
    std::string s(static_cast<std::size_t>(t.size), '\0');
    detail::write(t, &s[0]);
    return s;
}
}  // namespace

std::string to_string(const RealBase& x) { return text_of(x, detail::FormatStyle{}); }

std::string to_string(const RealBase& x, std::chars_format fmt, int precision) {
    detail::FormatStyle style;
    style.kind = kind_of(fmt);
    if (style.kind == 0) style.kind = 's';
    style.precision = precision < 0 ? 6 : precision;
    return text_of(x, style);
}

}  // namespace decreal
