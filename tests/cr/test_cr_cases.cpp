// The correctly rounded family against its committed cases,
// tests/data/cr/<function>.txt (tools/gen_cr_cases.py: random arguments over
// every range, hard cases within 1e-6 ulp of a rounding boundary, the exact
// cases, domain errors, poles, the range's ends, marked operands). Each row is
// run in all seven modes, the result record and the flags raised compared
// exactly; in half-even the result also goes into each operand's place; no hard
// row may reach the Ziv loop's cap (cr/ziv.h counts those), and other rows that
// do are named. A function whose member has not landed yet is listed and left
// out.
#include <decreal/decreal.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cr/cr_functions.h"
#include "cr/ziv.h"
#include "support.h"

namespace {

struct Row {
    std::string kind, line;
    std::vector<DecReal> args;
    std::int64_t n = 0;
    DecReal expected[7];
    unsigned flags[7];
};

const char* kAll[] = {"add",   "sub",   "mul",  "div",  "fma",   "sqrt",  "cbrt",  "hypot", "hypot3", "exp",   "expm1",
                      "exp2",  "exp10", "ln",   "log1p", "log2", "log10", "pow",   "powi",  "sinh",  "cosh",
                      "tanh",  "coth",  "sech", "csch", "asinh", "acosh", "atanh", "acoth", "asech", "acsch", "asin", "acos", "atan", "acot", "atan2", "asec", "acsc",
                      "tgamma", "lgamma", "erf", "erfc",
                      "sin",   "cos",   "tan",  "cot",  "sec",   "csc",   "sinpi", "cospi", "tanpi"};

std::vector<Row> read_rows(const std::string& fn, const dtest::CrFunction& f) {
    const std::string path = std::string(DECREAL_TEST_DATA_DIR) + "/cr/" + fn + ".txt";
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "no " << path;
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream w(line);
        Row r;
        r.line = line;
        std::string name, t;
        w >> name >> r.kind;
        EXPECT_EQ(name, fn) << line;
        while (w >> t && t != "=") {
            if (f.powi() && r.args.size() == 1) r.n = std::stoll(t);
            else r.args.push_back(dtest::rec(t));
        }
        EXPECT_EQ(static_cast<int>(r.args.size()), f.arity) << line;
        for (int m = 0; m < 7; ++m) {
            w >> t;
            r.expected[m] = dtest::rec(t);
            w >> t;
            r.flags[m] = static_cast<unsigned>(std::stoul(t, nullptr, 16));
        }
        EXPECT_FALSE(w.fail()) << "short row: " << line;
        rows.push_back(r);
    }
    return rows;
}

class CrCases : public testing::TestWithParam<const char*> {};

TEST_P(CrCases, EveryRowInEveryModeExactly) {
    const dtest::CrFunction* f = dtest::cr_function(GetParam());
    ASSERT_NE(f, nullptr);
    const std::vector<Row> rows = read_rows(GetParam(), *f);
    ASSERT_FALSE(rows.empty());
    std::map<std::string, int> failures, counts;
    int shown = 0;
    long capped = 0, capped_hard = 0;
    std::string capped_rows;
    for (const Row& r : rows) {
        ++counts[r.kind];
        const unsigned long cap_hits = decreal::cr::cr_cap_hits();
        for (int m = 0; m < 7; ++m) {
            // out < 0: a record of its own; else the operand in that place
            for (int out = -1; out < (m == 0 ? f->arity : 0); ++out) {
                std::vector<DecReal> v = r.args;
                DecReal own{};
                DecReal* res = out < 0 ? &own : &v[static_cast<std::size_t>(out)];
                dec_clear_flags();
                f->call(v.data(), r.n, static_cast<DecRounding>(m), res);
                const unsigned flags = dec_flags();
                if (dtest::same(*res, r.expected[m]) && flags == r.flags[m]) continue;
                ++failures[r.kind];
                if (++shown <= 12) {
                    std::string a;
                    for (const DecReal& x : r.args) a += dtest::show(x) + " ";
                    if (f->powi()) a += std::to_string(r.n);
                    ADD_FAILURE() << GetParam() << " " << r.kind << " in " << dtest::kCrModeNames[m]
                                  << (out >= 0 ? " (result in operand " + std::to_string(out) + ")" : "")
                                  << "\n  args     " << a << "\n  expected " << dtest::show(r.expected[m])
                                  << " flags " << std::hex << r.flags[m] << "\n  got      " << dtest::show(*res)
                                  << " flags " << flags;
                }
                m = 7;  // one failure a row is enough
                break;
            }
        }
        if (decreal::cr::cr_cap_hits() != cap_hits) {
            capped_hard += r.kind == "hard";
            if (++capped <= 5) capped_rows += "\n  " + r.line.substr(0, 120);
        }
    }
    std::string summary;
    int total = 0;
    for (const auto& [kind, n] : counts) {
        const int bad = failures.count(kind) ? failures.at(kind) : 0;
        total += bad;
        summary += kind + " " + std::to_string(n) + " rows, " + std::to_string(bad) + " failing; ";
    }
    EXPECT_EQ(total, 0) << GetParam() << ": " << summary;
    // No row, the hard ones included, runs the Ziv loop past its last step.
    // The hard rows must never reach it; elsewhere each row that does is named
    // (a cost, not a wrong result: the rows above compare the records).
    EXPECT_EQ(capped_hard, 0) << GetParam() << ": the Ziv cap was reached on hard rows:" << capped_rows;
    if (capped > 0)
        std::printf("%s: the Ziv cap was reached on %ld rows (%ld hard):%s\n", GetParam(), capped, capped_hard,
                    capped_rows.c_str());
    std::printf("%s: %s\n", GetParam(), summary.c_str());
}

std::vector<const char*> landed() {
    std::vector<const char*> out;
    for (const char* fn : kAll)
        if (dtest::cr_function(fn)) out.push_back(fn);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Cr, CrCases, testing::ValuesIn(landed()),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CrCases);

// Every data file belongs to a member of the family, and the members not yet
// in the header are named.
TEST(CrCases, DataForEveryMember) {
    std::string missing;
    for (const char* fn : kAll) {
        std::ifstream in(std::string(DECREAL_TEST_DATA_DIR) + "/cr/" + fn + ".txt");
        EXPECT_TRUE(in.good()) << "no cases for " << fn;
        if (!dtest::cr_function(fn)) missing += std::string(" ") + fn;
    }
    if (!missing.empty()) std::printf("cases kept for members not yet landed:%s\n", missing.c_str());
}

}  // namespace
