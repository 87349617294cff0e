// The correctly rounded complex functions against their committed cases,
// tests/data/cr/cx_<function>.txt (tools/gen_cr_complex_cases.py): each row in
// all seven modes, both parts and the flags compared exactly (the faithful
// members: each part one of its two neighbours); in half-even the result also
// goes over each operand; no row may reach the Ziv loop's cap.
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

// The member is a template argument, so each instance is a plain function of type Call and can
// stand in a table beside the others.
template <void (*F)(const DecComplex*, const DecComplex*, DecRounding, DecComplex*)>
void binary(std::vector<DecComplex>& v, DecRounding mode, int out, DecComplex& own) {
    // Here out is 0 or 1 and the result lands on that operand while the other stays intact. The
    // caller's vector is overwritten, so it has to pass a copy.
    F(&v[0], &v[1], mode, out < 0 ? &own : &v[static_cast<std::size_t>(out)]);
    // The result is copied back to own, so the caller reads it from the same place whether or not
    // it went over an operand.
    if (out >= 0) own = v[static_cast<std::size_t>(out)];
}

template <void (*F)(const DecComplex*, DecRounding, DecComplex*)>
void unary(std::vector<DecComplex>& v, DecRounding mode, int out, DecComplex& own) {
    F(&v[0], mode, out < 0 ? &own : &v[0]);
    if (out >= 0) own = v[0];
}

// The result is one real number, so the in-place run puts it over the operand's real part, with
// the imaginary part still an input beside it.
void abs_call(std::vector<DecComplex>& v, DecRounding mode, int out, DecComplex& own) {
    DecReal* r = out < 0 ? &own.re : &v[0].re;
    cx_cr_abs(&v[0], mode, r);
    // Both parts get the one result, so the shared comparison of two parts works unchanged. The
    // data rows must therefore give the expected value twice.
    own.re = own.im = *r;
}

void arg_call(std::vector<DecComplex>& v, DecRounding mode, int out, DecComplex& own) {
    DecReal* r = out < 0 ? &own.re : &v[0].re;
    cx_cr_arg(&v[0], mode, r);
    own.re = own.im = *r;
}

// The arity counts complex operands, so a row holds 2 * arity records before its "=". It also
// bounds the places the result is written over.
struct Member {
    const char* name;
    int arity;
    Call call;
};

// The name picks the data file, cx_<name>.txt, and becomes the end of the test's name, so it must
// be unique in its table and made of letters, digits or underscores.
const Member kMembers[] = {
    {"add", 2, binary<cx_cr_add>}, {"sub", 2, binary<cx_cr_sub>},   {"mul", 2, binary<cx_cr_mul>},
    {"div", 2, binary<cx_cr_div>}, {"abs", 1, abs_call},            {"sqrt", 1, unary<cx_cr_sqrt>},
    {"arg", 1, arg_call},
};

// The faithful members: each part one of the two records next to the exact one.
const Member kFaithful[] = {{"log", 1, unary<cx_cr_log>},
                             {"log10", 1, unary<cx_cr_log10>},
                             {"atanh", 1, unary<cx_cr_atanh>},
                             {"atan", 1, unary<cx_cr_atan>},
                             {"exp", 1, unary<cx_cr_exp>},
                             {"sin", 1, unary<cx_cr_sin>},
                             {"cos", 1, unary<cx_cr_cos>},
                             {"sinh", 1, unary<cx_cr_sinh>},
                             {"cosh", 1, unary<cx_cr_cosh>},
                             {"tan", 1, unary<cx_cr_tan>},
                             {"tanh", 1, unary<cx_cr_tanh>}};

struct Row {
    std::string kind, line;
    std::vector<DecComplex> args;
    DecComplex expected[7];
    unsigned flags[7];
};

// A row is the name, the kind, the operand parts, "=", then for each mode the real part, the
// imaginary part and the flags in hex. A binary member's row thus has 4 records before the "=" and
// 21 words after it.
std::vector<Row> read_rows(const Member& f) {
    const std::string path = std::string(DECREAL_TEST_DATA_DIR) + "/cr/cx_" + f.name + ".txt";
    std::ifstream in(path);
    // A fatal assertion cannot be used in a function that returns a value. A file that does not
    // open gives no rows, and the test then stops at its check for empty rows.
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
        // Parts are taken in pairs: 0 and 1 make the first operand, 2 and 3 the second.
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2) r.args.emplace_back(parts[i], parts[i + 1]);
        for (int m = 0; m < 7; ++m) {
            // The groups must stand in the order of DecRounding's values, because the test casts
            // the index m straight to a mode.
            w >> t >> u;
            r.expected[m] = DecComplex(dtest::rec(t), dtest::rec(u));
            w >> t;
            r.flags[m] = static_cast<unsigned>(std::stoul(t, nullptr, 16));
        }
        // Reading the last word sets only the end-of-file state, so fail() means that a word was
        // missing.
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
            // Mode 0 runs with a separate result and then over each operand, the other modes with
            // a separate result only. A binary row makes 3 + 6 = 9 calls, a unary one 2 + 6 = 8.
            for (int out = -1; out < (m == 0 ? f.arity : 0); ++out) {
                // Each call needs a fresh copy, since a run with out >= 0 destroys an operand.
                std::vector<DecComplex> v = r.args;
                DecComplex got;
                // Flags are cleared right before the call and read right after it, so nothing
                // raised by an earlier call is counted.
                dec_clear_flags();
                f.call(v, static_cast<DecRounding>(m), out, got);
                const unsigned flags = dec_flags();
                // The flags must be equal as a whole, so an extra flag fails the row just as a
                // missing one does.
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
                // Setting m to 7 ends the mode loop once the break has left the inner one, so a
                // row counts as one failure at most. It must follow the message, which prints m.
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

// A TEST_P runs for every instantiation of its fixture, so the faithful members need a class of
// their own to stay out of the exact comparison.
class CxFaithful : public testing::TestWithParam<Member> {};

// Rows "cx_f kind re im = re-below re-above im-below im-above"; in every
// mode each part must be one of its two records (the one where they agree),
// with DR_FLAG_INEXACT exactly when some part is not exact, and the same
// result over the operand.
TEST_P(CxFaithful, EachPartIsANeighbourOfTheExactValueInEveryMode) {
    const Member& f = GetParam();
    const std::string path = std::string(DECREAL_TEST_DATA_DIR) + "/cr/cx_" + f.name + ".txt";
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << "no " << path;
    std::string line;
    int rows = 0, failures = 0;
    const unsigned long cap_hits = decreal::cr::cr_cap_hits();
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream w(line);
        std::string name, kind, t;
        w >> name >> kind;
        std::vector<DecReal> parts;
        while (w >> t && t != "=") parts.push_back(dtest::rec(t));
        ASSERT_EQ(parts.size(), 2u) << line;
        // In order: real below, real above, imaginary below, imaginary above.
        DecReal n[4];
        for (DecReal& x : n) {
            w >> t;
            x = dtest::rec(t);
        }
        ASSERT_FALSE(w.fail()) << line;
        ++rows;
        // A part is exact when its two neighbours are the same record. If only the real pair
        // agrees, the value as a whole is inexact and the flag is due.
        const bool exact = dtest::same(n[0], n[1]) && dtest::same(n[2], n[3]);
        for (int m = 0; m < 7; ++m) {
            for (int out = -1; out < (m == 0 ? 1 : 0); ++out) {
                std::vector<DecComplex> v = {DecComplex(parts[0], parts[1])};
                DecComplex got;
                dec_clear_flags();
                f.call(v, static_cast<DecRounding>(m), out, got);
                const unsigned flags = dec_flags();
                const bool re_ok = dtest::same(got.re, n[0]) || dtest::same(got.re, n[1]);
                const bool im_ok = dtest::same(got.im, n[2]) || dtest::same(got.im, n[3]);
                const bool error = (n[0].bytes[0] & DR_ERROR) != 0;
                // The inexact flag is checked only if the first real record carries neither the
                // error nor the overflow mark. Other flags are not compared here.
                const bool flag_ok = error || (n[0].bytes[0] & DR_OVERFLOW) != 0 || ((flags & DR_FLAG_INEXACT) != 0) != exact;
                if (re_ok && im_ok && flag_ok) continue;
                if (++failures <= 12)
                    ADD_FAILURE() << f.name << " " << kind << " in " << m << "\n  " << line.substr(0, 160)
                                  << "\n  got " << dtest::show(got.re) << " " << dtest::show(got.im) << " flags "
                                  << std::hex << flags;
                m = 7;
                break;
            }
        }
    }
    // Without this, a file holding only comments would pass with nothing tested.
    EXPECT_GT(rows, 0);
    EXPECT_EQ(failures, 0) << f.name << ": " << rows << " rows";
    EXPECT_EQ(decreal::cr::cr_cap_hits(), cap_hits);
}

INSTANTIATE_TEST_SUITE_P(Cx, CxFaithful, testing::ValuesIn(kFaithful),
                         [](const testing::TestParamInfo<Member>& i) { return std::string(i.param.name); });

}  // namespace
