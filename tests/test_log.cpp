// Natural and decimal logarithm and the exponent services.
#include "engines/fixed_point.h"
#include "engines/ln_division.h"
#include "functions/log.h"
#include "kernel/digits.h"
#include "kernel/registers.h"

#include "register_forms.h"
#include "support.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>

using namespace decreal;
using dtest::num;
using dtest::rec;

namespace {

using dtest::kZero;
using dtest::kErrorZero;
using dtest::kNegMax;
// The result is E ln 10 - S, with E the decimal exponent plus one and S = ln(10/m) for mantissa m.
// For 1.1, E is 1 and S is 2.2072..., which leaves 0.0953.... For 5e-1000, E is -999.
TEST(Ln, ExactValues) {
    // The digits are pinned as computed, so ln 2 ends differently in two rows. For x = 2 it is ln
    // 10 - ln 5 at 57 decimals, 976033 - 721912 = 254121, giving the ending 1210; for x = 0.5 it
    // is -S alone and ends in 1206.
    const dtest::Row cases[] = {
        {dec_ln, DR_ONE, kZero, "one"},
        {dec_ln, DR_ZERO, kNegMax, "zero"},
        {dec_ln, rec(kErrorZero), kNegMax, "error zero"},
        {dec_ln, num("-2"), kErrorZero, "negative"},
        {dec_ln, num("10"), "00:+2.302585092994045684017991454684364207601101488628772976033E+0000",
         "10: series on v = 1"},
        {dec_ln, num("100"), "00:+4.605170185988091368035982909368728415202202977257545952066E+0000", "100"},
        {dec_ln, num("1e-10"), "80:-2.302585092994045684017991454684364207601101488628772976033E+0001", "1e-10"},
        {dec_ln, num("2"), "40:+6.931471805599453094172321214581765680755001343602552541210E-0001", "2"},
        {dec_ln, num("0.5"), "C0:-6.931471805599453094172321214581765680755001343602552541206E-0001",
         "0.5: E = 0, -S alone"},
        {dec_ln, num("3"), "00:+1.098612288668109691395245236922525704647490557822749451735E+0000", "3"},
        {dec_ln, num("5"), "00:+1.609437912434100374600759333226187639525601354268517721912E+0000", "5"},
        {dec_ln, num("1.1"), "40:+9.531017980432486004395212328076509222060536530864419918500E-0002",
         "1.1: pseudo-division"},
        {dec_ln, num("1.0999"), "40:+9.521926658093390883263801479321011699723805645369022251308E-0002",
         "1.0999: series"},
        {dec_ln, num("9.95"), "00:+2.297572551170501401974897715725996426214503657580444268752E+0000",
         "9.95: series on 0.995"},
        {dec_ln, num("0.99"), "C0:-1.005033585350144118354885755854770608551500767462987337869E-0002", "0.99"},
        {dec_ln, num("9.9"), "00:+2.292534757140544242834442597125816501515586480954143102654E+0000", "9.9: series"},
        {dec_ln, rec("+1.000000000000000000000000000000000000000000000000000000001E+0000"),
         "40:+9.999999999999999999999999999999999999999999999999999999994E-0058", "1 + 1e-57"},
        {dec_ln, rec("+9.999999999999999999999999999999999999999999999999999999999E-0001"), kZero,
         "58 nines: 1 - v is zero"},
        {dec_ln, DR_MAX, "00:+2.302585092994045684017991454684364207601101488628772976033E+0004",
         "DR_MAX: E = 10000, unmarked"},
        {dec_ln, num("5e-1000"), "80:-2.300975655081611583643390695351138019961575887274504458311E+0003",
         "5e-1000: E = -999"},
    };
    dtest::check_rows(cases);
}

// Argument and result share storage here, so the functions must be done with the argument before
// they write the result.
TEST(Ln, ResultMayAliasTheArgument) {
    DecReal x = num("2");
    dec_ln(&x, &x);
    EXPECT_REC(x, "40:+6.931471805599453094172321214581765680755001343602552541210E-0001");
    x = num("1000");
    dec_log10(&x, &x);
    EXPECT_REC(x, num("3"));
}

// The results of dec_ln for zero and negative arguments must come through unscaled. Dividing
// DR_NEG_MAX by ln 10 would give about -4.34e9999 instead of the limit itself.
TEST(Log10, ExactValuesAndPassThrough) {
    // Small powers of ten come out whole, but the row for 1e-5000 pins a last digit of 2, so a
    // whole result cannot be assumed for every power.
    const dtest::Row cases[] = {
        {dec_log10, DR_ONE, kZero, "one"},
        {dec_log10, DR_ZERO, kNegMax, "zero passes DR_NEG_MAX"},
        {dec_log10, num("-2"), kErrorZero, "negative passes the error zero"},
        {dec_log10, num("1000"), "00:+3.000000000000000000000000000000000000000000000000000000000E+0000", "1000"},
        {dec_log10, num("0.001"), "80:-3.000000000000000000000000000000000000000000000000000000000E+0000", "0.001"},
        {dec_log10, num("10"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000", "10"},
        {dec_log10, num("2"), "40:+3.010299956639811952137388947244930267681898814621085413106E-0001", "2"},
        {dec_log10, num("1e-5000"), "80:-5.000000000000000000000000000000000000000000000000000000002E+0003", "1e-5000"},
    };
    dtest::check_rows(cases);
}

// The exponent is that of the normalized form: 123.45 is 1.2345e2 and gives 2. The argument's sign
// plays no part, and zero gives 0 just as 5 does.
TEST(Exponent, AsAValue) {
    const dtest::Row cases[] = {
        {dec_exponent, num("123.45"), "00:+2.000000000000000000000000000000000000000000000000000000000E+0000",
         "123.45"},
        {dec_exponent, num("0.00123"), "80:-3.000000000000000000000000000000000000000000000000000000000E+0000",
         "0.00123"},
        {dec_exponent, num("-3e20"), "00:+2.000000000000000000000000000000000000000000000000000000000E+0001", "-3e20"},
        {dec_exponent, num("9e9999"), "00:+9.999000000000000000000000000000000000000000000000000000000E+0003",
         "9e9999"},
        {dec_exponent, num("5"), kZero, "5"},
        {dec_exponent, DR_ZERO, kZero, "zero"},
    };
    dtest::check_rows(cases);
}

// This is the E of the logarithm. 9999 + 1 needs five digits and no longer fits an exponent field,
// so it has to be built as a number; -1 + 1 must be a plain zero without sign or flags.
TEST(Exponent, PlusOneCrossesTheEnds) {
    // Wraps the two-argument service in the signature that the row table takes.
    const dtest::Unary plus_one = [](const DecReal* x, DecReal* r) { *r = exponent_value(*x, true); };
    const dtest::Row cases[] = {
        {plus_one, num("9e9999"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0004", "9999 + 1"},
        {plus_one, num("2e-1000"), "80:-9.990000000000000000000000000000000000000000000000000000000E+0002",
         "-1000 + 1"},
        {plus_one, num("0.5"), kZero, "-1 + 1"},
        {plus_one, num("7e19"), "00:+2.000000000000000000000000000000000000000000000000000000000E+0001", "19 + 1"},
        {plus_one, num("1e-9999"), "80:-9.998000000000000000000000000000000000000000000000000000000E+0003",
         "-9999 + 1"},
    };
    dtest::check_rows(cases);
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
        // Each call works on the registers that the one before it left, so the order is fixed:
        // mantissa in RegA, gap formed, gap loaded, then the division that leaves S in Work1.
        RegA = num(row.x);
        k_form_gap();
        k_load_gap();
        k_pseudo_divide_gap();
        std::string got;
        // Digit position 3 of Work1 is the units digit of S, so the 57 digits read are that one
        // and 56 decimals.
        for (int p = 3; p < 3 + 57; ++p) got += static_cast<char>('0' + ds_get_digit(Work1, p));
        // The reference strings hold 59 digits. The last two are left out because S may be low by
        // about 1e-58, which reaches just those places.
        EXPECT_EQ(got, std::string(row.s_digits).substr(0, 57)) << row.x;
    }
}

// ln_division against the steps one by one (the register form) on random
// mantissas: about one in a hundred has L_32 >= 99 10^30, where the late
// steps run on H and the gap G (docs/proofs/ln_division.md, L5); runs of 9s
// and 0s reach the carries of L + H.
TEST(Ln, PseudoDivisionFastFormsMatchSteps) {
    // The fixed seed makes each run test the same mantissas, so a failure can be repeated.
    std::mt19937_64 rng(20270103);
    for (int i = 0; i < 40000; ++i) {
        char text[64];
        int n = 0;
        text[n++] = static_cast<char>('1' + rng() % 9);
        text[n++] = '.';
        // Kind 0 draws every digit at random, kind 1 is mostly nines, and kinds 2 and 3 are mostly
        // zeros.
        const int kind = static_cast<int>(rng() % 4);
        for (int d = 0; d < 57; ++d) {
            // Outside kind 0 about one digit in eight is random, some seven of the 57, which
            // breaks the runs at varying places.
            const bool any = kind == 0 || rng() % 8 == 0;
            const int v = any ? static_cast<int>(rng() % 10) : (kind == 1 ? 9 : 0);
            text[n++] = static_cast<char>('0' + v);
        }
        text[n] = 0;
        const DecReal m = num(text);
        // Positions 6 and 7 of a record hold the first two mantissa digits.
        const int lead = ds_get_digit(m.bytes, 6) * 10 + ds_get_digit(m.bytes, 7);
        // Keeps mantissas from 1.1 up to but not including 9.9. Those nearer to 1 or 10 go to the
        // series, as the rows for 1.0999 and 9.9 show, so they are no input for the
        // pseudo-division.
        if (lead < 11 || lead >= 99) continue;
        Fixed4 y{{0, 0, 0, kGapTensUnit}}, hundred_m;
        fx_shift_up_by<2>(hundred_m, fx_load_mantissa(m));
        fx_sub(y, hundred_m);
        const Fixed4 got = ln_division(y);
        RegA = m;
        k_form_gap();
        k_load_gap();
        k_pseudo_divide_gap();
        // Takes 66 digits from position 2, one ahead of the units digit: two integer digits and
        // the 64 decimals.
        const Fixed4 want = fx_load<4>(Work1, 2, 66);
        // All limbs must agree exactly, as the fast form has to reproduce the stepwise result and
        // not just come close.
        for (int w = 0; w < 4; ++w) ASSERT_EQ(got.w[w], want.w[w]) << text << " limb " << w;
    }
}

}  // namespace
