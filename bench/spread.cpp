// The cost of each operation over the kinds of argument users give, beside
// MPFR on the same arguments: per kind the median time and its ratio to
// MPFR's (the worst kind named), and over the whole mix of kinds the
// p50, p99 and p99.9 of the cost per argument.
//
// Each operation draws kPerKind arguments of each of its kinds (random
// 58-digit mantissas at like and at spread exponents, short decimals such as
// prices, rates and counts, simple values, exact results and ties, tiny and
// round arguments, as the operation admits). The cost of one argument is
// the time of a run of calls on it, divided by the run's length, the least
// of three runs (so that an interrupt does not count as the argument's);
// ours and MPFR's are timed alternately, argument by argument.
//
//   decreal_spread            prints the two Markdown tables
//   decreal_spread --quick    50 arguments a kind (a smoke run)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <decreal/decreal.h>
#include <mpfr.h>

namespace {

// 58 decimal digits need 58 × log2(10) = 192.7 bits, so 193 is the least whole number of bits that
// holds them.
constexpr int kDefinedBits = 193;  // the defined family against MPFR at 58 digits
constexpr int kCrBits = 194;       // the correctly rounded family, as its bar reads
// Read by measure() for each kind, so an operation with five kinds times 5 × 2048 = 10240
// arguments. main() lowers it before the first measurement.
int g_per_kind = 2048;

// The empty asm claims to read v and to touch memory, so the compiler has to produce the value and
// cannot drop the timed call as unused. It emits no instruction of its own.
template <class T>
inline void keep(const T& v) {
    asm volatile("" : : "r,m"(v) : "memory");
}

// The fixed seed repeats the same draws from run to run. The state is shared by all the
// operations, so one picked by name on the command line draws other arguments than it does in a
// full run, where earlier operations have already advanced the generator.
std::mt19937_64 g_rng(20270103);

// Both ends are included, and lo must not exceed hi.
int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_rng); }

// ---------------------------------------------------------------------------
// Argument kinds: each draws one decimal text.
// ---------------------------------------------------------------------------

using Draw = std::function<std::string()>;

// One leading digit, the point and 57 more digits. The lead must be at least 1 for all 58 digits
// to be significant.
std::string digits58(int lead_lo = 1, int lead_hi = 9) {
    std::string s(1, char('0' + uniform(lead_lo, lead_hi)));
    s += '.';
    for (int k = 1; k < 58; ++k) s += char('0' + uniform(0, 9));
    return s;
}

// The mantissa is in [1, 10), so magnitudes run from 10^emin to just below 10^(emax + 1). The
// lambda copies its parameters, as it is called long after this function has returned.
Draw random58(int emin, int emax, bool mixed) {
    return [=] {
        std::string s = mixed && uniform(0, 1) ? "-" : "";
        return s + digits58() + "e" + std::to_string(uniform(emin, emax));
    };
}

// Prices 19.99, rates 0.0425, counts 3, in turn.
Draw short_decimals(bool mixed) {
    return [=] {
        std::string s = mixed && uniform(0, 1) ? "-" : "";
        // No form can give zero, so these texts also serve as divisors and, with mixed false, as
        // arguments of logarithms.
        switch (uniform(0, 2)) {
            case 0: {
                // The two decimals are cut out digit by digit to keep their zeros: 1999 gives 19,
                // 9, 9 and so "19.99", while 5 gives "0.05".
                const int cents = uniform(1, 999999);
                return s + std::to_string(cents / 100) + "." + char('0' + cents / 10 % 10) + char('0' + cents % 10);
            }
            // The digits follow "0.0" unpadded, so 425 gives 0.0425 and 5 gives 0.05; the value
            // stays from 0.01 to 0.0999.
            case 1: return s + "0.0" + std::to_string(uniform(1, 999));
            default: return s + std::to_string(uniform(1, 1000));
        }
    };
}

// The list must not be empty, or the range handed to uniform() would be reversed. A text that is
// listed twice is drawn twice as often.
Draw one_of(std::vector<std::string> texts) {
    return [texts] { return texts[static_cast<std::size_t>(uniform(0, int(texts.size()) - 1))]; };
}

// A 58-digit mantissa whose last digit is odd: times 5 or over 2 its 59th
// digit is a 5 (a tie of the rounding).
std::string odd58(int lead_lo, int lead_hi) {
    // The tie also needs a lead of 2 or more, as the callers pass. Then 2...1 times 5 is 10...5
    // with 59 digits, and half of it has 58 digits before the final 5. With a lead of 1 both
    // results would fit in 58 digits and be exact.
    std::string s = digits58(lead_lo, lead_hi);
    s.back() = char('1' + 2 * uniform(0, 4));
    return s;
}

// A named source of arguments. The name becomes the label in the first table, and a and b are
// called once for each argument drawn.
struct Kind {
    const char* name;
    Draw a, b;  // b empty for one operand
};

// ---------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------

struct Args {
    // The vectors run in parallel: index i is the same argument in each of them, as a DecReal, a
    // text, a double and an MPFR number.
    std::vector<DecReal> a, b;
    std::vector<std::string> ta;
    std::vector<double> da;
    // The bare struct is used because mpfr_t is an array type, which a vector cannot hold. Each
    // element owns memory that measure() allocates and frees by hand, so a copy of Args would
    // share that memory.
    std::vector<__mpfr_struct> ma, mb;
    std::vector<std::size_t> kind_of;  // index into the operation's kinds
};

// One line of the benchmark: the same operation as two callables that take the whole argument set
// and an index. The last parameter of mpfr is a result variable that the caller has initialised.
struct Op {
    const char* name;
    // Precision of the MPFR operands and of the MPFR result.
    int bits;
    std::vector<Kind> kinds;
    std::function<void(const Args&, std::size_t)> ours;
    std::function<void(const Args&, std::size_t, mpfr_ptr)> mpfr;
};

using Unary = void (*)(const DecReal*, DecReal*);
using Binary = void (*)(const DecReal*, const DecReal*, DecReal*);
using CrUnary = void (*)(const DecReal*, DecRounding, DecReal*);
using CrBinary = void (*)(const DecReal*, const DecReal*, DecRounding, DecReal*);
using MpUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using MpBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// Wraps two plain functions as an Op. Our result is a fresh local inside the timed call, while
// MPFR writes into one variable set up beforehand, so its allocation is not timed.
Op unary(const char* name, int bits, Unary f, MpUnary m, std::vector<Kind> kinds) {
    return {name, bits, std::move(kinds),
            [f](const Args& x, std::size_t i) {
                DecReal r;
                f(&x.a[i], &r);
                keep(r);
            },
            [m](const Args& x, std::size_t i, mpfr_ptr r) { m(r, &x.ma[i], MPFR_RNDN); }};
}

// As unary(), with the second operand taken from b and mb at the same index.
Op binary(const char* name, int bits, Binary f, MpBinary m, std::vector<Kind> kinds) {
    return {name, bits, std::move(kinds),
            [f](const Args& x, std::size_t i) {
                DecReal r;
                f(&x.a[i], &x.b[i], &r);
                keep(r);
            },
            [m](const Args& x, std::size_t i, mpfr_ptr r) { m(r, &x.ma[i], &x.mb[i], MPFR_RNDN); }};
}

template <CrUnary F>
void cr_half_even(const DecReal* x, DecReal* r) {
    // The function is a template argument, so each instance is itself a plain function with the
    // Unary signature and fits unary(). Half-even is also the tie rule of MPFR_RNDN, the mode used
    // on the other side.
    F(x, DR_ROUND_HALF_EVEN, r);
}
template <CrBinary F>
void cr_half_even2(const DecReal* x, const DecReal* y, DecReal* r) {
    // The same adapter for two operands, giving the Binary signature.
    F(x, y, DR_ROUND_HALF_EVEN, r);
}

// ln |Gamma| in MPFR (mpfr_lngamma is ln Gamma, NaN where Gamma < 0).
int mpfr_lgamma_abs(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t rnd) {
    // mpfr_lgamma insists on somewhere to store the sign of Gamma; it is not used here.
    int sign;
    return mpfr_lgamma(r, &sign, x, rnd);
}

// Builds the table of operations in the order the rows are printed. Nothing is drawn yet: the
// kinds are closures, copied into each Op, so operations that share a list still get their own
// arguments.
std::vector<Op> operations() {
    // With exponents from -60 to 60 two operands can lie some 120 decades apart, far more than the
    // 58 digits of a mantissa; like keeps them within about seven.
    const Draw like = random58(-3, 3, true), wide = random58(-60, 60, true), pos = random58(-3, 3, false);
    // The largest exponent of unit is -1, so its values stay below 1 in size, inside the domain of
    // asin and atanh.
    const Draw wide_pos = random58(-60, 60, false), unit = random58(-3, -1, true);
    // Below 1e-33 in size the square is below 1e-66, so sin x, for instance, differs from x by
    // less than the 58th digit shows.
    const Draw tiny = random58(-60, -34, true), price = short_decimals(true), price_pos = short_decimals(false);
    const Draw simple = one_of({"0.1", "0.5", "2", "3", "10", "0.25", "1", "100", "-0.5", "-2"});
    // No negative entries, as this list feeds the square root and the logarithms.
    const Draw simple_pos = one_of({"0.1", "0.5", "2", "3", "10", "0.25", "1", "100", "4", "1.5"});
    const Draw round = one_of({"1", "2", "0.5", "10", "3", "-1", "0.1", "100"});
    // Strictly between -1 and 1, for asin and atanh.
    const Draw round_unit = one_of({"0.5", "0.1", "0.25", "-0.5", "0.9", "-0.1"});
    const Draw small_ints = one_of({"2", "10", "3", "12", "360", "0.5", "-1", "30"});

    // Both operands use the same Draw but call it separately, so they are independent.
    const Kind k_like{"random", like, like}, k_wide{"spread exponents", wide, wide};
    const Kind k_short{"short decimals", price, price}, k_simple{"simple", simple, simple};
    // The cancelling pair has opposite signs and magnitudes from 100 to 1000, so a sum subtracts
    // them: 1.5e2 and -1.25e2 leave 25.
    std::vector<Kind> add_kinds = {k_like, k_wide, k_short, k_simple,
                                   {"cancelling", [] { return digits58(1, 9) + "e2"; }, [] { return "-" + digits58(1, 9) + "e2"; }}};
    // The two exact lists are drawn independently, so each pairing has to work, not just
    // neighbours: 4 × 25 = 100, but also 1.25 × 125 = 156.25.
    std::vector<Kind> mul_kinds = {
        k_like, k_wide, k_short, k_simple,
        {"exact", one_of({"4", "0.5", "2", "8", "1.25", "0.2", "40", "0.04"}), one_of({"25", "2", "5", "125", "8", "50", "2.5", "250"})},
        {"ties", [] { return odd58(2, 9); }, one_of({"5", "0.5", "50"})}};
    // The exact divisors have no prime factors but 2 and 5, so each quotient ends: 7 / 16 =
    // 0.4375. Quantities such as 3, 7 and 9 mostly give quotients that do not.
    std::vector<Kind> div_kinds = {
        k_like, k_wide, k_short, k_simple,
        {"exact", one_of({"1", "100", "3", "1", "7", "1", "9", "1"}), one_of({"4", "4", "4", "8", "8", "5", "16", "2"})},
        {"ties", [] { return odd58(2, 9); }, one_of({"2", "0.2", "20"})},
        {"price over quantity", price_pos, one_of({"3", "4", "12", "7", "2.5", "6", "0.75", "16", "9"})}};
    // The exact entries are squares of short decimals, such as 12321 = 111 × 111 and 0.0625 = 0.25
    // × 0.25.
    std::vector<Kind> sqrt_kinds = {
        {"random", wide_pos, {}}, {"short decimals", price_pos, {}}, {"simple", simple_pos, {}},
        {"exact", one_of({"4", "2.25", "0.0625", "1.44", "100", "0.01", "6.25", "12321", "1.5625", "9"}), {}}};
    // The caller picks draws that fit the function's domain. The tiny kind carries both signs, so
    // the logarithms have to leave it out.
    auto fn_kinds = [&](const Draw& random, const Draw& shorts, const Draw& rounds, bool with_tiny) {
        std::vector<Kind> k = {{"random", random, {}}, {"short decimals", shorts, {}}, {"round", rounds, {}}};
        if (with_tiny) k.push_back({"tiny", tiny, {}});
        return k;
    };
    // angle covers 0.1 to just under 100 in size, which takes in many periods of sine and cosine;
    // exp_arg covers 0.01 to just under 100.
    const Draw angle = random58(-1, 1, true), exp_arg = random58(-2, 1, true);
    const Draw short_unit = one_of({"0.0425", "0.05", "-0.125", "0.3", "0.99", "-0.75"});

    std::vector<Op> ops;
    ops.push_back(binary("dec_add", kDefinedBits, dec_add, mpfr_add, add_kinds));
    ops.push_back(binary("dec_sub", kDefinedBits, dec_sub, mpfr_sub, add_kinds));
    ops.push_back(binary("dec_mul", kDefinedBits, dec_mul, mpfr_mul, mul_kinds));
    ops.push_back(binary("dec_div", kDefinedBits, dec_div, mpfr_div, div_kinds));
    ops.push_back(unary("dec_sqrt", kDefinedBits, dec_sqrt, mpfr_sqrt, sqrt_kinds));
    // Built by hand because a comparison returns a value and writes no DecReal; both sides pass
    // that value to keep().
    ops.push_back({"dec_cmp", kDefinedBits, add_kinds,
                   [](const Args& x, std::size_t i) { keep(dec_cmp(&x.a[i], &x.b[i])); },
                   [](const Args& x, std::size_t i, mpfr_ptr) { keep(mpfr_cmp(&x.ma[i], &x.mb[i])); }});
    // The two-operand kinds serve here as well; their second operand is drawn and converted but
    // not read.
    ops.push_back({"dec_to_double", kDefinedBits, {k_like, k_wide, k_short, k_simple, {"tiny", tiny, {}}},
                   [](const Args& x, std::size_t i) { keep(dec_to_double(&x.a[i])); },
                   [](const Args& x, std::size_t i, mpfr_ptr) { keep(mpfr_get_d(&x.ma[i], MPFR_RNDN)); }});
    // Both sides start from the same double, the one nearest to the drawn text. Its 53 bits fit in
    // the 193 of the MPFR result, so that conversion is exact.
    ops.push_back({"dec_from_double", kDefinedBits, {k_like, k_wide, k_short, k_simple},
                   [](const Args& x, std::size_t i) {
                       DecReal r;
                       dec_from_double(&x.da[i], &r);
                       keep(r);
                   },
                   [](const Args& x, std::size_t i, mpfr_ptr r) { mpfr_set_d(r, x.da[i], MPFR_RNDN); }});
    // Both sides parse the very text that was drawn, so its length is part of the cost.
    ops.push_back({"dec_from_text", kDefinedBits, {k_like, k_wide, k_short, k_simple},
                   [](const Args& x, std::size_t i) {
                       DecReal r;
                       dec_from_text(x.ta[i].c_str(), &r);
                       keep(r);
                   },
                   [](const Args& x, std::size_t i, mpfr_ptr r) { mpfr_set_str(r, x.ta[i].c_str(), 10, MPFR_RNDN); }});
    // Prices reach 9999.99 in size, so the short decimals ask for much more argument reduction
    // than the random angles do.
    ops.push_back(unary("dec_sin", kDefinedBits, dec_sin, mpfr_sin, fn_kinds(angle, price, round, true)));
    ops.push_back(unary("dec_cos", kDefinedBits, dec_cos, mpfr_cos, fn_kinds(angle, price, round, true)));
    ops.push_back(unary("dec_tan", kDefinedBits, dec_tan, mpfr_tan, fn_kinds(angle, price, round, true)));
    ops.push_back(unary("dec_atan", kDefinedBits, dec_atan, mpfr_atan, fn_kinds(like, price, round, true)));
    ops.push_back(unary("dec_asin", kDefinedBits, dec_asin, mpfr_asin, fn_kinds(unit, short_unit, round_unit, true)));
    // short_unit stands in for prices here: the exponential of 9999.99 would have more than 4300
    // digits before the point.
    ops.push_back(unary("dec_exp", kDefinedBits, dec_exp, mpfr_exp, fn_kinds(exp_arg, short_unit, round, true)));
    ops.push_back(unary("dec_exp10", kDefinedBits, dec_exp10, mpfr_exp10, fn_kinds(exp_arg, short_unit, round, true)));
    ops.push_back(unary("dec_ln", kDefinedBits, dec_ln, mpfr_log, fn_kinds(wide_pos, price_pos, simple_pos, false)));
    ops.push_back(unary("dec_log10", kDefinedBits, dec_log10, mpfr_log10, fn_kinds(wide_pos, price_pos, simple_pos, false)));
    // Bases are positive because most of the exponents are fractions, for which a negative base
    // has no real power.
    ops.push_back(binary("dec_pow", kDefinedBits, dec_pow, mpfr_pow,
                         {{"random", pos, random58(-2, 0, true)},
                          {"short decimals", price_pos, short_unit},
                          {"finance", one_of({"1.05", "1.0425", "2", "1.001", "0.95", "10"}), small_ints}}));
    ops.push_back(unary("dec_sinh", kDefinedBits, dec_sinh, mpfr_sinh, fn_kinds(angle, short_unit, round, true)));
    ops.push_back(unary("dec_cosh", kDefinedBits, dec_cosh, mpfr_cosh, fn_kinds(angle, short_unit, round, true)));
    ops.push_back(unary("dec_tanh", kDefinedBits, dec_tanh, mpfr_tanh, fn_kinds(angle, short_unit, round, true)));
    ops.push_back(unary("dec_asinh", kDefinedBits, dec_asinh, mpfr_asinh, fn_kinds(like, price, round, true)));
    ops.push_back(unary("dec_atanh", kDefinedBits, dec_atanh, mpfr_atanh, fn_kinds(unit, short_unit, round_unit, true)));
    ops.push_back(binary("dec_hypot", kDefinedBits, dec_hypot, mpfr_hypot, {k_like, k_short, k_simple}));

    // From here on the operations are the correctly rounded ones, run through the half-even
    // adapters and set against MPFR at kCrBits.
    ops.push_back(binary("dec_cr_add", kCrBits, cr_half_even2<dec_cr_add>, mpfr_add, add_kinds));
    ops.push_back(binary("dec_cr_mul", kCrBits, cr_half_even2<dec_cr_mul>, mpfr_mul, mul_kinds));
    ops.push_back(binary("dec_cr_div", kCrBits, cr_half_even2<dec_cr_div>, mpfr_div, div_kinds));
    ops.push_back(unary("dec_cr_sqrt", kCrBits, cr_half_even<dec_cr_sqrt>, mpfr_sqrt, sqrt_kinds));
    ops.push_back(unary("dec_cr_exp", kCrBits, cr_half_even<dec_cr_exp>, mpfr_exp, fn_kinds(exp_arg, short_unit, round, true)));
    ops.push_back(unary("dec_cr_ln", kCrBits, cr_half_even<dec_cr_ln>, mpfr_log, fn_kinds(wide_pos, price_pos, simple_pos, false)));
    ops.push_back(unary("dec_cr_erf", kCrBits, cr_half_even<dec_cr_erf>, mpfr_erf, fn_kinds(angle, short_unit, round, true)));
    ops.push_back(unary("dec_cr_erfc", kCrBits, cr_half_even<dec_cr_erfc>, mpfr_erfc, fn_kinds(angle, short_unit, round, true)));
    ops.push_back(unary("dec_cr_sin", kCrBits, cr_half_even<dec_cr_sin>, mpfr_sin, fn_kinds(angle, price, round, true)));
    ops.push_back(unary("dec_cr_cos", kCrBits, cr_half_even<dec_cr_cos>, mpfr_cos, fn_kinds(angle, price, round, true)));
    ops.push_back(unary("dec_cr_tan", kCrBits, cr_half_even<dec_cr_tan>, mpfr_tan, fn_kinds(angle, price, round, true)));
    ops.push_back(binary("dec_cr_atan2", kCrBits, cr_half_even2<dec_cr_atan2>, mpfr_atan2, {k_like, k_short, k_simple}));
    ops.push_back(binary("dec_cr_pow", kCrBits, cr_half_even2<dec_cr_pow>, mpfr_pow,
                         {{"random", pos, random58(-2, 0, true)},
                          {"short decimals", price_pos, short_unit},
                          {"finance", one_of({"1.05", "1.0425", "2", "1.001", "0.95", "10"}), small_ints}}));
    // The gamma functions: below 40 (the recurrence), 40 to 1000 (Stirling), negative (the reflection),
    // next to 1 and 2 (lgamma's series there), short decimals, tiny.
    const std::vector<Kind> gamma_kinds = {
        {"below 40", random58(-1, 1, false), {}},
        {"40 to 1000", [] { return digits58(4, 9) + "e1"; }, {}},
        {"negative", [] { return "-" + digits58() + "e" + std::to_string(uniform(-1, 2)); }, {}},
        {"next to 1 and 2", [] { return std::string(uniform(0, 1) ? "1.00" : "2.00") + digits58().substr(2); }, {}},
        {"short decimals", price_pos, {}},
        {"tiny", tiny, {}}};
    // In the kind next to 1 and 2, substr(2) cuts off the lead digit and the point, so 57 random
    // digits follow "1.00" or "2.00" and the values lie within 0.01 above 1 or 2.
    ops.push_back(unary("dec_cr_tgamma", kCrBits, cr_half_even<dec_cr_tgamma>, mpfr_gamma, gamma_kinds));
    ops.push_back(unary("dec_cr_lgamma", kCrBits, cr_half_even<dec_cr_lgamma>, mpfr_lgamma_abs, gamma_kinds));
    return ops;
}

// ---------------------------------------------------------------------------
// Timing
// ---------------------------------------------------------------------------

double now_ns() {
    // The steady clock does not jump when the system time is adjusted, so differences are never
    // negative.
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// The least of three runs of `reps` calls, per call.
template <class F>
double cost(F&& call, int reps) {
    // Larger than any real cost, so the first run replaces it.
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        const double t0 = now_ns();
        for (int k = 0; k < reps; ++k) call();
        // Runs of 2100, 2000 and 9000 ns with 10 calls each give 200 ns: the interrupted run drops
        // out, and so does a first run slowed by cold caches. reps must be at least 1.
        best = std::min(best, (now_ns() - t0) / reps);
    }
    return best;
}

// Takes a copy because it sorts: the caller's vector has to stay in argument order to match
// kind_of. It must not be empty.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    // 2048 values at p = 0.5 give index 1024, the upper of the two middle ones. With 50 values
    // 0.999 gives 49, the largest, and the cap keeps p = 1 in range.
    const std::size_t k = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())));
    return v[k];
}

std::string ns_text(double ns) {
    char buf[32];
    // One decimal below 100 ns and none from there on: 45.67 prints as 45.7, and 123.4 as 123.
    std::snprintf(buf, sizeof buf, ns >= 100 ? "%.0f" : "%.1f", ns);
    return buf;
}

std::string ratio_text(double r) {
    char buf[32];
    std::snprintf(buf, sizeof buf, r >= 10 ? "%.1f" : "%.2f", r);
    return buf;
}

struct Row {
    std::string op;
    std::vector<std::pair<std::string, double>> kind_ratio;  // median ours / median MPFR per kind
    // Ours and MPFR's are ranked separately, so the two p99.9 values may come from different
    // arguments.
    double p[3], mp[3];  // p50, p99, p99.9 of ours and MPFR's
    std::size_t count;
};

// Draws and converts all arguments first, then picks a run length, times both sides and reduces
// the times to a Row. Conversions and allocations stay outside the timed calls, except where
// conversion is the operation itself.
Row measure(const Op& op) {
    Args x;
    for (std::size_t k = 0; k < op.kinds.size(); ++k) {
        for (int j = 0; j < g_per_kind; ++j) {
            // One-operand kinds get "0" as b, which keeps the vectors equally long.
            const std::string ta = op.kinds[k].a(), tb = op.kinds[k].b ? op.kinds[k].b() : "0";
            DecReal a, b;
            dec_from_text(ta.c_str(), &a);
            dec_from_text(tb.c_str(), &b);
            x.a.push_back(a);
            x.b.push_back(b);
            x.ta.push_back(ta);
            x.da.push_back(std::strtod(ta.c_str(), nullptr));
            x.kind_of.push_back(k);
        }
    }
    const std::size_t n = x.a.size();
    x.ma.resize(n);
    x.mb.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_init2(&x.ma[i], op.bits);
        mpfr_init2(&x.mb[i], op.bits);
        mpfr_set_str(&x.ma[i], x.ta[i].c_str(), 10, MPFR_RNDN);
        // The text of b was not kept, so MPFR's second operand is read back from the DecReal,
        // while the first comes from the drawn text.
        char tb[DR_TEXT_SIZE];
        dec_to_text(tb, &x.b[i]);
        mpfr_set_str(&x.mb[i], tb, 10, MPFR_RNDN);
    }
    mpfr_t r;
    mpfr_init2(r, op.bits);

    // Runs of about 2 us: the clock's own cost stays below 1%.
    double probe = 0;
    // Samples every seventh argument with short runs and keeps the highest cost found.
    for (std::size_t i = 0; i < n; i += 7) probe = std::max(probe, cost([&] { op.ours(x, i); }, 4));
    // A probe of 50 ns gives 40 calls a run; one of 5000 ns gives 0, raised to 1. The floor of 1
    // ns avoids a division by zero and caps a run at 2000 calls. One count serves all arguments
    // and both sides, so cheaper arguments have shorter runs.
    const int reps = std::max(1, static_cast<int>(2000 / std::max(probe, 1.0)));
    std::vector<double> ours(n), theirs(n);
    // Timing the two sides back to back lets slow drifts, such as a change of clock frequency,
    // fall on both alike.
    for (std::size_t i = 0; i < n; ++i) {
        ours[i] = cost([&] { op.ours(x, i); }, reps);
        theirs[i] = cost([&] { op.mpfr(x, i, r); }, reps);
    }

    Row row{op.name, {}, {}, {}, n};
    for (std::size_t k = 0; k < op.kinds.size(); ++k) {
        std::vector<double> o, t;
        for (std::size_t i = 0; i < n; ++i) {
            if (x.kind_of[i] != k) continue;
            o.push_back(ours[i]);
            t.push_back(theirs[i]);
        }
        // The ratio of two medians, not the median of the ratios. Each kind has g_per_kind
        // arguments, so neither vector is empty.
        row.kind_ratio.push_back({op.kinds[k].name, percentile(o, 0.5) / percentile(t, 0.5)});
    }
    const double ps[3] = {0.5, 0.99, 0.999};
    for (int j = 0; j < 3; ++j) {
        row.p[j] = percentile(ours, ps[j]);
        row.mp[j] = percentile(theirs, ps[j]);
    }
    // The bare structs have no destructor, so what mpfr_init2 allocated has to be released here,
    // before x goes out of scope.
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_clear(&x.ma[i]);
        mpfr_clear(&x.mb[i]);
    }
    mpfr_clear(r);
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    const char* only = nullptr;
    for (int k = 1; k < argc; ++k) {
        // Options must be read before measuring starts, as the count is used at drawing time. If
        // several names are given, the last one counts.
        if (std::strcmp(argv[k], "--quick") == 0) g_per_kind = 50;
        else only = argv[k];  // one operation by name
    }
    std::vector<Row> rows;
    for (const Op& op : operations()) {
        // The name must match in full; one that matches nothing leaves both tables with only their
        // headings.
        if (only && std::strcmp(only, op.name) != 0) continue;
        rows.push_back(measure(op));
    }

    // Printing waits until all operations are measured, since the same rows feed both tables.
    std::printf("| operation | worst kind: ÷ MPFR | every kind: ÷ MPFR (median against median) |\n|---|---|---|\n");
    for (const Row& row : rows) {
        // The worst kind has the largest ratio; above 1 means ours took longer than MPFR.
        auto worst = std::max_element(row.kind_ratio.begin(), row.kind_ratio.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
        std::string all;
        // Joins the kinds into one cell, such as "random 0.45, tiny 1.20".
        for (const auto& [kind, ratio] : row.kind_ratio) all += (all.empty() ? "" : ", ") + kind + " " + ratio_text(ratio);
        std::printf("| `%s` | %s %s | %s |\n", row.op.c_str(), worst->first.c_str(), ratio_text(worst->second).c_str(),
                    all.c_str());
    }
    std::printf("\n| operation | arguments | p50 ns | p99 ns | p99.9 ns | p99.9 ÷ p50 | MPFR p50 | MPFR p99 | MPFR p99.9 |"
                " p50 ÷ MPFR | p99.9 ÷ MPFR |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Row& row : rows) {
        // p[2] / p[0] shows how far our slow tail lies above our median; the last two columns
        // divide our p50 and p99.9 by MPFR's.
        std::printf("| `%s` | %zu | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", row.op.c_str(), row.count,
                    ns_text(row.p[0]).c_str(), ns_text(row.p[1]).c_str(), ns_text(row.p[2]).c_str(),
                    ratio_text(row.p[2] / row.p[0]).c_str(), ns_text(row.mp[0]).c_str(), ns_text(row.mp[1]).c_str(),
                    ns_text(row.mp[2]).c_str(), ratio_text(row.p[0] / row.mp[0]).c_str(),
                    ratio_text(row.p[2] / row.mp[2]).c_str());
    }
    return 0;
}
