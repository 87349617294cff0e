// decreal::Real under <cmath>'s names: the standard's list of names found
// by argument-dependent lookup, the functions built exactly on records
// (copysign, nextafter, frexp/ldexp, scalbn, logb/ilogb, modf, fdim,
// fmin/fmax, remainder/remquo, the roundings), and classification.
#include <decreal/real.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "adl_detect.h"
#include "support.h"

using decreal::Real;

namespace {

// Compares the first 32 bytes of the two records, which is stricter than operator==: equal values
// stored differently would not match. The scaling test uses it to show that an overflowing result
// is exactly the DR_MAX record and not merely something very large.
bool same_record(const Real& a, const Real& b) { return std::memcmp(&a.record(), &b.record(), 32) == 0; }
// The tables below compare this text and not the values, so the printed form is part of what they
// expect: 1e70 has to come back as "1e+70", with its sign and without trailing zeros.
std::string text(const Real& x) { return decreal::to_string(x); }

}  // namespace

// Each detector asks whether name(args) compiles with the names that
// argument-dependent lookup finds for Real: no using-declaration brings
// std's overloads in, and ::name(double) takes no Real (its conversion is
// explicit).
namespace adl {
// T is left free in these three macros and binds to the template parameter of that name where they
// are expanded, as in has_hypot3 below. std::declval may appear only in unevaluated operands, so
// no Real is ever built here.
#define X1 std::declval<T>()
#define X2 std::declval<T>(), std::declval<T>()
#define X3 std::declval<T>(), std::declval<T>(), std::declval<T>()
// Each use supplies a has_<name> template whose ::value is read in cmath_names. A new function
// needs a line here, a row in that table and a new count in the first test. The macro arguments
// are the call's arguments, so a function with an int* or a T* output passes that type too.
DECREAL_DETECT(abs, X1)
DECREAL_DETECT(fabs, X1)
DECREAL_DETECT(fmod, X2)
DECREAL_DETECT(remainder, X2)
DECREAL_DETECT(remquo, X2, std::declval<int*>())
DECREAL_DETECT(fma, X3)
DECREAL_DETECT(fmax, X2)
DECREAL_DETECT(fmin, X2)
DECREAL_DETECT(fdim, X2)
DECREAL_DETECT(lerp, X3)
DECREAL_DETECT(exp, X1)
DECREAL_DETECT(exp2, X1)
DECREAL_DETECT(expm1, X1)
DECREAL_DETECT(log, X1)
DECREAL_DETECT(log10, X1)
DECREAL_DETECT(log2, X1)
DECREAL_DETECT(log1p, X1)
DECREAL_DETECT(pow, X2)
DECREAL_DETECT(sqrt, X1)
DECREAL_DETECT(cbrt, X1)
DECREAL_DETECT(hypot, X2)
template <class T, class = void>
struct has_hypot3 : std::false_type {};
// Chosen when hypot(x, y, z) compiles for T: void_t then yields void, which matches the default
// argument of the primary template. Otherwise substitution fails quietly and the false_type
// primary is used. It is written by hand because has_hypot already stands for the two-argument
// call.
template <class T>
struct has_hypot3<T, std::void_t<decltype(hypot(X3))>> : std::true_type {};
DECREAL_DETECT(sin, X1)
DECREAL_DETECT(cos, X1)
DECREAL_DETECT(tan, X1)
DECREAL_DETECT(asin, X1)
DECREAL_DETECT(acos, X1)
DECREAL_DETECT(atan, X1)
DECREAL_DETECT(atan2, X2)
DECREAL_DETECT(sinh, X1)
DECREAL_DETECT(cosh, X1)
DECREAL_DETECT(tanh, X1)
DECREAL_DETECT(asinh, X1)
DECREAL_DETECT(acosh, X1)
DECREAL_DETECT(atanh, X1)
DECREAL_DETECT(erf, X1)
DECREAL_DETECT(erfc, X1)
DECREAL_DETECT(tgamma, X1)
DECREAL_DETECT(lgamma, X1)
DECREAL_DETECT(ceil, X1)
DECREAL_DETECT(floor, X1)
DECREAL_DETECT(trunc, X1)
DECREAL_DETECT(round, X1)
DECREAL_DETECT(lround, X1)
DECREAL_DETECT(llround, X1)
DECREAL_DETECT(nearbyint, X1)
DECREAL_DETECT(rint, X1)
DECREAL_DETECT(lrint, X1)
DECREAL_DETECT(llrint, X1)
DECREAL_DETECT(frexp, X1, std::declval<int*>())
DECREAL_DETECT(ldexp, X1, 1)
DECREAL_DETECT(modf, X1, std::declval<T*>())
DECREAL_DETECT(scalbn, X1, 1)
DECREAL_DETECT(scalbln, X1, 1L)
DECREAL_DETECT(ilogb, X1)
DECREAL_DETECT(logb, X1)
DECREAL_DETECT(nextafter, X2)
DECREAL_DETECT(nexttoward, X2)
DECREAL_DETECT(copysign, X2)
DECREAL_DETECT(fpclassify, X1)
DECREAL_DETECT(isfinite, X1)
DECREAL_DETECT(isinf, X1)
DECREAL_DETECT(isnan, X1)
DECREAL_DETECT(isnormal, X1)
DECREAL_DETECT(signbit, X1)
DECREAL_DETECT(isgreater, X2)
DECREAL_DETECT(isgreaterequal, X2)
DECREAL_DETECT(isless, X2)
DECREAL_DETECT(islessequal, X2)
DECREAL_DETECT(islessgreater, X2)
DECREAL_DETECT(isunordered, X2)
#undef X1
#undef X2
#undef X3

struct Name {
    // A label for failure messages and for the pending lists. It need not be an identifier: the
    // three-argument overload appears as "hypot(x, y, z)".
    const char* name;
    bool found;
};

// The functions of <cmath> ([cmath.syn], C++17, and lerp of C++20), in the
// standard's order; the mathematical special functions (assoc_laguerre ...
// sph_neumann) are not provided.
template <class T>
std::vector<Name> cmath_names() {
    // The flags are compile-time constants, so a function that T lacks gives a false row here and
    // not a build error. That is what lets the test report every absent name at once, and lets the
    // same table serve both Real and cr::Real.
    return {
        {"abs", has_abs<T>::value},
        {"fabs", has_fabs<T>::value},
        {"fmod", has_fmod<T>::value},
        {"remainder", has_remainder<T>::value},
        {"remquo", has_remquo<T>::value},
        {"fma", has_fma<T>::value},
        {"fmax", has_fmax<T>::value},
        {"fmin", has_fmin<T>::value},
        {"fdim", has_fdim<T>::value},
        {"lerp", has_lerp<T>::value},
        {"exp", has_exp<T>::value},
        {"exp2", has_exp2<T>::value},
        {"expm1", has_expm1<T>::value},
        {"log", has_log<T>::value},
        {"log10", has_log10<T>::value},
        {"log2", has_log2<T>::value},
        {"log1p", has_log1p<T>::value},
        {"pow", has_pow<T>::value},
        {"sqrt", has_sqrt<T>::value},
        {"cbrt", has_cbrt<T>::value},
        {"hypot", has_hypot<T>::value},
        {"hypot(x, y, z)", has_hypot3<T>::value},
        {"sin", has_sin<T>::value},
        {"cos", has_cos<T>::value},
        {"tan", has_tan<T>::value},
        {"asin", has_asin<T>::value},
        {"acos", has_acos<T>::value},
        {"atan", has_atan<T>::value},
        {"atan2", has_atan2<T>::value},
        {"sinh", has_sinh<T>::value},
        {"cosh", has_cosh<T>::value},
        {"tanh", has_tanh<T>::value},
        {"asinh", has_asinh<T>::value},
        {"acosh", has_acosh<T>::value},
        {"atanh", has_atanh<T>::value},
        {"erf", has_erf<T>::value},
        {"erfc", has_erfc<T>::value},
        {"tgamma", has_tgamma<T>::value},
        {"lgamma", has_lgamma<T>::value},
        {"ceil", has_ceil<T>::value},
        {"floor", has_floor<T>::value},
        {"trunc", has_trunc<T>::value},
        {"round", has_round<T>::value},
        {"lround", has_lround<T>::value},
        {"llround", has_llround<T>::value},
        {"nearbyint", has_nearbyint<T>::value},
        {"rint", has_rint<T>::value},
        {"lrint", has_lrint<T>::value},
        {"llrint", has_llrint<T>::value},
        {"frexp", has_frexp<T>::value},
        {"ldexp", has_ldexp<T>::value},
        {"modf", has_modf<T>::value},
        {"scalbn", has_scalbn<T>::value},
        {"scalbln", has_scalbln<T>::value},
        {"ilogb", has_ilogb<T>::value},
        {"logb", has_logb<T>::value},
        {"nextafter", has_nextafter<T>::value},
        {"nexttoward", has_nexttoward<T>::value},
        {"copysign", has_copysign<T>::value},
        {"fpclassify", has_fpclassify<T>::value},
        {"isfinite", has_isfinite<T>::value},
        {"isinf", has_isinf<T>::value},
        {"isnan", has_isnan<T>::value},
        {"isnormal", has_isnormal<T>::value},
        {"signbit", has_signbit<T>::value},
        {"isgreater", has_isgreater<T>::value},
        {"isgreaterequal", has_isgreaterequal<T>::value},
        {"isless", has_isless<T>::value},
        {"islessequal", has_islessequal<T>::value},
        {"islessgreater", has_islessgreater<T>::value},
        {"isunordered", has_isunordered<T>::value},
    };
}
}  // namespace adl

namespace {

// The names still to come, with the correctly rounded family
// (docs/reference.md says which function each will be).
const std::vector<std::string> kPendingForReal = {};
// cr::Real has the functions of the correctly rounded family that are in
// the library, and every exact one; the rest come with later parts of it.
const std::vector<std::string> kPendingForCr = {};

// Returns the labels of the rows not found, in table order. The caller sorts them before
// comparing, since the pending lists need not follow the standard's order.
std::vector<std::string> missing(const std::vector<adl::Name>& names) {
    std::vector<std::string> out;
    for (const adl::Name& n : names) {
        if (!n.found) out.push_back(n.name);
    }
    return out;
}

}  // namespace

TEST(RealCmath, EveryStandardNameIsFoundByArgumentDependentLookup) {
    const std::vector<adl::Name> names = adl::cmath_names<Real>();
    // Catches a row dropped from the table, which would otherwise go unnoticed because an unlisted
    // name is never reported as missing. Both forms of hypot count, so 71 rows cover 70 distinct
    // function names.
    EXPECT_EQ(names.size(), 71u);  // the list above, each name once
    // Copied because the pending list is const and has to be sorted.
    std::vector<std::string> pending = kPendingForReal;
    std::sort(pending.begin(), pending.end());
    std::vector<std::string> absent = missing(names);
    std::sort(absent.begin(), absent.end());
    // Equality works in both directions: it fails when a name disappears, and also when a name
    // still listed as pending has become available, so the list cannot go stale.
    EXPECT_EQ(absent, pending);
    std::vector<std::string> cr_pending = kPendingForCr;
    std::sort(cr_pending.begin(), cr_pending.end());
    // Repeats the check with the table instantiated for cr::Real, against its own pending list.
    std::vector<std::string> cr_absent = missing(adl::cmath_names<decreal::cr::Real>());
    std::sort(cr_absent.begin(), cr_absent.end());
    EXPECT_EQ(cr_absent, cr_pending);
    // nan takes no Real, so lookup by argument cannot find it: it is decreal::nan.
    EXPECT_TRUE(isnan(decreal::nan("")));
    // A double still finds only <cmath>'s own.
    EXPECT_FALSE(adl::has_isnan<std::string>::value);
}

TEST(RealCmath, ClassificationOfNumbersErrorsAndSaturatedRecords) {
    // The square root of a negative number supplies the error value, which plays the part of a NaN
    // in the rows below.
    const Real error = sqrt(Real(-1));
    // DR_MAX and DR_NEG_MAX are the saturated records and classify as infinities. 1e-9999 is the
    // smallest positive value, as the nextafter rows of the next test show, yet it counts as
    // FP_NORMAL: there is no subnormal case in this table.
    const Real big(DR_MAX), neg_big(DR_NEG_MAX), one(1), zero(0), tiny("1e-9999");
    const struct {
        Real x;
        int cls;
        bool sign;
    } rows[] = {
        {error, FP_NAN, false},      {big, FP_INFINITE, false}, {neg_big, FP_INFINITE, true},
        {zero, FP_ZERO, false},      {one, FP_NORMAL, false},   {-tiny, FP_NORMAL, true},
        {std::numeric_limits<Real>::max(), FP_NORMAL, false},
    };
    // Each predicate must agree with the one class given in the row, so a value can never be, for
    // example, both infinite and finite. Zero is finite but not normal, and the error value has no
    // sign bit.
    for (const auto& r : rows) {
        EXPECT_EQ(fpclassify(r.x), r.cls) << text(r.x);
        EXPECT_EQ(isnan(r.x), r.cls == FP_NAN);
        EXPECT_EQ(isinf(r.x), r.cls == FP_INFINITE);
        EXPECT_EQ(isfinite(r.x), r.cls == FP_NORMAL || r.cls == FP_ZERO);
        EXPECT_EQ(isnormal(r.x), r.cls == FP_NORMAL);
        EXPECT_EQ(signbit(r.x), r.sign);
    }
    // The quiet comparisons are false with an error, as with a NaN; the
    // operators follow the total order.
    EXPECT_TRUE(isless(one, big) && islessequal(one, one) && isgreater(one, zero) && islessgreater(one, zero));
    EXPECT_FALSE(isless(error, one) || isgreater(error, one) || islessgreater(error, one) || isgreaterequal(one, error));
    // Only an error makes a pair unordered; a saturated record still compares with ordinary
    // numbers.
    EXPECT_TRUE(isunordered(error, one) && !isunordered(big, one));
    // In the total order the error value stands above even DR_MAX. So the operator answers true
    // here, while isgreater with an error on the left was false just above.
    EXPECT_TRUE(error > big);
}

TEST(RealCmath, ExactConstructionsTable) {
    using F = Real (*)(const Real&, const Real&);
    // Each lambda captures nothing and so converts to the plain function pointer F. Wrapping the
    // call also lets overload resolution see Real arguments, which a bare function name would not.
    const struct {
        const char* what;
        F f;
        // Operands are given as text so that all digits reach Real without passing through a
        // double. The string "error" gives the error value, which fmin and fmax ignore in favour
        // of the other operand.
        const char* x;
        const char* y;
        // Steps of nextafter follow the 58-digit significand: above 1 the step is 1e-57, but just
        // below 1 the exponent drops and the step is 1e-58. For remainder, 7 / 2 = 3.5 is a tie
        // that goes to the even 4, so the result is 7 - 8 = -1, while 5 / 2 = 2.5 goes to 2 and
        // leaves 1.
        const char* expected;
    } rows[] = {
        {"copysign", [](const Real& x, const Real& y) { return copysign(x, y); }, "2.5", "-0.1", "-2.5"},
        {"copysign", [](const Real& x, const Real& y) { return copysign(x, y); }, "-2.5", "0", "2.5"},
        {"nextafter", [](const Real& x, const Real& y) { return nextafter(x, y); }, "1", "2",
         "1.000000000000000000000000000000000000000000000000000000001"},
        {"nextafter", [](const Real& x, const Real& y) { return nextafter(x, y); }, "1", "0",
         "0.9999999999999999999999999999999999999999999999999999999999"},
        {"nextafter", [](const Real& x, const Real& y) { return nextafter(x, y); }, "-1", "0",
         "-0.9999999999999999999999999999999999999999999999999999999999"},
        {"nextafter", [](const Real& x, const Real& y) { return nextafter(x, y); }, "0", "-5", "-1e-9999"},
        {"nextafter", [](const Real& x, const Real& y) { return nextafter(x, y); }, "1e-9999", "0", "0"},
        {"nextafter", [](const Real& x, const Real& y) { return nextafter(x, y); },
         "9.999999999999999999999999999999999999999999999999999999999", "10", "10"},
        {"nextafter", [](const Real& x, const Real& y) { return nextafter(x, y); }, "3", "3", "3"},
        {"fdim", [](const Real& x, const Real& y) { return fdim(x, y); }, "5", "3", "2"},
        {"fdim", [](const Real& x, const Real& y) { return fdim(x, y); }, "3", "5", "0"},
        {"fmax", [](const Real& x, const Real& y) { return fmax(x, y); }, "-3", "2", "2"},
        {"fmin", [](const Real& x, const Real& y) { return fmin(x, y); }, "-3", "2", "-3"},
        {"fmin", [](const Real& x, const Real& y) { return fmin(x, y); }, "error", "2", "2"},
        {"fmax", [](const Real& x, const Real& y) { return fmax(x, y); }, "7", "error", "7"},
        // remainder: the nearest quotient, a tie to the even one.
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "5", "2", "1"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "7", "2", "-1"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "-7", "2", "1"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "5.3", "2", "-0.7"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "1", "3", "1"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "2", "3", "-1"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "1e100", "3", "1"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "1.5e200", "1e200", "-5e+199"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "2.5e200", "1e200", "5e+199"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); },
         "0.5000000000000000000000000000000000000000000000000000000001", "1",
         "-0.4999999999999999999999999999999999999999999999999999999999"},
        {"remainder", [](const Real& x, const Real& y) { return remainder(x, y); }, "1", "0", "error"},
        {"fmod", [](const Real& x, const Real& y) { return fmod(x, y); }, "-7", "2", "-1"},
        {"error in", [](const Real& x, const Real& y) { return copysign(x, y) + nextafter(y, x); }, "error", "1",
         "error"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(text(r.f(Real(r.x), Real(r.y))), r.expected) << r.what << "(" << r.x << ", " << r.y << ")";
    }
    // remquo's quotient bits: the nearest quotient modulo 8 with the sign of x / y.
    const struct {
        const char* x;
        const char* y;
        // For 29 / 3 the nearest quotient is 10, so quo is 10 mod 8 = 2 and the remainder is 29 -
        // 30 = -1. For 1e100 / 3 the quotient is 33...3; 1000 is a multiple of 8, so its last
        // three digits decide, and 333 mod 8 = 5.
        int quo;
        const char* r;
    } quo_rows[] = {
        {"7", "2", 4, "-1"}, {"-7", "2", -4, "1"}, {"29", "3", 2, "-1"}, {"1e100", "3", 5, "1"},
        {"-1e100", "-7", 5, "3"}, {"4.5", "1", 4, "0.5"}, {"5.5", "1", 6, "-0.5"},
    };
    for (const auto& q : quo_rows) {
        // 99 lies outside the possible results, whose magnitude is below 8, so a call that leaves
        // quo unwritten fails the check.
        int quo = 99;
        const Real r = remquo(Real(q.x), Real(q.y), &quo);
        EXPECT_EQ(text(r), q.r) << q.x << " " << q.y;
        EXPECT_EQ(quo, q.quo) << q.x << " " << q.y;
    }
    // Against the definition on random operands: |r| <= |y|/2, x - r a
    // multiple of y by an integer whose parity decides a tie.
    std::mt19937_64 g(5);
    // The generator has a fixed seed, so each run tests the same operands and a failure can be
    // repeated.
    for (int i = 0; i < 2000; ++i) {
        // x runs from -1000 to 1000 in steps of 0.001 and y from -10 to 10 in steps of 0.01. Such
        // short decimals are held exactly, so the checks below need no tolerance.
        const Real x = Real(static_cast<std::int64_t>(g() % 2000001) - 1000000) * Real("0.001");
        const Real y = Real(static_cast<std::int64_t>(g() % 2001) - 1000) * Real("0.01");
        // A zero divisor gives the error value, which the table above covers.
        if (is_zero(y)) continue;
        const Real r = remainder(x, y);
        // Recovers the integer quotient that remainder must have used. Its size is at most about
        // 100000, far within the precision, so any fractional part means that r is wrong.
        const Real n = (x - r) / y;
        // Doubling r avoids halving y and keeps the bound |r| <= |y|/2 exact.
        ASSERT_TRUE(abs(r + r) <= abs(y) && n == trunc(n)) << text(x) << " " << text(y) << " -> " << text(r);
        // Equality means x / y lay exactly halfway between two integers, the one case in which the
        // even quotient is required.
        if (abs(r + r) == abs(y)) {
            ASSERT_TRUE(fmod(n, 2) == 0) << text(x) << " " << text(y);
        }
    }
}

TEST(RealCmath, ScalingExponentsAndParts) {
    // Radix 10: scalbn and logb exactly; ldexp and frexp in base 2 as <cmath>.
    EXPECT_EQ(text(scalbn(Real("1.5"), 3)), "1500");
    EXPECT_EQ(text(scalbln(Real("-1.5"), -10)), "-1.5e-10");
    // Flags accumulate until cleared. Clearing here lets the comparison below see exactly what the
    // next two calls raise: overflow from the first, underflow from the second.
    decreal::clear_flags();
    // 50 * 10^9999 is 5e10000, above the largest finite value, so the result saturates.
    EXPECT_TRUE(same_record(scalbn(Real(50), 9999), Real(DR_MAX)));
    // 5e-10000 is half the smallest positive value and becomes zero; it is not rounded up to
    // 1e-9999.
    EXPECT_TRUE(is_zero(scalbn(Real(5), -10000)));
    EXPECT_EQ(decreal::flags(), DR_FLAG_OVERFLOW | DR_FLAG_UNDERFLOW);
    // The exponent is the decimal one: 12345 is 1.2345e4, so logb gives 4, and 0.00123 is 1.23e-3,
    // so ilogb gives -3.
    EXPECT_EQ(text(logb(Real("12345"))), "4");
    EXPECT_EQ(ilogb(Real("0.00123")), -3);
    decreal::clear_flags();
    EXPECT_EQ(ilogb(Real(0)), FP_ILOGB0);
    EXPECT_TRUE(same_record(logb(Real(0)), Real(DR_NEG_MAX)));
    // Covers both calls on zero together, so neither flag is tied to its own call here. The
    // equality also rules out any further flag.
    EXPECT_EQ(decreal::flags(), DR_FLAG_INVALID | DR_FLAG_DIVZERO);
    EXPECT_EQ(ilogb(Real(DR_MAX)), INT_MAX);
    EXPECT_EQ(ilogb(decreal::nan("")), FP_ILOGBNAN);

    EXPECT_EQ(text(ldexp(Real(3), 10)), "3072");
    EXPECT_EQ(text(ldexp(Real(3), -3)), "0.375");
    // 2^192 has exactly 58 digits and is the last power of two that fits whole; 2^193 would need
    // 59.
    EXPECT_EQ(text(ldexp(Real(1), 192)), "6277101735386680763835789423207666416102355444464034512896");
    // The same limit on the other side: 2^-82 is 5^82 / 10^82, and 5^82 has 58 digits.
    EXPECT_EQ(text(ldexp(Real(1), -82)), "2.067951531382569187178521730174907133914530277252197265625e-25");
    // Exact while 5^k or 2^k and the product fit: 2^-20 = 9.5367431640625e-7.
    EXPECT_EQ(text(ldexp(Real(1), -20)), "9.5367431640625e-07");
    // 2^400 in three exact steps, each product correct to 58 digits here.
    EXPECT_EQ(text(ldexp(Real(1), 400)), "2.582249878086908589655919172003011874329705792829223512831e+120");
    const struct {
        const char* x;
        // A null m means that only the exponent and the range of the mantissa are checked, for
        // values whose mantissa has no short decimal form.
        const char* m;
        // The binary exponent that puts the mantissa in [0.5, 1): 8 = 0.5 * 2^4 and 0.1 = 0.8 *
        // 2^-3. For 9e9999, log2 is about 33219.13, so e is 33220.
        int e;
    } fr[] = {{"8", "0.5", 4}, {"1", "0.5", 1}, {"0.75", "0.75", 0}, {"-3", "-0.75", 2}, {"0.1", "0.8", -3},
              {"1e-9999", nullptr, -33215}, {"9e9999", nullptr, 33220}};
    for (const auto& f : fr) {
        int e = 0;
        const Real m = frexp(Real(f.x), &e);
        EXPECT_EQ(e, f.e) << f.x;
        if (f.m != nullptr) {
            EXPECT_EQ(text(m), f.m) << f.x;
        }
        // The lower bound is included and the upper one is not, which makes the pair of mantissa
        // and exponent unique.
        EXPECT_TRUE(abs(m) >= Real("0.5") && abs(m) < Real(1)) << f.x << " " << text(m);
    }
    // Starts at a nonzero value so that the next line proves frexp stores 0 for a zero argument.
    // The && there guarantees that the call runs before e is read.
    int e = 7;
    EXPECT_TRUE(is_zero(frexp(Real(0), &e)) && e == 0);

    Real ip;
    // The split is toward zero and both parts keep the sign: -2.75 = -2 + -0.75. Rounding down
    // would have given -3 and 0.25.
    EXPECT_EQ(text(modf(Real("-2.75"), &ip)), "-0.75");
    EXPECT_EQ(text(ip), "-2");
    // At this size neighbouring values are more than 1 apart, so the number is an integer and
    // nothing is left as a fraction.
    EXPECT_EQ(text(modf(Real("1e70"), &ip)), "0");
    EXPECT_EQ(text(ip), "1e+70");

    // The integer roundings; lround and friends by the integer conversion's rule.
    EXPECT_EQ(text(rint(Real("2.5"))), "2");
    EXPECT_EQ(text(nearbyint(Real("3.5"))), "4");
    // lround takes a half away from zero, to -3, while llrint on the same value takes it to the
    // even -2.
    EXPECT_EQ(lround(Real("-2.5")), -3L);
    EXPECT_EQ(llrint(Real("-2.5")), -2LL);
    decreal::clear_flags();
    // 1e30 is beyond a 64-bit long, so the conversion stops at LONG_MAX and raises only the
    // invalid flag.
    EXPECT_EQ(lround(Real("1e30")), LONG_MAX);
    EXPECT_EQ(decreal::flags(), DR_FLAG_INVALID);
    // 1 + 0.25 * (3 - 1) = 1.5.
    EXPECT_EQ(text(lerp(Real(1), Real(3), Real("0.25"))), "1.5");
}
