// Natural and decimal logarithm and the exponent services.
#include "engines/ln_division.h"
#include "functions/log.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

#include "register_forms.h"
#include "support.h"

#include <fstream>
#include <sstream>
#include <string>

using namespace decreal;
using dtest::num;
using dtest::rec;

namespace {

struct Case {
    const char* name;
    DecReal x;
    const char* expected;
};

using dtest::kZero;
using dtest::kErrorZero;
using dtest::kNegMax;
TEST(Ln, ExactValues) {
    const Case cases[] = {
        {"one", DR_ONE, kZero},
        {"zero", DR_ZERO, kNegMax},
        {"error zero", rec(kErrorZero), kNegMax},
        {"negative", num("-2"), kErrorZero},
        {"10: series on v = 1", num("10"), "00:+2.302585092994045684017991454684364207601101488628772976033E+0000"},
        {"100", num("100"), "00:+4.605170185988091368035982909368728415202202977257545952066E+0000"},
        {"1e-10", num("1e-10"), "80:-2.302585092994045684017991454684364207601101488628772976033E+0001"},
        {"2", num("2"), "40:+6.931471805599453094172321214581765680755001343602552541210E-0001"},
        {"0.5: E = 0, -S alone", num("0.5"), "C0:-6.931471805599453094172321214581765680755001343602552541206E-0001"},
        {"3", num("3"), "00:+1.098612288668109691395245236922525704647490557822749451735E+0000"},
        {"5", num("5"), "00:+1.609437912434100374600759333226187639525601354268517721912E+0000"},
        {"1.1: pseudo-division", num("1.1"), "40:+9.531017980432486004395212328076509222060536530864419918500E-0002"},
        {"1.0999: series", num("1.0999"), "40:+9.521926658093390883263801479321011699723805645369022251308E-0002"},
        {"9.95: series on 0.995", num("9.95"), "00:+2.297572551170501401974897715725996426214503657580444268752E+0000"},
        {"0.99", num("0.99"), "C0:-1.005033585350144118354885755854770608551500767462987337869E-0002"},
        {"9.9: series", num("9.9"), "00:+2.292534757140544242834442597125816501515586480954143102654E+0000"},
        {"1 + 1e-57", rec("+1.000000000000000000000000000000000000000000000000000000001E+0000"),
         "40:+9.999999999999999999999999999999999999999999999999999999994E-0058"},
        {"58 nines: 1 - v is zero", rec("+9.999999999999999999999999999999999999999999999999999999999E-0001"), kZero},
        {"DR_MAX: E = 10000, unmarked", DR_MAX, "00:+2.302585092994045684017991454684364207601101488628772976033E+0004"},
        {"5e-1000: E = -999", num("5e-1000"), "80:-2.300975655081611583643390695351138019961575887274504458311E+0003"},
    };
    for (const Case& c : cases) {
        DecReal r;
        dec_ln(&c.x, &r);
        EXPECT_REC(r, c.expected) << c.name;
    }
}

TEST(Ln, ResultMayAliasTheArgument) {
    DecReal x = num("2");
    dec_ln(&x, &x);
    EXPECT_REC(x, "40:+6.931471805599453094172321214581765680755001343602552541210E-0001");
    x = num("1000");
    dec_log10(&x, &x);
    EXPECT_REC(x, num("3"));
}

TEST(Log10, ExactValuesAndPassThrough) {
    const Case cases[] = {
        {"one", DR_ONE, kZero},
        {"zero passes DR_NEG_MAX", DR_ZERO, kNegMax},
        {"negative passes the error zero", num("-2"), kErrorZero},
        {"1000", num("1000"), "00:+3.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"0.001", num("0.001"), "80:-3.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"10", num("10"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"2", num("2"), "40:+3.010299956639811952137388947244930267681898814621085413106E-0001"},
        {"1e-5000", num("1e-5000"), "80:-5.000000000000000000000000000000000000000000000000000000002E+0003"},
    };
    for (const Case& c : cases) {
        DecReal r;
        dec_log10(&c.x, &r);
        EXPECT_REC(r, c.expected) << c.name;
    }
}

TEST(Exponent, AsAValue) {
    const Case cases[] = {
        {"123.45", num("123.45"), "00:+2.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"0.00123", num("0.00123"), "80:-3.000000000000000000000000000000000000000000000000000000000E+0000"},
        {"-3e20", num("-3e20"), "00:+2.000000000000000000000000000000000000000000000000000000000E+0001"},
        {"9e9999", num("9e9999"), "00:+9.999000000000000000000000000000000000000000000000000000000E+0003"},
        {"5", num("5"), kZero},
        {"zero", DR_ZERO, kZero},
    };
    for (const Case& c : cases) {
        DecReal r;
        dec_exponent(&c.x, &r);
        EXPECT_REC(r, c.expected) << c.name;
    }
}

TEST(Exponent, PlusOneCrossesTheEnds) {
    const Case cases[] = {
        {"9999 + 1", num("9e9999"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0004"},
        {"-1000 + 1", num("2e-1000"), "80:-9.990000000000000000000000000000000000000000000000000000000E+0002"},
        {"-1 + 1", num("0.5"), kZero},
        {"19 + 1", num("7e19"), "00:+2.000000000000000000000000000000000000000000000000000000000E+0001"},
        {"-9999 + 1", num("1e-9999"), "80:-9.998000000000000000000000000000000000000000000000000000000E+0003"},
    };
    for (const Case& c : cases) {
        EXPECT_REC(exponent_value(c.x, true), c.expected) << c.name;
    }
}

// ln 10/m from the pseudo-division alone: S lies within about 1e-58 below
// the true value, exact over 64 fraction digits in Work1.
TEST(Ln, PseudoDivisionSum) {
    struct Row {
        const char* x;
        const char* s_digits;  // ln(10/m) from its units digit, truncated
    } rows[] = {
        {"2", "16094379124341003746007593332261876395256013542685177219126"},    // ln 5
        {"5", "06931471805599453094172321214581765680755001343602552541206"},    // ln 2
        {"1.1", "22072749131897208239740393314035991153804961233201287768480"},  // ln(10/1.1)
        {"9.8", "00202027073175194484080453010241923878525333837335683210271"},  // ln(10/9.8)
    };
    for (const Row& row : rows) {
        RegA = num(row.x);
        k_form_gap();
        k_load_gap();
        k_pseudo_divide_gap();
        std::string got;
        for (int p = 3; p < 3 + 57; ++p) got += static_cast<char>('0' + ds_get_digit(Work1, p));
        EXPECT_EQ(got, std::string(row.s_digits).substr(0, 57)) << row.x;
    }
}

}  // namespace
