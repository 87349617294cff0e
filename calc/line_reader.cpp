// Reading lines from the terminal. With libedit a line is edited in place
// and every non-empty line goes to the history (up arrow recalls it).
#include "calc/line_reader.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef DECREAL_CALC_LIBEDIT
#include <editline/readline.h>
#endif

namespace calc {

#ifdef DECREAL_CALC_LIBEDIT

bool LineReader::editing() { return true; }

bool LineReader::read(std::string& line) {
    char* s = readline(prompt_);
    if (!s) return false;
    line = s;
    std::free(s);
    if (line.find_first_not_of(" \t") != std::string::npos) add_history(line.c_str());
    return true;
}

#else

bool LineReader::editing() { return false; }

bool LineReader::read(std::string& line) {
    std::cout << prompt_ << std::flush;
    return static_cast<bool>(std::getline(std::cin, line));
}

#endif

}  // namespace calc
