// Reading lines from the terminal. With libedit a line is edited in place
// and every non-empty line goes to the history (up arrow recalls it), which
// is kept in the user's state directory from one session to the next.
//
// Ctrl-C: the handler only notes the signal (no SA_RESTART), so the read
// waiting for the next key fails with EINTR; the reader then ends the line
// as Enter would and hands back an empty line, so that the session, its
// variables and ans go on.
#include "calc/line_reader.h"

#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef DECREAL_CALC_LIBEDIT
#include <editline/readline.h>
#endif

namespace calc {
namespace {

volatile sig_atomic_t g_interrupted = 0;
struct sigaction g_previous;

extern "C" void on_interrupt(int) { g_interrupted = 1; }

// mkdir -p of the directories above a file, private to the user.
void make_parents(const std::string& file) {
    for (std::size_t k = file.find('/', 1); k != std::string::npos; k = file.find('/', k + 1)) {
        ::mkdir(file.substr(0, k).c_str(), 0700);
    }
}

#ifdef DECREAL_CALC_LIBEDIT
// libedit's key reader: a key, EOF, or after Ctrl-C a newline that ends the
// line at once.
extern "C" int read_key(FILE* in) {
    for (;;) {
        unsigned char c;
        const ssize_t n = ::read(fileno(in), &c, 1);
        if (n == 1) return c;
        if (n < 0 && errno == EINTR) {
            if (g_interrupted) return '\n';
            continue;
        }
        return EOF;
    }
}
#endif

}  // namespace

std::string LineReader::history_file() {
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string dir;
    if (state != nullptr && state[0] == '/') {
        dir = state;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        dir = std::string(home) + "/.local/state";
    } else {
        return "";
    }
    const std::string file = dir + "/decreal/calc_history";
    make_parents(file);
    return file;
}

LineReader::LineReader(const char* prompt) : prompt_(prompt) {
    struct sigaction sa {};
    sa.sa_handler = on_interrupt;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: the waiting read returns EINTR
    sigaction(SIGINT, &sa, &g_previous);
#ifdef DECREAL_CALC_LIBEDIT
    rl_catch_signals = 0;  // the handler above, not libedit's
    rl_getc_function = read_key;
    stifle_history(1000);
    history_ = history_file();
    if (!history_.empty()) read_history(history_.c_str());
#endif
}

LineReader::~LineReader() { sigaction(SIGINT, &g_previous, nullptr); }

#ifdef DECREAL_CALC_LIBEDIT

bool LineReader::editing() { return true; }

bool LineReader::read(std::string& line) {
    g_interrupted = 0;
    char* s = readline(prompt_);
    if (g_interrupted) {
        std::free(s);
        line.clear();
        return true;
    }
    if (!s) return false;
    line = s;
    std::free(s);
    if (line.find_first_not_of(" \t") != std::string::npos) {
        add_history(line.c_str());
        if (!history_.empty()) write_history(history_.c_str());
    }
    return true;
}

#else

bool LineReader::editing() { return false; }

bool LineReader::read(std::string& line) {
    g_interrupted = 0;
    std::cout << prompt_ << std::flush;
    if (std::getline(std::cin, line)) return true;
    if (g_interrupted && !std::cin.eof()) {
        std::cin.clear();
        std::cout << '\n';
        line.clear();
        return true;
    }
    return false;
}

#endif

}  // namespace calc
