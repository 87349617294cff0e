// The expression trees of a calculator line.
//
//   line       := statement { ';' statement }
//   statement  := name '=' expr | expr | (empty)
//   expr       := sum [ compare sum ]           compare: < <= > >= == != (1 or 0, as bc)
//   sum        := term { ('+' | '-') term }
//   term       := unary { ('*' | '/' | '%') unary | power }
//                 the bare power: an implicit product after a number (2pi, 2(1+x))
//   unary      := ('-' | '+') unary | power
//   power      := postfix [ '^' unary ]        right-associative, above unary minus
//   postfix    := primary { '!' }
//   primary    := number | imaginary | name | name '(' expr { ',' expr } ')' | '(' expr ')'
//
// So -2^2 is -(2^2), 2^3^2 is 2^9, 2^-1 is 0.5, 2x^2 is 2(x^2), -3! is -(3!).
#ifndef DECREAL_CALC_PARSER_H
#define DECREAL_CALC_PARSER_H

#include <string_view>
#include <vector>

#include "calc/lexer.h"

namespace calc {

enum class Op { Number, Imaginary, Name, Call, Neg, Plus, Fact, Add, Sub, Mul, Div, Rem, Pow, Less, LessEqual, Greater,
                GreaterEqual, Equal, NotEqual };

struct Node {
    Op op;
    int pos;  // the token that names the node: the number, the name, the operator
    int len;
    int a = -1;  // operands (node indices); for a call, the first entry in Tree::args
    int b = -1;  // for a call, the number of arguments
};

struct Tree {
    std::vector<Node> nodes;
    std::vector<int> args;   // argument node indices of the calls
    int root = -1;           // -1 for an empty line
    int assign_pos = -1;     // the assigned name's offset, when the line is an assignment
    int assign_len = 0;
};

// Parses a whole line into its statements (one tree each, an empty
// statement a tree without root); on failure err names the first problem
// and its place.
bool parse_line(std::string_view line, std::vector<Tree>& statements, Error& err);

}  // namespace calc

#endif  // DECREAL_CALC_PARSER_H
