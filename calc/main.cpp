// decreal-calc: evaluates its arguments, or standard input line by line, or
// reads lines interactively when standard input is a terminal.
//
// Exit status: 0 when every line was answered with a result, 1 when some
// line of the arguments or of standard input was an error (the others still
// ran), 2 for a bad option; an interactive session ends with 0.
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "calc/line_reader.h"
#include "calc/session.h"

namespace {

constexpr const char* kPrompt = "> ";

void emit(const std::string& out, const std::string& err) {
    if (!out.empty()) std::cout << out << std::flush;
    if (!err.empty()) std::cerr << err << std::flush;
}

int usage(const std::string& why) {
    std::cerr << "decreal-calc: " << why << "\nTry 'decreal-calc --help'.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    calc::OutputMode mode;
    calc::Family family;
    bool help = false;
    std::vector<std::string> exprs;
    bool options_done = false;
    for (int k = 1; k < argc; ++k) {
        std::string a = argv[k];
        if (options_done || a.size() < 2 || a.compare(0, 2, "--") != 0) {
            if (!options_done && (a == "-h" || a == "-V")) {
                a = a == "-h" ? "--help" : "--version";
            } else {
                exprs.push_back(a);
                continue;
            }
        }
        if (a == "--") {
            options_done = true;
            continue;
        }
        if (a == "--help") {
            help = true;  // after every option, so that it names the family in force
            continue;
        }
        if (a == "--version") {
            std::cout << "decreal-calc " DECREAL_CALC_VERSION << (calc::LineReader::editing() ? "" : " (no line editing)")
                      << "\n";
            return 0;
        }
        std::string word = a.substr(2), arg;
        const std::size_t eq = word.find('=');
        if (eq != std::string::npos) {
            arg = word.substr(eq + 1);
            word.resize(eq);
        } else if ((word == "digits" || word == "fixed" || word == "rounding") && k + 1 < argc) {
            arg = argv[++k];
        }
        if (word == "defined" && eq == std::string::npos) {
            family.defined = true;
            continue;
        }
        if (word == "rounding") {
            if (!calc::parse_rounding(arg, family.rounding)) {
                return usage("--rounding takes half_even, half_up, half_down, toward_zero, away_from_zero, floor or "
                             "ceiling");
            }
            continue;
        }
        std::string why;
        const bool known = word == "digits" || word == "fixed" || word == "sci" || word == "form" || word == "exact";
        if (!known && !word.empty() && !std::isalpha(static_cast<unsigned char>(word[0]))) {
            exprs.push_back(a);  // no option starts so ("--1", "--(2)"): an expression, as -5 is
            continue;
        }
        if (!calc::parse_mode(word, arg, mode, why)) {
            return usage(known ? "--" + why
                               : "unknown option '" + a + "' (to evaluate it, write: decreal-calc -- '" + a + "')");
        }
    }

    if (help) {
        std::cout << calc::help_text(family);
        return 0;
    }
    calc::Session session(mode, family);
    bool failed = false;
    std::string out, err;
    if (!exprs.empty()) {
        for (const std::string& e : exprs) {
            out.clear();
            err.clear();
            const auto r = session.run(e, calc::Where{}, out, err);
            emit(out, err);
            if (r == calc::Session::Outcome::Error) failed = true;
            if (r == calc::Session::Outcome::Quit) break;
        }
        return failed ? 1 : 0;
    }

    if (isatty(STDIN_FILENO)) {
        calc::LineReader reader(kPrompt);
        calc::Where where;
        where.echo = false;
        where.indent = static_cast<int>(std::strlen(kPrompt));
        std::string line;
        for (;;) {
            if (!reader.read(line)) {
                std::cout << "\n";  // end of input: the shell's prompt starts on a line of its own
                break;
            }
            out.clear();
            err.clear();
            const auto r = session.run(line, where, out, err);
            emit(out, err);
            if (r == calc::Session::Outcome::Quit) break;
        }
        return 0;  // errors were shown as they happened
    }

    std::string line;
    calc::Where where;
    while (std::getline(std::cin, line)) {
        ++where.line;
        out.clear();
        err.clear();
        const auto r = session.run(line, where, out, err);
        emit(out, err);
        if (r == calc::Session::Outcome::Error) failed = true;
        if (r == calc::Session::Outcome::Quit) break;
    }
    return failed ? 1 : 0;
}
