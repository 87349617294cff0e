// Evaluation of a calculator line.
//
// A real operation gets real operands; as soon as one operand is complex
// the other is taken as complex too and the complex operation runs. Every
// step's result is checked for the library's error mark, because a later
// step may hide it (the error zero plus one is one): the first undefined
// step is reported, with its column. Real arithmetic and the functions the
// correctly rounded family covers run in that family unless the session asks
// for the defined one (calc/cr_family.h).
#include "calc/evaluate.h"

#include <algorithm>

#include "calc/functions.h"

namespace calc {
namespace {


std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Shared by assignable and the name lookup in eval, so setting and reading 'scale' give the same
// hint.
constexpr const char* kScaleHint = "'scale' is bc's setting: here ':fixed N' shows N places after the point";

// The decimal exponent of the value a number's text denotes (its first
// significant digit's place), for the message about one out of range.
long long value_exponent(std::string_view t) {
    // Without an exponent mark e is npos; written then stays 0 and substr(0, e) below takes the
    // whole text as the mantissa.
    const std::size_t e = t.find_first_of("eE");
    long long written = 0;
    if (e != std::string_view::npos) {
        std::size_t k = e + 1;
        const bool neg = k < t.size() && t[k] == '-';
        if (k < t.size() && (t[k] == '-' || t[k] == '+')) ++k;
        // The bound stops the sum from overflowing on a very long exponent: written is below 1e9
        // before each step, so it stays below 1e10. The sign is applied after the loop.
        for (; k < t.size() && written < 1000000000; ++k) written = 10 * written + (t[k] - '0');
        if (neg) written = -written;
    }
    const std::string_view m = t.substr(0, e);
    // Without a point find gives npos, and min turns that into the length, as if the point stood
    // after the last digit.
    const std::size_t point = std::min(m.find('.'), m.size());
    const std::size_t first = m.find_first_of("123456789");
    // A mantissa of zeros only has no significant digit to place, so the exponent is given as 0.
    if (first == std::string_view::npos) return 0;
    // For 123e9999 point is 3 and first is 0, giving 9999 + 3 - 1 = 10001. For 0.001e-9999 point
    // is 1 and first is 4, giving -9999 - 3 = -10002.
    return written + (first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point));
}

// n! for n = 0..46 exactly (46! has 58 digits); beyond, gamma(n + 1).
Real factorial(long long n) {
    // For n = 0 and n = 1 the loop does not run and the result is 1. The caller keeps n within 0
    // to 46, where each product is exact, so the rounding mode plays no part.
    Real r(1);
    for (long long k = 2; k <= n; ++k) r = r * Real(k);
    return r;
}

bool undefined(const Real& x) { return decreal::is_error(x); }

}  // namespace

// eval looks up constants, i and ans before vars_, so a variable with such a name could never be
// read back. Function names and scale are kept apart as well. why is written only when the answer
// is false.
bool Evaluator::assignable(std::string_view name, std::string& why) {
    if (find_function(name)) {
        why = quoted(name) + " is a function";
    } else if (find_constant(name) || name == "i") {
        why = quoted(name) + " is a constant";
    } else if (name == "ans") {
        why = "'ans' is the last result";
    } else if (name == "scale") {
        why = kScaleHint;
    } else {
        return true;
    }
    return false;
}

// Returns false so that a caller can write "return fail(...)". Each level of eval passes that
// false straight up without another message, so the first failure is the one reported.
bool Evaluator::fail(int pos, std::string msg) {
    err_->pos = pos;
    err_->message = std::move(msg);
    return false;
}

// what completes the message, as in "domain error in 'ln'", and n supplies the column. The
// imaginary part is looked at only for a complex value; if both parts are undefined, the real one
// decides the message.
bool Evaluator::check(const Value& v, const Node& n, const char* what) {
    if (!undefined(v.re) && !(v.complex && undefined(v.im))) return true;
    // Division by zero gives the saturated value marked as an error; every
    // other undefined result is the error zero.
    const Real& bad = undefined(v.re) ? v.re : v.im;
    if (decreal::is_overflow(bad)) return fail(n.pos, "division by zero");
    return fail(n.pos, std::string("domain error in ") + what);
}

bool Evaluator::evaluate(std::string_view line, const Tree& tree, Value& out, Error& err) {
    // The members only borrow the arguments for the length of this call. line must be the text the
    // tree was built from, since nodes keep positions into it. After false, out may already hold
    // the undefined value of the failed step.
    line_ = line;
    tree_ = &tree;
    err_ = &err;
    return eval(tree.root, out);
}

// Works depth first: each case evaluates its operands into local values and returns at the first
// failure. For operators n.a and n.b are node indices; for a call n.a is the start in tree_->args
// and n.b the number of arguments.
bool Evaluator::eval(int index, Value& out) {
    const Node& n = tree_->nodes[index];
    const std::string_view text = line_.substr(n.pos, n.len);
    switch (n.op) {
        case Op::Number:
        case Op::Imaginary: {
            // The library's strict reader decides what a number is.
            const std::string_view digits = n.op == Op::Imaginary ? text.substr(0, text.size() - 1) : text;
            const decreal::ParseResult p = decreal::parse(digits);
            // Tested before the general failure below, because this text is a well-formed number
            // whose exponent is too large or too small and deserves its own message.
            if (p.ec == std::errc::result_out_of_range) {
                const long long x = value_exponent(digits);
                return fail(n.pos, quoted(text) + " is of the order of 1e" + (x > 0 ? "+" : "") + std::to_string(x) +
                                       ": exponents run from -9999 to +9999");
            }
            // p.position counts from the start of digits, which is also n.pos in the line, so the
            // sum is the column where parsing failed.
            if (!p) return fail(n.pos + static_cast<int>(p.position), "malformed number " + quoted(text));
            // An imaginary literal such as 2i becomes a complex value with real part 0 and
            // imaginary part 2.
            out = n.op == Op::Imaginary ? Value{true, Real(), p.value} : Value::real(p.value);
            return true;
        }
        case Op::Name: {
            // The order of lookup matters: constants, i and ans come before the session's
            // variables. Function names and scale are tried last, only to give a more helpful
            // message than "unknown name".
            if (const Constant* c = find_constant(text)) {
                out = Value::real(Real(*c->value));
                return true;
            }
            if (text == "i") {
                out = Value{true, Real(), Real(DR_ONE)};
                return true;
            }
            if (text == "ans") {
                if (!has_ans_) return fail(n.pos, "'ans' has no value yet");
                out = ans_;
                return true;
            }
            auto it = vars_.find(text);
            if (it != vars_.end()) {
                out = it->second;
                return true;
            }
            if (find_function(text)) return fail(n.pos, quoted(text) + " is a function: write " + std::string(text) + "(...)");
            if (text == "scale") return fail(n.pos, kScaleHint);
            return fail(n.pos, "unknown name " + quoted(text));
        }
        case Op::Call: {
            const Function* f = find_function(text);
            if (!f) {
                // Separates a known name used like a function, as in ans(2), from a name that
                // means nothing at all.
                if (find_constant(text) || text == "i" || text == "ans" || vars_.count(text)) {
                    return fail(n.pos, quoted(text) + " is not a function");
                }
                return fail(n.pos, "unknown function " + quoted(text));
            }
            // Checked before the arguments are evaluated, since the array below has room for two.
            if (n.b != f->arity()) {
                return fail(n.pos, quoted(text) + " takes " + (f->arity() == 1 ? "1 argument" : "2 arguments") +
                                       ", given " + std::to_string(n.b));
            }
            Value a[2];
            bool any_complex = false;
            for (int k = 0; k < n.b; ++k) {
                // Arguments run from left to right, so when several are faulty the leftmost one is
                // reported.
                if (!eval(tree_->args[n.a + k], a[k])) return false;
                any_complex = any_complex || a[k].complex;
            }
            // integer_arg is the zero-based index of an argument that must be an integer, negative
            // when there is none. The error points at that argument's own node, and the message
            // counts from 1.
            if (f->integer_arg >= 0) {
                const Value& v = a[f->integer_arg];
                long long k = 0;
                if (v.complex || !exact_integer(v.re, k) || k < -100000 || k > 100000) {
                    const Node& an = tree_->nodes[tree_->args[n.a + f->integer_arg]];
                    return fail(an.pos, "argument " + std::to_string(f->integer_arg + 1) + " of " + quoted(text) +
                                            " must be an integer from -100000 to 100000");
                }
            }
            // The poles of the complex atan at i and -i are caught here, before a family is
            // chosen, so both families give the same message.
            if (text == "atan" && a[0].complex && decreal::is_zero(a[0].re) &&
                decreal::abs(a[0].im) == Real(1)) {
                return fail(n.pos, "'atan' has a pole at " + std::string(decreal::is_negative(a[0].im) ? "-i" : "i") +
                                       ": no value");
            }
            // As <cmath>'s atan2(+0, +0) and std::arg of a zero: 0.
            if ((text == "atan2" && !any_complex && decreal::is_zero(a[0].re) && decreal::is_zero(a[1].re)) ||
                (text == "arg" && decreal::is_zero(a[0].re) && (!a[0].complex || decreal::is_zero(a[0].im)))) {
                out = Value::real(Real());
                return true;
            }
            const bool has_real = f->r1 || f->r2;
            // cr_function wants its arguments side by side in an array. With one argument the
            // second element is just the default value of a[1], and it is not read.
            const Real reals[2] = {a[0].re, a[1].re};
            Real r;
            // A function without a real form comes this way even for real arguments, which
            // as_complex then converts.
            if (any_complex || !has_real) {
                if (!f->c1 && !f->c2 && !f->cr) return fail(n.pos, quoted(text) + " takes real arguments only");
                // The call does the work inside the condition: on true it has set out, so the body
                // is empty. On false out is unchanged and the function's own implementation is
                // used. Complex functions of two arguments skip it.
                if (!family_.defined && n.b == 1 && cr_complex_function(text, a[0].as_complex(), family_.rounding, out)) {
                    // the correctly rounded complex family, where it has the function
                } else if (f->c1) {
                    out = Value::of(f->c1(a[0].as_complex()));
                } else if (f->c2) {
                    out = Value::of(f->c2(a[0].as_complex(), a[1].as_complex()));
                } else {
                    // The test at the top of this branch guarantees one of c1, c2 and cr, so cr is
                    // set here. It yields a real result from a complex argument.
                    out = Value::real(f->cr(a[0].as_complex()));
                }
            } else if (!family_.defined && cr_function(text, reals, n.b, family_.rounding, r)) {
                out = Value::real(r);
            } else if (f->r1) {
                out = Value::real(f->r1(a[0].re));
            } else {
                out = Value::real(f->r2(a[0].re, a[1].re));
            }
            // Must come before check, which would report the same marked, saturated value as
            // "division by zero". Both tests are needed: a saturated value without the error mark
            // is not refused here.
            if (decreal::is_overflow(out.re) && undefined(out.re)) {
                return fail(n.pos, quoted(text) + " has no value here: a pole, or an argument beyond its reduction");
            }
            return check(out, n, quoted(text).c_str());
        }
        case Op::Fact: {
            Value x;
            if (!eval(n.a, x)) return false;
            if (x.complex) return fail(n.pos, "'!' takes a real number");
            long long k = 0;
            // exact_integer rejects fractions, so -1 is refused here while -0.5 goes on to the
            // gamma function as tgamma(0.5).
            if (exact_integer(x.re, k) && k < 0) return fail(n.pos, "'!' of a negative integer: no value");
            if (exact_integer(x.re, k) && k <= 46) {
                out = Value::real(factorial(k));
                return true;
            }
            // So 47! is tgamma(48) and 2.5! is tgamma(3.5).
            out = Value::real(decreal::tgamma(x.re + Real(1)));  // gamma(x + 1) beyond
            return check(out, n, "'!'");
        }
        case Op::Neg:
        case Op::Plus: {
            Value x;
            if (!eval(n.a, x)) return false;
            if (n.op == Op::Neg) {
                // A change of sign needs no check: the operand has already passed its own
                // evaluation.
                x.re = -x.re;
                if (x.complex) x.im = -x.im;
            }
            out = x;
            return true;
        }
        case Op::Less:
        case Op::LessEqual:
        case Op::Greater:
        case Op::GreaterEqual:
        case Op::Equal:
        case Op::NotEqual: {
            // 1 or 0, as bc: the exact order of the values.
            Value x, y;
            if (!eval(n.a, x) || !eval(n.b, y)) return false;
            bool r;
            if (n.op == Op::Equal || n.op == Op::NotEqual) {
                // A real operand counts as having imaginary part 0, so 2 == 2 + 0i gives 1.
                const bool eq = x.re == y.re && (x.complex ? x.im : Real()) == (y.complex ? y.im : Real());
                // For != the left side is false, so the comparison with eq turns it round: equal
                // values give 0, different ones 1.
                r = (n.op == Op::Equal) == eq;
            } else if (x.complex || y.complex) {
                return fail(n.pos, "complex numbers have no order: compare their real parts, real(z)");
            } else {
                r = n.op == Op::Less ? x.re < y.re : n.op == Op::LessEqual ? x.re <= y.re : n.op == Op::Greater ? x.re > y.re : x.re >= y.re;
            }
            out = Value::real(Real(r ? 1 : 0));
            return true;
        }
        case Op::Rem: {
            Value x, y;
            if (!eval(n.a, x) || !eval(n.b, y)) return false;
            if (x.complex || y.complex) return fail(n.pos, "'%' takes real numbers");
            // Caught before fmod so that the message names the cause. For other divisors the
            // result takes the sign of x: -7 % 3 is -7 - (-2)(3) = -1.
            if (decreal::is_zero(y.re)) return fail(n.pos, "remainder of a division by zero");
            out = Value::real(decreal::fmod(x.re, y.re));  // x - trunc(x/y) y, exactly
            return check(out, n, "'%'");
        }
        // Takes the remaining operators + - * / ^. After the zero test, the kind of operands and
        // the family in force choose one of four branches, and all of them end in the same check.
        default: {
            Value x, y;
            if (!eval(n.a, x) || !eval(n.b, y)) return false;
            // Real's x / 0 is a saturated value, not an error: the zero
            // divisor is reported here.
            if (n.op == Op::Div && decreal::is_zero(y.re) && (!y.complex || decreal::is_zero(y.im))) {
                return fail(n.pos, "division by zero");
            }
            // A complex power is kept out because cr_complex_arith has no case for it and would
            // divide. It goes to power(p, q) in the next branch, whichever family is in force.
            if ((x.complex || y.complex) && !family_.defined && n.op != Op::Pow) {
                const char op = n.op == Op::Add ? '+' : n.op == Op::Sub ? '-' : n.op == Op::Mul ? '*' : '/';
                out = Value::of(cr_complex_arith(op, x.as_complex(), y.as_complex(), family_.rounding));
            } else if (x.complex || y.complex) {
                const Complex p = x.as_complex(), q = y.as_complex();
                switch (n.op) {
                    case Op::Add: out = Value::of(p + q); break;
                    case Op::Sub: out = Value::of(p - q); break;
                    case Op::Mul: out = Value::of(p * q); break;
                    case Op::Div: out = Value::of(p / q); break;
                    default: out = Value::of(power(p, q)); break;
                }
            } else if (Real r; !family_.defined && (n.op != Op::Pow || cr_power(x.re, y.re, family_.rounding, r))) {
                // For ^ this also yields '/', but the value is not used: the next line takes r
                // instead.
                const char op = n.op == Op::Add ? '+' : n.op == Op::Sub ? '-' : n.op == Op::Mul ? '*' : '/';
                out = Value::real(n.op == Op::Pow ? r : cr_arith(op, x.re, y.re, family_.rounding));
            } else {
                switch (n.op) {
                    case Op::Add: out = Value::real(x.re + y.re); break;
                    case Op::Sub: out = Value::real(x.re - y.re); break;
                    case Op::Mul: out = Value::real(x.re * y.re); break;
                    case Op::Div: out = Value::real(x.re / y.re); break;
                    default: out = Value::real(power(x.re, y.re)); break;
                }
            }
            // The node is the operator's, so an undefined result such as a power without a real
            // value is reported at the operator's column, not at an operand.
            return check(out, n, n.op == Op::Pow ? "'^'" : "the operation");
        }
    }
}

}  // namespace calc
