// Reading lines from the terminal: libedit's line editing and history when
// the build found it, a plain line reader otherwise.
#ifndef DECREAL_CALC_LINE_READER_H
#define DECREAL_CALC_LINE_READER_H

#include <string>

namespace calc {

class LineReader {
public:
    explicit LineReader(const char* prompt) : prompt_(prompt) {}
    // Shows the prompt and reads one line; false at the end of input.
    bool read(std::string& line);
    static bool editing();  // whether line editing and history are built in

private:
    const char* prompt_;
};

}  // namespace calc

#endif  // DECREAL_CALC_LINE_READER_H
