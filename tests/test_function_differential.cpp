// The library's functions against the reference engine's (the function code
// before the fixed-point loops, on the digit-serial kernel), record for
// record, flags included. One test per function, each on random arguments
// drawn to reach every branch: log-uniform magnitudes over the function's
// exponent bands, both sides of each threshold of its method (the series
// rows, the loop ranges, the splits, the overflow limits, the domain edges)
// by a few units of any digit, short mantissas and runs of 9s and 0s,
// arguments whose remaining angle, residue or gap meets a loop's table entry
// to the last digit, and the special records (zero, marks, DR_MAX).
// DECREAL_FN_DIFF_COUNT sets the arguments per function (default 200 000);
// DECREAL_DIFF_SEED changes the draw.
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "function_pairs.h"
#include "reference/functions/tables.h"
#include "reference/reference.h"
#include "support.h"

namespace {

long arg_count() {
    const char* s = std::getenv("DECREAL_FN_DIFF_COUNT");
    return s ? std::atol(s) : 200000;
}

std::uint64_t seed() {
    const char* s = std::getenv("DECREAL_DIFF_SEED");
    return s ? std::strtoull(s, nullptr, 10) : 20261222;
}

// A record from its sign, mantissa digits d0..d57 and signed exponent.
DecReal make(bool neg, const int* d, int e) {
    DecReal r{};
    if (d[0] == 0) return r;
    r.bytes[0] = static_cast<std::uint8_t>((neg ? DR_NEG : 0) | (e < 0 ? DR_EXPNEG : 0));
    const int m = e < 0 ? -e : e;
    r.bytes[1] = static_cast<std::uint8_t>(((m / 1000) << 4) | (m / 100 % 10));
    r.bytes[2] = static_cast<std::uint8_t>(((m / 10 % 10) << 4) | (m % 10));
    for (int i = 0; i < 29; ++i) r.bytes[3 + i] = static_cast<std::uint8_t>((d[2 * i] << 4) | d[2 * i + 1]);
    return r;
}

// A record from the digits of a loop table entry (its units digit at digit
// position units_pos of the entry), cut to 58 digits from its first non-zero
// digit, plus `plus` units of its last place.
DecReal from_table(const std::uint8_t* entry, int units_pos, int plus) {
    auto digit = [&](int p) { return p < 64 ? (entry[p / 2] >> ((p & 1) ? 0 : 4)) & 15 : 0; };
    int first = 0;
    while (first < 64 && digit(first) == 0) ++first;
    if (first == 64) return DR_ZERO;
    int d[58];
    for (int i = 0; i < 58; ++i) d[i] = digit(first + i);
    DecReal r = make(false, d, units_pos - first);
    if (plus != 0) {
        int unit[58] = {1};
        const DecReal ulp = make(false, unit, units_pos - first - 57);
        decreal_ref::dec_add(&r, &ulp, &r);
    }
    return r;
}

class Draw {
public:
    explicit Draw(std::uint64_t s) : rng_(s) {}

    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    bool coin() { return below(2) == 0; }

    void mantissa(int* d) {
        const int kind = below(8);
        int len = 58;
        if (kind == 1) len = 1 + below(6);
        if (kind == 2) len = 1 + below(30);
        for (int i = 0; i < 58; ++i) d[i] = i < len ? below(10) : 0;
        if (kind == 3) {
            int i = 0;
            while (i < 58) {
                const int run = 1 + below(25);
                const int v = below(4) == 0 ? below(10) : (coin() ? 9 : 0);
                for (int k = 0; k < run && i < 58; ++k) d[i++] = v;
            }
        }
        if (d[0] == 0) d[0] = 1 + below(9);
    }

    // Full mantissa, exponent uniform in [lo, hi], random sign unless fixed.
    DecReal band(int lo, int hi, int sign = 0) {
        int d[58];
        mantissa(d);
        const bool neg = sign == 0 ? coin() : sign < 0;
        return make(neg, d, lo + below(hi - lo + 1));
    }

    // |x| < 10^-33, the exponential's tiny range: exponents over all of it
    // (half in -60..-34, where e^x - 1 keeps digits), any mantissa kind, and a
    // quarter with the digit at 10^-58 a 4 or 5 followed by 0s or 9s, a few
    // units from where e^x's rounding at 10^-57 turns.
    DecReal tiny() {
        int d[58];
        mantissa(d);
        const int e = coin() ? -34 - below(27) : -34 - below(9966);
        const int at = 58 + e;  // the mantissa digit at 10^-58
        if (at >= 0 && below(4) == 0) {
            d[at] = 4 + below(2);
            const int fill = coin() ? 9 : 0;
            for (int i = at + 1; i < 58; ++i) d[i] = fill;
            d[57] = fill == 9 ? 9 - below(3) : below(3);
            if (d[0] == 0) d[0] = 1 + below(9);
        }
        return make(coin(), d, e);
    }

    // c moved by a few units of a random digit position (either side), or c
    // itself; the sign flipped at random when allowed.
    DecReal near(const DecReal& c, bool flip = true) {
        DecReal x = c;
        if (below(8) != 0 && !(c.bytes[3] == 0)) {
            int d[58] = {};
            d[0] = 1 + below(9);
            if (coin()) d[1] = below(10);
            const int e = dtest_exp(c) - 1 - below(62);
            DecReal delta = make(coin(), d, e < -9999 ? -9999 : e);
            decreal_ref::dec_add(&x, &delta, &x);
        }
        if (flip && coin()) x.bytes[0] ^= (x.bytes[3] != 0 ? DR_NEG : 0);
        return x;
    }

    static int dtest_exp(const DecReal& x) {
        const int m = 1000 * (x.bytes[1] >> 4) + 100 * (x.bytes[1] & 15) + 10 * (x.bytes[2] >> 4) + (x.bytes[2] & 15);
        return (x.bytes[0] & DR_EXPNEG) ? -m : m;
    }

    // Zero, the saturated values, marked records and a few small integers.
    DecReal special() {
        static const DecReal kSpecial[] = {
            DR_ZERO, DR_ONE, DR_MINUS_ONE, DR_TWO, DR_HALF, DR_MAX, DR_NEG_MAX, DR_PI, DR_HALF_PI, DR_TWO_PI,
            DR_LN10, DR_LN2, DR_EXP_LIMIT, DR_QUARTER_PI, DR_E, DR_BIG999,
            dtest::rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000"),
            dtest::rec("22:+1.500000000000000000000000000000000000000000000000000000000E+0000"),
            dtest::rec("A0:-2.500000000000000000000000000000000000000000000000000000000E-0001"),
        };
        return kSpecial[below(sizeof kSpecial / sizeof kSpecial[0])];
    }

private:
    std::mt19937_64 rng_;
};

DecReal text(const char* s) {
    DecReal r;
    dec_from_text(s, &r);
    return r;
}

// The points each function's method turns on.
struct Domain {
    int lo, hi;                        // exponent band of the plain draws
    std::vector<const char*> centres;  // thresholds, as text
    int tables;  // ties of a loop: 1 arc tangents, 2 ln(1 + 10^-k) residues, 3 gaps 10 / (1 + 10^-k), 0 none
};

const std::vector<const char*> kTrigCentres = {
    "1e-99", "1e-29", "1e-57", "1e-3", "1e-4", "1e-5", "1e-6", "1e-7", "1e-9", "1e-10", "1e-14", "1e-15", "1e-19",
    "1e-20", "1e-2", "0.1", "1", "3", "1000", "1e57", "6.283185307179586476925286766559005768394338798750211641950e57",
    "3.141592653589793238462643383279502884197169399375105820975e57", "1.570796326794896619231321691639751442098584699687552910487",
    "3.141592653589793238462643383279502884197169399375105820975", "4.712388980384689857693965074919254326295754099062658731462",
    "6.283185307179586476925286766559005768394338798750211641950", "7.853981633974483096156608458198757210492923498437764552437e-1",
    "1.5707953267948966192313216916397514420985846996875529104874", "1.5697963267948966192313216916397514420985846996875529104874",
    "1.5706963267948966192313216916397514420985846996875529104874", "1e-9999", "6.28e-9999", "100", "25"};

Domain domain_of(const std::string& fn) {
    if (fn == "sin" || fn == "cos" || fn == "tan" || fn == "cot" || fn == "sec" || fn == "csc" || fn == "abs_sin" ||
        fn == "cx_sin")
        return {-120, 60, kTrigCentres, 1};
    if (fn == "atan" || fn == "acot" || fn == "atan2" || fn == "cx_atan")
        return {-120, 120, {"1e-57", "1e-58", "1e-3", "1e-2", "0.1", "1", "10", "9.99", "1e57", "1e58", "1e-9999", "1e9999"}, 1};
    if (fn == "asin" || fn == "acos" || fn == "acsc" || fn == "asec")
        return {-120, 120, {"1", "0.99", "1e-57", "1e-3", "1e-2", "0.5", "0.7071067811865475244008443621048490392848359376884740365883", "1.01", "10", "1e57"}, 1};
    if (fn == "ln" || fn == "log10" || fn == "cx_log")
        return {-9999, 9999, {"1", "1.1", "1.05", "9.9", "10", "0.99", "1e-9999", "9.99e9999", "1.1e-30", "9.9e77", "1.0999e5"}, 3};
    if (fn == "exp" || fn == "exp10" || fn == "cx_exp" || fn == "pow" || fn == "cx_pow")
        return {-120, 5, {"2.302585092994045684017991454684364207601101488628772976033", "23025.85092994045684017991454684364207601101488628772976033",
                          "23023.54834484746279449589", "1e-57", "1e-58", "1", "9999", "10000", "-9999", "230.2585092994045684",
                          "2.302585092994045684017991454684364207601101488628772976033e4", "0.5", "2", "20"}, 2};
    if (fn == "sinh" || fn == "cosh" || fn == "tanh" || fn == "coth" || fn == "csch" || fn == "sech")
        return {-120, 5, {"1e-57", "3e-58", "1", "100", "99.99", "23025.85", "23026", "23026.54", "23026.5", "30000", "1e-9999",
                          "23023.54834484746279449589"}, 2};
    if (fn == "asinh" || fn == "acosh" || fn == "atanh" || fn == "acoth" || fn == "asech" || fn == "acsch")
        return {-120, 120, {"1", "1e28", "1e27", "1e-28", "1e5000", "1e-5000", "1e4000", "1e-4000", "0.5", "1.06", "2", "1e-57",
                            "9.99e9999", "1e-9999"}, 0};
    if (fn == "hypot") return {-9999, 9999, {"1e4000", "1e-4000", "1e4001", "1e-4001", "1", "3", "1e5000", "1e-9999", "9.99e9999"}, 0};
    if (fn == "lgamma")
        return {-80, 80, {"30", "29.99", "1", "2", "0.5", "1e-3", "3", "10", "100", "1e57", "1e58", "4e9995", "109.21",
                          "-0.5", "-1", "-2", "-2.5", "-10.00001", "-3.18e-4", "-1e57", "1.5e-4"}, 0};
    return {-60, 60, {"1", "0.5", "2"}, 0};  // poly
}

// One argument for fn.
DecReal draw_arg(Draw& g, const Domain& s) {
    const int kind = g.below(16);
    if (kind == 0) return g.special();
    if (kind <= 6) return g.near(text(s.centres[static_cast<std::size_t>(g.below(static_cast<int>(s.centres.size())))]));
    if (kind <= 8 && s.tables != 0) {
        // Table entries of a loop, cut to 58 digits or one unit above: the
        // trial of that step lands right on its boundary.
        const int k = g.below(59);
        if (s.tables == 1) return from_table(decreal_ref::TabAtanPow10[k], 0, g.below(2));
        if (s.tables == 2) return from_table(decreal_ref::TabLnOnePlusPow10[k], -1, g.below(2));
        // m (1 + 10^-k) = 10: the pseudo-division's product meets 10 exactly.
        int d[58] = {1};
        if (k > 0 && k < 58) d[k] = 1;
        DecReal f = make(false, d, 0), x;
        const DecReal ten = text("10");
        decreal_ref::dec_div(&ten, &f, &x);
        return g.coin() ? x : g.near(x, false);
    }
    if (kind == 9) return g.band(-4, 3);
    return g.band(s.lo, s.hi);
}


std::string args_text(const DecReal* a, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + dtest::show(a[i]);
    return s;
}

using dtest::Fn;
using dtest::kFunctionPairs;
namespace r = decreal_ref;

class FunctionDifferential : public ::testing::TestWithParam<Fn> {};

TEST_P(FunctionDifferential, SameRecordsAsTheReference) {
    const Fn& fn = GetParam();
    const Domain domain = domain_of(fn.name);
    Draw g(seed() ^ std::hash<std::string>{}(fn.name));
    const long n = arg_count();
    // The functions with a closed form on the exponential's tiny range, and
    // those whose series in x^2 is dropped there (docs/proofs/series.md).
    static const char* const kTiny[] = {"exp", "exp10", "sinh", "cosh", "tanh", "coth", "csch", "sech",
                                        "sin", "tan", "asinh", "atanh"};
    bool tiny = false;
    for (const char* name : kTiny) tiny = tiny || fn.name == std::string(name);
    long mismatches = 0;
    for (long i = 0; i < n && mismatches < 5; ++i) {
        DecReal a[4], got[2], want[2];
        int nargs = 1;
        if (fn.lib1) {
            a[0] = tiny && g.below(8) == 0 ? g.tiny() : draw_arg(g, domain);
            fn.lib1(&a[0], &got[0]);
            fn.ref1(&a[0], &want[0]);
        } else if (fn.lib2) {
            nargs = 2;
            a[0] = draw_arg(g, domain);
            // The second operand: its own draw, or the first moved a little.
            a[1] = g.coin() ? draw_arg(g, domain) : g.near(a[0]);
            fn.lib2(&a[0], &a[1], &got[0]);
            fn.ref2(&a[0], &a[1], &want[0]);
        } else if (fn.libc) {
            nargs = 2;
            a[0] = draw_arg(g, domain);
            a[1] = g.below(4) == 0 ? DR_ZERO : draw_arg(g, domain);
            const DecComplex x = fn.libc(DecComplex(a[0], a[1])), y = fn.refc(DecComplex(a[0], a[1]));
            got[0] = x.re, got[1] = x.im, want[0] = y.re, want[1] = y.im;
        } else if (fn.libc2) {
            nargs = 4;
            for (int k = 0; k < 4; ++k) a[k] = k >= 2 && g.below(3) == 0 ? g.band(-3, 1) : draw_arg(g, domain);
            const DecComplex x = fn.libc2(DecComplex(a[0], a[1]), DecComplex(a[2], a[3]));
            const DecComplex y = fn.refc2(DecComplex(a[0], a[1]), DecComplex(a[2], a[3]));
            got[0] = x.re, got[1] = x.im, want[0] = y.re, want[1] = y.im;
        } else {
            // Degrees -1..8, coefficients of any size, x from the draw.
            DecReal c[9];
            const int deg = g.below(10) - 1;
            for (DecReal& v : c) v = g.coin() ? g.band(-20, 20) : draw_arg(g, domain);
            a[0] = draw_arg(g, domain);
            dec_poly(c, &a[0], &got[0], deg);
            r::dec_poly(c, &a[0], &want[0], deg);
            got[1] = want[1] = DR_ZERO;
            a[1] = c[0];
            nargs = 1;
        }
        const int parts = (fn.libc || fn.libc2) ? 2 : 1;
        for (int p = 0; p < parts; ++p) {
            if (!dtest::same(got[p], want[p])) {
                ++mismatches;
                ADD_FAILURE() << fn.name << "(" << args_text(a, nargs) << ") part " << p << "\n  library   "
                              << dtest::show(got[p]) << "\n  reference " << dtest::show(want[p]);
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, FunctionDifferential, ::testing::ValuesIn(kFunctionPairs),
                         [](const ::testing::TestParamInfo<Fn>& info) { return std::string(info.param.name); });

}  // namespace
