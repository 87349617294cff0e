// Reading reference-value files and measuring a result against a reference
// of any length, with digit arithmetic of its own (independent of the
// library). A vector line: function, argument, second argument or "-",
// reference value, "rel" or "abs", tolerance exponent N.
#ifndef DECREAL_TESTS_REFERENCE_VECTORS_H
#define DECREAL_TESTS_REFERENCE_VECTORS_H

#include <decreal/decreal.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dtest {

struct Vector {
    std::string fn, a, b, ref, kind;
    int tol = 0;
};

inline std::vector<Vector> read_vectors(const std::string& file) {
    std::vector<Vector> out;
    std::ifstream in(std::string(DECREAL_TEST_DATA_DIR) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        Vector v;
        ls >> v.fn >> v.a >> v.b >> v.ref >> v.kind >> v.tol;
        out.push_back(v);
    }
    return out;
}

// A decimal number as digits with weights: digit i has weight 10^(top - i).
struct Digits {
    bool neg = false;
    int top = 0;
    std::vector<int> d;
};

inline Digits digits_of(const DecReal& x) {
    Digits r;
    r.neg = (x.bytes[0] & DR_NEG) != 0;
    const int mag = 1000 * (x.bytes[1] >> 4) + 100 * (x.bytes[1] & 15) + 10 * (x.bytes[2] >> 4) + (x.bytes[2] & 15);
    r.top = (x.bytes[0] & DR_EXPNEG) ? -mag : mag;
    for (int k = 3; k < 32; ++k) {
        r.d.push_back(x.bytes[k] >> 4);
        r.d.push_back(x.bytes[k] & 15);
    }
    return r;
}

// "-1.2345e-7", "12.5", "0".
inline Digits digits_of(const std::string& s) {
    Digits r;
    std::size_t i = 0;
    if (s[i] == '-' || s[i] == '+') r.neg = s[i++] == '-';
    int point = -1;
    long e = 0;
    for (; i < s.size(); ++i) {
        if (s[i] == '.') point = static_cast<int>(r.d.size());
        else if (s[i] == 'e' || s[i] == 'E') { e = std::atol(s.c_str() + i + 1); break; }
        else r.d.push_back(s[i] - '0');
    }
    if (point < 0) point = static_cast<int>(r.d.size());
    r.top = static_cast<int>(e) + point - 1;
    return r;
}

// |a - b| as digits, with the weight of the first one.
inline Digits difference(const Digits& a, const Digits& b) {
    const int top = std::max(a.top, b.top) + 1;
    const int low = std::min(a.top - static_cast<int>(a.d.size()) + 1, b.top - static_cast<int>(b.d.size()) + 1);
    const std::size_t n = static_cast<std::size_t>(top - low + 1);
    std::vector<int> x(n, 0), y(n, 0);
    for (std::size_t i = 0; i < a.d.size(); ++i) x[static_cast<std::size_t>(top - a.top) + i] = a.d[i];
    for (std::size_t i = 0; i < b.d.size(); ++i) y[static_cast<std::size_t>(top - b.top) + i] = b.d[i];
    Digits z;
    z.top = top;
    z.d.assign(n, 0);
    if (a.neg != b.neg) {
        int c = 0;
        for (std::size_t i = n; i-- > 0;) {
            const int s = x[i] + y[i] + c;
            z.d[i] = s % 10;
            c = s / 10;
        }
    } else {
        if (x < y) std::swap(x, y);  // lexicographic = numeric for equal widths
        int borrow = 0;
        for (std::size_t i = n; i-- > 0;) {
            const int s = x[i] - y[i] - borrow;
            borrow = s < 0;
            z.d[i] = s + 10 * borrow;
        }
    }
    return z;
}

// Exponent of the leading digit of |a - b|, or -100000 when they are equal.
inline int diff_exponent(const Digits& a, const Digits& b) {
    const Digits z = difference(a, b);
    for (std::size_t i = 0; i < z.d.size(); ++i)
        if (z.d[i] != 0) return z.top - static_cast<int>(i);
    return -100000;
}

// |a - b| in units of 10^k (approximate, as a double).
inline double diff_units(const Digits& a, const Digits& b, int k) {
    const Digits z = difference(a, b);
    double v = 0;
    for (std::size_t i = 0; i < z.d.size(); ++i) {
        const int w = z.top - static_cast<int>(i) - k;
        if (z.d[i] != 0 && w > -30) v += z.d[i] * std::pow(10.0, w);
    }
    return v;
}

// True when the result lies within the vector's tolerance of its reference.
inline bool within(const DecReal& result, const Vector& v) {
    const Digits ref = digits_of(v.ref);
    const int bound = v.kind == "abs" ? v.tol : v.tol + ref.top;
    return diff_exponent(digits_of(result), ref) + 1 <= bound;
}

}  // namespace dtest

#endif  // DECREAL_TESTS_REFERENCE_VECTORS_H
