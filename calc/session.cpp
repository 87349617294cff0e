// One calculator session: a line is a command (":digits 20", "quit"), an
// assignment (x = 2.5, which prints nothing), an expression (its result is
// printed and becomes ans) or empty.
#include "calc/session.h"

#include <algorithm>
#include <vector>

#include "calc/functions.h"

namespace calc {
namespace {

// Runs calculator lines and appends the resulting text to strings the caller passes in.
// Session::run sorts a line into a bare word, a ':' command or statements; statements are all
// parsed first, then evaluated in order against the variables and ans held in eval_, and printed
// in the format held in mode_. Commands change those two members, so a setting lasts for the lines
// that follow. Failures from commands, parsing and evaluation go through report, which draws the
// caret, and help_text joins fixed text with the function and constant tables.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

// Appends up to three lines to err: the text or an excerpt of it when needed, the caret line and
// the message. Positions are byte offsets into line, so callers must pass the same text the error
// was measured on.
void Session::report(std::string_view line, const Where& where, const Error& e, std::string& err) const {
    const std::size_t pos = static_cast<std::size_t>(e.pos < 0 ? 0 : e.pos);
    std::string_view shown = line;
    std::size_t column = pos;  // the caret's offset in what is shown
    std::string lead, tail;
    // A long line is shown as an excerpt around the column, even where it is
    // already on screen (it has wrapped there).
    const std::size_t whole = where.echo ? kWholeLine : 80 - std::min<std::size_t>(static_cast<std::size_t>(where.indent), 40);
    // With echo the limit is kWholeLine; otherwise it is what 80 columns leave beside the prompt,
    // so an indent of 2 allows 78 bytes. Capping the indent at 40 keeps the subtraction from
    // wrapping below zero.
    const bool excerpt = line.size() > whole;
    if (excerpt) {
        // Recognises the second and later bytes of a UTF-8 character (binary 10xxxxxx), so that
        // neither end of the excerpt splits one.
        const auto continuation = [&](std::size_t k) {
            return k < line.size() && (static_cast<unsigned char>(line[k]) & 0xC0) == 0x80;
        };
        // For an echoed line of 200 bytes with the error at 100, a is 68 and b is 140; both ends
        // get dots, and the caret's column is 3 + 32 = 35.
        std::size_t a = pos > kExcerptBefore ? pos - kExcerptBefore : 0;
        if (a > line.size()) a = line.size();
        std::size_t b = std::min(line.size(), a + kExcerptWidth);
        while (a > 0 && continuation(a)) --a;
        while (continuation(b)) ++b;
        // The start has by now moved back and the end forward to character boundaries, so the
        // excerpt can be a few bytes longer than kExcerptWidth.
        shown = line.substr(a, b - a);
        if (a > 0) lead = "...";
        if (b < line.size()) tail = "...";
        column = lead.size() + (pos - a);
    }
    // An excerpt is printed even without echo, since a caret placed for it would not line up with
    // the full line on screen.
    if (where.echo || excerpt) {
        err += lead;
        err.append(shown.data(), shown.size());
        err += tail;
        err += '\n';
    }
    // The indent stands for the prompt before a line typed on screen. An excerpt is printed from
    // the left edge and needs none.
    if (!excerpt) err.append(static_cast<std::size_t>(where.indent), ' ');
    // Tabs before the column stay tabs, so the caret lines up under them.
    const std::size_t body = column - lead.size();
    const std::size_t upto = std::min(body, shown.size());
    err += std::string(lead.size(), ' ');
    for (std::size_t k = 0; k < upto; ++k) err += shown[k] == '\t' ? '\t' : ' ';
    // A position beyond the shown text has no characters to copy tabs from, so plain spaces fill
    // the gap.
    if (body > upto) err.append(body - upto, ' ');
    err += "^\nerror: ";
    if (where.line > 0) err += "line " + std::to_string(where.line) + ", ";
    // Offsets count from 0 and columns from 1: an error at offset 4 is reported as column 5.
    err += "column " + std::to_string(e.pos + 1) + ": " + e.message + "\n";
}

Session::Outcome Session::command(std::string_view line, const Where& where, std::string& out, std::string& err) {
    std::string_view rest = trim(line.substr(1));
    const std::size_t gap = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, gap);
    // A word without an argument leaves gap at npos, which substr must not be given as a start;
    // arg is then empty.
    const std::string_view arg = gap == std::string_view::npos ? std::string_view() : trim(rest.substr(gap));
    if (word == "quit" || word == "exit" || word == "q") return Outcome::Quit;
    if (word == "help") {
        out += help_text(eval_.family());
        return Outcome::Command;
    }
    std::string why;
    // Edits go to a copy that reaches the evaluator through set_family once the argument is
    // accepted, so a rejected one leaves the family in force unchanged.
    Family family = eval_.family();
    if (word == "defined" || word == "rounding") {
        if (word == "defined" && (arg == "on" || arg == "off")) {
            family.defined = arg == "on";
        } else if (word == "rounding" && parse_rounding(arg, family.rounding)) {
        } else {
            why = word == "defined" ? "':defined' takes on or off"
                                    : "':rounding' takes half_even, half_up, half_down, toward_zero, away_from_zero, "
                                      "floor or ceiling";
        }
        if (why.empty()) {
            eval_.set_family(family);
            return Outcome::Command;
        }
    }
    // A reason already set skips parse_mode, which would otherwise be asked about "defined" or
    // "rounding" and could replace the message. Words not handled above end up here, and
    // parse_mode works directly on mode_.
    if (!why.empty() || !parse_mode(word, arg, mode_, why)) {
        Error e;
        e.pos = static_cast<int>(line.find(':'));
        e.message = why;
        report(line, where, e, err);
        return Outcome::Error;
    }
    return Outcome::Command;
}

// Returns the outcome of the line as a whole. Text is appended to out and err, so the caller
// clears them between lines if it wants them separate.
Session::Outcome Session::run(std::string_view line, const Where& where, std::string& out, std::string& err) {
    const std::string_view body = trim(line);
    // The bare words count only when they are the entire line; "quit; 1" goes to the parser.
    if (body == "quit" || body == "exit") return Outcome::Quit;
    if (body == "help") {
        out += help_text();
        return Outcome::Command;
    }
    if (!body.empty() && body.front() == ':') return command(line, where, out, err);

    std::vector<Tree> statements;
    Error e;
    // The untrimmed line is parsed so that error offsets match what report shows. Every statement
    // is parsed before the first one runs, so in "x = 2; x^" the syntax error keeps x from being
    // set.
    if (!parse_line(line, statements, e)) {
        report(line, where, e, err);
        return Outcome::Error;
    }
    // Each statement runs in turn, as bc runs them; the first error ends the line.
    Outcome last = Outcome::Empty;
    for (const Tree& tree : statements) {
        if (tree.root < 0) continue;
        std::string why;
        // Without an assignment assign_pos is -1; raising it to 0 avoids a huge unsigned start
        // that would make substr throw, and the length of 0 gives an empty name.
        const std::string_view name = line.substr(static_cast<std::size_t>(std::max(tree.assign_pos, 0)),
                                                  static_cast<std::size_t>(tree.assign_len));
        // The name is checked before the right side is evaluated, so a refused name is the error
        // reported even if the expression would fail too.
        if (tree.assign_pos >= 0 && !Evaluator::assignable(name, why)) {
            e.pos = tree.assign_pos;
            e.message = "cannot assign: " + why;
            report(line, where, e, err);
            return Outcome::Error;
        }
        Value v;
        // The value is computed before the variable is stored, so x = x + 1 reads the old x. On
        // failure, results of earlier statements stay in out and their assignments stay in force:
        // "2; 1/0" leaves the 2 and returns Error.
        if (!eval_.evaluate(line, tree, v, e)) {
            report(line, where, e, err);
            return Outcome::Error;
        }
        if (tree.assign_pos >= 0) {
            eval_.set_variable(name, v);
            // Assigned never replaces Result: "2; x = 3" still returns Result, because out holds
            // something to print.
            if (last == Outcome::Empty) last = Outcome::Assigned;
            continue;
        }
        // ans is updated before the next statement runs, so "2; ans + 1" prints 2 and then 3.
        // Assignments leave by the continue above and do not touch it.
        eval_.set_ans(v);
        out += format_value(v, mode_);
        out += '\n';
        last = Outcome::Result;
    }
    return last;
}

std::string help_text(const Family& family) {
    std::string h =
        "decreal-calc: a calculator with 58 significant decimal digits\n"
        "\n"
        "Usage:\n"
        "  decreal-calc [options] 'expression' ...   evaluate each argument, print each result\n"
        "  decreal-calc [options] < file              evaluate standard input line by line\n"
        "  decreal-calc [options]                     interactive, on a terminal\n"
        "\n"
        "Options:\n"
        "  --digits N   N significant digits (1 to 58), rounded\n"
        "  --fixed N    N places after the point (0 to 10000), never scientific\n"
        "  --sci        scientific notation, shortest digits\n"
        "  --form       the library's 66-character text form, every digit\n"
        "  --exact      the shortest exact text (the default)\n"
        "  --defined    the library's defined digits instead of correctly rounded results\n"
        "  --rounding M the correctly rounded results' mode: half_even (the default), half_up,\n"
        "               half_down, toward_zero, away_from_zero, floor, ceiling\n"
        "  --help       this text\n"
        "  --version    the version\n"
        "  --           the arguments after it are expressions; so is an argument such as\n"
        "               --1 or '--(2)' that no option is named like (as -5 is)\n"
        "\n"
        "Syntax:\n"
        "  numbers      12, -0.5, 1.25e-7 (digits, an optional point, an optional exponent)\n"
        "  operators    + - * / ^ and parentheses; ^ binds tightest and to the right,\n"
        "               above unary minus: -2^2 is -4, 2^3^2 is 512\n"
        "               an integer exponent is exact: 2^10 is 1024\n"
        "               % the remainder x - trunc(x/y)*y, exactly (as fmod): -7 % 3 is -1\n"
        "               ! the factorial, postfix: 5! is 120, exact to 46!, gamma(x + 1) beyond\n"
        "               a number before a name or '(' multiplies it: 2pi, 3(x + 1), 2x^2 is 2*x^2\n"
        "  comparisons  < <= > >= == != give 1 or 0, as bc: (1 < 2) + (2 == 2) is 2\n"
        "  statements   separated by ';', each result on its own line: x = 2; x^2\n"
        "  complex      i, 2i, (1+2i)*(3-i), exp(i*pi); results print as a + bi\n"
        "  variables    x = 2.5 (prints nothing), then x^2\n"
        "  ans          the last result printed\n"
        "  comments     # to the end of the line\n"
        "  commands     :digits N  :fixed N (bc's scale)  :sci  :form  :exact  :help\n"
        "               :quit or :q (or quit; Ctrl-D)\n"
        "  terminal     Ctrl-C cancels the line being typed (variables stay); the up arrow\n"
        "               recalls earlier lines, kept from one session to the next in\n"
        "               $XDG_STATE_HOME/decreal/calc_history (~/.local/state/decreal/...)\n"
        "               :defined on|off  :rounding M\n"
        "\n"
        "Results that are not numbers: 'overflow' (a saturated value, too large or a pole);\n"
        "an undefined step (sqrt(-1), 1/0, atan(i)) is an error naming its column.\n"
        "arg(0) and atan2(0, 0) are 0, as <cmath> has them.\n"
        "\n"
        "\n" + family_line(family) + "--form prints the record of whichever family computed the result.\n"
        "\n"
        "Functions:\n";
    // The list comes from the function table, so an entry added there appears in the help without
    // a change here.
    for (const Function* f = functions_begin(); f != functions_end(); ++f) {
        std::string sig = std::string("  ") + f->signature;
        // Pads the signature, with its two leading spaces, to 18 characters so the descriptions
        // line up; a longer one is kept whole and pushes its description right.
        if (sig.size() < 18) sig.append(18 - sig.size(), ' ');
        h += sig + " " + f->help + "\n";
    }
    h += "\nConstants:\n";
    for (const Constant* c = constants_begin(); c != constants_end(); ++c) {
        std::string name = std::string("  ") + c->name;
        if (name.size() < 18) name.append(18 - name.size(), ' ');
        h += name + " " + c->help + "\n";
    }
    // The imaginary unit is written out here, after the entries of the constant table.
    h += "  i                 the imaginary unit\n";
    return h;
}

}  // namespace calc
