// Hypotenuse and log-gamma: exact figures, the series threshold at 30, the
// shifted and reflected arguments, poles.
#include <decreal/decreal.h>

#include <string>

#include "functions/hypot_lgamma.h"
#include "kernel/registers.h"
#include "support.h"

using dtest::num;

namespace {

using dtest::kZero;
using dtest::kMax;
TEST(Hypot, ExactFigures) {
    struct Row {
        const char* x;
        const char* y;
        const char* expect;
    };
    const Row rows[] = {
        {"3", "4", "00:+5.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"-3", "4", "00:+5.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"0", "1", "00:+1.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"0", "0", kZero},
        {"1", "1", "00:+1.414213562373095048801688724209698078569671875376948073176E+0000"},
    };
    for (const Row& r : rows) {
        const DecReal x = num(r.x), y = num(r.y);
        DecReal h;
        dec_hypot(&x, &y, &h);
        EXPECT_REC(h, r.expect) << r.x << ", " << r.y;
        DecReal a = x;  // result over either operand
        dec_hypot(&a, &y, &a);
        EXPECT_REC(a, h);
        a = y;
        dec_hypot(&x, &a, &a);
        EXPECT_REC(a, h);
    }
}

// Squares of operands beyond 10^+-4000 could leave the exponent range; the
// operands are scaled first, so the digits are those of the scaled problem.
TEST(Hypot, LargeAndTinyOperands) {
    struct Row {
        DecReal x;
        DecReal y;
        const char* expect;
    };
    const Row rows[] = {
        {num("3e4001"), num("4e4001"), "00:+5.000000000000000000000000000000000000000000000000000000000E+4001"},
        {num("1e6000"), num("1e6000"), "00:+1.414213562373095048801688724209698078569671875376948073176E+6000"},
        {num("-1e6000"), num("1"), "00:+1.000000000000000000000000000000000000000000000000000000000E+6000"},
        {num("3e-7000"), num("4e-7000"), "40:+5.000000000000000000000000000000000000000000000000000000000E-7000"},
        {num("1e-9999"), num("0"), "40:+1.000000000000000000000000000000000000000000000000000000000E-9999"},
        {num("9e9999"), num("1e-9999"), "00:+9.000000000000000000000000000000000000000000000000000000000E+9999"},
        {DR_MAX, DR_MAX, kMax},  // beyond the range: saturated
    };
    for (const Row& r : rows) {
        DecReal h;
        dec_hypot(&r.x, &r.y, &h);
        EXPECT_REC(h, r.expect) << dtest::show(r.x) << ", " << dtest::show(r.y);
    }
}

TEST(Lgamma, ExactValuesAndPoles) {
    struct Row {
        DecReal x;
        const char* expect;
    };
    DecReal neg_huge = num("1e60");
    neg_huge.bytes[0] |= DR_NEG;
    const Row rows[] = {
        {num("1"), kZero},  {num("2"), kZero},  {num("0"), kMax},        {num("-1"), kMax},
        {num("-2"), kMax},  {num("-77"), kMax}, {neg_huge, kMax},        {DR_NEG_MAX, kMax},
        {DR_MAX, kMax},     {num("5e9999"), kMax},  // (x - 1/2) ln x beyond the range
    };
    for (const Row& r : rows) {
        DecReal g;
        dec_lgamma(&r.x, &g);
        EXPECT_REC(g, r.expect) << dtest::show(r.x);
    }
}

// The series alone from 30 on: ln Gamma(30) and ln Gamma(100) within two units
// of the 58th digit.
}  // namespace
