// Tokens of a calculator line. Every token keeps its place in the line, so
// that an error can name the column and put a caret under it.
#ifndef DECREAL_CALC_LEXER_H
#define DECREAL_CALC_LEXER_H

#include <string>
#include <string_view>
#include <vector>

namespace calc {

// The longest line read and the deepest nesting of parentheses, calls and
// operators: both bound the time and stack a line can take.
constexpr int kMaxLineLength = 4096;
constexpr int kMaxDepth = 64;

enum class Tok {
    Number,     // digits with an optional point and exponent, as the strict reader takes them
    Imaginary,  // a number followed at once by i: 2i, 0.5i
    Name,       // letter or _ first, then letters, digits and _
    Plus,
    Minus,
    Star,
    Slash,
    Caret,
    LParen,
    RParen,
    Comma,
    Assign,
    Percent,    // remainder
    Bang,       // factorial, postfix
    Semicolon,  // between statements
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Equal,     // ==
    NotEqual,  // !=
    End,
};

struct Token {
    Tok kind;
    int pos;  // offset of the first character in the line
    int len;
};

// A problem with a line: what it is and where (offset 0 is column 1).
struct Error {
    int pos = 0;
    std::string message;
};

// Splits a line into tokens ending with Tok::End; a character that begins
// no token is an error. A # starts a comment that runs to the end of the line.
bool tokenize(std::string_view line, std::vector<Token>& out, Error& err);

// What a token reads as in a message: 'sin', '+', end of line.
std::string describe(std::string_view line, const Token& t);

}  // namespace calc

#endif  // DECREAL_CALC_LEXER_H
