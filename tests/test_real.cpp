// decreal::Real: construction, the literal, operators against the C calls,
// the exact order, generic code shared with double, text both ways, streams
// and the status flags.
#include <decreal/real.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <iomanip>
#include <locale>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "support.h"

using decreal::Real;
using namespace decreal::literals;

namespace {

// Compares the 32 stored bytes, which is stricter than operator==. DR_MAX and numeric_limits max()
// compare equal as numbers, yet one carries the overflow mark and the other does not, and two
// error records are equal whatever digits they hold. Tests that care about marks or the exact
// record must use this helper.
bool same_record(const Real& a, const Real& b) { return std::memcmp(&a.record(), &b.record(), 32) == 0; }

std::string shortest(const Real& x) { return decreal::to_string(x); }

// os.flags(f) replaces the whole flag set, including the defaults of a new stream, so an empty f
// means plain general notation. A fresh stream per call keeps width, fill and precision from
// leaking between rows.
std::string streamed(const Real& x, std::ios_base::fmtflags f, int precision) {
    std::ostringstream os;
    os.flags(f);
    os.precision(precision);
    os << x;
    return os.str();
}

// A value with `digits` random significant digits at exponent e.
Real random_value(std::mt19937_64& g, int digits, int e, bool negative) {
    // The array holds one decimal digit per byte and has room for 58, so digits must lie in 1..58;
    // callers pass 1 + g() % 58. Positions past digits stay zero from the initialiser.
    std::uint8_t d[58] = {};
    // g() % 9 gives 0..8, so the leading digit is 1..9. A zero here would break the link between e
    // and the size of the value, and could make the whole value zero. Later digits may be zero, so
    // the value can have fewer significant digits than asked for.
    d[0] = static_cast<std::uint8_t>(1 + g() % 9);
    for (int k = 1; k < digits; ++k) d[k] = static_cast<std::uint8_t>(g() % 10);
    return Real(decreal::detail::make_record(negative, e, d));
}

}  // namespace

TEST(Real, ConstructionFromIntegersDoublesAndText) {
    // A double is taken by its shortest digits, so Real(0.1) is one tenth, while Real::exact(0.1)
    // keeps the 55 decimals of the binary value. The smallest subnormal, 2^-1074, has far more
    // digits than a record can hold, so its expected text is the exact value rounded to 58 digits.
    const struct {
        Real value;
        const char* text;
    } rows[] = {
        {Real(0), "0"},
        {Real(-7), "-7"},
        {Real(1024), "1024"},
        {Real(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Real(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Real(static_cast<unsigned char>(200)), "200"},
        {Real(0.1), "0.1"},
        {Real(3.141592653589793), "3.141592653589793"},
        {Real(-1.5e-20), "-1.5e-20"},
        {Real(1e300), "1e+300"},
        {Real::exact(0.1), "0.1000000000000000055511151231257827021181583404541015625"},
        {Real::exact(1.0 / 3.0), "0.333333333333333314829616256247390992939472198486328125"},
        {Real::exact(std::ldexp(1.0, -1074)), "4.940656458412465441765687928682213723650598026143247644256e-324"},
        {Real("0.3"), "0.3"},
        {Real(std::string("-00012.50e1")), "-125"},
    };
    for (const auto& r : rows) EXPECT_EQ(shortest(r.value), r.text);
    // The shortest digits of a double read back to the same double.
    for (double d : {0.1, 2.0 / 3.0, 1e-300, 123456.789, 5e-324}) EXPECT_EQ(static_cast<double>(Real(d)), d);
    // The two non-finite kinds of double go to different records: a NaN becomes an error, an
    // infinity becomes an overflow record that keeps its sign.
    EXPECT_TRUE(is_error(Real(std::nan(""))));
    EXPECT_TRUE(is_overflow(Real(-HUGE_VAL)) && is_negative(Real(-HUGE_VAL)));
}

TEST(Real, LiteralIsConstantAndReadsTheSourceDigits) {
    constexpr Real a = 2.5_dr;
    static_assert(a > 2_dr && a < 3_dr, "literal in a constant expression");
    static_assert(1'000_dr == Real(1000), "digit separators");
    static_assert(1e-20_dr < 1e-19_dr, "exponent");
    // The compile-time reading of the literal and the run-time reading of the text must produce
    // the same bytes, not just equal values.
    EXPECT_TRUE(same_record(a, Real("2.5")));
    EXPECT_EQ(shortest(0.1_dr), "0.1");
    // 60 digits: the tail rounds half to even.
    EXPECT_EQ(shortest(1.00000000000000000000000000000000000000000000000000000000050_dr), "1");
    // The 58th digit is 1 and the remaining 50 is exactly half a unit, so the odd digit goes up to
    // 2. In the row above the 58th digit is 0, already even, and stays. Together the two rows rule
    // out truncation, which would leave 1 here, and half-up, which would give a final 1 above.
    EXPECT_EQ(shortest(1.00000000000000000000000000000000000000000000000000000000150_dr),
              "1.000000000000000000000000000000000000000000000000000000002");
}

TEST(Real, OperatorsAndFunctionsAreTheLibraryCalls) {
    // The values cover both signs, a tiny number, a full-length constant, zero and a plain
    // integer, and they are used in all 36 ordered pairs. Some pairs have no real result, such as
    // -2.25 to the power 1.5, so the records of failed operations have to match byte for byte as
    // well.
    const Real xs[] = {Real("1.5"), Real("-2.25"), Real("1e-30"), Real(DR_PI), Real(0), Real(7)};
    for (const Real& a : xs) {
        for (const Real& b : xs) {
            DecReal r;
            dec_add(&a.record(), &b.record(), &r);
            EXPECT_TRUE(same_record(a + b, Real(r)));
            dec_sub(&a.record(), &b.record(), &r);
            EXPECT_TRUE(same_record(a - b, Real(r)));
            dec_mul(&a.record(), &b.record(), &r);
            EXPECT_TRUE(same_record(a * b, Real(r)));
            dec_div(&a.record(), &b.record(), &r);
            // Only the division check is skipped for a zero divisor, because there the operator's
            // record is not taken from dec_div. Those results are pinned down in
            // ErrorsPropagateAsNaNDoes: a signed saturated record for x / 0 and the error for 0 /
            // 0.
            if (!is_zero(b)) {
                EXPECT_TRUE(same_record(a / b, Real(r)));  // x / 0 is built by Real
            }
            dec_pow(&a.record(), &b.record(), &r);
            EXPECT_TRUE(same_record(pow(a, b), Real(r)));
            Real c = a;
            c *= b;
            EXPECT_TRUE(same_record(c, a * b));
        }
        DecReal r;
        dec_sin(&a.record(), &r);
        EXPECT_TRUE(same_record(sin(a), Real(r)));
        dec_ln(&a.record(), &r);
        EXPECT_TRUE(same_record(log(a), Real(r)));
        dec_neg(&a.record(), &r);
        EXPECT_TRUE(same_record(-a, Real(r)));
    }
}

TEST(Real, Atan2TakesCmathOrderAndRange) {
    const Real pi(DR_PI);
    const struct {
        int y, x;
        Real expected;
    } rows[] = {
        {0, 1, Real(0)},        {1, 0, Real(DR_HALF_PI)}, {0, -1, pi},
        {-1, 0, -Real(DR_HALF_PI)}, {1, 1, atan(Real(1))},   {-1, -1, atan(Real(1)) - pi},
        {0, 0, Real(0)},  // the origin, as <cmath>'s atan2(+0, +0)
    };
    for (const auto& r : rows) {
        const Real a = atan2(Real(r.y), Real(r.x));
        // The expected angles in the third quadrant are themselves computed, as atan(1) - pi, and
        // carry their own rounding, so the value is compared within 1e-56. The range check that
        // follows has no tolerance: a result even one unit beyond pi fails.
        EXPECT_LT(abs(a - r.expected), Real("1e-56")) << r.y << "," << r.x << " gave " << shortest(a);
        EXPECT_TRUE(a > -pi && a <= pi);
    }
    // Just below the negative x-axis: -pi, not +pi.
    EXPECT_EQ(atan2(Real("-1e-200"), Real(-1)), Real(DR_PI) - Real(DR_TWO_PI));
}

// pow(x, integer) is dec_powi for every integer type, pow(x, Real) dec_pow;
// a double exponent is no overload at all.
template <class X, class Y, class = void>
struct HasPow : std::false_type {};
// Chosen only when pow(X, Y) is a well-formed call. If it is not, void_t makes the substitution
// fail silently and the primary template answers false, so a forbidden overload can be tested
// without breaking the build.
template <class X, class Y>
struct HasPow<X, Y, std::void_t<decltype(pow(std::declval<X>(), std::declval<Y>()))>> : std::true_type {};
static_assert(HasPow<Real, int>::value && HasPow<Real, std::uint64_t>::value && HasPow<Real, Real>::value,
              "integer and Real exponents");
// This holds because a double does not convert implicitly to Real, nor a Real to double. If either
// conversion became implicit, an inexact binary exponent could slip into pow without a cast, and
// this line would stop the build.
static_assert(!HasPow<Real, double>::value, "no implicit double exponent");

TEST(Real, IntegerPowersAreExact) {
    EXPECT_EQ(pow(Real(2), 10), Real(1024));
    EXPECT_EQ(pow(Real(-2), 3), Real(-8));
    EXPECT_EQ(pow(Real(10), 57u), Real("1e57"));
    // A negative exponent of a narrow type must keep its sign on the way to the library: 2 to the
    // -10 is 1/1024, which is 0.0009765625 exactly.
    EXPECT_EQ(pow(Real(2), static_cast<short>(-10)), Real("0.0009765625"));
    EXPECT_EQ(pow(Real(0), 0LL), Real(1));
    const Real x("1.1");
    DecReal r;
    // The same power is reached by two routes: an integer exponent goes to dec_powi, a Real
    // exponent to dec_pow. Each is compared only with its own C call; the test does not demand
    // that the two routes agree in the last digit.
    dec_powi(&x.record(), 100, &r);
    EXPECT_TRUE(same_record(pow(x, 100), Real(r)));
    dec_pow(&x.record(), &Real(100).record(), &r);
    EXPECT_TRUE(same_record(pow(x, Real(100)), Real(r)));
    // Unsigned exponents beyond int64_t.
    const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    EXPECT_TRUE(same_record(pow(Real(1), huge), Real(1)));
    // The exponent 2^64 - 1 is odd and 2^64 - 2 is even, so a base of -1 shows whether parity
    // survives for exponents above the int64_t range.
    EXPECT_TRUE(same_record(pow(Real(-1), huge), Real(-1)));
    EXPECT_TRUE(same_record(pow(Real(-1), huge - 1), Real(1)));
    // If the exponent were narrowed to int64_t, 2^64 - 1 would turn into -1 and this would give
    // -0.5 in place of the negative saturated record. The next row would likewise give 2 and not
    // 0.
    EXPECT_TRUE(same_record(pow(Real(-2), huge), Real(DR_NEG_MAX)));
    EXPECT_TRUE(same_record(pow(Real("0.5"), huge), Real(0)));
}

TEST(Real, RoundingToPlacesAndIntegers) {
    // Pairs each C++ rounding name with its C counterpart, so a swapped entry in the library's
    // mapping shows up as a differing record. The inputs below include ties of both signs, where
    // the rules part from each other.
    const std::pair<decreal::Rounding, DecRounding> modes[] = {
        {decreal::Rounding::half_even, DR_ROUND_HALF_EVEN},
        {decreal::Rounding::half_up, DR_ROUND_HALF_UP},
        {decreal::Rounding::half_down, DR_ROUND_HALF_DOWN},
        {decreal::Rounding::toward_zero, DR_ROUND_TOWARD_ZERO},
        {decreal::Rounding::away_from_zero, DR_ROUND_AWAY_FROM_ZERO},
        {decreal::Rounding::floor, DR_ROUND_FLOOR},
        {decreal::Rounding::ceiling, DR_ROUND_CEILING},
    };
    for (const char* t : {"2.5", "-2.5", "0.125", "-0.005", "1e60"}) {
        const Real x(t);
        for (const auto& m : modes) {
            DecReal r;
            dec_quantize(&x.record(), 2, m.second, &r);
            EXPECT_TRUE(same_record(quantize(x, 2, m.first), Real(r))) << t << " rule " << m.second;
        }
    }
    EXPECT_EQ(shortest(quantize(Real("0.125"), 2)), "0.12");  // half to even by default
    // A negative number of places rounds to the left of the decimal point: -2 means whole
    // hundreds, so 1234.5 goes up to 1300 under the ceiling rule.
    EXPECT_EQ(shortest(quantize(Real("1234.5"), -2, decreal::Rounding::ceiling)), "1300");
    // 1e60 written with two decimals needs 61 + 2 = 63 digits, more than the 58 a record holds, so
    // quantize reports an error where it could only have returned a value with fewer places.
    EXPECT_TRUE(is_error(quantize(Real("1e60"), 2)));

    // round sends ties away from zero and nearbyint sends them to even, so 0.5 gives 1 and 0, and
    // 2.5 gives 3 and 2. The ceiling and truncation of -0.5 print as 0 with no minus sign. 1.5e70
    // is already an integer and passes through unchanged, where quantize fails on a number too
    // long for the places asked.
    const struct {
        const char* x;
        const char* floor;
        const char* ceil;
        const char* trunc;
        const char* round;
        const char* nearbyint;
    } rows[] = {
        {"0.5", "0", "1", "0", "1", "0"},      {"-0.5", "-1", "0", "0", "-1", "0"},
        {"1.5", "1", "2", "1", "2", "2"},      {"-1.5", "-2", "-1", "-1", "-2", "-2"},
        {"2.5", "2", "3", "2", "3", "2"},      {"-7", "-7", "-7", "-7", "-7", "-7"},
        {"1e-9999", "0", "1", "0", "0", "0"}, {"1.5e70", "1.5e+70", "1.5e+70", "1.5e+70", "1.5e+70", "1.5e+70"},
    };
    for (const auto& r : rows) {
        const Real x(r.x);
        EXPECT_EQ(shortest(floor(x)), r.floor) << r.x;
        EXPECT_EQ(shortest(ceil(x)), r.ceil) << r.x;
        EXPECT_EQ(shortest(trunc(x)), r.trunc) << r.x;
        EXPECT_EQ(shortest(round(x)), r.round) << r.x;
        EXPECT_EQ(shortest(nearbyint(x)), r.nearbyint) << r.x;
    }
}

TEST(Real, SixtyFourBitIntegersNeverWrap) {
    using decreal::Rounding;
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::uint64_t umax = std::numeric_limits<std::uint64_t>::max();
    const std::errc ok{}, range = std::errc::result_out_of_range, bad = std::errc::invalid_argument;
    // Rounding comes first and the range check applies to the rounded integer. So -0.5 toward zero
    // is a valid unsigned 0, but under floor it becomes -1 and is out of range. A value out of
    // range yields the nearest limit of the type; an error record yields 0 with invalid_argument.
    // The overflow record of -1 / 0 counts as out of range, not as invalid.
    const struct {
        Real x;
        Rounding mode;
        std::int64_t i;
        std::errc iec;
        std::uint64_t u;
        std::errc uec;
    } rows[] = {
        {Real("2.7"), Rounding::toward_zero, 2, ok, 2, ok},
        {Real("-2.5"), Rounding::half_even, -2, ok, 0, range},
        {Real("-0.5"), Rounding::toward_zero, 0, ok, 0, ok},
        {Real("-0.5"), Rounding::floor, -1, ok, 0, range},
        {Real(max), Rounding::half_even, max, ok, 9223372036854775807u, ok},
        {Real("9223372036854775807.5"), Rounding::ceiling, max, range, 9223372036854775808u, ok},
        {Real("9223372036854775807.5"), Rounding::floor, max, ok, 9223372036854775807u, ok},
        {Real("9223372036854775808"), Rounding::toward_zero, max, range, 9223372036854775808u, ok},
        {Real(min), Rounding::half_even, min, ok, 0, range},
        {Real("-9223372036854775809"), Rounding::half_even, min, range, 0, range},
        {Real(umax), Rounding::half_even, max, range, umax, ok},
        {Real("18446744073709551614.5"), Rounding::half_even, max, range, umax - 1, ok},
        {Real("18446744073709551614.5"), Rounding::half_up, max, range, umax, ok},
        {Real("18446744073709551615.5"), Rounding::half_up, max, range, umax, range},
        {Real("18446744073709551616"), Rounding::toward_zero, max, range, umax, range},
        {Real("1e300"), Rounding::toward_zero, max, range, umax, range},
        {Real(DR_MAX), Rounding::toward_zero, max, range, umax, range},
        {Real(DR_NEG_MAX), Rounding::toward_zero, min, range, 0, range},
        {sqrt(Real(-1)), Rounding::toward_zero, 0, bad, 0, bad},
        {Real(0) / Real(0), Rounding::toward_zero, 0, bad, 0, bad},
        {Real(-1) / Real(0), Rounding::toward_zero, min, range, 0, range},
    };
    for (const auto& r : rows) {
        // Building the table already raised flags, for example through sqrt(-1), and flags stay
        // set until cleared. Clearing before each conversion makes the later check speak for that
        // one call alone.
        decreal::clear_flags();
        const auto i = decreal::to_int64(r.x, r.mode);
        EXPECT_EQ(i.value, r.i) << shortest(r.x);
        EXPECT_TRUE(i.ec == r.iec && static_cast<bool>(i) == (r.iec == ok)) << shortest(r.x);
        // Both kinds of failure, out of range and not a number, raise the same invalid flag; a
        // successful conversion that drops a fraction raises nothing.
        EXPECT_EQ(decreal::flags(), r.iec == ok ? 0u : DR_FLAG_INVALID) << shortest(r.x);
        decreal::clear_flags();
        const auto u = decreal::to_uint64(r.x, r.mode);
        EXPECT_EQ(u.value, r.u) << shortest(r.x);
        EXPECT_TRUE(u.ec == r.uec && static_cast<bool>(u) == (r.uec == ok)) << shortest(r.x);
        EXPECT_EQ(decreal::flags(), r.uec == ok ? 0u : DR_FLAG_INVALID) << shortest(r.x);
    }
    decreal::clear_flags();
    EXPECT_EQ(decreal::to_int64(Real("-2.9")).value, -2);  // toward zero by default, as a cast
}

TEST(Real, RemainderAndGammaAreTheLibraryCalls) {
    // 0 and -3 are poles of the gamma function, and 0 also serves as a divisor for fmod, so the
    // failing cases are compared record by record along with the ordinary ones.
    const Real xs[] = {Real("5.5"), Real("-0.5"), Real(26), Real("-2.5"), Real("1e30"), Real(0), Real(-3)};
    for (const Real& x : xs) {
        DecReal r;
        dec_tgamma(&x.record(), &r);
        EXPECT_TRUE(same_record(tgamma(x), Real(r))) << shortest(x);
        int sign = 0, c_sign = 0;
        dec_lgamma_sign(&x.record(), &r, &c_sign);
        EXPECT_TRUE(same_record(lgamma_r(x, &sign), Real(r))) << shortest(x);
        EXPECT_EQ(sign, c_sign) << shortest(x);
        // A null sign pointer is allowed and only drops the sign; the logarithm must be the same
        // record that lgamma returns.
        EXPECT_TRUE(same_record(lgamma_r(x, nullptr), lgamma(x)));
        for (const Real& y : xs) {
            dec_fmod(&x.record(), &y.record(), &r);
            EXPECT_TRUE(same_record(fmod(x, y), Real(r))) << shortest(x) << " mod " << shortest(y);
        }
    }
    // 25! has 26 digits and fits in a record with room to spare, so the result has to be the exact
    // integer and not merely close to it.
    EXPECT_EQ(tgamma(Real(26)), Real("15511210043330985984000000"));  // 25!
    int sign = 0;
    (void)lgamma_r(Real("-0.5"), &sign);
    // Gamma(-0.5) is -2 times the square root of pi. Its logarithm is taken of the absolute value,
    // so the minus sign can only come back through the pointer.
    EXPECT_EQ(sign, -1);
    // The remainder takes the sign of the dividend, because the quotient is cut toward zero: -5.5
    // = -2 * 2 - 1.5.
    EXPECT_EQ(fmod(Real("-5.5"), Real(2)), Real("-1.5"));
}

TEST(Real, ExactOrderIsAStrictWeakOrderWhereDecCmpIsNot) {
    const Real one(1);
    // These two values are 1 - 1e-58 and 1 - 2e-58. dec_cmp calls each of them equal to 1 but
    // tells them apart from each other, so its equality is not transitive, and sorting or a map
    // built on it would have no defined result. The operators of Real compare exactly.
    const Real nines("0." + std::string(58, '9'));
    const Real nines8("0." + std::string(57, '9') + "8");
    // dec_cmp: 1 ~ nines and 1 ~ nines8, but not nines ~ nines8.
    EXPECT_EQ(dec_cmp(&one.record(), &nines.record()), 0);
    EXPECT_EQ(dec_cmp(&one.record(), &nines8.record()), 0);
    EXPECT_NE(dec_cmp(&nines.record(), &nines8.record()), 0);
    EXPECT_TRUE(nines8 < nines && nines < one && nines8 < one);
    EXPECT_TRUE(one != nines);
    // DR_OVERFLOW takes no part; every error record is one class above
    // every number (IEEE's total order puts NaN there), not 0, and all
    // errors hash alike.
    const Real error_zero = sqrt(Real(-1));
    // An error record whose digits are those of the largest number instead of zero. It shows that
    // ordering, equality and hashing look at the error state before the digits.
    const Real marked_max(dtest::rec("22:+9.999999999999999999999999999999999999999999999999999999999E+9999"));
    ASSERT_TRUE(is_error(error_zero) && is_error(marked_max));
    EXPECT_TRUE(error_zero != Real(0) && error_zero > Real(DR_MAX) && Real(DR_NEG_MAX) < error_zero);
    EXPECT_TRUE(error_zero == marked_max && !(error_zero < marked_max));
    EXPECT_TRUE(Real(DR_MAX) == std::numeric_limits<Real>::max());
    EXPECT_NE(std::hash<Real>()(error_zero), std::hash<Real>()(Real(0)));
    // Equal keys must have equal hashes or an unordered container could store both. The hash
    // therefore has to ignore the digits of an error record and, in the next check, the overflow
    // mark on DR_MAX.
    EXPECT_EQ(std::hash<Real>()(error_zero), std::hash<Real>()(marked_max));
    EXPECT_EQ(std::hash<Real>()(Real(DR_MAX)), std::hash<Real>()(std::numeric_limits<Real>::max()));
    std::unordered_set<Real> set{one, nines, nines8, error_zero, Real(0), Real(-1), -nines, marked_max};
    // Eight values go in and seven remain: the two error records count as one key, while 1 and its
    // two close neighbours stay apart.
    EXPECT_EQ(set.size(), 7u);
    std::vector<Real> e{error_zero, Real(1), marked_max, Real(-1), Real(DR_MAX)};
    std::sort(e.begin(), e.end());
    // The two errors are equivalent, and std::sort promises no order among equivalent elements, so
    // the last two places are checked only for being errors.
    EXPECT_TRUE(e[0] == Real(-1) && e[1] == Real(1) && e[2] == Real(DR_MAX) && is_error(e[3]) && is_error(e[4]));
    std::vector<Real> v{one, nines8, Real(2), nines, Real(0), nines8, one};
    std::sort(v.begin(), v.end());
    EXPECT_TRUE(v == (std::vector<Real>{Real(0), nines8, nines8, nines, one, one, Real(2)}));
    std::map<Real, int> m{{one, 1}, {nines, 2}, {nines8, 3}};
    // With dec_cmp as the order, both neighbours would have matched the key 1 that was inserted
    // first and been dropped, leaving one entry and not three.
    EXPECT_EQ(m.size(), 3u);
    EXPECT_EQ(m[nines], 2);
    EXPECT_TRUE(Real(-2) < Real(-1) && Real(-1) < Real(0) && Real("1e-9999") > Real(0) && Real("-1e9") < Real("-1e-9"));
}

namespace {

// Newton's iteration, each step averaging x with a / x; for 2 it runs 2, 1.5, 1.41666 and so on.
// The fixed 200 steps avoid a stopping test that would depend on the precision of T. The argument
// must be positive: zero would be divided by on the first step.
template <class T>
T newton_sqrt(T a) {
    T x = a;
    for (int i = 0; i < 200; ++i) x = (x + a / x) / T(2);
    return x;
}

// Coefficients run from the constant term upwards and are taken from the back. For {1, -3, 2} at x
// = 5 the running value is 2, then 2 * 5 - 3 = 7, then 7 * 5 + 1 = 36. An empty vector gives 0.
template <class T>
T horner(const std::vector<T>& c, T x) {
    T r = T(0);
    for (auto it = c.rbegin(); it != c.rend(); ++it) r = r * x + *it;
    return r;
}

// The using-declarations make the unqualified abs and sqrt work for both types: std's versions
// serve double, while argument-dependent lookup finds the ones for Real. Constants are built from
// integers because Real accepts no implicit double. The tolerance of one part in 10^9 is loose
// enough for double.
template <class T>
void generic_checks(const std::vector<T>& values) {
    using std::abs;
    using std::sqrt;
    const T two = newton_sqrt(T(2));
    EXPECT_LT(abs(two * two - T(2)), T(1) / T(1000000000));
    EXPECT_EQ(horner(std::vector<T>{T(1), T(-3), T(2)}, T(5)), T(36));  // 2x^2 - 3x + 1
    EXPECT_LT(abs(sqrt(T(16)) - T(4)), T(1) / T(1000000000));

    std::vector<T> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    std::map<T, int> counts;
    for (const T& v : values) ++counts[v];
    EXPECT_EQ(counts.size(), std::set<T>(values.begin(), values.end()).size());
    auto it = counts.begin();
    // Walks the sorted vector and the map together. Each jump skips as many elements as the map
    // counted for that value, so i lands on the first copy of the next distinct value. The count
    // must be added before the iterator moves, otherwise the step would use the wrong entry. It
    // checks that std::sort and std::map see the same order.
    for (std::size_t i = 0; i < sorted.size(); i += static_cast<std::size_t>(it->second), ++it) {
        EXPECT_TRUE(it->first == sorted[i]);
    }
    // The values are exact in both types, so any order gives the same sum.
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), T(0)), std::accumulate(sorted.begin(), sorted.end(), T(0)));
}

}  // namespace

TEST(Real, GenericCodeRunsWithDoubleAndReal) {
    std::mt19937_64 g(14);
    std::vector<double> d;
    std::vector<Real> r;
    for (int i = 0; i < 2000; ++i) {
        // The cast to a signed type comes before the subtraction, which would otherwise wrap. The
        // result is a multiple of 1/64 between -15625 and 15625. Sums of 2000 such values stay
        // below 2^53 units of 1/64, so they are exact in double as well as in Real, and the later
        // comparisons can demand equality.
        const double v = static_cast<double>(static_cast<std::int64_t>(g() % 2000001) - 1000000) / 64.0;
        d.push_back(v);
        r.push_back(Real(v));
    }
    generic_checks(d);
    generic_checks(r);
    std::vector<Real> from_double;
    for (double v : d) from_double.push_back(Real(v));
    EXPECT_EQ(std::accumulate(from_double.begin(), from_double.end(), Real(0)),
              Real(std::accumulate(d.begin(), d.end(), 0.0)));
}

TEST(Real, LoanTableInExactCents) {
    // 200 000 at 6.5% a year over 30 years, paid monthly; each month's
    // interest is rounded to the cent, half to even, and the last payment
    // clears the balance. The figures are those of Python's decimal module
    // at 80 digits over the same steps.
    const Real principal = 200000_dr;
    const Real rate = 0.065_dr / 12_dr;
    const Real n = 360_dr;
    // Rounds to the cent by printing with two decimals and reading the text back. The fixed output
    // rounds ties to even, which gives the rule the table is based on.
    auto cents = [](const Real& x) { return Real(decreal::to_string(x, std::chars_format::fixed, 2)); };
    // The level payment of an annuity, P * r / (1 - (1 + r)^-n). The exponent is a Real, so the
    // power goes through dec_pow. The payment is rounded once here and then reused for each month
    // but the last.
    const Real payment = cents(principal * rate / (Real(1) - pow(Real(1) + rate, -n)));
    EXPECT_EQ(decreal::to_string(payment, std::chars_format::fixed, 2), "1264.14");
    Real balance = principal;
    Real total_interest = 0;
    for (int month = 1; month <= 360; ++month) {
        const Real interest = cents(balance * rate);
        Real pay = payment;
        // Rounding the payment and the monthly interest leaves a small difference, which the last
        // month absorbs by paying just what is owed. With these figures it is 1259.56 instead of
        // 1264.14.
        if (month == 360) pay = balance + interest;
        balance = balance + interest - pay;
        total_interest += interest;
        if (month == 1) {
            EXPECT_EQ(decreal::to_string(interest, std::chars_format::fixed, 2), "1083.33");
        }
    }
    EXPECT_TRUE(is_zero(balance));
    // Rounding to the cent must change nothing, which fails if even one addition left digits below
    // a cent. The balance check alone would not show this, because the last payment is computed to
    // clear whatever remains.
    EXPECT_EQ(cents(total_interest), total_interest);  // every step stayed in whole cents
    EXPECT_EQ(decreal::to_string(total_interest, std::chars_format::fixed, 2), "255085.82");
}

TEST(Real, ErrorsPropagateAsNaNDoes) {
    const Real error = sqrt(Real(-1));
    const Real marked_max(dtest::rec("22:+9.999999999999999999999999999999999999999999999999999999999E+9999"));
    const Real one(1), third = Real(1) / Real(3);
    // An operand in error wins over the special cases that would otherwise decide the result.
    // pow(error, 0) stays an error, although C's pow(NaN, 0) is 1, and error / 0 is not treated as
    // a division by zero.
    const struct {
        const char* what;
        Real value;
    } rows[] = {
        {"1/3 + error", third + error},
        {"error - 1", error - one},
        {"error * 0", error * Real(0)},
        {"0 / error", Real(0) / error},
        {"error / 0", error / Real(0)},
        {"marked DR_MAX + 1", marked_max + one},
        {"sqrt(error)", sqrt(error)},
        {"sin(error)", sin(error)},
        {"pow(error, 0)", pow(error, 0)},
        {"pow(error, 0.5)", pow(error, Real("0.5"))},
        {"atan2(error, 1)", atan2(error, one)},
        {"hypot(1, error)", hypot(one, error)},
        {"floor(error)", floor(error)},
        {"fmod(error, 2)", fmod(error, Real(2))},
        {"remainder(1, error)", remainder(one, error)},
        {"error += 1", [&] { Real x = error; x += one; return x; }()},
        {"++error", [&] { Real x = error; return ++x; }()},
        {"Complex product", (decreal::Complex(error, one) * decreal::Complex(one, one)).imag()},
    };
    for (const auto& r : rows) {
        EXPECT_TRUE(is_error(r.value) && isnan(r.value)) << r.what;
        // Any digits an operand in error carried are dropped: marked DR_MAX + 1 must end as the
        // same 32 bytes as sqrt(-1).
        EXPECT_TRUE(same_record(r.value, error)) << r.what;  // the error zero itself
    }
    // A division by zero keeps its sign; 0/0 is the error.
    decreal::clear_flags();
    EXPECT_TRUE(same_record(Real(-1) / Real(0), Real(DR_NEG_MAX)));
    EXPECT_TRUE(same_record(Real("2.5") / Real(0), Real(DR_MAX)));
    // The flags of both divisions are gathered here, and the comparison is exact. A division by
    // zero therefore raises only the divide-by-zero flag, even though the record it returns is
    // marked as an overflow.
    EXPECT_EQ(decreal::flags(), DR_FLAG_DIVZERO);
    decreal::clear_flags();
    EXPECT_TRUE(same_record(Real(0) / Real(0), error));
    EXPECT_EQ(decreal::flags(), DR_FLAG_INVALID);
    // The comparisons and conversions of a NaN.
    EXPECT_TRUE(error != Real(0) && static_cast<bool>(error) && std::isnan(static_cast<double>(error)));
    // The record has zero digits, but both predicates must look at the error state first. Code
    // that tests is_zero before dividing would otherwise take an error for a zero divisor.
    EXPECT_TRUE(!is_zero(error) && !is_negative(error));
}

TEST(Real, EveryPrintedTextReadsBack) {
    const Real error = sqrt(Real(-1));
    // The error writes as "error" everywhere and reads back.
    std::ostringstream os;
    // Precision, fixed notation and showpos have no effect on the word; only the width does.
    // setw(7) puts two spaces in front of the five letters and lasts for one output, so the third
    // error is not padded.
    os << error << ' ' << std::setw(7) << std::fixed << std::setprecision(2) << error << ' ' << std::showpos << error;
    EXPECT_EQ(os.str(), "error   error error");
    EXPECT_EQ(shortest(error), "error");
    EXPECT_EQ(decreal::to_string(error, std::chars_format::scientific, 3), "error");
    char buf[16];
    const auto t = decreal::to_chars(buf, buf + sizeof buf, error, std::chars_format::fixed, 2);
    EXPECT_EQ(std::string(buf, t.ptr), "error");
    EXPECT_TRUE(same_record(Real("error"), error) && same_record(decreal::parse("error").value, error));
    Real y(5);
    const char in[] = "errors";
    const auto f = decreal::from_chars(in, in + 6, y);
    // from_chars takes the five letters it knows and stops at the s, whereas parse must consume
    // the whole text and rejects a tail such as the one in error1.
    EXPECT_TRUE(f.ec == std::errc() && f.ptr == in + 5 && same_record(y, error));
    for (const char* bad : {"err", "error1", "-error", "Error"}) EXPECT_FALSE(decreal::parse(bad)) << bad;
    std::istringstream is("error 2.5 err");
    Real a, b, c(9);
    is >> a >> b;
    EXPECT_TRUE(same_record(a, error) && b == Real("2.5"));
    is >> c;
    // c was set to 9 beforehand so that a failed read can be seen to leave its target untouched.
    EXPECT_TRUE(is.fail() && c == Real(9));

    // Values at the top of the range: a rounding that carries past 9.99...E+9999
    // prints 1e+10000, which reads back to the saturated record with the
    // overflow flag.
    const Real top("9.999e9999");
    // Rounding 9.999e9999 to two decimals gives 10.00e9999, normalised to 1.00e+10000. That
    // exponent is one past the largest a record can have, so the printed text names a number that
    // Real itself cannot hold.
    const struct {
        std::string printed;
        const char* expected;
    } tops[] = {
        {decreal::to_string(top, std::chars_format::scientific, 2), "1.00e+10000"},
        {decreal::to_string(top, std::chars_format::general, 3), "1e+10000"},
        {decreal::to_string(Real(DR_MAX), std::chars_format::general, 6), "1e+10000"},
        {[&] { std::ostringstream o; o << Real(1) / Real(0); return o.str(); }(), "1e+10000"},
    };
    for (const auto& p : tops) {
        EXPECT_EQ(p.printed, p.expected);
        decreal::clear_flags();
        const Real back(p.printed);
        // The constructor throws for malformed text but not for text out of range: it returns the
        // saturated record and reports through the flag. Stream input behaves alike and does not
        // set the fail state.
        EXPECT_TRUE(same_record(back, Real(DR_MAX))) << p.printed;
        EXPECT_EQ(decreal::flags(), DR_FLAG_OVERFLOW) << p.printed;
        std::istringstream in2(p.printed);
        Real z;
        in2 >> z;
        EXPECT_TRUE(!in2.fail() && same_record(z, Real(DR_MAX))) << p.printed;
    }
    // Random values in every notation and precision read back to the value
    // the text shows: printed again the same way, it gives the same text.
    std::mt19937_64 g(26);
    const std::chars_format formats[] = {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general};
    for (int i = 0; i < 3000; ++i) {
        // A quarter of the values sit at exponents 9990 to 9999, where rounding can carry past the
        // top of the range. The others lie between -20 and 20, where fixed and scientific notation
        // both occur in general format.
        const int e = i % 4 == 0 ? 9990 + static_cast<int>(g() % 10) : static_cast<int>(g() % 41) - 20;
        const Real x = random_value(g, 1 + static_cast<int>(g() % 58), e, (g() & 1) != 0);
        const std::chars_format fmt = formats[g() % 3];
        const int precision = static_cast<int>(g() % 60);
        const std::string printed = decreal::to_string(x, fmt, precision);
        const decreal::ParseResult p = decreal::parse(printed);
        // Out of range is accepted only together with an overflow record. An underflow or a syntax
        // error on printed text would mean that the output cannot be read back.
        ASSERT_TRUE(p || (p.ec == std::errc::result_out_of_range && is_overflow(p.value))) << printed;
        if (p) {  // a negative value shown as zero ("-0.00", as printf shows it) reads as 0
            const bool minus_zero = is_zero(p.value) && printed[0] == '-';
            ASSERT_EQ(decreal::to_string(p.value, fmt, precision), minus_zero ? printed.substr(1) : printed);
        }
    }
}

TEST(Real, IntegersOfEveryWidthMixExactly) {
    const Real x("2.5");
    EXPECT_EQ(x + 1, Real("3.5"));
    EXPECT_EQ(1 + x, Real("3.5"));
    EXPECT_EQ(x * 2u, Real(5));
    EXPECT_EQ(10LL / x, Real(4));
    EXPECT_EQ(x - static_cast<short>(3), Real("-0.5"));
    // The comparison Real(-1) < 0u is made by value. With built-in integers -1 would first be
    // converted to a huge unsigned number and the result would be false.
    EXPECT_TRUE(x > 2 && 3 > x && x != 2 && Real(2) == 2 && 2 == Real(2) && Real(-1) < 0u);
    EXPECT_EQ(Real(std::numeric_limits<std::uint64_t>::max()) + 1, Real("18446744073709551616"));
#if DECREAL_HAS_INT128
    using i128 = decreal::detail::int128;
    using u128 = decreal::detail::uint128;
    const i128 big = static_cast<i128>(1) << 100;
    EXPECT_EQ(shortest(Real(big)), "1267650600228229401496703205376");  // all 31 digits, not a double's 17
    EXPECT_EQ(shortest(Real(-big) - big), "-2535301200456458802993406410752");
    EXPECT_EQ(shortest(Real(~static_cast<u128>(0))), "340282366920938463463374607431768211455");
    // The lowest 128-bit integer is -2^127, whose absolute value does not fit the type. It is
    // therefore built as -(2^127 - 1) - 1, with no step that overflows.
    const i128 lowest = -(static_cast<i128>(~static_cast<u128>(0) >> 1)) - 1;
    EXPECT_EQ(shortest(Real(lowest)), "-170141183460469231731687303715884105728");
    EXPECT_TRUE(Real(big) == big && static_cast<i128>(Real(lowest)) == lowest);
    EXPECT_TRUE(static_cast<u128>(Real(~static_cast<u128>(0))) == ~static_cast<u128>(0));
    EXPECT_TRUE(static_cast<i128>(Real("1e40")) == static_cast<i128>(~static_cast<u128>(0) >> 1));  // saturated
#endif
    // long double like double: the shortest digits, or the exact binary value.
    // Under valgrind long double arithmetic runs at double's precision, and
    // the library's conversions of long double (through <charconv>) with it.
    volatile long double one_plus = 1.0L;
    // The volatile variable forces this addition to happen at run time. A sum folded by the
    // compiler would be correct even where the running arithmetic is narrower.
    one_plus += std::numeric_limits<long double>::epsilon();
    // Skipping leaves the test at once, so the long double checks must stay last; anything placed
    // below them would be skipped too.
    if (one_plus == 1.0L) GTEST_SKIP() << "long double arithmetic narrower than its type (valgrind)";
    EXPECT_EQ(shortest(Real(0.1L)), "0.1");
    EXPECT_EQ(shortest(Real(1e4000L)), "1e+4000");
    EXPECT_EQ(shortest(Real::exact(0.1L)), "0.1000000000000000000013552527156068805425093160010874271393");
    EXPECT_EQ(static_cast<long double>(Real("0.1")), 0.1L);
    // 1e4000 lies far beyond the range of a double, so a conversion that passed through double
    // would give infinity here.
    EXPECT_EQ(static_cast<long double>(Real("1e4000")), 1e4000L);
}

TEST(Real, ExplicitConversionsTruncateAndSaturate) {
    // Fractions are cut before the range check, so -0.9 is a valid unsigned 0 while -2.9 is not.
    // Values that do not fit go to the nearest limit: 256 suits three of the types but becomes 255
    // as unsigned char and raises the flag. An error converts to 0 in each type.
    const struct {
        const char* x;
        long long ll;
        int i;
        unsigned u;
        unsigned char uc;
        bool flag;  // DR_FLAG_INVALID for at least one of the conversions
    } rows[] = {
        {"2.9", 2, 2, 2, 2, false},
        {"-2.9", -2, -2, 0, 0, true},  // below 0 for the unsigned types
        {"-0.9", 0, 0, 0, 0, false},   // truncates to 0: in range
        {"255.5", 255, 255, 255, 255, false},
        {"256", 256, 256, 256, 255, true},
        {"2147483648", 2147483648LL, INT_MAX, 2147483648u, 255, true},
        {"-2147483649", -2147483649LL, INT_MIN, 0, 0, true},
        {"1e30", LLONG_MAX, INT_MAX, UINT_MAX, 255, true},
        {"-1e30", LLONG_MIN, INT_MIN, 0, 0, true},
        {"9223372036854775807.9", LLONG_MAX, INT_MAX, UINT_MAX, 255, true},
        {"-9223372036854775808.5", LLONG_MIN, INT_MIN, 0, 0, true},
        {"error", 0, 0, 0, 0, true},
    };
    for (const auto& r : rows) {
        const Real x(r.x);
        decreal::clear_flags();
        EXPECT_EQ(static_cast<long long>(x), r.ll) << r.x;
        EXPECT_EQ(static_cast<int>(x), r.i) << r.x;
        EXPECT_EQ(static_cast<unsigned>(x), r.u) << r.x;
        EXPECT_EQ(static_cast<unsigned char>(x), r.uc) << r.x;
        EXPECT_EQ(decreal::flags() != 0, r.flag) << r.x;
    }
    EXPECT_EQ(static_cast<std::uint64_t>(Real("18446744073709551615.7")), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(static_cast<std::int64_t>(Real(DR_NEG_MAX)), std::numeric_limits<std::int64_t>::min());
    // The truth value depends on the record and not on a detour through double, where 1e-9999
    // would underflow to 0 and read as false.
    EXPECT_TRUE(static_cast<bool>(Real("1e-9999")) && !static_cast<bool>(Real(0)));
    EXPECT_EQ(static_cast<double>(Real("0.1")), 0.1);
    EXPECT_EQ(static_cast<float>(Real("0.1")), 0.1f);
    Real c(1);
    EXPECT_EQ(c++, Real(1));
    EXPECT_EQ(++c, Real(3));
    EXPECT_EQ(c--, Real(3));
    EXPECT_EQ(--c, Real(1));
    static_assert(!std::is_convertible<Real, double>::value && !std::is_convertible<Real, int>::value &&
                      !std::is_convertible<Real, bool>::value && !std::is_convertible<double, Real>::value,
                  "explicit conversions");
}

TEST(Real, NamedConstants) {
    namespace n = decreal::numbers;
    static_assert(n::pi > 3 && n::pi < 4 && n::pi_v<Real> == n::pi, "constant in a constant expression");
    EXPECT_TRUE(same_record(n::pi, Real(DR_PI)) && same_record(n::e, Real(DR_E)) && same_record(n::ln2, Real(DR_LN2)) &&
                same_record(n::ln10, Real(DR_LN10)) && same_record(n::sqrt2, Real(DR_SQRT2)) &&
                same_record(n::egamma, Real(DR_EULER)));
    EXPECT_EQ(shortest(n::phi), "1.618033988749894848204586834365638117720309179805762862135");
    EXPECT_EQ(shortest(n::inv_pi), "0.3183098861837906715377675267450287240689192914809128974953");
    // Each within half a unit of its last digit of the defining relation.
    EXPECT_TRUE(abs(n::phi * n::phi - n::phi - 1) <= Real("1e-57"));
    // For results between 1 and 10 the last of 58 digits is worth 1e-57. The bound leaves room for
    // the rounding of the two stored constants and of their product.
    EXPECT_TRUE(abs(n::sqrt3 * n::inv_sqrt3 - 1) <= Real("1e-57"));
    EXPECT_TRUE(abs(n::log2e * n::ln2 - 1) <= Real("1e-57") && abs(n::log10e * n::ln10 - 1) <= Real("1e-57"));
    EXPECT_TRUE(abs(n::inv_sqrtpi * n::inv_sqrtpi - n::inv_pi) <= Real("1e-57"));
}

TEST(Real, ToCharsFromCharsGivesTheIdenticalRecord) {
    std::mt19937_64 g(1414);
    // Exponent ranges from everyday sizes to the full range, with separate bands at its two ends.
    // i % 5 gives each band 20000 of the 100000 values, so the edges are tested far more often
    // than an even spread would manage.
    const int bands[][2] = {{-20, 20}, {-999, 999}, {-9999, 9999}, {9990, 9999}, {-9999, -9990}};
    char buf[128];
    for (int i = 0; i < 100000; ++i) {
        const int digits = 1 + static_cast<int>(g() % 58);
        const auto& band = bands[i % 5];
        // Both ends of the band are included. For {-20, 20} the modulus is 41, which gives -20 to
        // 20.
        const int e = band[0] + static_cast<int>(g() % static_cast<std::uint64_t>(band[1] - band[0] + 1));
        const Real x = random_value(g, digits, e, (g() & 1) != 0);
        const auto t = decreal::to_chars(buf, buf + sizeof buf, x);
        ASSERT_EQ(t.ec, std::errc());
        Real y(7);
        const auto f = decreal::from_chars(buf, t.ptr, y);
        ASSERT_EQ(f.ec, std::errc());
        ASSERT_EQ(f.ptr, t.ptr);
        ASSERT_TRUE(same_record(x, y)) << std::string(buf, t.ptr);
        // So does every formatted text that shows all the digits.
        const auto s = decreal::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 57);
        ASSERT_EQ(s.ec, std::errc());
        // One digit before the point and 57 after it show all 58, so no rounding takes place and
        // the text must read back to an equal value.
        ASSERT_TRUE(decreal::parse(std::string_view(buf, static_cast<std::size_t>(s.ptr - buf))).value == x);
    }
}

// For accepted text the position is its length. For rejected text it is the index of the first
// character that cannot continue a number, or the length when the text ends too early, as with 1e+
// at 3. Spaces are not skipped on either side.
TEST(Real, TextTableWithErrorPositions) {
    const struct {
        const char* text;
        const char* value;  // shortest text of the value; nullptr when invalid
        std::size_t position;
    } rows[] = {
        {"0", "0", 1},
        {"-0", "0", 2},
        {"+7", "7", 2},
        {".5", "0.5", 2},
        {"5.", "5", 2},
        {"-0.00120e-3", "-1.2e-06", 11},
        {"1E+5", "1e+05", 4},
        {"123456", "123456", 6},
        {"1e9999", "1e+9999", 6},
        {"12a3.4", nullptr, 2},
        {"1.2.3", nullptr, 3},
        {"1,5", nullptr, 1},
        {" 5", nullptr, 0},
        {"5 ", nullptr, 1},
        {"", nullptr, 0},
        {".", nullptr, 1},
        {"-", nullptr, 1},
        {"+-5", nullptr, 1},
        {"1e", nullptr, 2},
        {"1e+", nullptr, 3},
        {"e5", nullptr, 0},
        {"0x10", nullptr, 1},
        {"inf", nullptr, 0},
    };
    for (const auto& r : rows) {
        const decreal::ParseResult p = decreal::parse(r.text);
        EXPECT_EQ(p.position, r.position) << r.text;
        if (r.value) {
            EXPECT_TRUE(p) << r.text;
            EXPECT_EQ(shortest(p.value), r.value) << r.text;
            EXPECT_EQ(shortest(Real(r.text)), r.value);
        } else {
            EXPECT_EQ(p.ec, std::errc::invalid_argument) << r.text;
            try {
                Real bad(r.text);
                ADD_FAILURE() << r.text << " was accepted";
            } catch (const std::invalid_argument& e) {
                // The constructor has no result object to return, so the position reaches the
                // caller only inside the exception message; it must be the one that parse reports.
                EXPECT_NE(std::string(e.what()).find("position " + std::to_string(r.position)), std::string::npos)
                    << e.what();
            }
        }
    }
    // Out of range, also through the carry of rounding: the saturated record
    // or zero, with the flag, and result_out_of_range from parse; zero has
    // no exponent.
    const struct {
        const char* text;
        Real value;
        unsigned flag;
    } beyond[] = {
        {"1e10000", Real(DR_MAX), DR_FLAG_OVERFLOW},
        {"-1e+10000", Real(DR_NEG_MAX), DR_FLAG_OVERFLOW},
        {"9.99999999999999999999999999999999999999999999999999999999999e9999", Real(DR_MAX), DR_FLAG_OVERFLOW},
        {"1e-10000", Real(0), DR_FLAG_UNDERFLOW},
    };
    for (const auto& b : beyond) {
        // The flags are read after both parse and the constructor have run, so neither may add a
        // flag beyond the expected one.
        decreal::clear_flags();
        const decreal::ParseResult p = decreal::parse(b.text);
        EXPECT_TRUE(p.ec == std::errc::result_out_of_range && same_record(p.value, b.value)) << b.text;
        EXPECT_TRUE(same_record(Real(b.text), b.value)) << b.text;
        EXPECT_EQ(decreal::flags(), b.flag) << b.text;
    }
    EXPECT_TRUE(decreal::parse("0e99999"));
    // The range applies to the value, not to the exponent as written: 0.1e10000 is 1e9999 and
    // still fits.
    EXPECT_EQ(shortest(Real("0.1e10000")), "1e+9999");
    // Past 58 digits: half to even.
    EXPECT_EQ(shortest(Real("2.00000000000000000000000000000000000000000000000000000000050")), "2");
    // The dropped digits 501 are just over half a unit, so the last digit goes up. The tie in the
    // check above stays at the even digit.
    EXPECT_EQ(shortest(Real("2.000000000000000000000000000000000000000000000000000000000501")),
              "2.000000000000000000000000000000000000000000000000000000001");

    // from_chars reads a prefix, as <charconv> does.
    const char text[] = "12a3.4";
    Real v(5);
    auto f = decreal::from_chars(text, text + 6, v);
    EXPECT_EQ(f.ptr, text + 2);
    EXPECT_EQ(v, Real(12));
    const char junk[] = "x1";
    f = decreal::from_chars(junk, junk + 2, v);
    EXPECT_EQ(f.ec, std::errc::invalid_argument);
    EXPECT_EQ(f.ptr, junk);
    EXPECT_EQ(v, Real(12));
    const char exp_only[] = "3e+";
    f = decreal::from_chars(exp_only, exp_only + 3, v);
    // An exponent without digits is not part of the number: from_chars reads 3 and points back at
    // the e. parse, which needs the whole text, rejects such input.
    EXPECT_EQ(f.ptr, exp_only + 1);
    EXPECT_EQ(v, Real(3));
}

// A rejected text appears in the exception as an excerpt of a few dozen
// characters around the fault, control bytes written out: a megabyte of
// digits with a bad byte at its end, and an embedded NUL that once cut the
// message short.
TEST(Real, ErrorMessagesQuoteAnExcerptOfTheText) {
    struct Row {
        std::string text;
        std::string want;  // a part of the message
    };
    // The excerpt covers up to 16 bytes before the position and 16 from it onwards; dots mark a
    // cut side, and the byte count is added when something was cut. In the third row the literal
    // is split after \0, because a digit directly behind it would be read as part of the octal
    // escape, and the length 3 keeps the NUL from ending the string.
    const Row rows[] = {
        {std::string(1 << 20, '1') + "x", "position 1048576 of ...\"1111111111111111x\" (1048577 bytes)"},
        {"12a3", "position 2 of \"12a3\""},
        {std::string("1\0" "2", 3), "position 1 of \"1\\x002\""},
        {std::string(40, '7') + std::string(1, '\0') + std::string(1 << 20, '7'), "\"7777777777777777\\x00777777777777777\"..."},
        {"1e99999" + std::string(100, ' '), "position 7 of \"1e99999" + std::string(16, ' ') + "\"... (107 bytes)"},
    };
    for (const Row& r : rows) {
        try {
            Real bad(r.text);
            ADD_FAILURE() << "accepted " << r.text.substr(0, 40);
        } catch (const std::exception& e) {
            const std::string what = e.what();
            // The bound of 120 characters holds for the rows with a megabyte of text too, so the
            // message does not grow with the input.
            EXPECT_LT(what.size(), 120u) << what;
            EXPECT_NE(what.find(r.want), std::string::npos) << what;
        }
    }
}

TEST(Real, FixedAndScientificOutputAtCarriesAndPrecisions) {
    using F = std::chars_format;
    const std::string nines57 = std::string(57, '9');
    // Ties are decided on the decimal digits. 9.995 at two places keeps an odd 9, goes up and
    // carries into a longer integer part, while 9.985 keeps its even 8. General format follows
    // printf: fixed for exponents from -4 up to below the precision, so 0.000123456 stays fixed
    // and a tenth of it does not. A precision of 0 counts as 1 there.
    const struct {
        const char* value;
        F fmt;
        int precision;
        const char* expected;
    } rows[] = {
        {"9.995", F::fixed, 2, "10.00"},    // 9.995 is exact here: the tie goes to even
        {"9.985", F::fixed, 2, "9.98"},
        {"9.9851", F::fixed, 2, "9.99"},
        {"0.05", F::fixed, 2, "0.05"},
        {"0.05", F::fixed, 1, "0.0"},
        {"0.15", F::fixed, 1, "0.2"},
        {"0.5", F::fixed, 0, "0"},
        {"1.5", F::fixed, 0, "2"},
        {"2.5", F::fixed, 0, "2"},
        {"-0.001", F::fixed, 2, "-0.00"},
        {"1e30", F::fixed, 0, "1000000000000000000000000000000"},
        {"123.456", F::fixed, 5, "123.45600"},
        {"9.995", F::scientific, 2, "1.00e+01"},
        {"9.995", F::scientific, 0, "1e+01"},
        {"123456", F::scientific, 1, "1.2e+05"},
        {"-1e-9999", F::scientific, 3, "-1.000e-9999"},
        {"0", F::scientific, 2, "0.00e+00"},
        {"0.000123456", F::general, 3, "0.000123"},
        {"0.0000123456", F::general, 3, "1.23e-05"},
        {"123456", F::general, 6, "123456"},
        {"1234567", F::general, 6, "1.23457e+06"},
        {"100", F::general, 0, "1e+02"},
        {"0.5", F::general, 6, "0.5"},
    };
    char buf[256];
    for (const auto& r : rows) {
        const auto t = decreal::to_chars(buf, buf + sizeof buf, Real(r.value), r.fmt, r.precision);
        ASSERT_EQ(t.ec, std::errc());
        EXPECT_EQ(std::string(buf, t.ptr), r.expected) << r.value << " at " << r.precision;
    }
    // Precisions around the 58 digits of the mantissa.
    const Real third = Real(1) / Real(3);
    const Real pi(DR_PI);
    EXPECT_EQ(decreal::to_string(pi, F::scientific, 57), "3.141592653589793238462643383279502884197169399375105820975e+00");
    EXPECT_EQ(decreal::to_string(pi, F::scientific, 56), "3.14159265358979323846264338327950288419716939937510582098e+00");
    // Beyond the 58 stored digits the output is filled with zeros; it does not invent further
    // digits of pi.
    EXPECT_EQ(decreal::to_string(pi, F::scientific, 60), "3.141592653589793238462643383279502884197169399375105820975000e+00");
    EXPECT_EQ(decreal::to_string(third, F::fixed, 58), "0." + std::string(58, '3'));
    EXPECT_EQ(decreal::to_string(third, F::fixed, 57), "0." + std::string(57, '3'));
    EXPECT_EQ(decreal::to_string(third, F::fixed, 61), "0." + std::string(58, '3') + "000");
    EXPECT_EQ(decreal::to_string(third, F::fixed, 1), "0.3");
    EXPECT_EQ(decreal::to_string(third, F::fixed, 0), "0");
    // Dropping a single 9 rounds up and carries through the remaining 57 nines, which adds a digit
    // before the point. With one place more, nothing is dropped and the digits appear as they are.
    EXPECT_EQ(decreal::to_string(Real("9." + nines57), F::fixed, 56), "10." + std::string(56, '0'));
    EXPECT_EQ(decreal::to_string(Real("9." + nines57), F::fixed, 57), "9." + nines57);
    // DR_MAX in fixed notation: all 10 000 digits, no exponent.
    const std::string big = decreal::to_string(std::numeric_limits<Real>::max(), F::fixed, 0);
    EXPECT_EQ(big, std::string(58, '9') + std::string(10000 - 58, '0'));
    // A short buffer: value_too_large, nothing written past last.
    char small[8];
    // The filler makes a write past the given end visible. 12345 needs five characters and gets
    // four, so the call must fail, return the end pointer as <charconv> does, and leave the other
    // four bytes as they were.
    std::memset(small, '#', sizeof small);
    const auto t = decreal::to_chars(small, small + 4, Real("12345"));
    EXPECT_EQ(t.ec, std::errc::value_too_large);
    EXPECT_EQ(t.ptr, small + 4);
    EXPECT_EQ(std::string(small + 4, small + 8), "####");
    EXPECT_EQ(decreal::to_chars(buf, buf + sizeof buf, Real(1), F::hex).ec, std::errc::invalid_argument);
}

TEST(Real, StreamsFollowTheFlagsOfADouble) {
    const auto dflt = std::ios_base::fmtflags{};
    const struct {
        const char* value;
        std::ios_base::fmtflags flags;
        int precision;
        const char* expected;
    } rows[] = {
        {"3.14159265358979", dflt, 6, "3.14159"},
        {"0.1", dflt, 6, "0.1"},
        {"1e-5", dflt, 6, "1e-05"},
        {"1e-5", std::ios_base::uppercase, 6, "1E-05"},
        {"100", std::ios_base::showpoint, 6, "100.000"},
        {"42", std::ios_base::showpos, 6, "+42"},
        {"0.05", std::ios_base::fixed, 2, "0.05"},
        {"1e30", std::ios_base::fixed, 2, "1000000000000000000000000000000.00"},
        {"1234.5", std::ios_base::scientific, 3, "1.234e+03"},
        {"1234.5", std::ios_base::scientific | std::ios_base::uppercase, 3, "1.234E+03"},
        {"1234.5", std::ios_base::fixed | std::ios_base::scientific, 3, "1234.5"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(streamed(Real(r.value), r.flags, r.precision), r.expected) << r.value;
        // The same as a double where a double holds the value exactly enough.
        std::ostringstream d;
        d.flags(r.flags);
        d.precision(r.precision);
        d << std::stod(r.value);
        // A double prints in hexadecimal when fixed and scientific are both set, whereas Real uses
        // this combination for its shortest decimal text. The two cannot be compared in that row.
        const bool shortest_form = (r.flags & std::ios_base::floatfield) == (std::ios_base::fixed | std::ios_base::scientific);
        if (!shortest_form && std::strcmp(r.value, "1e30") != 0) {  // 1e30 is not a double
            EXPECT_EQ(streamed(Real(r.value), r.flags, r.precision), d.str()) << r.value;
        }
    }
    std::ostringstream os;
    // The width applies to one output and the fill character remains, so the final 7 is not
    // padded. With internal alignment the fill goes between the sign and the digits.
    os << std::setw(8) << std::setfill('*') << Real(-42) << '|' << std::left << std::setw(6) << Real(5) << '|'
       << std::internal << std::setw(6) << Real(-5) << '|' << Real(7);
    EXPECT_EQ(os.str(), "*****-42|5*****|-****5|7");

    std::istringstream in("  12.5 -3e2 1.2.3 x 7");
    Real a, b, c(9);
    in >> a >> b;
    EXPECT_EQ(a, Real("12.5"));
    EXPECT_EQ(b, Real(-300));
    in >> c;
    // 1.2.3 fails as a whole instead of giving 1.2 and leaving the rest, while the 12a below is
    // read as 12 and the letter stays in the stream.
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(c, Real(9));  // unchanged
    std::istringstream tail("12a");
    tail >> c;
    EXPECT_EQ(c, Real(12));
    EXPECT_EQ(tail.get(), 'a');

    // The locale's decimal point, both ways, as for a double.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes over the facet and deletes it with the last locale that uses it, so the
    // bare new needs no matching delete.
    const std::locale comma(std::locale::classic(), new Comma);
    std::ostringstream out;
    out.imbue(comma);
    out << std::fixed << std::setprecision(2) << Real("1234.5") << ' ' << 2.5;
    EXPECT_EQ(out.str(), "1234,50 2,50");
    std::istringstream in2("3,25 1.5");
    in2.imbue(comma);
    Real d;
    in2 >> d;
    EXPECT_EQ(d, Real("3.25"));
}

TEST(Real, FlagsTable) {
    const Real zero(0), one(1), two(2), tiny("1e-9000"), huge("1e9000"), big("1e5000");
    const Real maxv = std::numeric_limits<Real>::max();
    const unsigned all_div = DR_FLAG_DIVZERO;
    // Each operation is a callable so that it runs after the flags are cleared and not while the
    // table is built. The comparison is exact, so an extra flag fails too. Poles differ in what
    // they raise: log(0) and cot(0) only overflow, 1 / 0 only divide-by-zero, pow(0, -1) and
    // tgamma(0) both.
    const struct {
        const char* what;
        std::function<Real()> op;
        unsigned flags;
    } rows[] = {
        {"1 + 2", [&] { return one + two + zero; }, 0},
        {"1 / 0", [&] { return one / zero; }, all_div},
        {"0 / 0", [&] { return zero / zero; }, DR_FLAG_INVALID},
        {"cot(0)", [&] { return cot(zero); }, DR_FLAG_OVERFLOW},
        {"sqrt(-1)", [&] { return sqrt(-one); }, DR_FLAG_INVALID},
        {"log(-1)", [&] { return log(-one); }, DR_FLAG_INVALID},
        {"asin(2)", [&] { return asin(two); }, DR_FLAG_INVALID},
        {"acosh(0)", [&] { return acosh(zero); }, DR_FLAG_INVALID},
        {"pow(-2, 0.5)", [&] { return pow(-two, Real("0.5")); }, DR_FLAG_INVALID},
        {"log(0)", [&] { return log(zero); }, DR_FLAG_OVERFLOW},
        {"1e5000 * 1e5000", [&] { return big * big; }, DR_FLAG_OVERFLOW},
        {"1e9000 / 1e-9000", [&] { return huge / tiny; }, DR_FLAG_OVERFLOW},
        {"exp(1e5000)", [&] { return exp(big); }, DR_FLAG_OVERFLOW},
        {"1e-9000 * 1e-9000", [&] { return tiny * tiny; }, DR_FLAG_UNDERFLOW},
        {"1e-9000 / 1e9000", [&] { return tiny / huge; }, DR_FLAG_UNDERFLOW},
        {"exp(-1e5000)", [&] { return exp(-big); }, DR_FLAG_UNDERFLOW},
        {"max + max", [&] { return maxv + maxv; }, DR_FLAG_OVERFLOW},
        {"quantize(1e60, 2)", [&] { return quantize(Real("1e60"), 2); }, DR_FLAG_INVALID},
        {"floor(error zero), which passes the error on", [&] { return floor(Real(dtest::rec(dtest::kErrorZero))); }, 0},
        {"pow(0, -1)", [&] { return pow(zero, -1); }, DR_FLAG_DIVZERO | DR_FLAG_OVERFLOW},
        {"pow(2, 2^62)", [&] { return pow(two, std::int64_t{1} << 62); }, DR_FLAG_OVERFLOW},
        {"pow(0.5, 2^62)", [&] { return pow(Real("0.5"), std::int64_t{1} << 62); }, DR_FLAG_UNDERFLOW},
        {"fmod(1, 0)", [&] { return fmod(one, zero); }, DR_FLAG_INVALID},
        {"tgamma(0)", [&] { return tgamma(zero); }, DR_FLAG_DIVZERO | DR_FLAG_OVERFLOW},
        {"tgamma(-3)", [&] { return tgamma(Real(-3)); }, DR_FLAG_DIVZERO | DR_FLAG_OVERFLOW},
        {"tgamma(3249.78)", [&] { return tgamma(Real("3249.78")); }, DR_FLAG_OVERFLOW},
        {"tgamma(-3400.5)", [&] { return tgamma(Real("-3400.5")); }, DR_FLAG_UNDERFLOW},
        {"to_int64(1e19)", [&] { return Real(decreal::to_int64(Real("1e19")).value); }, DR_FLAG_INVALID},
        {"to_uint64(-1)", [&] { return Real(decreal::to_uint64(-one).value); }, DR_FLAG_INVALID},
        {"ordinary functions", [&] {
             // One sum over many functions at harmless arguments. A flag raised by some
             // intermediate step and not taken back would show here, although the message could
             // not say which call left it.
             return sin(one) + cos(one) + tan(one) + atan(two) + exp(two) + sinh(one) + tanh(two) + asinh(two) +
                    lgamma(two + one) + hypot(one, two) + log10(two) + pow(two, Real("0.5")) + acos(Real("0.5")) +
                    pow(two, 10) + pow(two, -3) + quantize(Real("2.345"), 2) + floor(Real("-0.5")) + round(two) +
                    fmod(Real(7), two) + tgamma(Real("4.5")) + lgamma_r(Real("-0.5"), nullptr) +
                    Real(decreal::to_int64(Real("2.5"), decreal::Rounding::half_up).value);
         }, 0},
    };
    for (const auto& r : rows) {
        decreal::clear_flags();
        (void)r.op();
        EXPECT_EQ(decreal::flags(), r.flags) << r.what;
    }
    // Sticky until cleared, and the same in the C interface.
    decreal::clear_flags();
    (void)sqrt(Real(-1));
    (void)(Real(1) + Real(1));
    // The successful addition after the failed square root must neither clear nor change the flag,
    // and the C function reads the same state as the C++ one.
    EXPECT_EQ(dec_flags(), DR_FLAG_INVALID);
    dec_clear_flags();
    EXPECT_EQ(decreal::flags(), 0u);
    // Each thread has its own flags.
    unsigned other = 0;
    std::thread t([&other] {
        (void)(Real(1) / Real(0));
        other = decreal::flags();
    });
    // other is written by the thread, so it may be read only after join. The two checks then show
    // both directions: the thread saw its own flag, and nothing reached the flags of this thread.
    t.join();
    EXPECT_EQ(other, all_div);
    EXPECT_EQ(decreal::flags(), 0u);
}

TEST(Real, FunctionFlagsFollowTheResult) {
    // An intermediate that saturates or underflows on the way to an ordinary
    // result leaves no flag; a marked or underflowed result always raises its
    // flag. Arguments over the whole range, both signs.
    using F = Real (*)(const Real&);
    // The pointer type F picks the overload that takes a single Real where a name has several, so
    // functions with other signatures do not belong in this table.
    const struct {
        const char* name;
        F f;
    } fns[] = {
        {"sqrt", decreal::sqrt}, {"sin", decreal::sin},     {"cos", decreal::cos},     {"tan", decreal::tan},
        {"cot", decreal::cot},   {"sec", decreal::sec},     {"csc", decreal::csc},     {"abs_sin", decreal::abs_sin},
        {"asin", decreal::asin}, {"acos", decreal::acos},   {"atan", decreal::atan},   {"acot", decreal::acot},
        {"asec", decreal::asec}, {"acsc", decreal::acsc},   {"sinh", decreal::sinh},   {"cosh", decreal::cosh},
        {"tanh", decreal::tanh}, {"coth", decreal::coth},   {"sech", decreal::sech},   {"csch", decreal::csch},
        {"asinh", decreal::asinh}, {"acosh", decreal::acosh}, {"atanh", decreal::atanh}, {"acoth", decreal::acoth},
        {"asech", decreal::asech}, {"acsch", decreal::acsch}, {"exp", decreal::exp},     {"exp10", decreal::exp10},
        {"log", decreal::log},   {"log10", decreal::log10}, {"lgamma", decreal::lgamma},
    };
    std::mt19937_64 g(77);
    for (const auto& fn : fns) {
        for (int i = 0; i < 300; ++i) {
            // One value in three is drawn from the whole exponent range, -9999 to 9999, and the
            // others from -20 to 20, where ordinary results are more likely and a stray flag from
            // an intermediate step would show.
            const int e = i % 3 == 0 ? static_cast<int>(g() % 19999) - 9999 : static_cast<int>(g() % 41) - 20;
            const Real x = random_value(g, 1 + static_cast<int>(g() % 58), e, (g() & 1) != 0);
            decreal::clear_flags();
            const Real r = fn.f(x);
            const unsigned f = decreal::flags();
            // Invalid and overflow must match the state of the result in both directions. The
            // other two flags bind one way only: underflow requires a zero result, but a zero such
            // as log(1) needs no flag, and divide-by-zero requires an error record.
            const bool ok = ((f & DR_FLAG_INVALID) != 0) == is_error(r) && ((f & DR_FLAG_OVERFLOW) != 0) == is_overflow(r) &&
                            (!(f & DR_FLAG_UNDERFLOW) || is_zero(r)) && (!(f & DR_FLAG_DIVZERO) || is_error(r));
            ASSERT_TRUE(ok) << fn.name << "(" << shortest(x) << ") = " << shortest(r) << " raised " << f;
        }
    }
}

// The C functions and the complex functions declare that they never throw.
static_assert(noexcept(dec_add(nullptr, nullptr, nullptr)) && noexcept(dec_sin(nullptr, nullptr)) &&
                  noexcept(dec_from_text(nullptr, nullptr)) && noexcept(dec_to_fixed(nullptr, nullptr, 0)) &&
                  noexcept(text_read(nullptr)) && noexcept(dec_flags()) && noexcept(cx_pow(CX_I, CX_I)) &&
                  noexcept(CX_I * CX_I),
              "noexcept C interface");

TEST(Real, PredicatesAndLimits) {
    EXPECT_TRUE(is_zero(Real()) && !is_negative(Real()) && is_negative(Real(-1)));
    // The two failed divisions are of different kinds: 1 / 0 is an overflow record that still
    // orders and compares as a number, while 0 / 0 is an error.
    EXPECT_TRUE(!is_error(Real(1) / Real(0)) && is_overflow(Real(1) / Real(0)));
    EXPECT_TRUE(is_error(Real(0) / Real(0)));
    EXPECT_FALSE(is_error(Real(2)) || is_overflow(Real(2)));
    using L = std::numeric_limits<Real>;
    static_assert(L::radix == 10 && L::digits == 58 && !L::has_infinity && !L::has_quiet_NaN, "limits");
    static_assert(L::round_style == std::round_indeterminate, "the defined family has no one rounding");
    // max() is the largest finite value: DR_MAX's digits without the mark.
    EXPECT_TRUE(L::max() == Real(DR_MAX) && isfinite(L::max()) && !isfinite(Real(DR_MAX)));
    EXPECT_TRUE(L::lowest() == Real(DR_NEG_MAX) && !is_overflow(L::lowest()));
    EXPECT_EQ(shortest(L::min()), "1e-9999");
    EXPECT_EQ(shortest(L::epsilon()), "1e-57");
    // With 58 digits the next value above 1 is 1 + 1e-57, so the sum is stored exactly and must
    // compare greater.
    EXPECT_TRUE(Real(1) + L::epsilon() > Real(1));
    constexpr Real m = L::max();
    static_assert(!is_overflow(m) && m > Real(1), "max is finite");
}

namespace {
// Read by this unit's own static initialisation, which may run before the
// library's: the constants are constant-initialised, so never zero here.
const DecReal seen_i = CX_I.im;
const DecReal seen_half = CX_HALF.re;
const DecReal seen_real_one = CX_REAL_ONE;
}  // namespace

TEST(Complex, ConstantsAreReadyForStaticInitialisers) {
    // The copies taken during static initialisation are checked, not the constants themselves,
    // which would hold the right values by now however they had been initialised.
    EXPECT_TRUE(same_record(Real(seen_i), Real(DR_ONE)));
    EXPECT_TRUE(same_record(Real(seen_half), Real(DR_HALF)));
    EXPECT_TRUE(same_record(Real(seen_real_one), Real(DR_ONE)));
    EXPECT_TRUE(same_record(Real(CX_I.re), Real(0)) && same_record(Real(CX_ONE.re), Real(DR_ONE)));
    EXPECT_TRUE(same_record(Real(CX_REAL_HALF), Real(DR_HALF)) && same_record(Real(CX_HALF.im), Real(0)));
}

TEST(Complex, OperatorsAndFunctions) {
    using decreal::Complex;
    const Complex a(1, 2), b(3, 4);
    EXPECT_EQ(a + b, Complex(4, 6));
    EXPECT_EQ(a - b, Complex(-2, -2));
    EXPECT_EQ(a * b, Complex(-5, 10));
    // Multiplying by the conjugate gives (25 + 50i) / 25, so the quotient is exactly 1 + 2i and
    // can be compared without a tolerance.
    EXPECT_EQ(Complex(-5, 10) / b, a);
    EXPECT_EQ(conj(a), Complex(1, -2));
    EXPECT_EQ(norm(b), Real(25));
    EXPECT_EQ(abs(b), Real(5));
    const Complex i(0, 1);
    // log in (-pi, pi], like arg; cx_log itself keeps [0, 2pi).
    EXPECT_EQ(log(Complex(0, -1)).imag(), -Real(DR_HALF_PI));
    EXPECT_EQ(arg(Complex(0, -1)), -Real(DR_HALF_PI));
    EXPECT_TRUE(is_zero(arg(Complex(0, 0))));
    EXPECT_EQ(Complex(cx_pow(DecComplex(i), DecComplex(i))), pow(i, i));
    EXPECT_EQ(Complex(cx_sin(DecComplex(a))), sin(a));
    EXPECT_EQ(exp(Complex()), Complex(1));
    const DecComplex c = static_cast<DecComplex>(a);
    EXPECT_EQ(Complex(c), a);
    std::ostringstream os;
    // The width counts for the whole pair, so the eight characters of (0.5,-1) get two spaces in
    // front of the bracket and the parts inside are not padded. Fixed notation and precision apply
    // to both parts.
    os << a << ' ' << std::setw(10) << Complex(Real("0.5"), -1) << ' ' << std::fixed << std::setprecision(1) << b;
    EXPECT_EQ(os.str(), "(1,2)   (0.5,-1) (3.0,4.0)");
}
