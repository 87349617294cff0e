// Reading a Real from text, strictly: from_chars, parse and the text
// constructors. The reader itself is detail::scan in <decreal/real.hpp>,
// shared with the _dr literal so that both read exactly alike: an optional
// sign, digits with an optional point, an optional exponent; the first 58
// significant digits are kept and the rest round them half to even; an
// exponent beyond +-9999 (after that rounding) is out of range.
#include <decreal/real.hpp>

#include <stdexcept>
#include <string>

namespace decreal {

std::from_chars_result from_chars(const char* first, const char* last, Real& value) noexcept {
    const detail::Scan s = detail::scan(first, last, false);
    if (s.ec == std::errc()) value = Real(s.value);
    return {s.ptr, s.ec};
}

ParseResult parse(std::string_view text) noexcept {
    const char* first = text.data();
    const detail::Scan s = detail::scan(first, first + text.size(), true);
    ParseResult r{Real(), static_cast<std::size_t>(s.ptr - first), s.ec};
    if (s.ec == std::errc()) r.value = Real(s.value);
    return r;
}

Real::Real(const char* text) : Real(std::string_view(text)) {}

Real::Real(std::string_view text) : r_{} {
    const ParseResult p = parse(text);
    if (p.ec == std::errc::result_out_of_range) {
        throw std::out_of_range("decreal::Real: exponent out of range in \"" + std::string(text) + "\"");
    }
    if (!p) {
        std::string at;
        for (std::size_t v = p.position; at.empty() || v != 0; v /= 10) at.insert(at.begin(), static_cast<char>('0' + v % 10));
        throw std::invalid_argument("decreal::Real: not a number at position " + at + " of \"" + std::string(text) + "\"");
    }
    r_ = p.value.record();
}

}  // namespace decreal
