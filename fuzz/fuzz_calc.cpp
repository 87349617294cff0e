// The calculator's reader and evaluator on arbitrary bytes, split into
// lines as the batch mode splits standard input. Every line is answered:
// each expression statement (statements are separated by ';') by one result
// line, a bad line by an error report ending in one "error: ..." line (after
// the results of the statements before the bad one), an assignment, a
// command or an empty line by no output on the error stream. Bounded nesting and length keep every
// line short in time and stack; libFuzzer's timeout catches a hang.
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/session.h"
#include "check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    std::string_view in(reinterpret_cast<const char*>(data), size);
    calc::Session session;
    calc::Where where;
    std::string out, err;
    while (!in.empty()) {
        const std::size_t nl = in.find('\n');
        const std::string_view line = in.substr(0, nl);
        in.remove_prefix(nl == std::string_view::npos ? in.size() : nl + 1);
        ++where.line;
        out.clear();
        err.clear();
        using Outcome = calc::Session::Outcome;
        const Outcome r = session.run(line, where, out, err);
        switch (r) {
            case Outcome::Result:
                dfuzz::check(err.empty(), "a result with an error report");
                dfuzz::check(!out.empty() && out.back() == '\n' && out.find("\n\n") == std::string::npos && out[0] != '\n',
                             "a result is not whole lines");
                break;
            case Outcome::Error: {
                dfuzz::check(out.empty() || out.back() == '\n', "results before an error are not whole lines");
                const std::size_t last = err.rfind("\nerror: line ");
                dfuzz::check(last != std::string::npos && err.back() == '\n' && err.find('\n', last + 1) == err.size() - 1,
                             "an error report does not end in one error line");
                break;
            }
            case Outcome::Quit:
                return 0;
            default:
                dfuzz::check(err.empty(), "an error report without an error");
                break;
        }
    }
    return 0;
}
