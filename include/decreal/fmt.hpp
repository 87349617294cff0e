// Formatting a decreal::Real or decreal::cr::Real with {fmt}
// (fmt::formatter) and, where the standard library has <format>, with
// std::format (std::formatter).
//
// The format mini-language is that of a double:
//   [[fill]align][sign][#][0][width][.precision][type]
//   align      '<' left, '>' right (the default), '^' centred
//   sign       '+' always, '-' only for negatives (the default), ' ' a blank
//   '#'        keep the point and the trailing zeros
//   '0'        pad with zeros after the sign (without an align)
//   type       'f' 'F' fixed, 'e' 'E' scientific, 'g' 'G' general, each with
//              precision 6 unless given; none: the shortest text that reads
//              back to the value (as decreal::to_string), or general with
//              the precision when one is given
// Every rounding is half to even; fixed notation never switches to an
// exponent. An error writes as "error" (padded with blanks even under '0'). The fill is one character; a width or precision taken from an
// argument ({:{}}) is not supported.
//
// This header needs {fmt} (Debian's libfmt-dev); link fmt::fmt yourself.
#ifndef DECREAL_FMT_HPP
#define DECREAL_FMT_HPP

#include <decreal/real.hpp>

#include <fmt/format.h>

#if defined(__has_include)
#if __has_include(<format>) && __cplusplus >= 202002L
#include <format>
#endif
#endif

namespace decreal {
namespace detail {

struct FormatField {
    FormatStyle style;
    char fill = ' ';
    char align = 0;  // '<', '>', '^', or 0 for the default (right)
    bool zero = false;
    int width = 0;
};

// Reads the format options up to their closing '}' (or the end) into f and sets
// it to the position reached; false for a malformed one.
constexpr bool parse_field(const char*& it, const char* end, FormatField& f) {
    auto is_align = [](char c) { return c == '<' || c == '>' || c == '^'; };
    if (it != end && it + 1 != end && is_align(it[1]) && *it != '}') {
        f.fill = *it;
        f.align = it[1];
        it += 2;
    } else if (it != end && is_align(*it)) {
        f.align = *it++;
    }
    if (it != end && (*it == '+' || *it == '-' || *it == ' ')) f.style.sign = *it++;
    if (it != end && *it == '#') {
        f.style.alt = true;
        ++it;
    }
    if (it != end && *it == '0') {
        f.zero = true;
        ++it;
    }
    for (; it != end && is_digit(*it); ++it) {
        if (f.width > 100000000) return false;
        f.width = f.width * 10 + (*it - '0');
    }
    bool has_precision = false;
    if (it != end && *it == '.') {
        ++it;
        if (it == end || !is_digit(*it)) return false;
        int p = 0;
        for (; it != end && is_digit(*it); ++it) {
            if (p > 100000000) return false;
            p = p * 10 + (*it - '0');
        }
        f.style.precision = p;
        has_precision = true;
    }
    char type = 0;
    if (it != end && *it != '}') type = *it++;
    switch (type) {
        case 0: f.style.kind = has_precision ? 'g' : 's'; break;
        case 'f': case 'F': f.style.kind = 'f'; break;
        case 'e': case 'E': f.style.kind = 'e'; break;
        case 'g': case 'G': f.style.kind = 'g'; break;
        default: return false;
    }
    f.style.upper = type == 'E' || type == 'G' || type == 'F';
    if (f.style.kind != 's' && !has_precision) f.style.precision = 6;
    return it == end || *it == '}';
}

template <class Out>
Out put_repeated(Out out, std::uint64_t n, char c) {
    for (; n != 0; --n) *out++ = c;
    return out;
}

// Writes x under the field's format options to out.
template <class Out>
Out format_field(Out out, const RealBase& x, const FormatField& f) {
    TextLayout t;
    layout(t, x.record(), f.style);
    const auto w = static_cast<std::uint64_t>(f.width);
    const std::uint64_t pad = w > t.size ? w - t.size : 0;
    char align = f.align;
    char fill = f.fill;
    if (align == 0 && f.zero && !is_error(x)) {
        align = '=';  // zeros after the sign
        fill = '0';
    }
    std::uint64_t before = 0;  // fill in front
    std::uint64_t inner = 0;   // zeros after the sign
    std::uint64_t after = 0;   // fill behind
    if (align == '<') {
        after = pad;
    } else if (align == '^') {
        before = pad / 2;
        after = pad - before;
    } else if (align == '=' && t.sign_size != 0) {
        inner = pad;
    } else {
        before = pad;
    }
    out = put_repeated(out, before, fill);
    for (int i = 0; i < t.count; ++i) {
        const TextLayout::Piece& p = t.pieces[i];
        for (int k = 0; k < p.length; ++k) {
            *out++ = t.chars[p.offset + k];
            if (i == 0 && k == 0 && t.sign_size != 0) out = put_repeated(out, inner, fill);
        }
        out = put_repeated(out, p.zeros, '0');
    }
    return put_repeated(out, after, fill);
}

}  // namespace detail
}  // namespace decreal

template <class F>
struct fmt::formatter<decreal::BasicReal<F>> {
    decreal::detail::FormatField field;

    constexpr auto parse(fmt::format_parse_context& ctx) -> decltype(ctx.begin()) {
        const char* it = ctx.begin();
        if (!decreal::detail::parse_field(it, ctx.end(), field)) {
            throw fmt::format_error("invalid format options for decreal::Real");
        }
        return it;
    }

    template <class FormatContext>
    auto format(const decreal::BasicReal<F>& x, FormatContext& ctx) const -> decltype(ctx.out()) {
        return decreal::detail::format_field(ctx.out(), x, field);
    }
};

#if defined(__cpp_lib_format)
template <class F>
struct std::formatter<decreal::BasicReal<F>, char> {
    decreal::detail::FormatField field;

    constexpr auto parse(std::format_parse_context& ctx) {
        const char* first = std::to_address(ctx.begin());
        const char* it = first;
        if (!decreal::detail::parse_field(it, std::to_address(ctx.end()), field)) {
            throw std::format_error("invalid format options for decreal::Real");
        }
        return ctx.begin() + (it - first);
    }

    template <class FormatContext>
    auto format(const decreal::BasicReal<F>& x, FormatContext& ctx) const {
        return decreal::detail::format_field(ctx.out(), x, field);
    }
};
#endif

#endif  // DECREAL_FMT_HPP
