// The remainder x - trunc(x / y) y: exact at any ratio of the operands, the
// sign of x, and the substitutes; the committed vectors at every exponent gap
// (tools/gen_fmod_vectors.py, Python integers) and random operands against
// digit-by-digit long division; a time that does not grow with the gap.
#include <decreal/decreal.h>

#include <chrono>
#include <random>
#include <string>

#include "muldiv_vectors.h"
#include "support.h"

using dtest::kErrorZero;
using dtest::kZero;
using dtest::num;

namespace {

TEST(Fmod, ExactRemainders) {
    struct Row {
        DecReal x;
        DecReal y;
        const char* want;
    };
    const Row rows[] = {
        {num("5.5"), num("2"), "00:+1.500000000000000000000000000000000000000000000000000000000E+0000"},
        {num("-5.5"), num("2"), "80:-1.500000000000000000000000000000000000000000000000000000000E+0000"},
        {num("5.5"), num("-2"), "00:+1.500000000000000000000000000000000000000000000000000000000E+0000"},
        {num("3"), num("5"), "00:+3.000000000000000000000000000000000000000000000000000000000E+0000"},
        {num("1"), num("0.1"), kZero},  // decimal: 0.1 is exact
        {num("-6"), num("3"), kZero},   // no negative zero
        {DR_PI, DR_E, "40:+4.233108251307480031023559119268403864399223056751462460080E-0001"},
        // Quotients far beyond 58 digits are still exact.
        {num("1e30"), DR_SQRT2, "00:+1.200722871602536377437328692958261429197701313033522315592E+0000"},
        {num("1e9999"), num("7"), "00:+6.000000000000000000000000000000000000000000000000000000000E+0000"},
        {num("1e9999"), num("1.7e-9999"), "40:+1.200000000000000000000000000000000000000000000000000000000E-9999"},
        {num("-2.5e-9990"), num("1e-9991"), kZero},
        // A divisor beyond every operand gives the operand.
        {num("123"), DR_MAX, "00:+1.230000000000000000000000000000000000000000000000000000000E+0002"},
        // No remainder to give.
        {num("1"), DR_ZERO, kErrorZero},
        {DR_MAX, num("3"), kErrorZero},
        {dtest::rec(kErrorZero), num("3"), kErrorZero},
        {num("3"), dtest::rec(kErrorZero), kErrorZero},
    };
    for (const Row& r : rows) {
        DecReal got;
        dec_fmod(&r.x, &r.y, &got);
        EXPECT_REC(got, r.want) << dtest::show(r.x) << " mod " << dtest::show(r.y);
    }
}

TEST(Fmod, Vectors) {
    const auto rows = dtest::muldiv_rows("fmod", "fmod_vectors.txt");
    EXPECT_GE(rows.size(), 1500u);
    for (const auto& f : rows) {
        const DecReal x = dtest::rec(f[0]), y = dtest::rec(f[1]);
        DecReal got;
        dec_fmod(&x, &y, &got);
        EXPECT_REC(got, f[2]) << f[0] << " mod " << f[1];
    }
}

// x mod y by the schoolbook rule, one digit of the gap at a time: the 58
// digits of x reduced by y, then per digit of the gap times ten and reduced
// again by at most nine subtractions. Digit arrays, most significant first.
DecReal long_division_fmod(const DecReal& x, const DecReal& y) {
    const std::string xs = dtest::show(x).substr(3), ys = dtest::show(y).substr(3);
    int yd[59] = {}, r[59] = {};  // position 0 a carry digit
    for (int i = 0; i < 58; ++i) {
        const std::size_t p = static_cast<std::size_t>(i == 0 ? 1 : i + 2);
        yd[i + 1] = ys[p] - '0';
        r[i + 1] = xs[p] - '0';
    }
    const int ex = std::stoi(xs.substr(61)), ey = std::stoi(ys.substr(61));
    auto reduce = [&] {
        for (;;) {
            int c = 0;
            for (int i = 0; i < 59 && c == 0; ++i) c = r[i] - yd[i];
            if (c < 0) return;
            int borrow = 0;
            for (int i = 58; i >= 0; --i) {
                int v = r[i] - yd[i] - borrow;
                borrow = v < 0;
                r[i] = v + 10 * borrow;
            }
        }
    };
    reduce();
    for (int d = ex - ey; d > 0; --d) {
        for (int i = 0; i < 58; ++i) r[i] = r[i + 1];
        r[58] = 0;
        reduce();
    }
    int first = 1;
    while (first < 59 && r[first] == 0) ++first;
    if (first == 59) return DecReal{};
    std::string m;
    for (int i = first; i < 59; ++i) m += static_cast<char>('0' + r[i]);
    m.resize(58, '0');
    const int e = ey - (first - 1);
    if (e < -9999) return DecReal{};
    char form[80];
    std::snprintf(form, sizeof form, "%c%c.%sE%c%04d", xs[0], m[0], m.substr(1).c_str(), e < 0 ? '-' : '+',
                  e < 0 ? -e : e);
    return dtest::rec(form);
}

TEST(Fmod, AgreesWithLongDivision) {
    std::mt19937_64 rng(20270103);
    auto operand = [&](int e) {
        std::string digits(58, '0');
        const int len = 1 + static_cast<int>(rng() % 58);
        for (int i = 0; i < len; ++i) digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rng() % 10);
        if (rng() % 3 == 0) digits.replace(1, static_cast<std::size_t>(len), static_cast<std::size_t>(len), '9');
        digits.resize(58, '0');
        digits[0] = static_cast<char>('1' + rng() % 9);
        char form[80];
        std::snprintf(form, sizeof form, "%c%c.%sE%c%04d", rng() % 2 ? '-' : '+', digits[0], digits.substr(1).c_str(),
                      e < 0 ? '-' : '+', e < 0 ? -e : e);
        return dtest::rec(form);
    };
    for (int n = 0; n < 4000; ++n) {
        // Mostly the gaps of the long division and of the first powering
        // steps; one in forty far up to the whole range.
        const int gap = n % 40 == 0 ? static_cast<int>(rng() % 19999) : static_cast<int>(rng() % 600);
        const int ey = -9999 + static_cast<int>(rng() % static_cast<unsigned>(19999 - gap));
        const DecReal x = operand(ey + gap), y = operand(ey);
        DecReal got;
        dec_fmod(&x, &y, &got);
        EXPECT_REC(got, long_division_fmod(x, y)) << dtest::show(x) << " mod " << dtest::show(y);
    }
}

// The widest gap costs a few times a gap of one digit, not twenty thousand.
TEST(Fmod, TimeDoesNotGrowWithTheGap) {
    auto per_call = [](const DecReal& x, const DecReal& y) {
        DecReal r;
        auto best = std::chrono::nanoseconds::max();
        for (int k = 0; k < 5; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < 200; ++i) dec_fmod(&x, &y, &r);
            best = std::min(best, std::chrono::steady_clock::now() - t0);
        }
        return best.count() / 200.0;
    };
    const DecReal y = dtest::num("7.123456789012345678901234567890123456789012345678901234567e-9999");
    const double near = per_call(dtest::num("3.14159265358979323846264338327950288419716939937510582097e-9998"), y);
    const double far = per_call(dtest::num("3.14159265358979323846264338327950288419716939937510582097e9999"), y);
    EXPECT_LT(far, 100 * near + 5000) << "near " << near << " ns, far " << far << " ns";
}

}  // namespace
