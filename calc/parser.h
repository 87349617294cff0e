// The expression tree of a calculator line.
//
//   line      := name '=' expr | expr | (empty)
//   expr      := term { ('+' | '-') term }
//   term      := unary { ('*' | '/') unary }
//   unary     := ('-' | '+') unary | power
//   power     := primary [ '^' unary ]        right-associative, above unary minus
//   primary   := number | imaginary | name | name '(' expr { ',' expr } ')' | '(' expr ')'
//
// So -2^2 is -(2^2), 2^3^2 is 2^9 and 2^-1 is 0.5.
#ifndef DECREAL_CALC_PARSER_H
#define DECREAL_CALC_PARSER_H

#include <string_view>
#include <vector>

#include "calc/lexer.h"

namespace calc {

enum class Op { Number, Imaginary, Name, Call, Neg, Plus, Add, Sub, Mul, Div, Pow };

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

// Parses a whole line; on failure err names the first problem and its place.
bool parse_line(std::string_view line, Tree& tree, Error& err);

}  // namespace calc

#endif  // DECREAL_CALC_PARSER_H
