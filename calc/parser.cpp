// Recursive descent over the tokens of one line, building the tree of
// parser.h. Depth is counted at every level that recurses, so a line of
// 4096 characters can neither overflow the stack nor take long.
#include "calc/parser.h"

#include <string>

namespace calc {
namespace {

// Turns a line of text into one Tree per statement: parse_line checks the length, has the line
// tokenized and hands the tokens to a Parser, which goes through them once from left to right. The
// grammar levels call each other from the loosest binding to the tightest, expr down to primary,
// and primary goes back to expr for parentheses and call arguments. They share the token cursor
// i_, the current tree and the nesting count. A level hands back the index of its node through an
// int reference, or returns false once the problem is in err_, and that ends the parse.
class Parser {
public:
    Parser(std::string_view line, const std::vector<Token>& toks, Error& err) : s_(line), t_(toks), err_(err) {}

    // One statement, up to a ';' or the end of the line, into tree.
    bool statement(Tree& tree) {
        tree_ = &tree;
        depth_ = 0;
        if (at_end()) return true;
        // Looking one token past the name tells x = 2 from an expression that starts with x. After
        // the two tokens are skipped an expression must follow, so "x =" alone is an error and not
        // an empty statement.
        if (peek().kind == Tok::Name && t_[i_ + 1].kind == Tok::Assign) {
            tree.assign_pos = peek().pos;
            tree.assign_len = peek().len;
            i_ += 2;
        }
        int root;
        if (!expr(root)) return false;
        if (!at_end()) {
            // Matched parentheses were consumed by primary or call, so a ')' left over here has no
            // opening partner.
            if (peek().kind == Tok::RParen) return fail(peek().pos, "unmatched ')'");
            if (is_compare(peek().kind)) return fail(peek().pos, "comparisons do not chain: write (a < b) * (b < c)");
            if (peek().kind == Tok::Assign) return fail(peek().pos, "only a name can be assigned; '==' compares");
            return fail(peek().pos, "expected an operator, found " + describe(s_, peek()));
        }
        tree.root = root;
        return true;
    }

    // A statement that succeeds stops on ';' or End, so the token stepped over below can only be
    // the ';'. "1;" gives two trees, the second without a root. Growing out may move the earlier
    // trees, which is why statement points tree_ at the new one each time.
    bool line(std::vector<Tree>& out) {
        for (;;) {
            out.emplace_back();
            if (!statement(out.back())) return false;
            if (peek().kind == Tok::End) return true;
            ++i_;  // the ';'
        }
    }

private:
    const Token& peek() const { return t_[i_]; }
    bool at_end() const { return peek().kind == Tok::End || peek().kind == Tok::Semicolon; }
    static bool is_compare(Tok k) {
        return k == Tok::Less || k == Tok::LessEqual || k == Tok::Greater || k == Tok::GreaterEqual || k == Tok::Equal ||
               k == Tok::NotEqual;
    }

    bool fail(int pos, std::string msg) {
        err_.pos = pos;
        err_.message = std::move(msg);
        return false;
    }

    // Operands are added before the node that uses them, so a child's index is lower than its
    // parent's and the root is the last node. Indices stay valid when the vector grows, as
    // pointers would not.
    int add(Op op, const Token& t, int a = -1, int b = -1) {
        tree_->nodes.push_back({op, t.pos, t.len, a, b});
        return static_cast<int>(tree_->nodes.size()) - 1;
    }

    // Each parenthesis, call, unary sign and power is one level.
    bool enter(const Token& at) {
        // The count is raised before the test: kMaxDepth levels pass and the next one fails, with
        // the error placed at its token.
        if (++depth_ > kMaxDepth) {
            return fail(at.pos, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        return true;
    }

    // A left-associative chain of operands joined by two operators of one
    // level: a - b + c is (a - b) + c.
    using Operand = bool (Parser::*)(int&);
    // Each round makes the tree built so far the left operand of the next node: 5 - 2 + 1 becomes
    // Sub(5, 2), then Add of that and 1, which is 4. Being a loop, it spends no nesting levels on
    // a long sum.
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

    bool expr(int& out) {
        if (!sum(out)) return false;
        if (!is_compare(peek().kind)) return true;
        const Token& op = t_[i_++];
        int rhs;
        if (!sum(rhs)) return false;
        // The two arrays run in parallel, and the search below has no end test: it relies on
        // is_compare accepting exactly these six kinds. A new comparison must go into all three
        // places.
        constexpr Op ops[] = {Op::Less, Op::LessEqual, Op::Greater, Op::GreaterEqual, Op::Equal, Op::NotEqual};
        constexpr Tok toks[] = {Tok::Less, Tok::LessEqual, Tok::Greater, Tok::GreaterEqual, Tok::Equal, Tok::NotEqual};
        int k = 0;
        while (toks[k] != op.kind) ++k;
        out = add(ops[k], op, out, rhs);
        return true;
    }
    bool sum(int& out) { return chain(out, &Parser::term, Tok::Plus, Op::Add, Tok::Minus, Op::Sub); }

    // Products, quotients and remainders, left to right; a number followed
    // at once by a name or '(' multiplies it (2pi, 3(x+1)).
    bool term(int& out) {
        // Explicit and implicit products share one loop and one precedence, so 6/2x is (6/2)*x.
        // The implicit case looks at the token just consumed, not at the node: 2^3x is (2^3)*x
        // because 3 is a number, while in "2pi e" the e follows a name, so the loop ends there.
        if (!unary(out)) return false;
        for (;;) {
            const Tok k = peek().kind;
            if (k == Tok::Star || k == Tok::Slash || k == Tok::Percent) {
                const Token& op = t_[i_++];
                int rhs;
                if (!unary(rhs)) return false;
                out = add(k == Tok::Star ? Op::Mul : k == Tok::Slash ? Op::Div : Op::Rem, op, out, rhs);
            } else if ((k == Tok::Name || k == Tok::LParen) &&
                       (t_[i_ - 1].kind == Tok::Number || t_[i_ - 1].kind == Tok::Imaginary)) {
                const Token& at = peek();
                int rhs;
                // The right side is a power, so that 2x^2 takes x^2 whole before multiplying. No
                // token is skipped first, since the name or '(' already belongs to the operand.
                if (!power(rhs)) return false;
                out = add(Op::Mul, at, out, rhs);
            } else {
                return true;
            }
        }
    }

    bool unary(int& out) {
        if (peek().kind == Tok::Minus || peek().kind == Tok::Plus) {
            const Token& op = t_[i_++];
            if (!enter(op)) return false;
            int x;
            // Recursing before the node is added puts the sign outside any power: -2^2 reads 2^2
            // first and then negates it to -4.
            if (!unary(x)) return false;
            out = add(op.kind == Tok::Minus ? Op::Neg : Op::Plus, op, x);
            --depth_;
            return true;
        }
        return power(out);
    }

    bool power(int& out) {
        if (!postfix(out)) return false;
        if (peek().kind == Tok::Caret) {
            const Token& op = t_[i_++];
            if (!enter(op)) return false;
            int rhs;
            // Reading the exponent with unary admits a sign, as in 2^-1, and groups to the right:
            // in 2^3^2 the call returns 3^2, giving 2^9 = 512. It takes any further '^' with it,
            // so an if is enough here.
            if (!unary(rhs)) return false;
            out = add(Op::Pow, op, out, rhs);
            --depth_;
        }
        return true;
    }

    bool postfix(int& out) {
        if (!primary(out)) return false;
        // Repeated marks nest: 3!! is the factorial of 3!, that is 6! = 720.
        while (peek().kind == Tok::Bang) {
            const Token& op = t_[i_++];
            if (!enter(op)) return false;
            out = add(Op::Fact, op, out);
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
                // A name directly before '(' is taken as a call, even if it is a variable: x(2) is
                // not a product, unlike 3(2).
                if (peek().kind == Tok::LParen) return call(t, out);
                out = add(Op::Name, t);
                return true;
            case Tok::LParen: {
                ++i_;
                // Parentheses add no node of their own; out is simply the index of the inner
                // expression.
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
        // The arguments are collected locally and appended together, because nested calls append
        // theirs while this one is still being read. In f(1, g(2, 3)) g takes entries 0 and 1 and
        // f then takes 2 and 3, so each call's entries stay contiguous.
        const int first = static_cast<int>(tree_->args.size());
        tree_->args.insert(tree_->args.end(), args.begin(), args.end());
        out = add(Op::Call, name, first, static_cast<int>(args.size()));
        --depth_;
        return true;
    }

    std::string_view s_;
    const std::vector<Token>& t_;
    Tree* tree_ = nullptr;
    Error& err_;
    int i_ = 0;
    int depth_ = 0;
};

}  // namespace

bool parse_line(std::string_view line, std::vector<Tree>& statements, Error& err) {
    statements.clear();
    if (static_cast<int>(line.size()) > kMaxLineLength) {
        // Offsets count from 0, so this is the first character beyond the limit.
        err.pos = kMaxLineLength;
        err.message = "line longer than " + std::to_string(kMaxLineLength) + " characters";
        return false;
    }
    std::vector<Token> toks;
    if (!tokenize(line, toks, err)) return false;
    return Parser(line, toks, err).line(statements);
}

}  // namespace calc
