// Reading lines from the terminal: libedit's line editing and history when
// the build found it, a plain line reader otherwise.
#ifndef DECREAL_CALC_LINE_READER_H
#define DECREAL_CALC_LINE_READER_H

#include <string>

namespace calc {

class LineReader {
public:
    // Takes over Ctrl-C (SIGINT) for as long as it lives: it cancels the line
    // being typed instead of ending the program. With line editing, the
    // history of earlier sessions is read from history_file() and every
    // line entered is kept there.
    explicit LineReader(const char* prompt);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Shows the prompt and reads one line; false at the end of input. A line
    // cancelled by Ctrl-C comes back empty.
    bool read(std::string& line);
    static bool editing();  // whether line editing and history are built in

    // The history file in the user's state directory:
    // $XDG_STATE_HOME/decreal/calc_history, or ~/.local/state/decreal/...;
    // empty when neither names a directory. Its directories are made.
    static std::string history_file();

private:
    const char* prompt_;
    std::string history_;
};

}  // namespace calc

#endif  // DECREAL_CALC_LINE_READER_H
