// Hyperbolic and inverse hyperbolic functions: exact figures, thresholds,
// poles and domain errors, aliasing.
#include <decreal/decreal.h>

#include <map>
#include <string>

#include "support.h"

using dtest::num;
using dtest::rec;

namespace {

using Fn = void (*)(const DecReal*, DecReal*);

using dtest::kZero;
using dtest::kErrorZero;
using dtest::kOne;
using dtest::kMax;
using dtest::kNegMax;
// The names serve as lookup keys for the tables below and as the list that ResultMayAliasArgument
// walks, so an entry added here is run by the alias test at once, at 0.75 unless that test picks
// another argument. Lookups go through at(), which throws std::out_of_range on a misspelt name
// instead of adding a null pointer as operator[] would on a non-const map.
const std::map<std::string, Fn> kFunctions = {
    {"sinh", dec_sinh},   {"cosh", dec_cosh},   {"tanh", dec_tanh},   {"coth", dec_coth},
    {"csch", dec_csch},   {"sech", dec_sech},   {"asinh", dec_asinh}, {"acosh", dec_acosh},
    {"atanh", dec_atanh}, {"acoth", dec_acoth}, {"asech", dec_asech}, {"acsch", dec_acsch},
};

// Builds the expected text of a positive result by putting the flag byte before the figure. A form
// has a sign, one digit, the point, 57 digits and E, so index 61 is the sign of the exponent:
// "+7.6...E-0001" gets 40, "+1.1...E+0000" gets 00. The form must be written out at full width,
// since a shorter one would be read at the wrong place or past its end.
std::string pos(const char* form) { return std::string(form[61] == '-' ? "40:" : "00:") + form; }
// The negative counterpart: 80 marks the sign of the number and C0 is 80 together with the 40 of a
// negative exponent. The leading sign in the form is not checked against the helper chosen, so the
// two have to be kept in step by hand.
std::string negf(const char* form) { return std::string(form[61] == '-' ? "C0:" : "80:") + form; }

TEST(Hyperbolic, ExactFigures) {
    // The last figures belong to the arithmetic and not only to the function. For tanh(1e-20) the
    // true value is 1e-20 less about 3.3e-61, while the row holds the digits left after the
    // cancellation, so a change of formula or working precision can move such rows. The rows equal
    // to one follow from rounding: cosh(1e-30) exceeds 1 by 5e-61 and tanh(100) falls short of it
    // by about 2.8e-87, both far below the 58th digit.
    const dtest::Row rows[] = {
        {kFunctions.at("sinh"), num("0"), kZero, "sinh"},
        {kFunctions.at("tanh"), num("0"), kZero, "tanh"},
        {kFunctions.at("cosh"), num("0"), kOne, "cosh"},
        {kFunctions.at("sech"), num("0"), kOne, "sech"},
        {kFunctions.at("sinh"), num("1"), pos("+1.175201193643801456882381850595600815155717981334095870230E+0000"),
         "sinh"},
        {kFunctions.at("sinh"), num("-1"), negf("-1.175201193643801456882381850595600815155717981334095870230E+0000"),
         "sinh"},
        {kFunctions.at("cosh"), num("1"), pos("+1.543080634815243778477905620757061682601529112365863704737E+0000"),
         "cosh"},
        {kFunctions.at("tanh"), num("1"), pos("+7.615941559557648881194582826047935904127685972579365515969E-0001"),
         "tanh"},
        {kFunctions.at("coth"), num("1"), pos("+1.313035285499331303636161246930847832912013941240452655542E+0000"),
         "coth"},
        {kFunctions.at("csch"), num("1"), pos("+8.509181282393215451338427632871752841817246609103396169901E-0001"),
         "csch"},
        {kFunctions.at("sech"), num("1"), pos("+6.480542736638853995749773532261503231084893120719420230380E-0001"),
         "sech"},
        // cancellation near zero
        {kFunctions.at("sinh"), num("1e-10"),
         pos("+1.000000000000000000001666666666666666666667500003500000000E-0010"), "sinh"},
        {kFunctions.at("tanh"), num("1e-20"),
         pos("+1.000000000000000000000000000000000000004950000000000000000E-0020"), "tanh"},
        {kFunctions.at("cosh"), num("1e-30"), kOne, "cosh"},
        {kFunctions.at("tanh"), num("100"), kOne, "tanh"},
        {kFunctions.at("tanh"), num("-100"),
         negf("-1.000000000000000000000000000000000000000000000000000000000E+0000"), "tanh"},
    };
    dtest::check_rows(rows);
}

// The exponential overflows between 23025 and 23026: sinh and cosh go on as
// e^(|x| - ln 2) up to about 23026.54 and saturate beyond.
TEST(Hyperbolic, OverflowThreshold) {
    // One figure serves sinh(23026) and cosh(-23026): cosh is even, and the e^-|x| in which the
    // two differ is some 20000 decimal places below the leading digit.
    const std::string sinh23026 = pos("+5.803771541385113038543890039716149873031452356104478165987E+9999");
    // The largest exponent is 9999 and ln 1E+10000 is about 23025.85, so e^23026 = 1.16E+10000
    // does not fit although its half, 5.80E+9999, does. At 23026.6 the half is about 1.06E+10000
    // and saturates. The reciprocals go the other way: sech(23026) is about 1.7E-10000, below the
    // smallest exponent, and becomes zero.
    const dtest::Row rows[] = {
        {kFunctions.at("sinh"), num("23025"),
         pos("+2.135088231331475817406432965433027508859915977726611886781E+9999"), "sinh"},
        {kFunctions.at("sinh"), num("23026"), sinh23026, "sinh"},
        {kFunctions.at("sinh"), num("-23026"),
         negf("-5.803771541385113038543890039716149873031452356104478165987E+9999"), "sinh"},
        {kFunctions.at("cosh"), num("-23026"), sinh23026, "cosh"},
        {kFunctions.at("cosh"), num("23026.5"),
         pos("+9.568801590565704942004538091587219948749967917050124274528E+9999"), "cosh"},
        {kFunctions.at("sinh"), num("23026.6"), kMax, "sinh"},
        {kFunctions.at("sinh"), num("-30000"), kNegMax, "sinh"},
        {kFunctions.at("cosh"), num("-30000"), kMax, "cosh"},
        {kFunctions.at("cosh"), DR_MAX, kMax, "cosh"},
        {kFunctions.at("sinh"), DR_NEG_MAX, kNegMax, "sinh"},
        // tanh stays +-1 past the overflow instead of DR_MAX / DR_MAX = 0.
        {kFunctions.at("tanh"), num("23026"), kOne, "tanh"},
        {kFunctions.at("tanh"), num("-23026"),
         negf("-1.000000000000000000000000000000000000000000000000000000000E+0000"), "tanh"},
        {kFunctions.at("tanh"), DR_MAX, kOne, "tanh"},
        {kFunctions.at("tanh"), num("99.99"), kOne, "tanh"},
        {kFunctions.at("coth"), num("23026"), kOne, "coth"},
        {kFunctions.at("coth"), DR_NEG_MAX,
         negf("-1.000000000000000000000000000000000000000000000000000000000E+0000"), "coth"},
        {kFunctions.at("sech"), num("23026"), kZero, "sech"},
        {kFunctions.at("csch"), num("-23026"), kZero, "csch"},
    };
    dtest::check_rows(rows);
}

// Zero carries no side here, so the pole is given as the positive maximum; a tiny nonzero argument
// must keep its sign and its size.
TEST(Hyperbolic, ReciprocalPolesAtZero) {
    // For small x, coth x is 1/x + x/3 and csch x is 1/x - x/6. At 3e-58 the correction is around
    // 1e-115 of the result, so 1/x = 3.33...E+0057 is right in all 58 digits.
    const dtest::Row rows[] = {
        {kFunctions.at("coth"), num("0"), kMax, "coth"},
        {kFunctions.at("csch"), num("0"), kMax, "csch"},
        {kFunctions.at("acsch"), num("0"), kMax, "acsch"},
        {kFunctions.at("coth"), rec(kErrorZero), kMax, "coth"},  // any zero record
        // e^x - e^-x is exactly zero below about 1e-57: 1/x, not the pole.
        {kFunctions.at("coth"), num("1e-60"),
         pos("+1.000000000000000000000000000000000000000000000000000000000E+0060"), "coth"},
        {kFunctions.at("csch"), num("-1e-60"),
         negf("-1.000000000000000000000000000000000000000000000000000000000E+0060"), "csch"},
        {kFunctions.at("csch"), num("3e-58"),
         pos("+3.333333333333333333333333333333333333333333333333333333333E+0057"), "csch"},
        {kFunctions.at("coth"), num("-1e-9000"),
         negf("-1.000000000000000000000000000000000000000000000000000000000E+9000"), "coth"},
    };
    dtest::check_rows(rows);
}

TEST(InverseHyperbolic, ExactFigures) {
    // The next 58-digit number after 1, that is 1 + 1e-57, the hardest argument for acosh that is
    // still off the edge of its domain.
    const DecReal just_above_one = num("1.000000000000000000000000000000000000000000000000000000001");
    // Several rows record how many digits survive a sum. acosh(1 + 1e-57) is about sqrt(2e-57) =
    // 4.47e-29, found as the logarithm of a number that close to 1, hence the run of zeros after
    // some 28 digits. asinh(-1) ends differently from asinh(1) because x + sqrt(x^2 + 1) cancels
    // for negative x. At -1e27 the exact sum is near 5e-28 and the expected figure corresponds to
    // 4.99e-28, so it must not be replaced by -ln 2e27.
    const dtest::Row rows[] = {
        {kFunctions.at("asinh"), num("1"), pos("+8.813735870195430252326093249797923090281603282616354107530E-0001"),
         "asinh"},
        {kFunctions.at("asinh"), num("-1"),
         negf("-8.813735870195430252326093249797923090281603282616354107549E-0001"), "asinh"},
        {kFunctions.at("asinh"), num("1e30"),
         pos("+6.977069997038131582995697576198910279610854479322344453510E+0001"), "asinh"},
        {kFunctions.at("asinh"), num("-1e30"),
         negf("-6.977069997038131582995697576198910279610854479322344453510E+0001"), "asinh"},
        {kFunctions.at("acosh"), num("2"), pos("+1.316957896924816708625046347307968444026981971467516479768E+0000"),
         "acosh"},
        {kFunctions.at("acosh"), num("1"), kZero, "acosh"},
        {kFunctions.at("acosh"), just_above_one,
         pos("+4.472135954999579392818347337400000000000000000000000000000E-0029"), "acosh"},
        {kFunctions.at("atanh"), num("0.5"),
         pos("+5.493061443340548456976226184612628523237452789113747258675E-0001"), "atanh"},
        {kFunctions.at("atanh"), num("-0.5"),
         negf("-5.493061443340548456976226184612628523237452789113747258670E-0001"), "atanh"},
        {kFunctions.at("atanh"), num("0"), kZero, "atanh"},
        {kFunctions.at("acoth"), num("1e30"),
         pos("+9.999999999999999999999999999990000000000000000000000000000E-0031"), "acoth"},
        {kFunctions.at("asech"), num("1"), kZero, "asech"},
        {kFunctions.at("acsch"), num("2"), pos("+4.812118250596034474977589134243684231351843343856605196610E-0001"),
         "acsch"},
        {kFunctions.at("acsch"), num("-1e-30"),
         negf("-6.977069997038131582995697576198910279610854479322344453510E+0001"), "acsch"},
        // the last x whose sum still leaves digits keeps them
        {kFunctions.at("asinh"), num("-1e27"),
         negf("-6.286494669406985185525465250254653320502458973586540354041E+0001"), "asinh"},
    };
    dtest::check_rows(rows);
}

// Pairs that the formulas make equal digit for digit.
TEST(InverseHyperbolic, Identities) {
    // One identity per row: f at x has to give the same record as g at y, where y is 1/x.
    struct Pair {
        const char* f;
        const char* x;
        const char* g;
        const char* y;
    };
    // Each x has a reciprocal that is exact in decimal, such as 1/2 = 0.5 or 1/1e-30 = 1e30. Both
    // sides then start from the same number; with an x like 3 the rounding of y would enter the
    // comparison.
    const Pair rows[] = {
        {"acoth", "2", "atanh", "0.5"},
        {"asech", "0.5", "acosh", "2"},
        {"acsch", "1", "asinh", "1"},
        {"acsch", "1e-30", "asinh", "1e30"},
    };
    for (const Pair& p : rows) {
        const DecReal x = num(p.x), y = num(p.y);
        DecReal a, b;
        kFunctions.at(p.f)(&x, &a);
        kFunctions.at(p.g)(&y, &b);
        EXPECT_REC(a, b) << p.f << "(" << p.x << ") vs " << p.g << "(" << p.y << ")";
    }
}

// Comparisons with 1 decide by the kernel difference: 0.999...9 with 58
// nines counts as 1, with 57 nines it is inside the domain.
TEST(InverseHyperbolic, DomainsAndPoles) {
    // 58 nines still fill the mantissa exactly, so this is 1 - 1e-58 and not a literal already
    // rounded to 1. Any treatment as 1 comes from the functions themselves.
    const DecReal nines58 = num("0.9999999999999999999999999999999999999999999999999999999999");
    DecReal neg_nines58 = nines58;
    // Setting the sign bit alone leaves the digits and the other bits of the byte as they were, so
    // both sides of the atanh pole are tried with the same magnitude.
    neg_nines58.bytes[0] |= DR_NEG;
    // A domain error gives the error zero, which is distinct from the plain zero expected of
    // acosh(1) and asech(1). The edges are not treated alike: atanh at 1 and -1 is a pole and
    // saturates by sign, while acoth at the same points, and asech at 0, count as outside the
    // domain.
    const dtest::Row rows[] = {
        {kFunctions.at("acosh"), num("0.5"), kErrorZero, "acosh"},
        {kFunctions.at("acosh"), num("-2"), kErrorZero, "acosh"},
        {kFunctions.at("acosh"), num("0"), kErrorZero, "acosh"},
        {kFunctions.at("acosh"), num("0.999999999999999999999999999999999999999999999999999999999"), kErrorZero,
         "acosh"},
        {kFunctions.at("atanh"), num("2"), kErrorZero, "atanh"},
        {kFunctions.at("atanh"), num("-1.000000000000000000000000000000000000000000000000000000001"), kErrorZero,
         "atanh"},
        {kFunctions.at("atanh"), num("1"), kMax, "atanh"},  // the poles, by side
        {kFunctions.at("atanh"), num("-1"), kNegMax, "atanh"},
        {kFunctions.at("atanh"), nines58, kMax, "atanh"},
        {kFunctions.at("atanh"), neg_nines58, kNegMax, "atanh"},
        {kFunctions.at("acoth"), num("1"), kErrorZero, "acoth"},
        {kFunctions.at("acoth"), num("-1"), kErrorZero, "acoth"},
        {kFunctions.at("acoth"), num("0.5"), kErrorZero, "acoth"},
        {kFunctions.at("acoth"), num("0"), kErrorZero, "acoth"},
        {kFunctions.at("acoth"), nines58, kErrorZero, "acoth"},
        {kFunctions.at("asech"), num("0"), kErrorZero, "asech"},
        {kFunctions.at("asech"), num("-0.5"), kErrorZero, "asech"},
        {kFunctions.at("asech"), num("2"), kErrorZero, "asech"},
        {kFunctions.at("asech"), num("1.000000000000000000000000000000000000000000000000000000001"), kErrorZero,
         "asech"},
    };
    dtest::check_rows(rows);
}

// From |x| = 1e5000 on x^2 leaves the exponent range: the sum is x + |x|,
// so the results are ln 2x (within a unit of the 58th digit of the true
// value), not the ln x that a saturated square would give.
TEST(InverseHyperbolic, SquaresBeyondTheExponentRange) {
    // The figures can be checked by hand: asinh(7e9000) is ln 1.4e9001 = 9001 ln 10 + ln 1.4,
    // about 20725.90. The asech and acsch rows reach the same range through the reciprocal:
    // 1/4e-9000 is 2.5e8999, so the result is ln 5e8999, about 20722.57.
    const dtest::Row rows[] = {
        {kFunctions.at("asinh"), num("7e9000"),
         pos("+2.072590489427602641477644567702417922470762598252289890074E+0004"), "asinh"},
        {kFunctions.at("acosh"), num("4e9000"),
         pos("+2.072534527848809099209017478852365239811413989806203755005E+0004"), "acosh"},
        {kFunctions.at("asech"), num("4e-9000"),
         pos("+2.072257268976585121085250586003781969184183789752459652904E+0004"), "asech"},
        {kFunctions.at("acsch"), num("1e-9000"),
         pos("+2.072395898412697110147134032428073604497798889779331703954E+0004"), "acsch"},
        // the sum cancels to zero, as from -1e28 on: -asinh(-x)
        {kFunctions.at("asinh"), num("-7e9000"),
         negf("-2.072590489427602641477644567702417922470762598252289890074E+0004"), "asinh"},
        {kFunctions.at("acsch"), num("-1e-9000"),
         negf("-2.072395898412697110147134032428073604497798889779331703954E+0004"), "acsch"},
    };
    dtest::check_rows(rows);
}

// Calls every function in the map once with separate records and once with the result written over
// the argument. A function that stores part of its result before it has finished reading x would
// differ between the two.
TEST(Hyperbolic, ResultMayAliasArgument) {
    for (const auto& f : kFunctions) {
        // The argument has to lie inside the domain, or both calls could return the same error
        // record and prove nothing. 0.75 suits the other ten, including atanh and asech, which
        // need values below 1; acosh and acoth need one above 1.
        const DecReal x = num(f.first == "acosh" || f.first == "acoth" ? "2.25" : "0.75");
        // r is a copy, so the in-place call cannot disturb x, and expect comes from the call that
        // has no overlap.
        DecReal expect, r = x;
        f.second(&x, &expect);
        f.second(&r, &r);
        EXPECT_REC(r, expect) << f.first;
    }
}

}  // namespace
