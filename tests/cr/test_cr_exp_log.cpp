// The correctly rounded exponentials and logarithms (cr/exp.cpp, cr/log.cpp):
// the exact cases and ties found without a search, the tiny arguments whose
// result lies a hair from the argument or from 1, the range ends, domain
// errors and marked operands, by every mode; and on random arguments over
// every band, the relations the seven modes must keep among themselves, with
// the Ziv loop never reaching its cap.
#include <decreal/decreal.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "cr/ziv.h"
#include "support.h"

namespace {

using Fn = void (*)(const DecReal*, DecRounding, DecReal*);

// Pairs a function with the name the case tables use to find it. The name also appears in failure
// messages, and its first letter picks the argument bands in the random test.
struct Named {
    const char* name;
    Fn fn;
};
// The random test walks this whole table and takes a name that begins with l for a logarithm, so a
// new entry must keep to that rule.
const Named kFunctions[] = {{"exp", dec_cr_exp},     {"expm1", dec_cr_expm1}, {"exp2", dec_cr_exp2},
                            {"exp10", dec_cr_exp10}, {"ln", dec_cr_ln},       {"log1p", dec_cr_log1p},
                            {"log2", dec_cr_log2},   {"log10", dec_cr_log10}};

// Searches by content, entry after entry. An unknown name records a failure that does not stop the
// run, so a callable pointer still has to be returned.
Fn fn_of(const std::string& name) {
    for (const Named& f : kFunctions) {
        if (name == f.name) return f.fn;
    }
    ADD_FAILURE() << "no function " << name;
    return dec_cr_exp;
}

constexpr unsigned X = DR_FLAG_INEXACT;
// A record prints as one digit, the point and 57 more digits, and these pads fill the fraction:
// 1.024 has three decimals and takes 54 zeros, which is k56_0.substr(2).
const std::string k57_0(57, '0');
const std::string k56_0(56, '0');
const std::string k58_9(58, '9');

std::string text(const DecReal& r) {
    char out[DR_TEXT_SIZE];
    dec_to_text(out, &r);
    return out;
}

// Every mode (-1: the same in all seven) gives `expected` with `flags`.
struct Case {
    const char* fn;
    const char* x;  // free text
    // Cast to DecRounding: 0 to 2 are the nearest rules (half even, half up, half down), 3 is
    // toward zero, 4 away from zero, 5 floor and 6 ceiling.
    int mode;
    std::string expected;  // text form, or "error" / "max" / "negmax"
    // Compared as a whole set, so a flag too many fails just as a missing one does.
    unsigned flags;
};

// Parses the operand once, then runs the function in the one mode named or in all seven. Mode -1
// suits results that no rounding touches: exact values, poles and domain errors.
void check(const Case& c) {
    DecReal x;
    dec_from_text(c.x, &x);
    for (int m = 0; m < 7; ++m) {
        if (c.mode >= 0 && m != c.mode) continue;
        DecReal r;
        // Parsing the operand or the previous mode may have left flags set; after this, what is
        // read below comes from the one call.
        dec_clear_flags();
        fn_of(c.fn)(&x, static_cast<DecRounding>(m), &r);
        const unsigned flags = dec_flags();
        std::string want = c.expected;
        if (want == "error") want = dtest::kErrorZero;
        if (want == "max") want = dtest::kMax;
        if (want == "negmax") want = dtest::kNegMax;
        // The plain text form is 66 characters long: sign, 58 digits, point, E and a signed
        // four-digit exponent. A 69-character expectation is one of the dtest constants and is
        // compared in the longer form that dtest::show writes.
        const std::string got = want.size() == 69 ? dtest::show(r) : text(r);
        EXPECT_EQ(got, want) << c.fn << "(" << c.x << ") mode " << m;
        EXPECT_EQ(flags, c.flags) << c.fn << "(" << c.x << ") mode " << m;
    }
}

// The powers of two sit at the ends of what 58 digits can hold: 2^192 and 5^82, the digits of
// 2^-82, both have exactly 58. One step further, 2^193 and 2^-83 need 59.
TEST(CrExpLog, ExactResultsAreExactInEveryMode) {
    const Case cases[] = {
        {"exp", "0", -1, "+1." + k57_0 + "E+0000", 0},
        {"exp2", "0", -1, "+1." + k57_0 + "E+0000", 0},
        {"exp10", "0", -1, "+1." + k57_0 + "E+0000", 0},
        {"expm1", "0", -1, "+0." + k57_0 + "E+0000", 0},
        {"exp2", "10", -1, "+1.024" + k56_0.substr(2) + "E+0003", 0},
        {"exp2", "-3", -1, "+1.25" + k56_0.substr(1) + "E-0001", 0},
        {"exp2", "192", -1, "+6.277101735386680763835789423207666416102355444464034512896E+0057", 0},
        {"exp2", "-82", -1, "+2.067951531382569187178521730174907133914530277252197265625E-0025", 0},
        {"exp10", "-7", -1, "+1." + k57_0 + "E-0007", 0},
        {"exp10", "9999", -1, "+1." + k57_0 + "E+9999", 0},
        {"ln", "1", -1, "+0." + k57_0 + "E+0000", 0},
        {"log1p", "0", -1, "+0." + k57_0 + "E+0000", 0},
        {"log10", "1000", -1, "+3." + k57_0 + "E+0000", 0},
        {"log10", "1E-9999", -1, "-9.999" + k56_0.substr(2) + "E+0003", 0},
        {"log2", "1024", -1, "+1." + k57_0 + "E+0001", 0},
        {"log2", "0.125", -1, "-3." + k57_0 + "E+0000", 0},
        {"log2", "6.277101735386680763835789423207666416102355444464034512896E57", -1, "+1.92" + k56_0.substr(1) + "E+0002", 0},
        {"log2", "2.067951531382569187178521730174907133914530277252197265625E-25", -1, "-8.2" + k56_0 + "E+0001", 0},
        // 2^-83 = 5^83 10^-83 has 59 digits ending in 5: a tie, rounded once.
        {"exp2", "-83", 0, "+1.033975765691284593589260865087453566957265138626098632812E-0025", X},
        {"exp2", "-83", 1, "+1.033975765691284593589260865087453566957265138626098632813E-0025", X},
        {"exp2", "-83", 2, "+1.033975765691284593589260865087453566957265138626098632812E-0025", X},
        {"exp2", "-83", 6, "+1.033975765691284593589260865087453566957265138626098632813E-0025", X},
    };
    for (const Case& c : cases) check(c);
}

TEST(CrExpLog, TinyArgumentsLieAHairFromTheArgumentOrFromOne) {
    // The neighbours of 1 are not evenly spaced: the next record above is 1 + 1E-57, the next
    // below is 1 - 1E-58, because the exponent drops there.
    const std::string one_up = "+1." + std::string(56, '0') + "1E+0000";
    const std::string one = "+1." + k57_0 + "E+0000";
    const std::string below_one = "+9." + std::string(57, '9') + "E-0001";
    const Case cases[] = {
        {"exp", "1E-100", 0, one, X},
        {"exp", "1E-100", 6, one_up, X},
        {"exp", "1E-100", 5, one, X},
        {"exp", "-1E-100", 5, below_one, X},
        {"exp", "-1E-100", 1, one, X},
        {"exp10", "3E-70", 4, one_up, X},
        {"exp2", "-3E-70", 3, below_one, X},
        {"expm1", "1E-5000", 3, "+1." + k57_0 + "E-5000", X},
        {"expm1", "1E-5000", 6, "+1." + std::string(56, '0') + "1E-5000", X},
        {"expm1", "-1E-5000", 5, "-1." + k57_0 + "E-5000", X},
        {"expm1", "-1E-5000", 3, "-9." + std::string(57, '9') + "E-5001", X},
        {"log1p", "1E-5000", 3, "+9." + std::string(57, '9') + "E-5001", X},
        {"log1p", "1E-5000", 0, "+1." + k57_0 + "E-5000", X},
        {"log1p", "-1E-5000", 5, "-1." + std::string(56, '0') + "1E-5000", X},
        // Within the series range, where the first step sees only x.
        {"expm1", "1E-30", 6, "+1.000000000000000000000000000000500000000000000000000000001E-0030", X},
        {"expm1", "1E-30", 3, "+1.000000000000000000000000000000500000000000000000000000000E-0030", X},
        {"log1p", "1E-30", 3, "+9.999999999999999999999999999995000000000000000000000000000E-0031", X},
        {"ln", "1.000000000000000000000000000000000000000000000000000000001", 3,
         "+9.999999999999999999999999999999999999999999999999999999995E-0058", X},
        {"ln", "0.9999999999999999999999999999999999999999999999999999999999", 3,
         "-1.000000000000000000000000000000000000000000000000000000000E-0058", X},
    };
    // Example: log1p(1E-5000) is 1E-5000 less about 5E-10001, so toward zero gives 9.99...9E-5001
    // while half even returns the argument. In expm1(1E-30) the term x^2/2 shows up as the 5 in
    // the middle, and x^3/6 lies below the last digit, where it decides the ceiling.
    for (const Case& c : cases) check(c);
}

TEST(CrExpLog, RangeEndsDomainErrorsAndMarkedOperands) {
    // Results past either range end are also inexact, so O and U include X. Poles and domain
    // errors involve no rounding and raise their flag alone.
    const unsigned O = DR_FLAG_OVERFLOW | X, U = DR_FLAG_UNDERFLOW | X, I = DR_FLAG_INVALID, P = DR_FLAG_DIVZERO;
    const std::string largest = "+9." + std::string(57, '9') + "E+9999";
    const std::string zero = "+0." + k57_0 + "E+0000";
    const std::string least = "+1." + k57_0 + "E-9999";
    const Case cases[] = {
        {"exp", "23100", 0, "max", O},
        {"exp", "23100", 3, largest, O},
        {"exp", "1E6", 5, largest, O},
        {"exp", "1E6", 6, "max", O},
        {"exp10", "10000", 0, "max", O},
        {"exp2", "40000", 4, "max", O},
        {"expm1", "1E6", 0, "max", O},
        {"exp", "-23100", 0, zero, U},
        {"exp", "-23100", 6, least, U},
        {"exp", "-1E6", 4, least, U},
        {"exp10", "-10000", 1, zero, U},
        {"exp10", "-10000", 6, least, U},
        {"exp2", "-1E5", 5, zero, U},
        {"expm1", "-1E6", 3, "-9." + std::string(57, '9') + "E-0001", X},
        {"expm1", "-1E6", 0, "-1." + k57_0 + "E+0000", X},
        {"ln", "0", -1, "negmax", P},
        {"ln", "-2", -1, "error", I},
        {"log2", "-1E-50", -1, "error", I},
        {"log10", "0", -1, "negmax", P},
        {"log1p", "-1", -1, "negmax", P},
        {"log1p", "-7.5", -1, "error", I},
    };
    // exp(-23100) is about 1E-10032, far below half of 1E-9999, so half even gives zero and
    // ceiling the least record. expm1(-1E6) is a hair above -1, an ordinary rounding without the
    // underflow flag.
    for (const Case& c : cases) check(c);
    // An operand marked DR_ERROR gives the error zero; DR_OVERFLOW is ignored.
    DecReal marked = DR_ONE, r;
    // The marks share the first byte with the sign, so they are or-ed in to leave the rest of the
    // record as it was.
    marked.bytes[0] |= DR_ERROR;
    dec_clear_flags();
    dec_cr_ln(&marked, DR_ROUND_HALF_EVEN, &r);
    EXPECT_EQ(dtest::show(r), dtest::kErrorZero);
    marked = DR_ONE;
    marked.bytes[0] |= DR_OVERFLOW;
    // ln(1) is exactly zero, so a plain zero here shows that the mark neither changes the value
    // nor passes into the result.
    dec_cr_ln(&marked, DR_ROUND_HALF_EVEN, &r);
    EXPECT_EQ(dtest::show(r), dtest::kZero);
    // 7 is one past the last mode; the operand is valid, so the mode alone causes the error zero.
    dec_cr_exp(&DR_ONE, static_cast<DecRounding>(7), &r);
    EXPECT_EQ(dtest::show(r), dtest::kErrorZero);
    // The result may alias the operand.
    DecReal x = DR_ONE;
    // Works only if the operand has been read for the last time before the result is written.
    dec_cr_exp10(&x, DR_ROUND_HALF_EVEN, &x);
    EXPECT_EQ(text(x), "+1." + k57_0 + "E+0001");
}

// b is the next record above a (both positive, 58 digits): the digits plus
// one unit, carried into the exponent at 9.99...9.
bool next_up(const DecReal& a, const DecReal& b) {
    std::string t = text(a);
    // In the text form the sign is at 0, the first digit at 1, the fraction at 3 to 59 and the E
    // at 60, so the exponent with its sign starts at 61.
    int e = std::stoi(t.substr(61));
    std::string d = t.substr(1, 1) + t.substr(3, 57);
    // Carries from the last digit leftwards: trailing nines turn to 0 and the first other digit
    // goes up by one, as 1.299 becomes 1.300.
    int i = 57;
    while (i >= 0 && d[static_cast<std::size_t>(i)] == '9') d[static_cast<std::size_t>(i--)] = '0';
    // All 58 digits were nines: 9.99...9E-0001 is followed by 1.00...0E+0000.
    if (i < 0) {
        d = "1" + std::string(57, '0');
        ++e;
    } else {
        ++d[static_cast<std::size_t>(i)];
    }
    char es[16];
    // The sign is written apart from the magnitude so that the exponent is padded to four digits
    // as in the text form, for example -0025.
    std::snprintf(es, sizeof es, "%c%04d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return text(b) == "+" + d.substr(0, 1) + "." + d.substr(1) + "E" + es;
}

// For random arguments over each function's bands: floor and ceiling are
// neighbours (or equal, without the inexact flag), toward-zero and away
// match them by sign, and each nearest mode gives one of the two.
TEST(CrExpLog, ModesAgreeOnRandomArgumentsAndTheCapIsNeverHit) {
    // A fixed seed gives the same arguments on each run, so a failure can be repeated.
    std::mt19937_64 rng(20270103);
    // The counter is compared with its own earlier value, so hits counted before this test do not
    // matter.
    const unsigned long cap_before = decreal::cr::cr_cap_hits();
    // Repeated entries weigh a band more heavily. With exponent 3 the argument stays below 10^4,
    // so even exp10 of a positive one stays below 1E+10000.
    const int bands_exp[] = {-60, -30, -12, -6, -5, -3, -1, 0, 0, 1, 1, 2, 3};
    const int bands_log[] = {-9999, -500, -40, -3, -1, -1, 0, 0, 1, 4, 57, 60, 400, 9999};
    for (const Named& f : kFunctions) {
        const bool is_log = f.name[0] == 'l';
        for (int i = 0; i < 400; ++i) {
            // The exponentials get a minus sign two times in three, log1p one time in three; ln,
            // log2 and log10 stay positive because their domain demands it.
            std::string s = (!is_log || (f.fn == dec_cr_log1p && i % 2)) && (i % 3) ? "-" : "";
            s += static_cast<char>('1' + rng() % 9);
            s += '.';
            for (int k = 0; k < 57; ++k) s += static_cast<char>('0' + rng() % 10);
            // The two moduli are the lengths of the band arrays and must change with them.
            int e = is_log ? bands_log[rng() % 14] : bands_exp[rng() % 13];
            // log1p needs an argument above -1; exponent -1 keeps a negative one at -0.99...9 or
            // nearer zero.
            if (f.fn == dec_cr_log1p && s[0] == '-' && e >= 0) e = -1;
            s += "E" + std::to_string(e);
            DecReal x, r[7];
            dec_from_text(s.c_str(), &x);
            unsigned flags[7];
            for (int m = 0; m < 7; ++m) {
                dec_clear_flags();
                f.fn(&x, static_cast<DecRounding>(m), &r[m]);
                flags[m] = dec_flags();
            }
            const DecReal& lo = r[DR_ROUND_FLOOR];
            const DecReal& hi = r[DR_ROUND_CEILING];
            const bool neg = (hi.bytes[0] & DR_NEG) != 0;
            // An exact result would make floor and ceiling equal and the neighbour check below
            // meaningless, so this ends the test at once.
            ASSERT_TRUE(flags[DR_ROUND_FLOOR] & X) << f.name << "(" << s << ")";
            DecReal alo, ahi;
            dec_abs(&lo, &alo);
            dec_abs(&hi, &ahi);
            // next_up takes positive records, hence the absolute values. For a negative result the
            // ceiling has the smaller magnitude, so the two change places.
            EXPECT_TRUE(neg ? next_up(ahi, alo) : next_up(alo, ahi)) << f.name << "(" << s << ")";
            EXPECT_TRUE(dtest::same(r[DR_ROUND_TOWARD_ZERO], neg ? hi : lo)) << f.name << "(" << s << ")";
            EXPECT_TRUE(dtest::same(r[DR_ROUND_AWAY_FROM_ZERO], neg ? lo : hi)) << f.name << "(" << s << ")";
            // Modes 0 to 2 are the nearest rules; which neighbour is right is not decided here,
            // just that no third value appears.
            for (int m = 0; m < 3; ++m) {
                EXPECT_TRUE(dtest::same(r[m], lo) || dtest::same(r[m], hi)) << f.name << "(" << s << ") mode " << m;
            }
        }
    }
    EXPECT_EQ(decreal::cr::cr_cap_hits(), cap_before);
}

}  // namespace
