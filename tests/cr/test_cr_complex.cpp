// The correctly rounded complex functions against their committed cases,
// tests/data/cr/cx_<function>.txt (tools/gen_cr_complex_cases.py): each row in
// all seven modes, both parts and the flags compared exactly; in half-even the
// result also goes over each operand; no row may reach the Ziv loop's cap.
#include <decreal/decreal.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cr/ziv.h"
#include "support.h"

namespace {

// A member on its operands (one or two complex numbers, the parts in order)
// with the result over the place `out` (-1: a result of its own).
using Call = void (*)(std::vector<DecComplex>& v, DecRounding mode, int out, DecComplex& own);

template <void (*F)(const DecComplex*, const DecComplex*, DecRounding, DecComplex*)>
void binary(std::vector<DecComplex>& v, DecRounding mode, int out, DecComplex& own) {
    F(&v[0], &v[1], mode, out < 0 ? &own : &v[static_cast<std::size_t>(out)]);
    if (out >= 0) own = v[static_cast<std::size_t>(out)];
}

template <void (*F)(const DecComplex*, DecRounding, DecComplex*)>
void unary(std::vector<DecComplex>& v, DecRounding mode, int out, DecComplex& own) {
    F(&v[0], mode, out < 0 ? &own : &v[0]);
    if (out >= 0) own = v[0];
}

void abs_call(std::vector<DecComplex>& v, DecRounding mode, int out, DecComplex& own) {
    DecReal* r = out < 0 ? &own.re : &v[0].re;
    cx_cr_abs(&v[0], mode, r);
    own.re = own.im = *r;
}

struct Member {
    const char* name;
    int arity;
    Call call;
};

const Member kMembers[] = {
    {"add", 2, binary<cx_cr_add>}, {"sub", 2, binary<cx_cr_sub>},   {"mul", 2, binary<cx_cr_mul>},
    {"div", 2, binary<cx_cr_div>}, {"abs", 1, abs_call},            {"sqrt", 1, unary<cx_cr_sqrt>},
};

struct Row {
    std::string kind, line;
    std::vector<DecComplex> args;
    DecComplex expected[7];
    unsigned flags[7];
};

std::vector<Row> read_rows(const Member& f) {
    const std::string path = std::string(DECREAL_TEST_DATA_DIR) + "/cr/cx_" + f.name + ".txt";
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "no " << path;
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream w(line);
        Row r;
        r.line = line;
        std::string name, t, u;
        w >> name >> r.kind;
        EXPECT_EQ(name, std::string("cx_") + f.name) << line;
        std::vector<DecReal> parts;
        while (w >> t && t != "=") parts.push_back(dtest::rec(t));
        EXPECT_EQ(static_cast<int>(parts.size()), 2 * f.arity) << line;
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2) r.args.emplace_back(parts[i], parts[i + 1]);
        for (int m = 0; m < 7; ++m) {
            w >> t >> u;
            r.expected[m] = DecComplex(dtest::rec(t), dtest::rec(u));
            w >> t;
            r.flags[m] = static_cast<unsigned>(std::stoul(t, nullptr, 16));
        }
        EXPECT_FALSE(w.fail()) << "short row: " << line;
        rows.push_back(r);
    }
    return rows;
}

class CxCases : public testing::TestWithParam<Member> {};

TEST_P(CxCases, EveryRowInEveryModeExactly) {
    const Member& f = GetParam();
    const std::vector<Row> rows = read_rows(f);
    ASSERT_FALSE(rows.empty());
    int failures = 0, shown = 0;
    const unsigned long cap_hits = decreal::cr::cr_cap_hits();
    for (const Row& r : rows) {
        for (int m = 0; m < 7; ++m) {
            for (int out = -1; out < (m == 0 ? f.arity : 0); ++out) {
                std::vector<DecComplex> v = r.args;
                DecComplex got;
                dec_clear_flags();
                f.call(v, static_cast<DecRounding>(m), out, got);
                const unsigned flags = dec_flags();
                if (dtest::same(got.re, r.expected[m].re) && dtest::same(got.im, r.expected[m].im) &&
                    flags == r.flags[m])
                    continue;
                ++failures;
                if (++shown <= 12) {
                    ADD_FAILURE() << f.name << " " << r.kind << " in " << m
                                  << (out >= 0 ? " (result in operand " + std::to_string(out) + ")" : "") << "\n  "
                                  << r.line.substr(0, 300) << "\n  expected " << dtest::show(r.expected[m].re) << " "
                                  << dtest::show(r.expected[m].im) << " flags " << std::hex << r.flags[m]
                                  << "\n  got      " << dtest::show(got.re) << " " << dtest::show(got.im) << " flags "
                                  << flags;
                }
                m = 7;
                break;
            }
        }
    }
    EXPECT_EQ(failures, 0) << f.name << ": " << rows.size() << " rows";
    EXPECT_EQ(decreal::cr::cr_cap_hits(), cap_hits) << f.name << ": the Ziv cap was reached";
}

INSTANTIATE_TEST_SUITE_P(Cx, CxCases, testing::ValuesIn(kMembers),
                         [](const testing::TestParamInfo<Member>& i) { return std::string(i.param.name); });

}  // namespace
