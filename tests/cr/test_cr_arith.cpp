// The correctly rounded arithmetic (cr/arith.cpp, cr/roots.cpp, cr/powi.cpp)
// against tables of calls: arith_cases.txt by hand (exact cases, ties in
// every mode, carries, the range rule, cancellation, marked operands) and
// arith_random.txt from exact integer arithmetic
// (tools/gen_cr_arith_cases.py). Every call is run as written and with the
// result in the place of each operand record; the record and the raised
// flags must match exactly.
#include <decreal/decreal.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace {

struct Call {
    std::string op, mode, line;
    std::vector<DecReal> operands;
    long long n = 0;  // powi's exponent
    DecReal expected;
    unsigned flags = 0;
};

DecRounding mode_of(const std::string& m) {
    static const char* names[] = {"half_even", "half_up", "half_down", "toward_zero", "away_from_zero", "floor", "ceiling"};
    for (int i = 0; i < 7; ++i) {
        if (m == names[i]) return static_cast<DecRounding>(i);
    }
    return static_cast<DecRounding>(std::atoi(m.c_str()));  // a number: an unknown mode
}

// Runs the call on operands v (the result into v[out], or into a record of
// its own for out < 0).
DecReal run(const Call& c, std::vector<DecReal> v, int out) {
    DecReal own{};
    DecReal* r = out < 0 ? &own : &v[static_cast<std::size_t>(out)];
    const DecRounding m = mode_of(c.mode);
    const DecReal* a = &v[0];
    const DecReal* b = v.size() > 1 ? &v[1] : nullptr;
    if (c.op == "add") dec_cr_add(a, b, m, r);
    else if (c.op == "sub") dec_cr_sub(a, b, m, r);
    else if (c.op == "mul") dec_cr_mul(a, b, m, r);
    else if (c.op == "div") dec_cr_div(a, b, m, r);
    else if (c.op == "fma") dec_cr_fma(a, b, &v[2], m, r);
    else if (c.op == "sqrt") dec_cr_sqrt(a, m, r);
    else if (c.op == "hypot") dec_cr_hypot(a, b, m, r);
    else if (c.op == "cbrt") dec_cr_cbrt(a, m, r);
    else if (c.op == "powi") dec_cr_powi(a, c.n, m, r);
    else ADD_FAILURE() << "unknown operation " << c.op;
    return *r;
}

std::vector<Call> read_calls(const std::string& name) {
    const std::string path = std::string(DECREAL_TEST_DATA_DIR) + "/../cr/" + name;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::vector<Call> calls;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Call c;
        c.line = line;
        words >> c.op >> c.mode;
        std::string w;
        while (words >> w && w != "->") {
            if (c.op == "powi" && c.operands.size() == 1) {
                c.n = std::stoll(w);
            } else {
                c.operands.push_back(dtest::rec(w));
            }
        }
        words >> w;
        c.expected = dtest::rec(w);
        words >> w;
        c.flags = static_cast<unsigned>(std::stoul(w, nullptr, 16));
        calls.push_back(c);
    }
    return calls;
}

void check_table(const std::string& name) {
    const std::vector<Call> calls = read_calls(name);
    EXPECT_FALSE(calls.empty()) << name;
    int failures = 0;
    for (const Call& c : calls) {
        for (int out = -1; out < static_cast<int>(c.operands.size()); ++out) {
            dec_clear_flags();
            const DecReal r = run(c, c.operands, out);
            const unsigned flags = dec_flags();
            if (!dtest::same(r, c.expected) || flags != c.flags) {
                if (++failures <= 20) {
                    ADD_FAILURE() << c.line << "\n  result into " << out << ": " << dtest::show(r) << " flags "
                                  << std::hex << flags;
                }
                break;
            }
        }
    }
    EXPECT_EQ(failures, 0) << name;
}

TEST(CrArith, HandCases) { check_table("arith_cases.txt"); }

TEST(CrArith, RandomCasesFromExactArithmetic) { check_table("arith_random.txt"); }

}  // namespace
