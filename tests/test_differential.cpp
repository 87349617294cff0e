// The library's kernel operations against the reference engine, record for
// record (flags included), on random operands drawn to stress the rules:
// full and short mantissas, runs of 9s and 0s, exponents near each other and
// far apart, the +-9999 edges, zero, marked operands, products and quotients
// whose digits after the 58th begin with 50 or 500, exact squares and their
// neighbours. Then the crossings of a power of ten, each its own test: a
// times its reciprocal rounded down and up and a few units either side,
// products of mantissas a hair above 1 or below 10 or 100, quotients and
// square roots a hair from 10^k, and sums whose carry or borrow reaches the
// leading digit from the guard digits. DECREAL_DIFF_COUNT sets the number of
// operand pairs per operation and per crossing test (default 1 000 000);
// DECREAL_DIFF_SEED changes the draw.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>

#include "reference/reference.h"
#include "support.h"

namespace {

// The record of digits d0..d57 (d0 != 0) at exponent e.
DecReal make(const int* d, int e, bool neg) {
    DecReal r{};
    const int m = e < 0 ? -e : e;
    r.bytes[0] = static_cast<std::uint8_t>((neg ? DR_NEG : 0) | (e < 0 ? DR_EXPNEG : 0));
    r.bytes[1] = static_cast<std::uint8_t>((m / 1000) << 4 | (m / 100 % 10));
    r.bytes[2] = static_cast<std::uint8_t>((m / 10 % 10) << 4 | (m % 10));
    for (int i = 0; i < 29; ++i) r.bytes[3 + i] = static_cast<std::uint8_t>(d[2 * i] << 4 | d[2 * i + 1]);
    return r;
}

// Reverses the packing done in Draw::value: 01 and 23 with DR_EXPNEG give -123. For a zero the
// result is 0 whatever its flags.
int exponent_of(const DecReal& x) {
    const int m = (x.bytes[1] >> 4) * 1000 + (x.bytes[1] & 15) * 100 + (x.bytes[2] >> 4) * 10 + (x.bytes[2] & 15);
    return (x.bytes[0] & DR_EXPNEG) ? -m : m;
}

int digit(const DecReal& x, int i) { return (x.bytes[3 + i / 2] >> (i % 2 ? 0 : 4)) & 15; }

// Read afresh by each test. atol stops at the first character that is no digit, so the count must
// be written without separators or exponent: "1e6" would give 1.
long pair_count() {
    const char* s = std::getenv("DECREAL_DIFF_COUNT");
    return s ? std::atol(s) : 1000000;
}

// The default is fixed, so runs with no setting draw the same operands again and a reported
// mismatch can be repeated.
std::uint64_t seed() {
    const char* s = std::getenv("DECREAL_DIFF_SEED");
    return s ? std::strtoull(s, nullptr, 10) : 20261222;
}

class Draw {
public:
    explicit Draw(std::uint64_t s) : rng_(s) {}

    // Gives 0 to n - 1, and n must be positive. The remainder is taken on the unsigned value
    // before the cast, so the result cannot be negative.
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    // Mantissa digits d0..d57, d0 != 0.
    void mantissa(int* d) {
        const int kind = below(10);
        // Kind 0 keeps all 58 random digits. Kinds 1, 2 and 3 keep the first 1 to 8, 1 to 30 or 20
        // to 58 and fill up with zeros. The later kinds overwrite what this first loop wrote.
        int len = 58;
        if (kind == 1) len = 1 + below(8);
        if (kind == 2) len = 1 + below(30);
        if (kind == 3) len = 20 + below(39);
        for (int i = 0; i < 58; ++i) d[i] = i < len ? below(10) : 0;
        if (kind == 4 || kind == 5) {
            // Runs of 9s and 0s, with a few other digits between.
            int i = 0;
            while (i < 58) {
                const int run = 1 + below(30);
                // One run in five repeats a digit drawn from 0 to 9, and the others are split
                // evenly between 9s and 0s. Long 9s make a carry travel far, and long 0s do the
                // same for a borrow.
                const int v = below(5) == 0 ? below(10) : (below(2) ? 9 : 0);
                for (int k = 0; k < run && i < 58; ++k) d[i++] = v;
            }
        }
        if (kind == 6) {
            // 5, 25, 125, ... or a power of two: short factors whose products
            // and quotients end exactly on a 5 just past the 58th digit.
            static const char* const kFactors[] = {"5", "25", "125", "625", "3125", "2", "4", "8", "16", "32",
                                                   "3", "7", "9", "11", "5000000000000000000000000000005",
                                                   "99999999999999999999999999999"};
            const std::string f = kFactors[below(sizeof kFactors / sizeof kFactors[0])];
            for (int i = 0; i < 58; ++i) d[i] = i < static_cast<int>(f.size()) ? f[static_cast<std::size_t>(i)] - '0' : 0;
        }
        if (kind == 7) {
            // Ending in 5 or 50 right at the last digits.
            for (int i = 0; i < 58; ++i) d[i] = below(10);
            // The last digits end up as 5 or as 50: when d[57] is drawn as 0, the next line puts
            // the 5 in front of it.
            d[57] = below(2) ? 5 : 0;
            d[56] = d[57] == 0 ? 5 : d[56];
        }
        if (kind == 8) {
            for (int i = 0; i < 58; ++i) d[i] = 9;
            // In half of the cases one of the last five digits, d[53] to d[57], is redrawn, so the
            // value lies just under a power of ten without being all 9s.
            if (below(2)) d[57 - below(5)] = below(10);
        }
        if (kind == 9) {
            for (int i = 0; i < 58; ++i) d[i] = 0;
            d[0] = 1;
            // Without this step the value is an exact power of ten. With it one nonzero digit
            // appears somewhere after the leading 1, for instance 1.0007.
            if (below(2)) d[1 + below(57)] = 1 + below(9);
        }
        // A stored nonzero number needs a nonzero first digit. Runs may start with 0s, and random
        // digits may too, so the repair comes last for all kinds.
        if (d[0] == 0) d[0] = 1 + below(9);
    }

    // Five of eight draws ignore near: the full range, the top three exponents, the bottom three,
    // -60 to 60, and -4 to 4. The remaining three of eight stay around near.
    int exponent(int near) {
        switch (below(8)) {
            case 0: return below(19999) - 9999;
            case 1: return 9999 - below(3);
            case 2: return -9999 + below(3);
            case 3: return below(121) - 60;
            case 4: return below(9) - 4;
            default: {
                // The spread of 65 either way is wider than the 58 digits, so two operands may
                // overlap fully, partly or not at all when aligned.
                int e = near + below(131) - 65;
                if (below(4) == 0) e = near + below(5) - 2;
                // Clamped because near can itself be at an edge: 9990 + 65 would be 10055, which
                // four exponent digits cannot hold.
                return e > 9999 ? 9999 : (e < -9999 ? -9999 : e);
            }
        }
    }

    DecReal value(int near = 0) {
        DecReal r{};
        if (below(40) == 0) {
            // Zero, now and then with marks.
            if (below(3) == 0) r.bytes[0] = static_cast<std::uint8_t>(below(256) & ~DR_NEG);
            return r;
        }
        int d[58];
        mantissa(d);
        const int e = exponent(near);
        r = make(d, e, below(2));
        if (below(20) == 0) r.bytes[0] |= below(2) ? DR_OVERFLOW : DR_ERROR;
        return r;
    }

    // A finite non-zero record without marks, a quarter of them of the
    // edge kind below.
    DecReal nonzero(int near = 0) {
        int d[58];
        if (below(4) == 0) edge_mantissa(d);
        else mantissa(d);
        const int e = exponent(near);
        return make(d, e, below(2));
    }

    // A mantissa a hair above 1 (1.000...0ddd) or below 10 (9.999...9ddd):
    // the last 1 to 20 digits drawn.
    void edge_mantissa(int* d) {
        const bool nines = below(2);
        const int tail = 1 + below(20);
        for (int i = 0; i < 58; ++i) d[i] = i >= 58 - tail ? below(10) : (nines ? 9 : 0);
        if (!nines) d[0] = 1;
    }

    DecReal edge(int e) {
        int d[58];
        edge_mantissa(d);
        return make(d, e, below(2));
    }

    // An exponent from near - 3 to near + 3, within the range.
    int close_to(int near) {
        const int e = near + below(7) - 3;
        return e > 9999 ? 9999 : (e < -9999 ? -9999 : e);
    }

private:
    // The standard fixes the output of this engine, so a given seed yields the same numbers on
    // every platform.
    std::mt19937_64 rng_;
};


// x + k units of its 58th digit (-9 <= k <= 9), through the reference.
DecReal plus_units(const DecReal& x, int k) {
    if (k == 0) return x;
    int d[58] = {};
    d[0] = k < 0 ? -k : k;
    const DecReal u = make(d, exponent_of(x) - 57, k < 0);
    DecReal r;
    ref::dec_add(&x, &u, &r);
    return r;
}

// Integers below 10^126 in base-10^9 limbs, little-endian: enough to settle
// a reciprocal exactly.
using Wide = std::array<std::uint64_t, 14>;
constexpr std::uint64_t kWideBase = 1000000000;

// The first len digits of x's mantissa as an integer.
Wide wide(const DecReal& x, int len) {
    Wide w{};
    for (int i = 0; i < len; ++i) {
        std::uint64_t c = static_cast<std::uint64_t>(digit(x, i));
        for (std::uint64_t& l : w) {
            l = l * 10 + c;
            c = l / kWideBase;
            l %= kWideBase;
        }
    }
    return w;
}

Wide times(const Wide& a, const Wide& b) {
    Wide p{};
    for (std::size_t i = 0; i < 7; ++i) {
        std::uint64_t c = 0;
        for (std::size_t j = 0; i + j < p.size(); ++j) {
            const std::uint64_t v = p[i + j] + a[i] * (j < 7 ? b[j] : 0) + c;
            p[i + j] = v % kWideBase;
            c = v / kWideBase;
        }
    }
    return p;
}

Wide power_of_ten(int k) {
    Wide w{};
    std::uint64_t p = 1;
    for (int i = 0; i < k % 9; ++i) p *= 10;
    w[static_cast<std::size_t>(k / 9)] = p;
    return w;
}

Wide plus(Wide w, int k) {  // w + k, -1 <= k <= 1, w + k >= 0
    if (k > 0) {
        for (std::size_t i = 0; i < w.size() && (w[i] = (w[i] + 1) % kWideBase) == 0; ++i) {
        }
    } else if (k < 0) {
        for (std::size_t i = 0; i < w.size() && w[i]-- == 0; ++i) w[i] = kWideBase - 1;
    }
    return w;
}

int cmp(const Wide& a, const Wide& b) {
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// The len-digit reciprocal of a's mantissa A: R = floor(10^(57 + len) / A),
// or its ceiling (up), plus delta, at exponent e with sign neg. R comes from
// the library's quotient and is settled exactly; an R of len + 1 digits
// (10^len) raises the exponent by one.
DecReal reciprocal(const DecReal& a, int len, bool up, int delta, int e, bool neg) {
    int one[58] = {1};
    const DecReal unit = make(one, 0, false);
    DecReal a0 = a, q;
    a0.bytes[0] = a0.bytes[1] = a0.bytes[2] = 0;
    dec_div(&unit, &a0, &q);  // within a unit or two of 10^115 / A in its digits, 1 for A = 10^57
    const Wide big_a = wide(a0, 58), n = power_of_ten(57 + len);
    Wide r = exponent_of(q) == 0 ? power_of_ten(len) : wide(q, len);
    for (int k = 0; k < 4 && cmp(times(big_a, r), n) > 0; ++k) r = plus(r, -1);
    for (int k = 0; k < 4 && cmp(times(big_a, plus(r, 1)), n) <= 0; ++k) r = plus(r, 1);
    if (up && cmp(times(big_a, r), n) != 0) r = plus(r, 1);
    for (int k = delta; k != 0 && cmp(r, power_of_ten(0)) > 0; k += k > 0 ? -1 : 1) r = plus(r, k > 0 ? 1 : -1);
    // Its digits, the first non-zero one as d0.
    std::string t;
    for (std::size_t i = r.size(); i-- > 0;) {
        const std::string limb = std::to_string(r[i]);
        t += std::string(9 - limb.size(), '0') + limb;
    }
    t.erase(0, t.find_first_not_of('0'));
    int d[58] = {};
    for (std::size_t i = 0; i < t.size() && i < 58; ++i) d[i] = t[i] - '0';
    const int er = e + static_cast<int>(t.size()) - len;
    return make(d, er > 9999 ? 9999 : (er < -9999 ? -9999 : er), neg);
}

using Binary = void (*)(const DecReal*, const DecReal*, DecReal*);
using Unary = void (*)(const DecReal*, DecReal*);

// Counts every difference but keeps only the text of the first, so an operation that fails
// throughout does not flood the output.
struct Mismatch {
    long count = 0;
    std::string first;
    void note(const std::string& what) {
        if (count++ == 0) first = what;
    }
};

void report(const char* op, long pairs, const Mismatch& m) {
    EXPECT_EQ(m.count, 0) << op << ": " << m.count << " of " << pairs << " differ; first:\n" << m.first;
}

void compare(const char* op, Binary fast, Binary slow, const DecReal& a, const DecReal& b, Mismatch& m) {
    DecReal rf, rs;
    fast(&a, &b, &rf);
    slow(&a, &b, &rs);
    if (!dtest::same(rf, rs))
        m.note(std::string(op) + "(" + dtest::show(a) + ", " + dtest::show(b) + ")\n  reference: " + dtest::show(rs) +
               "\n  library:   " + dtest::show(rf));
}

void compare(const char* op, Unary fast, Unary slow, const DecReal& a, Mismatch& m) {
    DecReal rf, rs;
    fast(&a, &rf);
    slow(&a, &rs);
    if (!dtest::same(rf, rs))
        m.note(std::string(op) + "(" + dtest::show(a) + ")\n  reference: " + dtest::show(rs) + "\n  library:   " +
               dtest::show(rf));
}

void binary(const char* op, Binary fast, Binary slow) {
    Draw g(seed() ^ std::hash<std::string>()(op));
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        const DecReal a = g.value();
        const DecReal b = g.value(exponent_of(a));
        compare(op, fast, slow, a, b, m);
    }
    report(op, n, m);
}

void unary(const char* op, Unary fast, Unary slow) {
    Draw g(seed() ^ std::hash<std::string>()(op));
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) compare(op, fast, slow, g.value(), m);
    report(op, n, m);
}

TEST(Differential, Add) { binary("add", dec_add, ref::dec_add); }
TEST(Differential, Sub) { binary("sub", dec_sub, ref::dec_sub); }
TEST(Differential, Mul) { binary("mul", dec_mul, ref::dec_mul); }
TEST(Differential, Div) { binary("div", dec_div, ref::dec_div); }
TEST(Differential, Max) { binary("max", dec_max, ref::dec_max); }
TEST(Differential, Min) { binary("min", dec_min, ref::dec_min); }
TEST(Differential, Sqrt) { unary("sqrt", dec_sqrt, ref::dec_sqrt); }
TEST(Differential, Int) { unary("int", dec_int, ref::dec_int); }
TEST(Differential, Frac) { unary("frac", dec_frac, ref::dec_frac); }

TEST(Differential, Cmp) {
    Draw g(seed() ^ 0xC3);
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        const DecReal a = g.value();
        const DecReal b = g.value(exponent_of(a));
        // The comparison returns an int and not a record, so it cannot go through binary. Both
        // results must be the same number, not just of the same sign.
        const int f = dec_cmp(&a, &b), s = ref::dec_cmp(&a, &b);
        if (f != s)
            m.note("cmp(" + dtest::show(a) + ", " + dtest::show(b) + "): reference " + std::to_string(s) +
                   ", library " + std::to_string(f));
    }
    report("cmp", n, m);
}

TEST(Differential, Round) {
    Draw g(seed() ^ 0x80);
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        const DecReal a = g.value();
        // Gives -1 to 60, which goes beyond the 58 digits a record holds at one end and below zero
        // at the other. Both engines have to agree on these counts too.
        const int digits = g.below(62) - 1;
        DecReal rf, rs;
        dec_round(&a, &rf, digits);
        ref::dec_round(&a, &rs, digits);
        if (!dtest::same(rf, rs))
            m.note("round(" + dtest::show(a) + ", " + std::to_string(digits) + ")\n  reference: " +
                   dtest::show(rs) + "\n  library:   " + dtest::show(rf));
    }
    report("round", n, m);
}

// Exact squares, and their neighbours one unit either side, through both
// square roots: the cases where the root's last digits are settled exactly.
TEST(Differential, SqrtNearSquares) {
    Draw g(seed() ^ 0x51);
    const long n = pair_count() / 8 + 1;
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        DecReal y = g.value();
        y.bytes[0] &= static_cast<std::uint8_t>(~(DR_NEG | DR_OVERFLOW | DR_ERROR));
        const int keep = 3 + g.below(27);  // at most 29 digits: the square is exact
        for (int k = 3 + (keep + 1) / 2; k < 32; ++k) y.bytes[k] = 0;
        if (keep & 1) y.bytes[3 + keep / 2] &= 0xF0;
        DecReal sq;
        ref::dec_mul(&y, &y, &sq);
        for (int k = -1; k <= 1; ++k) compare("sqrt", dec_sqrt, ref::dec_sqrt, plus_units(sq, k), m);
    }
    report("sqrt near squares", n, m);
}

// a times its reciprocal: the len-digit floor or ceiling of 10^(57 + len) / A
// (len 58 most often), a few units off it now and then, in either order.
// The exact product lies within a few units of the len-th digit of 10^k,
// above or below.
TEST(Differential, MulNearReciprocals) {
    Draw g(seed() ^ 0x31);
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        const DecReal a = g.nonzero();
        const int len = g.below(5) < 3 ? 58 : 1 + g.below(58);
        const bool up = g.below(2);
        const int delta = g.below(5) < 3 ? 0 : g.below(9) - 4;
        const int e = g.close_to(-exponent_of(a));
        const DecReal b = reciprocal(a, len, up, delta, e, g.below(2));
        if (g.below(2)) compare("mul", dec_mul, ref::dec_mul, a, b, m);
        else compare("mul", dec_mul, ref::dec_mul, b, a, m);
    }
    report("mul near reciprocals", n, m);
}

// Mantissas a hair above 1 or below 10 multiplied: products a hair above 1,
// near 10 on either side, a hair below 100.
TEST(Differential, MulNearPowersOfTen) {
    Draw g(seed() ^ 0x32);
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        const DecReal a = g.edge(g.exponent(0));
        const DecReal b = g.below(4) == 0 ? g.nonzero(-exponent_of(a)) : g.edge(g.close_to(-exponent_of(a)));
        compare("mul", dec_mul, ref::dec_mul, a, b, m);
    }
    report("mul near powers of ten", n, m);
}

// Exact products and ties: a mantissa of 1 to 58 digits ending in an odd
// digit or a 5 times a short factor (5, 0.5, 1.5, 25, 2, 4, 8, ...) or a
// second such mantissa, the digit counts summing to around sixty (where the
// product's 59th digit is a 5 followed by zeros, or the digits end before
// it), in either order.
TEST(Differential, MulExactAndTies) {
    static const int kFactors[] = {5, 15, 25, 35, 125, 625, 2, 4, 8, 16, 3, 75};
    Draw g(seed() ^ 0x36);
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        int da[58] = {}, db[58] = {};
        const int la = 1 + g.below(58);
        for (int k = 0; k < la; ++k) da[k] = g.below(10);
        da[0] = 1 + g.below(9);
        da[la - 1] = g.below(2) ? 5 : 1 + 2 * g.below(5);
        if (g.below(2)) {
            int f = kFactors[g.below(sizeof kFactors / sizeof kFactors[0])];
            for (int k = f >= 100 ? 2 : (f >= 10 ? 1 : 0); k >= 0; --k, f /= 10) db[k] = f % 10;
        } else {
            const int lb = std::max(1, std::min(58, 60 - la + g.below(9) - 4));
            for (int k = 0; k < lb; ++k) db[k] = g.below(10);
            db[0] = 1 + g.below(9);
            db[lb - 1] = g.below(2) ? 5 : 2 * (1 + g.below(4));
        }
        const int e = g.close_to(0);
        const DecReal a = make(da, e, g.below(2)), b = make(db, g.close_to(-e), g.below(2));
        if (g.below(2)) compare("mul", dec_mul, ref::dec_mul, a, b, m);
        else compare("mul", dec_mul, ref::dec_mul, b, a, m);
    }
    report("mul exact and ties", n, m);
}

// Quotients a hair from 10^k: the divisor's mantissa a few units off, the
// divisor times a mantissa a hair from 1 or 10 (rounded), and quotients of
// mantissas a hair above 1 or below 10.
TEST(Differential, DivNearPowersOfTen) {
    Draw g(seed() ^ 0x33);
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        DecReal a, b = g.nonzero();
        switch (g.below(3)) {
            case 0: {
                a = b;
                a.bytes[0] = static_cast<std::uint8_t>(g.below(2) ? DR_NEG : 0);
                a.bytes[1] = a.bytes[2] = 0;
                a = plus_units(a, g.below(9) - 4);
                break;
            }
            case 1: {
                const DecReal c = g.edge(g.close_to(0));
                ref::dec_mul(&b, &c, &a);
                break;
            }
            default:
                a = g.edge(g.exponent(0));
                b = g.edge(g.close_to(exponent_of(a)));
        }
        compare("div", dec_div, ref::dec_div, a, b, m);
    }
    report("div near powers of ten", n, m);
}

// Exact quotients and ties: the divisor times a factor of 1 to 8 digits
// (rounded, now and then a unit off) over the divisor; a mantissa ending in
// an odd digit over a power of two or of five (quotients whose 59th digit is
// a 5, or that end before it); prices over quantities of a few digits.
TEST(Differential, DivExactAndTies) {
    static const int kDivisors[] = {2, 4, 8, 16, 32, 64, 5, 25, 125, 625, 20, 3};
    Draw g(seed() ^ 0x37);
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        int da[58] = {}, db[58] = {};
        DecReal a, b;
        switch (g.below(3)) {
            case 0: {
                b = g.nonzero();
                const int lc = 1 + g.below(8);
                for (int k = 0; k < lc; ++k) da[k] = g.below(10);
                da[0] = 1 + g.below(9);
                const DecReal c = make(da, g.close_to(0), g.below(2));
                ref::dec_mul(&b, &c, &a);
                if (g.below(4) == 0) a = plus_units(a, g.below(2) ? 1 : -1);
                break;
            }
            case 1: {
                const int la = 1 + g.below(58);
                for (int k = 0; k < la; ++k) da[k] = g.below(10);
                da[0] = 1 + g.below(9);
                da[la - 1] = 1 + 2 * g.below(5);
                int f = kDivisors[g.below(sizeof kDivisors / sizeof kDivisors[0])];
                for (int k = f >= 100 ? 2 : (f >= 10 ? 1 : 0); k >= 0; --k, f /= 10) db[k] = f % 10;
                a = make(da, g.close_to(0), g.below(2));
                b = make(db, g.close_to(0), g.below(2));
                break;
            }
            default: {
                const int la = 1 + g.below(6), lb = 1 + g.below(3);
                for (int k = 0; k < la; ++k) da[k] = g.below(10);
                for (int k = 0; k < lb; ++k) db[k] = g.below(10);
                da[0] = 1 + g.below(9);
                db[0] = 1 + g.below(9);
                a = make(da, g.close_to(1), false);
                b = make(db, g.close_to(0), false);
            }
        }
        compare("div", dec_div, ref::dec_div, a, b, m);
    }
    report("div exact and ties", n, m);
}

// Radicands a hair from 10^2k (mantissas a hair above 1 or below 10 at
// either parity of the exponent), and the rounded squares of full and short
// mantissas a few units either side: roots a hair from 10^k and roots just
// off a 58-digit value.
TEST(Differential, SqrtNearPowersOfTen) {
    Draw g(seed() ^ 0x34);
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        DecReal x = g.edge(g.exponent(0));
        if (g.below(2)) {
            DecReal y = g.below(2) ? g.edge(g.below(201) - 100) : g.nonzero();
            y.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
            if (g.below(3) == 0) {  // at most 29 digits: the square is exact
                const int keep = 1 + g.below(29);
                for (int k = keep; k < 58; ++k) y.bytes[3 + k / 2] &= static_cast<std::uint8_t>(k % 2 ? 0xF0 : 0x0F);
            }
            ref::dec_mul(&y, &y, &x);
            x = plus_units(x, g.below(7) - 3);
        }
        x.bytes[0] &= static_cast<std::uint8_t>(~DR_NEG);
        compare("sqrt", dec_sqrt, ref::dec_sqrt, x, m);
    }
    report("sqrt near powers of ten", n, m);
}

// Sums and differences whose carry or borrow runs from the guard digits into
// the leading one: a mantissa a hair above 1 or below 10 with an operand 55
// to 62 places below it (or 0 to 2), of either sign, in either order.
TEST(Differential, AddAtGuardDigits) {
    Draw g(seed() ^ 0x35);
    const long n = pair_count();
    Mismatch add, sub;
    for (long i = 0; i < n; ++i) {
        const DecReal a = g.edge(g.exponent(0));
        const int gap = g.below(4) == 0 ? g.below(3) : 55 + g.below(8);
        const int e = exponent_of(a) - gap < -9999 ? -9999 : exponent_of(a) - gap;
        const DecReal b = g.below(2) ? g.edge(e) : g.nonzero(e);
        const DecReal& x = g.below(2) ? a : b;
        const DecReal& y = &x == &a ? b : a;
        compare("add", dec_add, ref::dec_add, x, y, add);
        compare("sub", dec_sub, ref::dec_sub, x, y, sub);
    }
    report("add at guard digits", n, add);
    report("sub at guard digits", n, sub);
}

// A short operand against a long one that shares its leading digits: the
// short operand, aligned, lies in the window's first word (the one-word
// path), and the difference may cancel that whole word, leaving the long
// operand's lower words to normalise.
TEST(Differential, AddShortAgainstLong) {
    Draw g(seed() ^ 0x5A);
    const long n = pair_count();
    Mismatch add, sub;
    for (long i = 0; i < n; ++i) {
        int da[58], db[58];
        g.mantissa(da);
        const int gap = g.below(2) ? 0 : g.below(17);
        const int len = 1 + g.below(16 - (gap < 16 ? gap : 15));
        for (int k = 0; k < 58; ++k) db[k] = k + gap < 58 && k < len ? da[k + gap] : 0;
        if (g.below(3) == 0) db[len - 1] = g.below(10);
        if (db[0] == 0) db[0] = 1 + g.below(9);
        const int e = g.below(41) - 20;
        const DecReal a = make(da, e, g.below(2)), b = make(db, e - gap, g.below(2));
        const bool swap = g.below(2);
        compare("add", dec_add, ref::dec_add, swap ? b : a, swap ? a : b, add);
        compare("sub", dec_sub, ref::dec_sub, swap ? b : a, swap ? a : b, sub);
    }
    report("add short against long", n, add);
    report("sub short against long", n, sub);
}

}  // namespace
