// Recursive descent over the tokens of one line, building the tree of
// parser.h. Depth is counted at every level that recurses, so a line of
// 4096 characters can neither overflow the stack nor take long.
#include "calc/parser.h"

#include <string>

namespace calc {
namespace {

// Turns the token list into tree nodes in one left-to-right pass. Each grammar method starts at
// i_, leaves i_ on the first token it did not use, and hands back the index of its node through
// the int reference. The methods call one another from the loosest binding to the tightest, and
// primary goes back to expr for parentheses and arguments. A false return means err_ is filled and
// goes straight up, so i_, depth_ and the half-built tree are not restored. The token list has to
// end in Tok::End, which is what stops peek from running on.
class Parser {
public:
    Parser(std::string_view line, const std::vector<Token>& toks, Tree& tree, Error& err)
        : s_(line), t_(toks), tree_(tree), err_(err) {}

    bool line() {
        if (peek().kind == Tok::End) return true;
        // Reading t_[1] is possible because a Name is never the last token: at least End follows
        // it. Only this one '=' is accepted, so in x = y = 2 the second one is reported as a
        // missing operator.
        if (peek().kind == Tok::Name && t_[1].kind == Tok::Assign) {
            tree_.assign_pos = peek().pos;
            tree_.assign_len = peek().len;
            i_ += 2;
        }
        int root;
        if (!expr(root)) return false;
        if (peek().kind != Tok::End) {
            if (peek().kind == Tok::RParen) return fail(peek().pos, "unmatched ')'");
            return fail(peek().pos, "expected an operator, found " + describe(s_, peek()));
        }
        // Set only once the whole line is accepted; until then root stays -1, which callers read
        // as an empty line.
        tree_.root = root;
        return true;
    }

private:
    const Token& peek() const { return t_[i_]; }

    bool fail(int pos, std::string msg) {
        err_.pos = pos;
        err_.message = std::move(msg);
        return false;
    }

    // Operands are added before the node that uses them, so a node's index is higher than those of
    // its operands. For a - b + c the nodes are a 0, b 1, Sub(0, 1) 2, c 3 and Add(2, 3) 4.
    int add(Op op, const Token& t, int a = -1, int b = -1) {
        tree_.nodes.push_back({op, t.pos, t.len, a, b});
        return static_cast<int>(tree_.nodes.size()) - 1;
    }

    // Each parenthesis, call, unary sign and power is one level.
    bool enter(const Token& at) {
        if (++depth_ > kMaxDepth) {
            return fail(at.pos, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        return true;
    }

    // A left-associative chain of operands joined by two operators of one
    // level: a - b + c is (a - b) + c.
    using Operand = bool (Parser::*)(int&);
    // The result so far becomes the left operand of the next operator, which makes the chain lean
    // left. The loop does not call enter, so a long sum uses up no nesting levels.
    bool chain(int& out, Operand operand, Tok t1, Op o1, Tok t2, Op o2) {
        if (!(this->*operand)(out)) return false;
        while (peek().kind == t1 || peek().kind == t2) {
            const Token& op = t_[i_++];
            int rhs;
            if (!(this->*operand)(rhs)) return false;
            out = add(op.kind == t1 ? o1 : o2, op, out, rhs);
        }
        return true;
    }

    bool expr(int& out) { return chain(out, &Parser::term, Tok::Plus, Op::Add, Tok::Minus, Op::Sub); }
    bool term(int& out) { return chain(out, &Parser::unary, Tok::Star, Op::Mul, Tok::Slash, Op::Div); }

    bool unary(int& out) {
        if (peek().kind == Tok::Minus || peek().kind == Tok::Plus) {
            const Token& op = t_[i_++];
            if (!enter(op)) return false;
            int x;
            if (!unary(x)) return false;
            out = add(op.kind == Tok::Minus ? Op::Neg : Op::Plus, op, x);
            --depth_;
            return true;
        }
        return power(out);
    }

    bool power(int& out) {
        if (!primary(out)) return false;
        if (peek().kind == Tok::Caret) {
            const Token& op = t_[i_++];
            if (!enter(op)) return false;
            int rhs;
            // The exponent is read by unary, not primary: that admits the sign in 2^-1 and,
            // through power, makes 2^3^2 group from the right.
            if (!unary(rhs)) return false;
            out = add(Op::Pow, op, out, rhs);
            --depth_;
        }
        return true;
    }

    bool primary(int& out) {
        const Token& t = peek();
        switch (t.kind) {
            case Tok::Number:
                ++i_;
                out = add(Op::Number, t);
                return true;
            case Tok::Imaginary:
                ++i_;
                out = add(Op::Imaginary, t);
                return true;
            case Tok::Name:
                ++i_;
                // A name counts as a call only by the '(' after it; whether the function exists is
                // not checked here.
                if (peek().kind == Tok::LParen) return call(t, out);
                out = add(Op::Name, t);
                return true;
            case Tok::LParen: {
                ++i_;
                // Parentheses add no node of their own; out is simply the inner expression's
                // index.
                if (!enter(t) || !expr(out)) return false;
                if (peek().kind != Tok::RParen) {
                    return fail(peek().pos, "expected ')' to close the '(' at column " + std::to_string(t.pos + 1) +
                                                ", found " + describe(s_, peek()));
                }
                ++i_;
                --depth_;
                return true;
            }
            default:
                return fail(t.pos, "expected a number, a name or '(', found " + describe(s_, t));
        }
    }

    bool call(const Token& name, int& out) {
        if (!enter(name)) return false;
        const Token& open = t_[i_++];
        // Collected locally because nested calls append to tree_.args while this one is still
        // being read, and a call's entries must be contiguous. In f(1, g(2, 3)) g stores its nodes
        // 1 and 2 first, then f stores 0 and 3, so f has first = 2 and a count of 2.
        std::vector<int> args;
        if (peek().kind == Tok::RParen) {
            return fail(peek().pos, "expected an argument of " + describe(s_, name) + ", found ')'");
        }
        for (;;) {
            int a;
            if (!expr(a)) return false;
            args.push_back(a);
            if (peek().kind == Tok::Comma) {
                ++i_;
                continue;
            }
            if (peek().kind == Tok::RParen) break;
            return fail(peek().pos, "expected ',' or ')' to close the '(' at column " + std::to_string(open.pos + 1) +
                                        ", found " + describe(s_, peek()));
        }
        ++i_;
        const int first = static_cast<int>(tree_.args.size());
        tree_.args.insert(tree_.args.end(), args.begin(), args.end());
        out = add(Op::Call, name, first, static_cast<int>(args.size()));
        --depth_;
        return true;
    }

    std::string_view s_;
    const std::vector<Token>& t_;
    Tree& tree_;
    Error& err_;
    int i_ = 0;
    int depth_ = 0;
};

}  // namespace

bool parse_line(std::string_view line, Tree& tree, Error& err) {
    // Clears whatever the caller's tree held, so a reused tree cannot pass on an old root or
    // assignment.
    tree = Tree{};
    if (static_cast<int>(line.size()) > kMaxLineLength) {
        // The offset of the first character over the limit.
        err.pos = kMaxLineLength;
        err.message = "line longer than " + std::to_string(kMaxLineLength) + " characters";
        return false;
    }
    std::vector<Token> toks;
    if (!tokenize(line, toks, err)) return false;
    return Parser(line, toks, tree, err).line();
}

}  // namespace calc
