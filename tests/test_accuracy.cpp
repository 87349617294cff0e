// Accuracy against an independent oracle: every row of tests/data/accuracy/
// (made by tools/gen_accuracy_data.py with mpmath) and every worst argument
// that the search found (tests/data/accuracy/worst/, made by
// tools/search_accuracy.py) is computed with the library and its error
// measured exactly in decimal against the 70-digit true value
// (accuracy_measure.h). Each function and region is held to its bound in
// accuracy_bounds.h. With DECREAL_ACCURACY_TABLE=<file> set, the test also
// writes the Markdown table of the largest errors measured (docs/accuracy.md,
// spliced in by tools/update-accuracy-table).
#include <decreal/decreal.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "accuracy_bounds.h"
#include "accuracy_measure.h"
#include "support.h"

namespace acc {
// The test names of gtest: the function's name.
void PrintTo(const Fn& f, std::ostream* os) { *os << f.name; }
}  // namespace acc

namespace {

using acc::Bound;
using acc::Fn;
using acc::Row;
using acc::Unit;

// ---------------------------------------------------------------------------
// Reading the rows: the sampled data, then the search's worst arguments.

// A row of the search's files ends with the number of arguments the search
// measured in the row's region.
struct SearchedRow {
    Row row;
    long searched = 0;
};

std::vector<SearchedRow> read_rows(const Fn& fn, const std::string& path, bool required) {
    std::vector<SearchedRow> rows;
    std::ifstream in(path);
    if (required) {
        EXPECT_TRUE(in.good()) << "no data for " << fn.name << " (" << path << ")";
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        SearchedRow r;
        ls >> r.row.region;
        for (int i = 0; i < fn.nargs; ++i) ls >> r.row.args[i];
        for (int i = 0; i < fn.nres; ++i) ls >> r.row.refs[i];
        ls >> r.row.cond >> r.searched;
        rows.push_back(r);
    }
    return rows;
}

struct Stats {
    int points = 0;
    long searched = 0;  // arguments the search measured
    double max_ulps = 0;
    std::string worst_ulps_args;  // where max_ulps is attained
    double max_measure = 0;  // error / allowed error
    std::string worst;
    // Counts every failing row, although only the first three of a region are reported in detail.
    int failures = 0;
    int range_points = 0;  // rows whose true value leaves the range
};

std::string describe(const Fn& fn, const Row& row, const DecReal* res) {
    std::string s = std::string(fn.name) + "(";
    for (int i = 0; i < fn.nargs; ++i) s += (i ? ", " : "") + row.args[i];
    s += ") [" + row.region + "] =";
    for (int i = 0; i < fn.nres; ++i) s += " " + dtest::show(res[i]) + " vs " + row.refs[i];
    return s;
}

std::string fmt(double v) {
    if (v == 0) return "0";
    if (v >= 1e300) return "> 1e300";
    char b[32];
    // From 10 up to 1e5 whole numbers are printed. Smaller values get three significant digits,
    // larger ones two with an exponent.
    if (v >= 10 && v < 1e5) std::snprintf(b, sizeof b, "%.0f", v);
    else std::snprintf(b, sizeof b, v < 10 ? "%.3g" : "%.2g", v);
    std::string s = b;
    const auto e = s.find('e');
    // Drops the plus sign and leading zeros of the exponent: 123456 prints as "1.2e+05" and
    // becomes "1.2e5".
    if (e != std::string::npos) s = s.substr(0, e) + "e" + std::to_string(std::atoi(s.c_str() + e + 1));
    return s;
}

// A Markdown table cell: a bar inside it would end the cell.
std::string cell(const std::string& s) {
    std::string r;
    for (char c : s) r += c == '|' ? std::string("\\|") : std::string(1, c);
    return r;
}

std::string bound_text(const Bound& b);

const char* unit_name(Unit u) {
    switch (u) {
        case Unit::Ulp: return "ulp";
        case Unit::Abs: return "10^-57 abs";
        case Unit::Mixed: return "10^-57 max(1,|f|)";
    }
    return "";
}

std::string bound_text(const Bound& b) {
    if (std::isinf(b.fixed)) return "none";
    // Both parts zero allow no error at all, which suits a region whose rows all leave the range,
    // since those rows are not measured against the bound.
    if (b.fixed == 0 && b.per_cond == 0) return "out of range only";
    std::string s;
    // A factor of 1 before a named scale is left out. With no scale name, fixed 0.5 and per_cond 2
    // in ulps read "0.5 + 2 × max(1, cond) ulp".
    if (b.fixed != 0)
        s = b.scale_name[0] ? (b.fixed == 1 ? "" : fmt(b.fixed) + " × ") + b.scale_name : fmt(b.fixed);
    if (b.per_cond != 0) s += (s.empty() ? "" : " + ") + fmt(b.per_cond) + " × max(1, cond)";
    return s + " " + unit_name(b.unit);
}

// Filled by measure while the tests run and read by Report::TearDown after the last one.
std::map<std::string, std::map<std::string, Stats>> g_stats;  // by function, then region

// The argument list of a row, each argument in its shortest exact decimal.
std::string short_args(const Fn& fn, const Row& row) {
    std::string s;
    for (int i = 0; i < fn.nargs; ++i) {
        const std::string& t = row.args[i];  // "+d.ddd...E+eeee"
        std::string digits = t.substr(1, 1) + t.substr(3, 57);
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        const int e = std::atoi(t.c_str() + 61);
        std::string m = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "");
        if (digits == "0") m = "0";
        s += (i ? ", " : "") + std::string(t[0] == '-' ? "-" : "") + m + (e != 0 && digits != "0" ? "E" + std::to_string(e) : "");
    }
    return s;
}

// Every row of one function, each held to its region's bound; then every
// bound of the function must have met data.
void measure(const Fn& fn) {
    std::map<std::string, Stats>& stats = g_stats[fn.name];
    const std::string dir = std::string(DECREAL_TEST_DATA_DIR) + "/accuracy/";
    std::vector<SearchedRow> rows = read_rows(fn, dir + fn.name + ".txt", true);
    for (const SearchedRow& r : read_rows(fn, dir + "worst/" + fn.name + ".txt", false)) {
        rows.push_back(r);
        Stats& st = stats[r.row.region];
        st.searched = std::max(st.searched, r.searched);
    }
    for (const SearchedRow& sr : rows) {
        const Row& row = sr.row;
        const Bound* b = acc::find_bound(fn.name, row.region.c_str());
        if (b == nullptr) {
            ADD_FAILURE() << "no bound for " << fn.name << " region " << row.region;
            continue;
        }
        const acc::Measured m = acc::measure_row(fn, *b, row);
        Stats& st = stats[row.region];
        ++st.points;
        if (m.tokens) ++st.range_points;
        if (m.ulps > st.max_ulps || st.worst_ulps_args.empty()) {
            st.max_ulps = std::max(st.max_ulps, m.ulps);
            st.worst_ulps_args = short_args(fn, row);
        }
        if (m.measure > st.max_measure || st.worst.empty()) {
            st.max_measure = std::max(st.max_measure, m.measure);
            st.worst = describe(fn, row, m.res);
        }
        if (!m.ok && ++st.failures <= 3) {
            ADD_FAILURE() << describe(fn, row, m.res) << "\n  error " << fmt(m.ulps) << " ulps, " << fmt(m.measure)
                          << " times the bound " << bound_text(*b) << " (" << b->reason << ")";
        }
    }
    for (const Bound& b : acc::kBounds) {
        if (std::string(b.fn) == fn.name && stats.find(b.region) == stats.end())
            ADD_FAILURE() << "no data for the bound of " << b.fn << " region " << b.region;
    }
}


class Accuracy : public ::testing::TestWithParam<Fn> {};

TEST_P(Accuracy, WithinItsBounds) { measure(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Functions, Accuracy, ::testing::ValuesIn(acc::kFunctions),
                         [](const ::testing::TestParamInfo<Fn>& info) { return std::string(info.param.name); });

// After the functions that ran: the table of the largest errors measured
// (DECREAL_ACCURACY_TABLE=<file>) and, with DECREAL_ACCURACY_VERBOSE, each
// region's worst point.
class Report : public ::testing::Environment {
  public:
    void TearDown() override {
        const char* table = std::getenv("DECREAL_ACCURACY_TABLE");
        const char* verbose = std::getenv("DECREAL_ACCURACY_VERBOSE");
        std::ostringstream md;
        md << "| Function | Region | Rows | Searched | Largest error (ulps) | Attained at | Bound | Largest error / bound |\n";
        md << "|---|---|---:|---:|---:|---|---|---:|\n";
        for (const Fn& fn : acc::kFunctions) {
            const auto f = g_stats.find(fn.name);
            if (f == g_stats.end()) continue;
            for (const Bound& b : acc::kBounds) {
                if (std::string(b.fn) != fn.name) continue;
                auto it = f->second.find(b.region);
                if (it == f->second.end()) continue;
                const Stats& st = it->second;
                md << "| " << fn.name << " | " << b.region << " | " << st.points << " | "
                   << (st.searched ? std::to_string(st.searched) : std::string("—")) << " | ";
                if (st.range_points == st.points) {
                    md << "— | — | saturates or vanishes | — |\n";
                } else {
                    md << fmt(st.max_ulps) << " | " << st.worst_ulps_args << " | " << cell(bound_text(b)) << " | "
                       << (std::isinf(b.fixed) ? std::string("—") : fmt(st.max_measure)) << " |\n";
                }
                if (verbose)
                    std::printf("%-7s %-24s %4d  ulps %-9s ratio %-9s bound %s\n   worst %s\n", fn.name, b.region,
                                st.points, fmt(st.max_ulps).c_str(), fmt(st.max_measure).c_str(),
                                bound_text(b).c_str(), st.worst.c_str());
            }
        }
        if (table != nullptr) {
            std::ofstream out(table);
            out << md.str();
        }
    }
};

// The initialiser registers the environment before main runs. GoogleTest takes ownership of the
// object, so it must not be deleted here.
const auto* const kReport = ::testing::AddGlobalTestEnvironment(new Report);

}  // namespace
