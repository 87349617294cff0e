// The Ziv loop of the transcendental members (cr/ziv.h) on random arguments
// over each function's exponent bands, every mode: the share decided at the
// first step, printed per function, and the cap never reached. The bands
// include the tiny and near-1 ones where a correction far below the first
// step's 77 digits must be seen (expm1 of 1E-40 needs the second step).
#include <decreal/decreal.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "cr/ziv.h"
#include "cr_functions.h"

namespace {

// An exponent is picked by its index in the list, so an exponent listed twice is drawn twice as
// often. Acosh has 0 in two of six places and so draws about a third of its arguments from 1 up to
// 10, near its branch point.
struct Bands {
    const char* name;
    std::vector<int> exponents;
    bool positive;  // arguments drawn positive only
    bool below_one;  // |x| < 1 (atanh, asech)
};

// Each name must be that of a unary member in kCrFunctions, since the test calls through f1 alone,
// which is null for the other kinds.
const Bands kBands[] = {
    {"exp", {-50, -20, -5, -2, -1, 0, 1, 2, 3}, false, false},
    {"expm1", {-50, -20, -8, -5, -2, -1, 0, 1, 2}, false, false},
    {"exp2", {-20, -5, -1, 0, 1, 2, 3}, false, false},
    {"exp10", {-20, -5, -1, 0, 1, 2, 3}, false, false},
    {"ln", {-9999, -300, -20, -1, 0, 1, 20, 300, 9999}, true, false},
    {"log1p", {-50, -20, -6, -3, -1, 0, 3, 50, 100}, false, false},
    {"log2", {-9999, -20, -1, 0, 1, 20, 9999}, true, false},
    {"log10", {-9999, -20, -1, 0, 1, 20, 9999}, true, false},
    {"sinh", {-50, -20, -6, -2, -1, 0, 1, 2, 3}, false, false},
    {"cosh", {-50, -20, -6, -2, -1, 0, 1, 2, 3}, false, false},
    {"tanh", {-50, -20, -6, -2, -1, 0, 1}, false, false},
    {"coth", {-50, -20, -6, -2, -1, 0, 1}, false, false},
    {"sech", {-20, -6, -2, -1, 0, 1, 2, 3}, false, false},
    {"csch", {-50, -20, -6, -2, -1, 0, 1, 2, 3}, false, false},
    {"asinh", {-50, -20, -6, -2, -1, 0, 1, 5, 50, 9999}, false, false},
    {"acosh", {0, 0, 1, 5, 50, 9999}, true, false},
    {"atanh", {-50, -20, -6, -2, -1, -1}, false, true},
    {"acoth", {0, 0, 1, 5, 20, 59}, false, false},
    {"asech", {-9999, -50, -5, -1, -1, -1}, true, true},
    {"acsch", {-9999, -50, -5, -1, 0, 1, 5, 59}, false, false},
    {"asin", {-30, -20, -6, -5, -2, -1, -1, -1}, false, true},
    {"acos", {-9999, -200, -30, -6, -5, -2, -1, -1, -1}, false, true},
    {"acot", {-9999, -30, -6, -1, 0, 1, 4, 5, 20, 59}, false, false},
    {"atan", {-30, -20, -6, -5, -2, -1, 0, 1, 5, 50, 9999}, false, false},
    {"asec", {0, 0, 0, 1, 5, 20, 59, 300}, false, false},
    {"acsc", {0, 0, 0, 1, 5, 20, 59, 300}, false, false},
    {"tgamma", {-30, -5, -2, -1, 0, 1, 2, 3}, false, false},
    {"lgamma", {-30, -5, -2, -1, 0, 0, 1, 2, 20, 9999}, false, false},
    {"erf", {-30, -20, -5, -2, -1, 0, 0, 1}, false, false},
    {"erfc", {-30, -20, -5, -2, -1, 0, 0, 1, 1, 2}, false, false},
    {"sin", {-30, -6, -5, -1, 0, 1, 5, 20, 100, 9999}, false, false},
    {"cos", {-30, -6, -5, -1, 0, 1, 5, 20, 100, 9999}, false, false},
    {"tan", {-30, -6, -5, -1, 0, 1, 5, 20, 100, 9999}, false, false},
    {"cot", {-60, -30, -6, -5, -1, 0, 1, 20, 9999}, false, false},
    {"sec", {-30, -6, -1, 0, 1, 20, 9999}, false, false},
    {"csc", {-60, -6, -1, 0, 1, 20, 9999}, false, false},
    {"sinpi", {-9999, -30, -6, -5, -1, 0, 1, 20, 56}, false, false},
    {"cospi", {-30, -6, -5, -1, 0, 1, 20, 56}, false, false},
    {"tanpi", {-9999, -30, -6, -5, -1, 0, 1, 20, 56}, false, false},
};

TEST(CrAttempts, FirstStepShareAndNoCapOnRandomBands) {
    // The fixed seed and the plain remainders, in place of library distributions, give the same
    // arguments on every run. All bands share this one generator, so an edit to one band changes
    // the arguments of those after it.
    std::mt19937_64 rng(20270103);
    const unsigned long cap_before = decreal::cr::cr_cap_hits();
    unsigned long first_all = 0, total_all = 0;
    for (const Bands& b : kBands) {
        const dtest::CrFunction* f = dtest::cr_function(b.name);
        ASSERT_NE(f, nullptr) << b.name;
        // The counters run on across functions, so each band takes its share as the difference
        // from these starting values.
        const unsigned long s0 = decreal::cr::cr_attempts(0), s1 = decreal::cr::cr_attempts(1),
                            s2 = decreal::cr::cr_attempts(2);
        for (int i = 0; i < 1000; ++i) {
            std::string s = (!b.positive && rng() % 2) ? "-" : "";
            // The leading digit is never 0, so the exponent e is the true decimal exponent of x.
            // With the 57 digits that follow, an argument has 58 significant digits.
            s += static_cast<char>('1' + rng() % 9);
            s += '.';
            for (int k = 0; k < 57; ++k) s += static_cast<char>('0' + rng() % 10);
            const int e = b.exponents[rng() % b.exponents.size()];
            s += "E" + std::to_string(e);
            DecReal x, r;
            dec_from_text(s.c_str(), &x);
            if (b.below_one && e >= 0) continue;
            // A negative argument with e >= 0 is -1 or below, where log1p has no finite real
            // value: -1.5 would need ln(-0.5). The skip comes after the draws, so it does not
            // shift later arguments.
            if (std::string(b.name) == "log1p" && s[0] == '-' && e >= 0) continue;
            if (std::string(b.name) == "acoth" && e < 0) continue;
            // The mode cycles with i, so 1000 draws give each mode 142 or 143 turns before skips.
            // The result is not looked at; only the counters matter here.
            f->f1(&x, static_cast<DecRounding>(i % 7), &r);
        }
        // The counts are nested: n0 = 1000, n1 = 20, n2 = 1 prints 980 decided at the first step,
        // 19 at the second and 1 that went on to the third.
        const unsigned long n0 = decreal::cr::cr_attempts(0) - s0, n1 = decreal::cr::cr_attempts(1) - s1,
                            n2 = decreal::cr::cr_attempts(2) - s2;
        std::printf("%-6s first step %lu, second %lu, third %lu: %.4f decided first\n", b.name, n0 - n1, n1 - n2,
                    n2, n0 ? static_cast<double>(n0 - n1) / static_cast<double>(n0) : 1.0);
        // The total is pooled over attempts, so a function that enters the loop more often weighs
        // more.
        first_all += n0 - n1;
        total_all += n0;
    }
    std::printf("all: %.4f of %lu attempts decided at the first step\n",
                static_cast<double>(first_all) / static_cast<double>(total_all), total_all);
    EXPECT_EQ(decreal::cr::cr_cap_hits(), cap_before);
    // The comparison is strict and has no division, so a run that counted no attempts fails here.
    EXPECT_GT(static_cast<double>(first_all), 0.95 * static_cast<double>(total_all));
}

}  // namespace
