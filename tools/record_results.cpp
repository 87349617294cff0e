// Writes tests/data/result_records.txt: every argument of the committed
// accuracy data and reference vectors, run through its public operation, with
// the library's results. Run through tools/write-result-records, once, from a
// library whose results are the ones to keep; test_result_records then holds
// every later build to them.
//   record_results DATA_DIR > result_records.txt
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "result_records.h"

namespace {

std::vector<std::string> seen_order;
std::set<std::string> seen;

DecReal parse_arg(const std::string& t) {
    if (t.size() == 66 || (t.size() == 69 && t[2] == ':')) return dtest::rec(t);
    return dtest::num(t);
}

void emit(const std::string& op, const std::vector<DecReal>& args) {
    std::string line = op;
    for (const DecReal& a : args) {
        const std::string s = dtest::show(a);
        line += ' ' + s;
        if (seen.insert(s).second) seen_order.push_back(s);
    }
    line += " =";
    for (const std::string& r : dtest::run_result_op(op, args.data())) line += ' ' + r;
    std::cout << line << '\n';
}

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << '\n';
        std::exit(1);
    }
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream ls(line);
    std::vector<std::string> w;
    std::string t;
    while (ls >> t) w.push_back(t);
    return w;
}

// Accuracy data: the file names the operation, its header the arguments.
void accuracy_file(const std::filesystem::path& p) {
    const std::string op = p.stem().string();
    int nargs = 0;
    for (const std::string& line : lines_of(p.string())) {
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (line[0] == '#') {
            if (std::count(w.begin(), w.end(), "region") != 0)
                nargs = static_cast<int>(std::count(w.begin(), w.end(), "arg"));
            continue;
        }
        std::vector<DecReal> a;
        for (int i = 0; i < nargs; ++i) a.push_back(parse_arg(w[static_cast<std::size_t>(1 + i)]));
        emit(op, a);
    }
}

// Reference vectors whose rows begin with the operation's name.
void named_rows(const std::string& path) {
    for (const std::string& line : lines_of(path)) {
        const std::vector<std::string> w = words(line);
        if (w.empty() || line[0] == '#') continue;
        const int nargs = dtest::result_op_arity(w[0]);
        if (nargs == 0) {
            std::cerr << "unknown operation " << w[0] << " in " << path << '\n';
            std::exit(1);
        }
        std::vector<DecReal> a;
        for (int i = 0; i < nargs; ++i) a.push_back(parse_arg(w[static_cast<std::size_t>(1 + i)]));
        emit(w[0], a);
    }
}

// The addition vectors: both operands through every two-operand kernel
// operation, the first through the integer and fractional parts.
void add_rows(const std::string& path) {
    for (const std::string& line : lines_of(path)) {
        const std::vector<std::string> w = words(line);
        if (w.empty() || line[0] == '#') continue;
        const DecReal a = parse_arg(w[0]), b = parse_arg(w[1]);
        emit("add/sub/cmp/max/min", {a, b});
        emit("int/frac", {a});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: record_results DATA_DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::cout << "# made by tools/write-result-records from the library's own results; "
                 "rows: operation arguments = results\n";
    std::vector<std::filesystem::path> acc;
    for (const auto& e : std::filesystem::directory_iterator(dir + "/accuracy")) {
        if (e.is_regular_file()) acc.push_back(e.path());  // worst/ holds the search's arguments
    }
    std::sort(acc.begin(), acc.end());
    for (const auto& p : acc) accuracy_file(p);
    add_rows(dir + "/add_vectors.txt");
    named_rows(dir + "/muldiv_vectors.txt");
    // Every fourth distinct argument through the double conversions and
    // through rounding, the digit count cycling over 1..58.
    const std::vector<std::string> args = seen_order;
    for (std::size_t k = 0; k < args.size(); k += 4) {
        emit("double/round:" + std::to_string(1 + k / 4 % 58), {dtest::rec(args[k])});
    }
    return 0;
}
