// Test support: records written as "FF:" + the 66-character text form, where
// FF is the exact flags byte in hex. Formatting and parsing here are
// independent of the library's own conversions, so kernel tests do not rely
// on the code under test to state their expectations.
#ifndef DECREAL_TESTS_SUPPORT_H
#define DECREAL_TESTS_SUPPORT_H

#include <decreal/decreal.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace dtest {

// "FF:+d.ddd...E+eeee" -> record with exactly that flags byte. A text form
// without the "FF:" prefix takes the flags its signs imply.
inline DecReal rec(const std::string& s) {
    DecReal r{};
    std::string f = s;
    unsigned flags = 0;
    bool explicit_flags = false;
    if (s.size() == 69 && s[2] == ':') {
        flags = static_cast<unsigned>(std::stoul(s.substr(0, 2), nullptr, 16));
        f = s.substr(3);
        explicit_flags = true;
    }
    if (f.size() != 66) {
        ADD_FAILURE() << "bad test record: " << s;
        return r;
    }
    auto nib = [&](int pos) { return static_cast<std::uint8_t>(f[static_cast<std::size_t>(pos)] - '0'); };
    if (!explicit_flags) flags = (f[0] == '-' ? DR_NEG : 0u) | (f[61] == '-' ? DR_EXPNEG : 0u);
    r.bytes[0] = static_cast<std::uint8_t>(flags);
    r.bytes[1] = static_cast<std::uint8_t>((nib(62) << 4) | nib(63));
    r.bytes[2] = static_cast<std::uint8_t>((nib(64) << 4) | nib(65));
    r.bytes[3] = static_cast<std::uint8_t>((nib(1) << 4) | nib(3));
    for (int k = 4; k < 32; ++k) r.bytes[k] = static_cast<std::uint8_t>((nib(2 * k - 4) << 4) | nib(2 * k - 3));
    return r;
}

// Record -> "FF:" + text form; nibbles above 9 show as letters.
inline std::string show(const DecReal& x) {
    static const char hex[] = "0123456789ABCDEF";
    std::string s(69, ' ');
    s[0] = hex[x.bytes[0] >> 4];
    s[1] = hex[x.bytes[0] & 15];
    s[2] = ':';
    std::string f(66, '0');
    f[0] = (x.bytes[0] & DR_NEG) ? '-' : '+';
    f[1] = hex[x.bytes[3] >> 4];
    f[2] = '.';
    f[3] = hex[x.bytes[3] & 15];
    for (int k = 4; k < 32; ++k) {
        f[static_cast<std::size_t>(2 * k - 4)] = hex[x.bytes[k] >> 4];
        f[static_cast<std::size_t>(2 * k - 3)] = hex[x.bytes[k] & 15];
    }
    f[60] = 'E';
    f[61] = (x.bytes[0] & DR_EXPNEG) ? '-' : '+';
    f[62] = hex[x.bytes[1] >> 4];
    f[63] = hex[x.bytes[1] & 15];
    f[64] = hex[x.bytes[2] >> 4];
    f[65] = hex[x.bytes[2] & 15];
    return s.substr(0, 3) + f;
}

// Short decimal literal -> record, for operands such as "1.5", "-3e-7".
// Digits beyond the 58th are an error in a test.
inline DecReal num(const std::string& s) {
    std::string digits;
    bool neg = false;
    long exp10 = 0;
    long point = -1;
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '-') neg = true;
        else if (c == '+') continue;
        else if (c == '.') point = static_cast<long>(digits.size());
        else if (c >= '0' && c <= '9') digits += c;
        else if (c == 'e' || c == 'E') { exp10 = std::stol(s.substr(i + 1)); break; }
    }
    if (point < 0) point = static_cast<long>(digits.size());
    std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) return DecReal{};
    const long e = exp10 + point - static_cast<long>(lead) - 1;
    std::string m = digits.substr(lead);
    const std::size_t last = m.find_last_not_of('0');
    m = m.substr(0, last + 1);
    if (m.size() > 58) ADD_FAILURE() << "literal too long: " << s;
    m.resize(58, '0');
    char form[80];
    std::snprintf(form, sizeof form, "%c%c.%sE%c%04ld", neg ? '-' : '+', m[0], m.substr(1).c_str(),
                  e < 0 ? '-' : '+', e < 0 ? -e : e);
    return rec(form);
}

// The substitute values and the two simplest records as expectations.
inline constexpr const char* kZero = "00:+0.000000000000000000000000000000000000000000000000000000000E+0000";
inline constexpr const char* kOne = "00:+1.000000000000000000000000000000000000000000000000000000000E+0000";
inline constexpr const char* kErrorZero = "02:+0.000000000000000000000000000000000000000000000000000000000E+0000";
inline constexpr const char* kMax = "20:+9.999999999999999999999999999999999999999999999999999999999E+9999";
inline constexpr const char* kNegMax = "A0:-9.999999999999999999999999999999999999999999999999999999999E+9999";
inline constexpr const char* kMaxError = "22:+9.999999999999999999999999999999999999999999999999999999999E+9999";

inline bool same(const DecReal& a, const DecReal& b) { return std::memcmp(a.bytes, b.bytes, 32) == 0; }

}  // namespace dtest

// EXPECT_REC(actual, "FF:text form") or EXPECT_REC(actual, record).
#define EXPECT_REC(actual, expected) EXPECT_EQ(::dtest::show(actual), ::dtest::show(::dtest::as_rec(expected)))

namespace dtest {
inline DecReal as_rec(const DecReal& x) { return x; }
inline DecReal as_rec(const std::string& s) { return rec(s); }
inline DecReal as_rec(const char* s) { return rec(s); }

// The one table runner of the suites. A row names the operation, its
// operand(s), the record it must give ("FF:" + text form, the text form
// alone, or a record's show()) and what the row shows; each row is run as
// written and again with the result written over each operand, which must
// give the same record.
using Unary = void (*)(const DecReal*, DecReal*);
using Binary = void (*)(const DecReal*, const DecReal*, DecReal*);

struct Row {
    Unary f;
    DecReal x;
    std::string want;
    std::string what;
};

struct Row2 {
    Binary f;
    DecReal a, b;
    std::string want;
    std::string what;
};

inline void check_rows(const Row* rows, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.what + " (" + show(row.x) + ")");
        DecReal r;
        row.f(&row.x, &r);
        EXPECT_REC(r, row.want);
        DecReal alias = row.x;
        row.f(&alias, &alias);
        EXPECT_REC(alias, row.want) << "result over the operand";
    }
}

inline void check_rows(const Row2* rows, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const Row2& row = rows[i];
        SCOPED_TRACE(row.what + " (" + show(row.a) + ", " + show(row.b) + ")");
        DecReal r;
        row.f(&row.a, &row.b, &r);
        EXPECT_REC(r, row.want);
        DecReal alias = row.a;
        row.f(&alias, &row.b, &alias);
        EXPECT_REC(alias, row.want) << "result over the first operand";
        alias = row.b;
        row.f(&row.a, &alias, &alias);
        EXPECT_REC(alias, row.want) << "result over the second operand";
    }
}

template <class R, std::size_t N>
void check_rows(const R (&rows)[N]) {
    check_rows(rows, N);
}
}  // namespace dtest

#endif  // DECREAL_TESTS_SUPPORT_H
