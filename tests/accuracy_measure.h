// Measuring one accuracy row: the library's result at the row's exact
// arguments against its true value, exactly in decimal, as ulps and as a
// fraction of the region's bound (accuracy_bounds.h). Shared by
// test_accuracy.cpp and tools/accuracy_eval.cpp, the search tool's driver.
#ifndef DECREAL_TESTS_ACCURACY_MEASURE_H
#define DECREAL_TESTS_ACCURACY_MEASURE_H

#include <decreal/decreal.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "accuracy_bounds.h"
#include "support.h"

namespace acc {

// Exact decimal difference, independent of the library.

constexpr int kMaxDigits = 72;

// sign * 0.d0 d1 d2 ... * 10^(top + 1): digit i has weight 10^(top - i).
struct Num {
    bool neg = false;
    bool zero = true;
    int top = 0;
    int n = 0;
    signed char d[kMaxDigits] = {};
};

inline Num num_of(const DecReal& x) {
    Num r;
    if (x.bytes[3] == 0) return r;
    r.zero = false;
    r.neg = (x.bytes[0] & DR_NEG) != 0;
    const int mag = 1000 * (x.bytes[1] >> 4) + 100 * (x.bytes[1] & 15) + 10 * (x.bytes[2] >> 4) + (x.bytes[2] & 15);
    r.top = (x.bytes[0] & DR_EXPNEG) ? -mag : mag;
    r.n = 58;
    for (int k = 3; k < 32; ++k) {
        r.d[2 * (k - 3)] = static_cast<signed char>(x.bytes[k] >> 4);
        r.d[2 * (k - 3) + 1] = static_cast<signed char>(x.bytes[k] & 15);
    }
    return r;
}

// "+d.ddd...e-N" (any digit count up to kMaxDigits) or "0".
inline Num num_of(const std::string& s) {
    Num r;
    if (s == "0") return r;
    std::size_t i = 0;
    r.neg = s[0] == '-';
    if (s[0] == '-' || s[0] == '+') ++i;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] != '.' && r.n < kMaxDigits) r.d[r.n++] = static_cast<signed char>(s[i] - '0');
    }
    r.top = i < s.size() ? std::atoi(s.c_str() + i + 1) : 0;
    r.zero = false;
    return r;
}

// log10 of a non-zero magnitude.
inline double log10_of(const Num& a) {
    double m = 0;
    for (int i = 0; i < std::min(a.n, 17); ++i) m = m * 10 + a.d[i];
    return a.top + std::log10(m) - (std::min(a.n, 17) - 1);
}

// log10 |a - b|, or -inf when they are equal.
inline double log10_diff(const Num& a, const Num& b) {
    if (a.zero && b.zero) return -INFINITY;
    if (a.zero) return log10_of(b);
    if (b.zero) return log10_of(a);
    if (std::abs(a.top - b.top) > 2 * kMaxDigits) {
        return std::max(log10_of(a), log10_of(b));  // the larger one alone
    }
    const int top = std::max(a.top, b.top) + 1;
    const int low = std::min(a.top - a.n + 1, b.top - b.n + 1);
    const int w = top - low + 1;
    std::vector<int> x(static_cast<std::size_t>(w), 0), y(static_cast<std::size_t>(w), 0), z(static_cast<std::size_t>(w), 0);
    for (int i = 0; i < a.n; ++i) x[static_cast<std::size_t>(top - a.top + i)] = a.d[i];
    for (int i = 0; i < b.n; ++i) y[static_cast<std::size_t>(top - b.top + i)] = b.d[i];
    if (a.neg != b.neg) {
        int c = 0;
        for (int i = w - 1; i >= 0; --i) {
            const int s = x[static_cast<std::size_t>(i)] + y[static_cast<std::size_t>(i)] + c;
            z[static_cast<std::size_t>(i)] = s % 10;
            c = s / 10;
        }
    } else {
        if (x < y) std::swap(x, y);
        int borrow = 0;
        for (int i = w - 1; i >= 0; --i) {
            int s = x[static_cast<std::size_t>(i)] - y[static_cast<std::size_t>(i)] - borrow;
            borrow = s < 0;
            z[static_cast<std::size_t>(i)] = s + 10 * borrow;
        }
    }
    int first = 0;
    while (first < w && z[static_cast<std::size_t>(first)] == 0) ++first;
    if (first == w) return -INFINITY;
    double m = 0;
    for (int i = first; i < std::min(w, first + 17); ++i) m = m * 10 + z[static_cast<std::size_t>(i)];
    return (top - first) + std::log10(m) - (std::min(w, first + 17) - first - 1);
}

inline double pow10_clamped(double e) { return e > 300 ? 1e300 : (e < -300 ? 0 : std::pow(10.0, e)); }

// ---------------------------------------------------------------------------
// The functions under test.

struct Fn {
    const char* name;
    int nargs;  // real arguments (a complex one counts two)
    int nres;   // real parts of the result
};

inline void evaluate(const std::string& fn, const DecReal* a, DecReal* r) {
    using F1 = void (*)(const DecReal*, DecReal*);
    using F2 = void (*)(const DecReal*, const DecReal*, DecReal*);
    using FC = DecComplex (*)(DecComplex);
    static const std::map<std::string, F1> one = {
        {"sin", dec_sin},     {"cos", dec_cos},     {"tan", dec_tan},     {"cot", dec_cot},     {"sec", dec_sec},
        {"csc", dec_csc},     {"atan", dec_atan},   {"acot", dec_acot},   {"asin", dec_asin},   {"acos", dec_acos},
        {"acsc", dec_acsc},   {"asec", dec_asec},   {"ln", dec_ln},       {"log10", dec_log10}, {"exp", dec_exp},
        {"exp10", dec_exp10}, {"sinh", dec_sinh},   {"cosh", dec_cosh},   {"tanh", dec_tanh},   {"coth", dec_coth},
        {"csch", dec_csch},   {"sech", dec_sech},   {"asinh", dec_asinh}, {"acosh", dec_acosh}, {"atanh", dec_atanh},
        {"acoth", dec_acoth}, {"asech", dec_asech}, {"acsch", dec_acsch}, {"lgamma", dec_lgamma}, {"sqrt", dec_sqrt},
        {"abs_sin", dec_abs_sin}, {"tgamma", dec_tgamma},
    };
    static const std::map<std::string, F2> two = {
        {"atan2", dec_atan2}, {"pow", dec_pow}, {"hypot", dec_hypot}, {"div", dec_div}, {"mul", dec_mul},
    };
    static const std::map<std::string, FC> cx = {
        {"cx_exp", cx_exp}, {"cx_log", cx_log}, {"cx_sin", cx_sin}, {"cx_atan", cx_atan},
    };
    if (auto it = one.find(fn); it != one.end()) {
        it->second(&a[0], &r[0]);
    } else if (auto jt = two.find(fn); jt != two.end()) {
        jt->second(&a[0], &a[1], &r[0]);
    } else if (fn == "cx_pow") {
        const DecComplex w = cx_pow(DecComplex(a[0], a[1]), DecComplex(a[2], a[3]));
        r[0] = w.re;
        r[1] = w.im;
    } else {
        const DecComplex w = cx.at(fn)(DecComplex(a[0], a[1]));
        r[0] = w.re;
        r[1] = w.im;
    }
}

inline const Fn kFunctions[] = {
    {"sin", 1, 1},    {"cos", 1, 1},     {"tan", 1, 1},    {"cot", 1, 1},    {"sec", 1, 1},    {"csc", 1, 1},
    {"abs_sin", 1, 1},
    {"atan", 1, 1},   {"atan2", 2, 1},   {"acot", 1, 1},   {"asin", 1, 1},   {"acos", 1, 1},   {"acsc", 1, 1},
    {"asec", 1, 1},   {"ln", 1, 1},      {"log10", 1, 1},  {"exp", 1, 1},    {"pow", 2, 1},    {"exp10", 1, 1},
    {"sinh", 1, 1},   {"cosh", 1, 1},    {"tanh", 1, 1},   {"coth", 1, 1},   {"csch", 1, 1},   {"sech", 1, 1},
    {"asinh", 1, 1},  {"acosh", 1, 1},   {"atanh", 1, 1},  {"acoth", 1, 1},  {"asech", 1, 1},  {"acsch", 1, 1},
    {"hypot", 2, 1},  {"lgamma", 1, 1},  {"tgamma", 1, 1},  {"sqrt", 1, 1},   {"div", 2, 1},    {"mul", 2, 1},    {"cx_exp", 2, 2},
    {"cx_log", 2, 2}, {"cx_pow", 4, 2},  {"cx_sin", 2, 2}, {"cx_atan", 2, 2},
};

// ---------------------------------------------------------------------------
// Measuring one row.

struct Row {
    std::string region;
    std::string args[4];
    std::string refs[2];
    double cond = 0;
};

inline double as_double(const std::string& form) {
    return std::strtod(form.c_str(), nullptr);  // "+d.ddd...E-eeee"; a scale only
}

inline bool is_token(const std::string& ref) { return ref == "OVER+" || ref == "OVER-" || ref == "UNDER"; }

// A saturated or vanished result where the true value leaves the range.
inline bool token_holds(const std::string& ref, const DecReal& r) {
    const Num n = num_of(r);
    if (ref == "UNDER") return n.zero || n.top <= -9998;
    if (n.zero || n.top < 9999) return false;
    return n.neg == (ref == "OVER-");
}


// What one row measured.
struct Measured {
    DecReal res[2];
    double ulps = 0;     // units in the last place of the true value (largest part)
    double measure = 0;  // error / allowed error
    bool tokens = false; // the true value leaves the range
    bool ok = true;      // within the bound (or saturated or vanished, for tokens)
};

inline Measured measure_row(const Fn& fn, const Bound& bound, const Row& row) {
    const Bound* b = &bound;
    Measured m;
    DecReal a[4];
    for (int i = 0; i < fn.nargs; ++i) a[i] = dtest::rec(row.args[i]);
    evaluate(fn.name, a, m.res);
    for (int i = 0; i < fn.nres; ++i) m.tokens = m.tokens || is_token(row.refs[i]);
    if (m.tokens) {
        // The true value leaves the range: the result must saturate or vanish.
        for (int i = 0; i < fn.nres; ++i)
            m.ok = m.ok && (is_token(row.refs[i]) ? token_holds(row.refs[i], m.res[i]) : true);
        return m;
    }
    Point p;
    p.x = as_double(row.args[0]);
    p.y = fn.nargs > 1 ? as_double(row.args[1]) : 0;
    p.u = fn.nargs > 2 ? as_double(row.args[2]) : 0;
    p.v = fn.nargs > 3 ? as_double(row.args[3]) : 0;
    p.cond = row.cond;
    Num ref[2];
    double lpart[2] = {-INFINITY, -INFINITY};  // log10 of each part's magnitude
    double lmod = -INFINITY;                   // log10 of the true value's modulus
    for (int i = 0; i < fn.nres; ++i) {
        ref[i] = num_of(row.refs[i]);
        if (!ref[i].zero) lpart[i] = log10_of(ref[i]);
        lmod = std::max(lmod, lpart[i]);
    }
    if (fn.nres == 2 && std::isfinite(lpart[0]) && std::isfinite(lpart[1]))
        lmod += 0.5 * std::log10(1 + std::pow(10.0, 2 * (std::min(lpart[0], lpart[1]) - lmod)));
    if (fn.nres == 1 && !ref[0].zero) p.f = (ref[0].neg ? -1 : 1) * pow10_clamped(lmod);
    const double allowed = b->fixed * (b->scale ? b->scale(p) : 1.0) + b->per_cond * std::max(1.0, row.cond);
    for (int i = 0; i < fn.nres; ++i) {
        const double ld = log10_diff(num_of(m.res[i]), ref[i]);  // log10 |result - true|
        // A true zero part has no last place: any error counts in full.
        const double lu = ref[i].zero ? (std::isinf(ld) ? ld : 400.0) : ld - (ref[i].top - 57);
        double lm = lu;
        if (b->unit == Unit::Abs) lm = ld + 57;
        if (b->unit == Unit::Mixed) lm = ld + 57 - std::max(0.0, lmod);
        m.ulps = std::max(m.ulps, pow10_clamped(lu));
        const double e = pow10_clamped(lm);
        m.measure = std::max(m.measure, e == 0 ? 0.0 : e / allowed);
    }
    m.ok = !(m.measure > 1);
    return m;
}

inline const Fn* find_fn(const std::string& name) {
    for (const Fn& f : kFunctions)
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace acc

#endif  // DECREAL_TESTS_ACCURACY_MEASURE_H
