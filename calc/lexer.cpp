// Tokens of a calculator line.
//
// A number token is the longest run of digits and points, then an exponent
// (e or E, an optional sign, digits) when one follows; the strict reader of
// the library then decides whether the run is a number, so "1.2.3" is one
// token that fails at its second point rather than two numbers. A number
// followed at once by i (not by a longer name) is an imaginary literal. An
// e after the digits with no exponent digits is an error of its own.
#include "calc/lexer.h"

namespace calc {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }

// The end of the number at p, or -1 with err set for an e that starts an
// exponent without its digits ("1.5e", "2e+"). An e that begins a longer
// name ends the number there instead: 2exp(1) is 2 times exp(1).
int scan_number(std::string_view s, int p, Error& err) {
    const int n = static_cast<int>(s.size()), start = p;
    while (p < n && (is_digit(s[p]) || s[p] == '.')) ++p;
    if (p < n && (s[p] == 'e' || s[p] == 'E')) {
        int q = p + 1;
        const bool sign = q < n && (s[q] == '+' || s[q] == '-');
        if (sign) ++q;
        if (q < n && is_digit(s[q])) {
            while (q < n && is_digit(s[q])) ++q;
            return q;
        }
        if (!sign && q < n && is_name_char(s[q])) return p;
        err.pos = q;
        err.message = "missing exponent digits after '" + std::string(s.substr(start, q - start)) + "'" +
                      (sign ? "" : " (" + std::string(s.substr(start, p - start)) + " times Euler's number: write " +
                                       std::string(s.substr(start, p - start)) + "*e)");
        return -1;
    }
    return p;
}

}  // namespace

bool tokenize(std::string_view s, std::vector<Token>& out, Error& err) {
    out.clear();
    const int n = static_cast<int>(s.size());
    int p = 0;
    while (p < n) {
        const char c = s[p];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++p;
            continue;
        }
        if (c == '#') break;
        if (is_digit(c) || c == '.') {
            const int q = scan_number(s, p, err);
            if (q < 0) return false;
            if (q < n && s[q] == 'i' && !(q + 1 < n && is_name_char(s[q + 1]))) {
                out.push_back({Tok::Imaginary, p, q + 1 - p});
                p = q + 1;
            } else {
                out.push_back({Tok::Number, p, q - p});
                p = q;
            }
            continue;
        }
        if (is_name_start(c)) {
            int q = p + 1;
            while (q < n && is_name_char(s[q])) ++q;
            out.push_back({Tok::Name, p, q - p});
            p = q;
            continue;
        }
        const char next = p + 1 < n ? s[p + 1] : '\0';
        if ((c == '<' || c == '>' || c == '=' || c == '!') && next == '=') {
            out.push_back({c == '<' ? Tok::LessEqual : c == '>' ? Tok::GreaterEqual : c == '=' ? Tok::Equal : Tok::NotEqual,
                           p, 2});
            p += 2;
            continue;
        }
        Tok k;
        switch (c) {
            case '+': k = Tok::Plus; break;
            case '-': k = Tok::Minus; break;
            case '*': k = Tok::Star; break;
            case '/': k = Tok::Slash; break;
            case '^': k = Tok::Caret; break;
            case '(': k = Tok::LParen; break;
            case ')': k = Tok::RParen; break;
            case ',': k = Tok::Comma; break;
            case '=': k = Tok::Assign; break;
            case '%': k = Tok::Percent; break;
            case '!': k = Tok::Bang; break;
            case ';': k = Tok::Semicolon; break;
            case '<': k = Tok::Less; break;
            case '>': k = Tok::Greater; break;
            default: {
                err.pos = p;
                const unsigned char u = static_cast<unsigned char>(c);
                if (u >= 0x20 && u < 0x7f) {
                    err.message = std::string("unexpected character '") + c + "'";
                } else {
                    static const char hex[] = "0123456789abcdef";
                    err.message = std::string("unexpected byte 0x") + hex[u >> 4] + hex[u & 15];
                }
                return false;
            }
        }
        out.push_back({k, p, 1});
        ++p;
    }
    out.push_back({Tok::End, p, 0});
    return true;
}

std::string describe(std::string_view line, const Token& t) {
    if (t.kind == Tok::End) return "end of line";
    return "'" + std::string(line.substr(t.pos, t.len)) + "'";
}

}  // namespace calc
