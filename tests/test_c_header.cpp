// The header's C view (c_header.c, compiled as C11) names the same constant
// objects and sizes as its C++ view, and its calls reach the same functions.
#include <decreal/decreal.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

extern "C" {
extern const DecReal* const c_named_constants[DR_CONSTANT_COUNT];
extern const int c_sizes[3];
extern const int c_flags[4];
void c_to_text(const DecReal* x, char* out);
void c_round_by_rule(int rule, DecReal* quantized, DecReal* rounded, int64_t* integer, int* status);
}

TEST(CHeader, SameConstantsSizesAndCalls) {
    // The order must match both the C table and DR_CONSTANTS.
    const DecReal* const cpp[DR_CONSTANT_COUNT] = {
        &DR_ZERO,       &DR_ONE,         &DR_MINUS_ONE,   &DR_TWO,         &DR_HALF,
        &DR_MAX,        &DR_NEG_MAX,     &DR_BIG999,      &DR_SQRT2,       &DR_PI,
        &DR_TWO_PI,     &DR_HALF_PI,     &DR_QUARTER_PI,  &DR_TWO_OVER_PI, &DR_DEG_TO_RAD,
        &DR_RAD_TO_DEG, &DR_E,           &DR_LN2,         &DR_LN10,        &DR_EXP_LIMIT,
        &DR_SQRT_2PI,   &DR_LN_SQRT_2PI, &DR_GAMMA_LIMIT, &DR_EULER,       &DR_SQRT_PI,
    };
    for (int i = 0; i < DR_CONSTANT_COUNT; ++i) {
        // Addresses are compared, so a separate copy with equal digits would fail.
        EXPECT_EQ(c_named_constants[i], cpp[i]) << "constant " << i;
        EXPECT_EQ(c_named_constants[i], &DR_CONSTANTS[i]) << "constant " << i;
    }
    EXPECT_EQ(c_sizes[0], DR_TEXT_SIZE);
    EXPECT_EQ(c_sizes[1], DR_FIXED_SIZE);
    EXPECT_EQ(c_sizes[2], DR_CONSTANT_COUNT);
    EXPECT_EQ(c_flags[0], DR_NEG);
    EXPECT_EQ(c_flags[1], DR_EXPNEG);
    EXPECT_EQ(c_flags[2], DR_OVERFLOW);
    EXPECT_EQ(c_flags[3], DR_ERROR);
    char text[DR_TEXT_SIZE];
    c_to_text(&DR_PI, text);
    // The last digit is rounded up: pi continues 0974944, which becomes 0975.
    EXPECT_EQ(std::string(text), "+3.141592653589793238462643383279502884197169399375105820975E+0000");
}

// Every int a C caller passes as a rule is defined behaviour (the sanitizer
// build checks the loads): the seven rules round 2.5, any other gives the
// error zero, and the nearest int64 bound with DR_INT_RANGE.
TEST(CHeader, AnyIntAsARoundingRule) {
    for (int rule : {8, -1, INT_MAX, INT_MIN, 7, 255, 256}) {
        DecReal q, r;
        int64_t n = 0;
        int status = DR_INT_OK;
        c_round_by_rule(rule, &q, &r, &n, &status);
        EXPECT_EQ(q.bytes[0], DR_ERROR) << rule;
        EXPECT_EQ(r.bytes[0], DR_ERROR) << rule;
        EXPECT_EQ(q.bytes[3], 0) << rule;
        EXPECT_EQ(r.bytes[3], 0) << rule;
        EXPECT_EQ(n, INT64_MAX) << rule;
        EXPECT_EQ(status, DR_INT_RANGE) << rule;
    }
    const int64_t want[7] = {2, 3, 2, 2, 3, 2, 3};  // 2.5 by each rule
    for (int rule = 0; rule < 7; ++rule) {
        DecReal q, r;
        int64_t n = 0;
        int status = DR_INT_RANGE;
        c_round_by_rule(rule, &q, &r, &n, &status);
        EXPECT_EQ(n, want[rule]) << rule;
        EXPECT_EQ(status, DR_INT_OK) << rule;
        EXPECT_EQ(dec_cmp(&q, &r), 0) << rule;
    }
}
