// Sine and cosine: exact results of every branch, the pseudo-rotation's
// registers. Accuracy against mpmath is tests/test_accuracy.cpp's.
#include "engines/rotation.h"
#include "functions/sin_cos.h"

#include <cstring>

#include "functions/tables.h"
#include "kernel/digits.h"
#include "kernel/registers.h"
#include "register_forms.h"
#include "support.h"

using namespace decreal;
using dtest::num;
using dtest::rec;

namespace {

using dtest::kZero;
using dtest::kOne;
// One unit (1e-58) above pi/4 cut to 58 digits. The cut value lies below atan(1), so trial 0 would
// be refused. This one passes it and leaves about 6.4e-59, too little for the trials down to
// atan(1e-58).
const DecReal kQuarterPiUp = rec("+7.853981633974483096156608458198757210492923498437764552438E-0001");

// Returns a new record, so shared constants such as DR_PI can be negated inside a table row
// without being changed.
DecReal negated(const DecReal& x) {
    DecReal r;
    dec_neg(&x, &r);
    return r;
}

// ORs the flags into byte 0, so the sign and exponent sign already held there survive along with
// the digits.
DecReal marked(const DecReal& x, std::uint8_t flags) {
    DecReal r = x;
    r.bytes[0] |= flags;
    return r;
}

// For 7e57 the quotient by 2pi is about 1.11e57. Its 58 digits are all integer digits, so no
// fraction of a turn is left and the sine is that of 0. DR_MAX ends the same way, with cosine 1.
TEST(SinCos, ZerosAndExactValues) {
    const dtest::Row cases[] = {
        {dec_sin, DR_ZERO, kZero, "sin 0"},
        {dec_sin, DR_PI, kZero, "sin pi"},
        {dec_sin, DR_TWO_PI, kZero, "sin 2pi"},
        {dec_sin, negated(DR_PI), kZero, "sin -pi"},
        {dec_sin, DR_HALF_PI, kOne, "sin pi/2: cosine series on c = -1e-57"},
        {dec_cos, DR_ZERO, kOne, "cos 0"},
        {dec_cos, DR_PI, "80:-1.000000000000000000000000000000000000000000000000000000000E+0000", "cos pi"},
        {dec_cos, DR_HALF_PI, "40:+1.000000000000000000000000000000000000000000000000000000000E-0057",
         "cos pi/2 = sin of one unit below pi"},
        {dec_sin, num("7e57"), kZero, "x / 2pi past 1e57"},
        {dec_sin, DR_MAX, kZero, "sin DR_MAX"},
        {dec_cos, DR_MAX, kZero, "cos DR_MAX"},
    };
    dtest::check_rows(cases);
}

// Each argument is picked for the branch it reaches. For 1e-10 the cubic term is 1e-30/6, about
// 1.67e-31, which turns the leading digits into 9.99...9833e-11. For -1e-150 the expected digits
// end in 96, four units short of the argument, because the reduced argument is returned and not
// the one passed in.
TEST(SinCos, DigitsOfEachMethod) {
    const dtest::Row cases[] = {
        {dec_sin, num("1"), "40:+8.414709848078965066525023216302989996225630607983710656725E-0001", "sin 1"},
        {dec_sin, num("2"), "40:+9.092974268256816953960198659117448427022549714478902683791E-0001", "sin 2"},
        {dec_sin, num("-2"), "C0:-9.092974268256816953960198659117448427022549714478902683791E-0001", "sin -2"},
        {dec_cos, num("1"), "40:+5.403023058681397174009366074429766037323104206179222276719E-0001", "cos 1"},
        {dec_sin, num("-1e-150"), "C0:-9.999999999999999999999999999999999999999999999999999999996E-0151",
         "below 1e-99: the reduced argument itself"},
        {dec_sin, num("1e-10"), "40:+9.999999999999999999983333333333333333333341666666666666662E-0011",
         "four-term sine series"},
        {dec_sin, num("9e-4"), "40:+8.999998785000049207499050998224961984296383829342532467532E-0004",
         "six-term sine series"},
        {dec_sin, kQuarterPiUp, "40:+7.071067811865475244008443621048490392848359376884740365886E-0001",
         "one accepted trial: x = y = 1"},
    };
    dtest::check_rows(cases);
}

// A mark on the argument must not reach the result, but the sign and exponent flags must. The
// marked -1e-150 therefore still gives C0, with the same digits as the unmarked call above.
TEST(SinCos, ResultsCarryNoMarks) {
    const dtest::Row cases[] = {
        {dec_sin, marked(num("1"), DR_ERROR),
         "40:+8.414709848078965066525023216302989996225630607983710656725E-0001", "marked argument"},
        {dec_cos, rec("02:+0.000000000000000000000000000000000000000000000000000000000E+0000"), kOne,
         "cos of the error zero"},
        {dec_sin, marked(num("-1e-150"), DR_ERROR),
         "C0:-9.999999999999999999999999999999999999999999999999999999996E-0151", "marked tiny argument"},
        // x / 2pi falls below the exponent range: the argument comes back.
        {dec_sin, marked(num("1e-9999"), DR_ERROR),
         "40:+1.000000000000000000000000000000000000000000000000000000000E-9999", "sin 1e-9999"},
        {dec_sin, num("-3e-9999"), "C0:-3.000000000000000000000000000000000000000000000000000000000E-9999",
         "sin -3e-9999"},
    };
    dtest::check_rows(cases);
}

TEST(SinCos, LoadAnglePlacesTheDigits) {
    struct Row {
        const char* r;
        int first;  // Work1 position of d0
    };
    // The digit of weight 10^-j belongs at Work1 position 4 + j, so 0.0125 with its first digit at
    // 10^-2 starts at 6. The rows run one after another on the same registers, so digits left over
    // from an earlier row would also fail the checks.
    const Row rows[] = {{"1.25", 4}, {"0.125", 5}, {"0.0125", 6}, {"0.00125", 7}};
    for (const Row& row : rows) {
        RegA = num(row.r);
        k_load_angle();
        EXPECT_EQ(ds_first_nonzero(Work1, 0, 128), row.first) << row.r;
        EXPECT_EQ(ds_get_digit(Work1, row.first + 1), 2) << row.r;
        EXPECT_EQ(ds_get_digit(Work1, row.first + 2), 5) << row.r;
        // A result equal to the end bound, 128, means that no nonzero digit was found from the
        // start position on.
        EXPECT_EQ(ds_first_nonzero(Work1, row.first + 3, 128), 128) << row.r;
        EXPECT_EQ(ds_first_nonzero(Work3, 0, 128), 3);
        EXPECT_EQ(ds_first_nonzero(Work3, 4, 128), 128);
        EXPECT_TRUE(ds_is_zero(Work2, kWorkBytes));
        EXPECT_TRUE(ds_is_zero(Work4, kWorkBytes));
    }
}

TEST(SinCos, RotationRunsFiftyNineSteps) {
    // pi/4 one unit up: one trial accepted at step 0, then 59 shifts of Y'.
    RegA = kQuarterPiUp;
    // The three kernel calls pass their data through global registers, so their order is fixed:
    // loading reads RegA and fills the work registers, the rotation works on those, and the ratio
    // reads what the rotation left and writes RegR.
    k_load_angle();
    k_rotate_angle();
    EXPECT_EQ(DigitCount, 0);
    EXPECT_EQ(DigitCount2, 63 - 59);
    EXPECT_EQ(ds_first_nonzero(Work2, 0, 128), 4);  // Y' = 1 * 10^59: units digit at 63 - 59
    EXPECT_EQ(ds_get_digit(Work2, 4), 1);
    EXPECT_EQ(ds_first_nonzero(Work2, 5, 128), 128);
    EXPECT_EQ(ds_first_nonzero(Work3, 0, 128), 3);  // X = 1 exactly
    EXPECT_EQ(ds_first_nonzero(Work3, 4, 128), 128);
    k_rotation_ratio();
    EXPECT_REC(RegR, kOne);

    // A full rotation also ends after 59 steps with Theta below atan(1e-58).
    RegA = num("1");
    k_load_angle();
    k_rotate_angle();
    EXPECT_EQ(DigitCount, 0);
    EXPECT_EQ(DigitCount2, 63 - 59);
    // Position 4 + 58 holds the digit of weight 10^-58, so the check says that nothing larger is
    // left of the angle.
    EXPECT_GE(ds_first_nonzero(Work1, 0, 128), 4 + 58);
}

// rotation_tan takes the late steps as one sum where its error bounds keep
// both cuts and runs them otherwise: either way its ratio must be that of the
// register rotation, which runs every trial. Random angles in [1e-3, pi/2),
// full or short mantissas and tails of 9s and 0s (carries and borrows through
// whole limbs, cuts next to a digit boundary).
TEST(SinCos, RotationTanEqualsTheRegisterRotation) {
    // The fixed seed makes each run test the same angles, so a reported failure can be repeated.
    // The state must not be zero, since xorshift would then return zero forever.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    auto next = [&state]() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    int mismatches = 0;
    // Stops after five mismatches, as one broken step would otherwise fill the log with thousands
    // of them.
    for (int i = 0; i < 10000 && mismatches < 5; ++i) {
        char text[80];
        int len = 0;
        // With e = 3 the text starts 0.00, which puts the first random digit at 10^-3. Only e = 0
        // can give a units digit of 1.
        const int e = static_cast<int>(next() % 4);  // 10^-e
        text[len++] = e == 0 ? static_cast<char>('0' + next() % 2) : '0';
        text[len++] = '.';
        for (int k = 1; k < e; ++k) text[len++] = '0';
        // Kind 0 has 1 to 20 digits and the others 57. Kind 1 follows 11 random digits with a mix
        // of 9s and 0s, two 9s to one 0 on average. Kind 2 has solid 9s after 21 digits, and kind
        // 3 is random throughout.
        const int kind = static_cast<int>(next() % 4);
        const int digits = kind == 0 ? 1 + static_cast<int>(next() % 20) : 57;
        for (int k = 0; k < digits; ++k) {
            int d = static_cast<int>(next() % 10);
            if (kind == 1 && k > 10) d = next() % 3 ? 9 : 0;
            if (kind == 2 && k > 20) d = 9;
            text[len++] = static_cast<char>('0' + d);
        }
        text[len] = 0;
        const DecReal r = num(text);
        // Short mantissas can be all zeros and a units digit of 1 can pass pi/2, as in 1.6. Such
        // angles are skipped, so fewer than 10000 are compared.
        if (records::is_zero(r) || dec_cmp(&r, &DR_HALF_PI) >= 0) continue;
        const DecReal t = rotation_tan(r);
        // RegA is loaded after rotation_tan has returned, so nothing that call might leave in the
        // registers can affect the reference run.
        RegA = r;
        k_load_angle();
        k_rotate_angle();
        k_rotation_ratio();
        // Compares whole records, so a differing flag counts as a mismatch just like a differing
        // digit.
        if (std::memcmp(&t, &RegR, sizeof t) != 0) {
            ++mismatches;
            ADD_FAILURE() << "rotation_tan " << text;
        }
    }
}

}  // namespace
