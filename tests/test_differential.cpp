// The library's kernel operations against the reference engine, record for
// record (flags included), on random operands drawn to stress the rules:
// full and short mantissas, runs of 9s and 0s, exponents near each other and
// far apart, the +-9999 edges, zero, marked operands, products and quotients
// whose digits after the 58th begin with 50 or 500, exact squares and their
// neighbours. DECREAL_DIFF_COUNT sets the number of operand pairs per
// operation (default 1 000 000); DECREAL_DIFF_SEED changes the draw.
#include <cstdlib>
#include <random>
#include <string>

#include "reference/reference.h"
#include "support.h"

namespace {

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

// One generator feeds every choice, so each operand depends on all the draws before it. Adding or
// removing a call to below changes the whole sequence that follows, and an old failure is then no
// longer reproduced by its seed.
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
        // One value in forty is a zero. r starts out cleared, so digits and exponent are already
        // 0. A third of these zeros get a random flag byte with the sign bit removed, so a zero is
        // never negative.
        if (below(40) == 0) {
            // Zero, now and then with marks.
            if (below(3) == 0) r.bytes[0] = static_cast<std::uint8_t>(below(256) & ~DR_NEG);
            return r;
        }
        int d[58];
        mantissa(d);
        const int e = exponent(near);
        const int m = e < 0 ? -e : e;
        std::uint8_t flags = static_cast<std::uint8_t>((below(2) ? DR_NEG : 0) | (e < 0 ? DR_EXPNEG : 0));
        // One nonzero value in twenty carries an overflow or error mark on ordinary digits, which
        // tests how each operation treats marks on its input.
        if (below(20) == 0) flags |= below(2) ? DR_OVERFLOW : DR_ERROR;
        r.bytes[0] = flags;
        // The exponent is stored as four decimal digits, two to a byte, and its sign goes into the
        // flags. An exponent of -123 gives the bytes 01 and 23 with DR_EXPNEG set.
        r.bytes[1] = static_cast<std::uint8_t>((m / 1000) << 4 | (m / 100 % 10));
        r.bytes[2] = static_cast<std::uint8_t>((m / 10 % 10) << 4 | (m % 10));
        // Two digits share a byte, the earlier one in the high half: d[0] = 3 and d[1] = 1 give 31
        // in byte 3. The 29 bytes hold all 58 digits.
        for (int i = 0; i < 29; ++i) r.bytes[3 + i] = static_cast<std::uint8_t>(d[2 * i] << 4 | d[2 * i + 1]);
        return r;
    }

private:
    // The standard fixes the output of this engine, so a given seed yields the same numbers on
    // every platform.
    std::mt19937_64 rng_;
};

// Reverses the packing done in Draw::value: 01 and 23 with DR_EXPNEG give -123. For a zero the
// result is 0 whatever its flags.
int exponent_of(const DecReal& x) {
    const int m = (x.bytes[1] >> 4) * 1000 + (x.bytes[1] & 15) * 100 + (x.bytes[2] >> 4) * 10 + (x.bytes[2] & 15);
    return (x.bytes[0] & DR_EXPNEG) ? -m : m;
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

void binary(const char* op, Binary fast, Binary slow) {
    // The hash of the name gives each operation its own stream of operands from the one seed.
    // std::hash may differ between standard libraries, and then so do the operands.
    Draw g(seed() ^ std::hash<std::string>()(op));
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        const DecReal a = g.value();
        // Drawn around the exponent of a, because two independent exponents would seldom be close
        // enough for the digits to overlap. The separate statements also fix the order of the two
        // draws.
        const DecReal b = g.value(exponent_of(a));
        DecReal rf, rs;
        fast(&a, &b, &rf);
        slow(&a, &b, &rs);
        if (!dtest::same(rf, rs))
            m.note(std::string(op) + "(" + dtest::show(a) + ", " + dtest::show(b) + ")\n  reference: " +
                   dtest::show(rs) + "\n  library:   " + dtest::show(rf));
    }
    report(op, n, m);
}

void unary(const char* op, Unary fast, Unary slow) {
    Draw g(seed() ^ std::hash<std::string>()(op));
    const long n = pair_count();
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        // Without a partner near is 0, so the draws that follow it fall between -65 and 65.
        // Negative and marked operands are not filtered out, so for the square root too both
        // engines must agree on them.
        const DecReal a = g.value();
        DecReal rf, rs;
        fast(&a, &rf);
        slow(&a, &rs);
        if (!dtest::same(rf, rs))
            m.note(std::string(op) + "(" + dtest::show(a) + ")\n  reference: " + dtest::show(rs) +
                   "\n  library:   " + dtest::show(rf));
    }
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
    // An eighth of the usual count, as each pass takes several roots through both engines. The
    // added 1 keeps at least one pass when the count is below 8.
    const long n = pair_count() / 8 + 1;
    Mismatch m;
    for (long i = 0; i < n; ++i) {
        DecReal y = g.value();
        // Sign and marks are cleared, but the sign of the exponent must stay, or a small y would
        // turn into a large one.
        y.bytes[0] &= static_cast<std::uint8_t>(~(DR_NEG | DR_OVERFLOW | DR_ERROR));
        const int keep = 3 + g.below(27);  // at most 29 digits: the square is exact
        // Digits start at byte 3, two to a byte. For keep = 5 the bytes from 6 on are cleared,
        // which leaves six digits, and the next line removes the sixth by clearing the low half of
        // byte 5. An even keep ends on a byte boundary and needs only this loop.
        for (int k = 3 + (keep + 1) / 2; k < 32; ++k) y.bytes[k] = 0;
        if (keep & 1) y.bytes[3 + keep / 2] &= 0xF0;
        DecReal sq;
        // The square comes from the reference engine, so an error in the library's own
        // multiplication cannot spoil the operands of this test.
        ref::dec_mul(&y, &y, &sq);
        DecReal ulp = sq;
        for (int k = 3; k < 32; ++k) ulp.bytes[k] = 0;
        ulp.bytes[31] = 1;
        const int e = exponent_of(sq) - 57;
        ulp.bytes[0] = e < 0 ? DR_EXPNEG : 0;
        const int mag = e < 0 ? -e : e;
        ulp.bytes[1] = static_cast<std::uint8_t>((mag / 1000) << 4 | (mag / 100 % 10));
        ulp.bytes[2] = static_cast<std::uint8_t>((mag / 10 % 10) << 4 | (mag % 10));
        DecReal cases[3] = {sq, sq, sq};
        ref::dec_add(&sq, &ulp, &cases[1]);
        ref::dec_sub(&sq, &ulp, &cases[2]);
        for (const DecReal& x : cases) {
            DecReal rf, rs;
            dec_sqrt(&x, &rf);
            ref::dec_sqrt(&x, &rs);
            if (!dtest::same(rf, rs))
                m.note("sqrt(" + dtest::show(x) + ")\n  reference: " + dtest::show(rs) + "\n  library:   " +
                       dtest::show(rf));
        }
    }
    report("sqrt near squares", n, m);
}

}  // namespace
