// decreal::cr::Real: the same record as decreal::Real under the correctly
// rounded family: its operators and functions are the dec_cr_ calls (half to
// even, or the rule a free function is given), everything else is Real's own
// code (text, streams, fmt's formatter, order, hash, limits, literal,
// constants), and a program switches family by one namespace alias.
#include <decreal/real.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iomanip>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "support.h"

namespace {

// Compares raw bytes, which is stricter than ==: sign, flags, exponent and digits must all agree.
// Two type parameters allow a record of one family to be set against one of the other.
template <class A, class B>
bool same_record(const A& a, const B& b) {
    return std::memcmp(&a.record(), &b.record(), 32) == 0;
}

// Calls a C function that returns through its last pointer and hands back the record. The type of
// f selects this overload for one operand or the next one for two, so the tests can write both
// alike.
DecReal c_call(void (*f)(const DecReal*, DecRounding, DecReal*), const DecReal& x, DecRounding m) {
    DecReal r;
    f(&x, m, &r);
    return r;
}
DecReal c_call(void (*f)(const DecReal*, const DecReal*, DecRounding, DecReal*), const DecReal& a, const DecReal& b,
               DecRounding m) {
    DecReal r;
    f(&a, &b, m, &r);
    return r;
}

// One program text, two families: the sum of 1/k! for e, in whichever
// namespace dr names.
template <class R>
R series_for_e() {
    // term holds 1/(k-1)! when it is added: k = 1 adds 1, k = 2 adds 1, k = 3 adds 1/2. The last
    // pass adds 1/58!, and the first term left out, 1/59!, is about 7e-81, far below the 58th
    // digit of e, so the error seen is rounding alone.
    R sum = 0, term = 1;
    for (int k = 1; k < 60; ++k) {
        sum += term;
        term /= k;
    }
    return sum;
}

}  // namespace

// same_record relies on this: 32 bytes leave no room for anything beside the record, and a
// trivially copyable type may be compared and copied as bytes.
static_assert(sizeof(decreal::cr::Real) == 32 && std::is_trivially_copyable<decreal::cr::Real>::value, "one record");
// A function taking one family cannot silently accept a value of the other; crossing over has to
// be written out, as in Real(x) further down.
static_assert(!std::is_convertible<decreal::cr::Real, decreal::Real>::value &&
                  !std::is_convertible<decreal::Real, decreal::cr::Real>::value &&
                  std::is_constructible<decreal::cr::Real, decreal::Real>::value &&
                  std::is_constructible<decreal::Real, decreal::cr::Real>::value,
              "explicit conversions both ways");
static_assert(std::numeric_limits<decreal::cr::Real>::round_style == std::round_to_nearest &&
                  std::numeric_limits<decreal::Real>::round_style == std::round_indeterminate,
              "limits say which family rounds to nearest");

TEST(CrReal, OperatorsAndFunctionsAreTheCorrectlyRoundedCalls) {
    using decreal::cr::Real;
    // Signs, short and full mantissas, a run of 9s and exponents far apart. Operands outside a
    // function's domain, such as -2.25 for sqrt and log, stay in on purpose: the error records
    // must match as well.
    const char* const xs[] = {"1.5", "-2.25", "1e-30", "3.141592653589793238462643383279502884197169399375105820974",
                              "7", "0.9999999999999999999999999999999999999999999999999999999999", "123456789e200"};
    const DecRounding he = DR_ROUND_HALF_EVEN;
    for (const char* sa : xs) {
        const Real a(sa);
        for (const char* sb : xs) {
            const Real b(sb);
            // The operators have no place for a rounding rule, so they are held to half to even.
            // The two loops cover both orders of a pair and an operand paired with itself.
            EXPECT_TRUE(same_record(a + b, Real(c_call(dec_cr_add, a.record(), b.record(), he))));
            EXPECT_TRUE(same_record(a - b, Real(c_call(dec_cr_sub, a.record(), b.record(), he))));
            EXPECT_TRUE(same_record(a * b, Real(c_call(dec_cr_mul, a.record(), b.record(), he))));
            EXPECT_TRUE(same_record(a / b, Real(c_call(dec_cr_div, a.record(), b.record(), he))));
            EXPECT_TRUE(same_record(hypot(a, b), Real(c_call(dec_cr_hypot, a.record(), b.record(), he))));
            DecReal h3;
            // Called directly because c_call has no form for three operands.
            dec_cr_hypot3(&a.record(), &b.record(), &a.record(), DR_ROUND_FLOOR, &h3);
            EXPECT_TRUE(same_record(hypot(a, b, a, decreal::Rounding::floor), Real(h3)));
            EXPECT_TRUE(same_record(pow(a, b), Real(c_call(dec_cr_pow, a.record(), b.record(), he))));
            EXPECT_TRUE(same_record(pow(a, b, decreal::Rounding::ceiling),
                                    Real(c_call(dec_cr_pow, a.record(), b.record(), DR_ROUND_CEILING))));
            for (DecRounding m : {DR_ROUND_FLOOR, DR_ROUND_CEILING, DR_ROUND_TOWARD_ZERO}) {
                // The cast is valid only while the enumerators of decreal::Rounding have the same
                // values as their DR_ROUND_ counterparts; this test would fail if the two lists
                // drifted apart.
                const auto mode = static_cast<decreal::Rounding>(m);
                EXPECT_TRUE(same_record(add(a, b, mode), Real(c_call(dec_cr_add, a.record(), b.record(), m))));
                EXPECT_TRUE(same_record(div(a, b, mode), Real(c_call(dec_cr_div, a.record(), b.record(), m))));
            }
        }
        const struct {
            const char* name;
            // A function pointer carries no default arguments, so the rule must be passed in every
            // call through f. The pointer type also picks the overload that takes a rule.
            Real (*f)(const Real&, decreal::Rounding);
            void (*c)(const DecReal*, DecRounding, DecReal*);
        } fns[] = {
            {"sqrt", decreal::cr::sqrt, dec_cr_sqrt},   {"exp", decreal::cr::exp, dec_cr_exp},
            {"expm1", decreal::cr::expm1, dec_cr_expm1}, {"exp2", decreal::cr::exp2, dec_cr_exp2},
            {"exp10", decreal::cr::exp10, dec_cr_exp10}, {"log", decreal::cr::log, dec_cr_ln},
            {"log1p", decreal::cr::log1p, dec_cr_log1p}, {"log2", decreal::cr::log2, dec_cr_log2},
            {"log10", decreal::cr::log10, dec_cr_log10}, {"cbrt", decreal::cr::cbrt, dec_cr_cbrt},
            {"sinh", decreal::cr::sinh, dec_cr_sinh},   {"cosh", decreal::cr::cosh, dec_cr_cosh},
            {"tanh", decreal::cr::tanh, dec_cr_tanh},   {"coth", decreal::cr::coth, dec_cr_coth},
            {"sech", decreal::cr::sech, dec_cr_sech},   {"csch", decreal::cr::csch, dec_cr_csch},
            {"asinh", decreal::cr::asinh, dec_cr_asinh}, {"atanh", decreal::cr::atanh, dec_cr_atanh},
            {"acoth", decreal::cr::acoth, dec_cr_acoth}, {"acsch", decreal::cr::acsch, dec_cr_acsch},
            {"acosh", decreal::cr::acosh, dec_cr_acosh}, {"asech", decreal::cr::asech, dec_cr_asech},
            {"sin", decreal::cr::sin, dec_cr_sin},       {"cos", decreal::cr::cos, dec_cr_cos},
            {"tan", decreal::cr::tan, dec_cr_tan},       {"cot", decreal::cr::cot, dec_cr_cot},
            {"sec", decreal::cr::sec, dec_cr_sec},       {"csc", decreal::cr::csc, dec_cr_csc},
            {"sinpi", decreal::cr::sinpi, dec_cr_sinpi}, {"cospi", decreal::cr::cospi, dec_cr_cospi},
            {"tanpi", decreal::cr::tanpi, dec_cr_tanpi},
        };
        // Outside the loop over sb, since these functions take one operand and need no repeat for
        // each pair.
        for (const auto& f : fns) {
            for (DecRounding m : {DR_ROUND_HALF_EVEN, DR_ROUND_FLOOR, DR_ROUND_CEILING}) {
                EXPECT_TRUE(same_record(f.f(a, static_cast<decreal::Rounding>(m)), Real(c_call(f.c, a.record(), m))))
                    << f.name << "(" << sa << ")";
            }
        }
        // An integer exponent must go to dec_cr_powi, not to dec_cr_pow. 0 and -3 cover the empty
        // power and the reciprocal; 123456789e200 to the 250th is about 1e52022, beyond the
        // four-digit exponent, so the overflow record is compared too.
        for (std::int64_t n : {0, 1, 7, -3, 250}) {
            DecReal p;
            dec_cr_powi(&a.record(), n, he, &p);
            EXPECT_TRUE(same_record(pow(a, n), Real(p))) << sa << "^" << n;
            dec_cr_powi(&a.record(), n, DR_ROUND_FLOOR, &p);
            EXPECT_TRUE(same_record(powi(a, n, decreal::Rounding::floor), Real(p))) << sa << "^" << n;
        }
        // By ADL, half to even by default.
        EXPECT_TRUE(same_record(sqrt(a), Real(c_call(dec_cr_sqrt, a.record(), he))));
        // The C++ name log corresponds to dec_cr_ln in the C interface.
        EXPECT_TRUE(same_record(log(a), Real(c_call(dec_cr_ln, a.record(), he))));
        DecReal r;
        dec_cr_fma(&a.record(), &a.record(), &a.record(), he, &r);
        EXPECT_TRUE(same_record(fma(a, a, a), Real(r)));
    }
    // The defined Real's <cmath> names that its family lacks come from here.
    const decreal::Real x("0.75");
    // The left side is called on decreal::Real and the right on the cr type, so equal records show
    // that the first gives the correctly rounded result, half to even.
    EXPECT_TRUE(same_record(log2(x), log2(Real(x))) && same_record(exp2(x), exp2(Real(x))));
    EXPECT_TRUE(same_record(expm1(x), expm1(Real(x))) && same_record(log1p(x), log1p(Real(x))));
    EXPECT_TRUE(same_record(fma(x, x, x), fma(Real(x), Real(x), Real(x))));
    // 27 has an exact cube root, so the result must be 3 itself and not a neighbour.
    EXPECT_TRUE(same_record(cbrt(x), cbrt(Real(x))) && same_record(cbrt(decreal::Real(27)), decreal::Real(3)));
}

TEST(CrReal, SharedTextOrderHashLimitsLiteralsAndErrors) {
    namespace dr = decreal::cr;
    using dr::Real;
    using namespace dr::literals;
    constexpr Real a = 2.5_dr;
    static_assert(a > 2 && a < 3 && dr::numbers::pi > 3, "literal and constants in constant expressions");
    // The literal is evaluated at compile time and the string at run time; both must produce the
    // same bytes.
    EXPECT_TRUE(same_record(a, decreal::Real("2.5")) && same_record(dr::numbers::pi, decreal::numbers::pi));
    EXPECT_EQ(decreal::to_string(Real(1) / Real(3)), "0.3333333333333333333333333333333333333333333333333333333333");
    std::ostringstream os;
    os << std::fixed << std::setprecision(3) << Real("2.0005") << ' ' << dr::sqrt(Real(-1));
    // 2.0005 lies midway between 2.000 and 2.001, and the even last digit wins. The root of -1 is
    // written as the word error, which the stream below reads back.
    EXPECT_EQ(os.str(), "2.000 error");
    std::istringstream is("0.125 error");
    Real y, z;
    is >> y >> z;
    EXPECT_TRUE(y == Real("0.125") && isnan(z));
    std::unordered_set<Real> set{Real(1), Real("1.0"), Real(2), dr::log(Real(-1))};
    // 1 and 1.0 are equal and must hash alike, so they take one place; with 2 and the error from
    // log(-1) that makes three.
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(std::hash<Real>()(Real(7)), std::hash<decreal::Real>()(decreal::Real(7)));
    // An error survives arithmetic, whereas dividing a negative number by zero gives the largest
    // negative value and not an error.
    EXPECT_TRUE(is_error(Real("error") + 1) && same_record(Real(-1) / Real(0), Real(DR_NEG_MAX)));
    EXPECT_TRUE(same_record(std::numeric_limits<Real>::max(), std::numeric_limits<decreal::Real>::max()));
    // Half a unit, as befits rounding to nearest.
    EXPECT_EQ(std::numeric_limits<Real>::round_error(), Real("0.5"));
    // The exact functions are the same code on the same record.
    EXPECT_TRUE(same_record(remainder(Real(7), Real(2)), remainder(decreal::Real(7), decreal::Real(2))));
    EXPECT_TRUE(same_record(nextafter(Real(1), 2), nextafter(decreal::Real(1), 2)));
    // floor goes towards minus infinity, so -2.5 becomes -3, not -2.
    EXPECT_TRUE(same_record(floor(Real("-2.5")), Real(-3)) && same_record(abs(Real(-4)), Real(4)));
    // ldexp scales by a power of two even though the type is decimal: 3 / 8 = 0.375.
    EXPECT_TRUE(same_record(ldexp(Real(3), -3), Real("0.375")));
}

TEST(CrReal, OneAliasSwitchesTheFamily) {
    // The defined family truncates its additions; the correctly rounded one
    // rounds each step once: the series' error falls from 23 units to 1.
    const decreal::Real e_defined = series_for_e<decreal::Real>();
    const decreal::cr::Real e_rounded = series_for_e<decreal::cr::Real>();
    const decreal::Real e(DR_E);
    // One unit in the last place of e: 2.718... has one digit before the point and 57 after it.
    const decreal::Real unit("1e-57");
    // A lower bound, to show that the two families really differ here. It ties the test to the
    // truncating addition of decreal::Real and would fail if that became more accurate.
    EXPECT_GT(abs(e_defined - e), unit * 10);
    // The explicit conversion brings the result to the type of e, as the subtraction does not mix
    // families.
    EXPECT_LE(abs(decreal::Real(e_rounded) - e), unit);
}
