// One calculator session: variables, ans and the output mode, fed one line
// at a time by whichever reader serves the mode of use (arguments, standard
// input, the terminal).
#ifndef DECREAL_CALC_SESSION_H
#define DECREAL_CALC_SESSION_H

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/evaluate.h"
#include "calc/output.h"

namespace calc {

// An error report shows a line longer than kWholeLine (on a terminal: than
// fits beside the prompt in 80 columns) as an excerpt of kExcerptWidth bytes
// starting kExcerptBefore before the caret's column.
constexpr std::size_t kWholeLine = 160;
constexpr std::size_t kExcerptWidth = 72;
constexpr std::size_t kExcerptBefore = 32;

// How an error report places its caret.
struct Where {
    bool echo = true;  // repeat the line above the caret (batch, arguments)
    int indent = 0;    // columns before the line on screen (the prompt)
    long line = 0;     // line number to name, 0 for none
};

class Session {
public:
    enum class Outcome { Empty, Result, Assigned, Command, Error, Quit };

    explicit Session(OutputMode mode = {}, Family family = {}) : mode_(mode) { eval_.set_family(family); }

    // Runs one line: a result goes to out (one line), a problem to err (the
    // line, or an excerpt around the column of a long one, a caret under the
    // column, one line naming the problem).
    Outcome run(std::string_view line, const Where& where, std::string& out, std::string& err);

    const OutputMode& mode() const { return mode_; }

private:
    Outcome command(std::string_view line, const Where& where, std::string& out, std::string& err);
    void report(std::string_view line, const Where& where, const Error& e, std::string& err) const;

    OutputMode mode_;
    Evaluator eval_;
};

// The text of --help and :help, naming the family in force.
std::string help_text(const Family& family = {});

}  // namespace calc

#endif  // DECREAL_CALC_SESSION_H
