// Reading a Real from text, strictly: from_chars, parse and the text
// constructors. The reader itself is detail::scan in <decreal/real.hpp>,
// shared with the _dr literal so that both read exactly alike: an optional
// sign, digits with an optional point, an optional exponent, or the word
// "error" (the error zero); the first 58 significant digits are kept and the
// rest round them half to even. A number beyond the exponent range after
// that rounding reads as the saturated record with DR_FLAG_OVERFLOW (at or
// above 1E+10000) or as zero with DR_FLAG_UNDERFLOW (below 1E-9999), so that
// every text the library writes reads back; from_chars and parse report it
// as result_out_of_range beside that value.
#include <decreal/real.hpp>

#include <stdexcept>
#include <string>

namespace decreal {
namespace {

// The value of a scan beyond the range, with its flag raised.
void out_of_range(const detail::Scan& s) {
    detail::raise_flags(s.range > 0 ? DR_FLAG_OVERFLOW : DR_FLAG_UNDERFLOW);
}

}  // namespace

std::from_chars_result from_chars(const char* first, const char* last, RealBase& value) noexcept {
    const detail::Scan s = detail::scan(first, last, false);
    if (s.ec == std::errc::result_out_of_range) out_of_range(s);
    if (s.ec != std::errc::invalid_argument) value.record() = s.value;
    return {s.ptr, s.ec};
}

ParseResult parse(std::string_view text) noexcept {
    const char* first = text.data();
    const detail::Scan s = detail::scan(first, first + text.size(), true);
    ParseResult r{Real(), static_cast<std::size_t>(s.ptr - first), s.ec};
    if (s.ec == std::errc::result_out_of_range) out_of_range(s);
    if (s.ec != std::errc::invalid_argument) r.value = Real(s.value);
    return r;
}

namespace {

std::string decimal(std::size_t v) {
    std::string s;
    for (; s.empty() || v != 0; v /= 10) s.insert(s.begin(), static_cast<char>('0' + v % 10));
    return s;
}

// The text around byte `position` for a message: at most 32 bytes of it in
// quotes (whole UTF-8 sequences), control bytes, NUL among them, as \xHH,
// "..." where the text goes on, and then its whole length. A message never
// holds more than a few dozen characters of the text, whatever its size.
std::string excerpt(std::string_view text, std::size_t position) {
    constexpr std::size_t kBefore = 16, kAfter = 16;
    const auto continuation = [&](std::size_t k) { return (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80; };
    if (position > text.size()) position = text.size();
    std::size_t a = position > kBefore ? position - kBefore : 0;
    std::size_t b = text.size() - position > kAfter ? position + kAfter : text.size();
    while (a > 0 && continuation(a)) --a;
    while (b < text.size() && continuation(b)) ++b;
    static const char hex[] = "0123456789abcdef";
    std::string s = a > 0 ? "...\"" : "\"";
    for (std::size_t k = a; k < b; ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            s += "\\x";
            s += hex[c >> 4];
            s += hex[c & 15];
        } else {
            s += static_cast<char>(c);
        }
    }
    s += b < text.size() ? "\"..." : "\"";
    if (a > 0 || b < text.size()) s += " (" + decimal(text.size()) + " bytes)";
    return s;
}

}  // namespace

namespace detail {

DecReal from_text(std::string_view text) {
    const ParseResult p = parse(text);
    if (p.ec == std::errc::invalid_argument) {
        throw std::invalid_argument("decreal::Real: not a number at position " + decimal(p.position) + " of " +
                                    excerpt(text, p.position));
    }
    return p.value.record();
}

}  // namespace detail
}  // namespace decreal
