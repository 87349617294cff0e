// Every operation returns a valid record: operands of every kind (substitutes,
// extremes of the exponent range, full mantissas, every named constant) run
// through every operation of the table, through rounding at every digit
// count and through the text conversions.
#include <vector>

#include "invariants.h"
#include "ops_table.h"
#include "support.h"

namespace {

// Each named constant goes in with its negation, followed by raw records and parsed numbers. The
// raw forms fix the flag byte as well as the digits, which is how marked operands get in. The
// binary test pairs the list with itself, so its running time grows with the square of the length.
std::vector<DecReal> operands() {
    std::vector<DecReal> v;
    for (const DecReal& c : DR_CONSTANTS) {
        v.push_back(c);
        DecReal n;
        dec_neg(&c, &n);
        v.push_back(n);
    }
    const char* const forms[] = {
        "02:+0.000000000000000000000000000000000000000000000000000000000E+0000",  // error zero
        "22:+9.999999999999999999999999999999999999999999999999999999999E+9999",  // division by zero
        "00:+9.999999999999999999999999999999999999999999999999999999999E+9999",  // unmarked maximum
        "40:+1.000000000000000000000000000000000000000000000000000000000E-9999",  // smallest
        "C0:-1.000000000000000000000000000000000000000000000000000000001E-9999",
        "40:+9.999999999999999999999999999999999999999999999999999999999E-9999",
        "00:+1.000000000000000000000000000000000000000000000000000000000E+9998",
        "80:-5.000000000000000000000000000000000000000000000000000000000E+0057",
        "40:+9.999999999999999999999999999999999999999999999999999999999E-0001",
        "C0:-1.000000000000000000000000000000000000000000000000000000001E-0058",
        "00:+1.234567890123456789012345678901234567890123456789012345678E+0003",
        "02:-2.500000000000000000000000000000000000000000000000000000000E+0000",  // marked
    };
    for (const char* f : forms) v.push_back(dtest::rec(f));
    const char* const nums[] = {"0.5", "-0.5", "1e-30", "-3", "7.5", "30", "3249.77", "1e5", "-1e-5", "1.5707963"};
    for (const char* s : nums) v.push_back(dtest::num(s));
    return v;
}

// A macro and not a function, so that a failure is reported at the line of the calling test.
// record_fault returns null for a valid record. The first argument is evaluated twice, so pass a
// plain variable.
#define EXPECT_VALID(rec, what) \
    EXPECT_EQ(dtest::record_fault(rec), nullptr) << (what) << " gives " << dtest::show(rec)

// Only the form of a result is checked, not its value. The nested loops make every ordered pair,
// an operand with itself included, so operations that do not commute see both orders.
TEST(Invariants, EveryOperationGivesAValidRecord) {
    const std::vector<DecReal> v = operands();
    DecReal r;
    for (const DecReal& a : v) {
        for (const auto& op : dtest::kUnaryOps) {
            op.fn(&a, &r);
            EXPECT_VALID(r, std::string(op.name) + " " + dtest::show(a));
        }
        for (const DecReal& b : v) {
            for (const auto& op : dtest::kBinaryOps) {
                op.fn(&a, &b, &r);
                EXPECT_VALID(r, std::string(op.name) + " " + dtest::show(a) + ", " + dtest::show(b));
            }
        }
    }
}

TEST(Invariants, RoundingAndTextConversions) {
    const std::vector<DecReal> v = operands();
    DecReal r;
    char text[DR_FIXED_SIZE];
    for (const DecReal& a : v) {
        // A mantissa has 58 digits, so the counts from -1 to 60 run past both ends.
        for (int n = -1; n <= 60; ++n) {
            dec_round(&a, &r, n);
            EXPECT_VALID(r, "round " + std::to_string(n) + " " + dtest::show(a));
        }
        // The same text goes through both readers, the one for the fixed form and the one for free
        // text.
        dec_to_text(text, &a);
        text_form_to_dec(text, &r);
        EXPECT_VALID(r, "text form of " + dtest::show(a));
        dec_from_text(text, &r);
        EXPECT_VALID(r, "free text of " + dtest::show(a));
        // A double ends near 1.8e308, so an operand such as 9.99E+9999 cannot come back as it was;
        // the record made from the resulting double must still be valid.
        const double d = dec_to_double(&a);
        dec_from_double(&d, &r);
        EXPECT_VALID(r, "double of " + dtest::show(a));
    }
}

}  // namespace

namespace {

// The checker itself: each row breaks one rule.
TEST(Invariants, CheckerRejectsEachBrokenRule) {
    struct Row {
        const char* form;
        bool valid;
    };
    // By these rows a zero may carry the flags 00 or 02, but no sign, no 22 and no exponent. Other
    // records need a nonzero first digit, the flag 40 needs a nonzero exponent, and the bits 10
    // and 01 must be clear. The colon follows 9 in ASCII, so it is '0' + 10 and stands for a digit
    // of ten, once in the mantissa and once in the exponent.
    const Row rows[] = {
        {"00:+0.000000000000000000000000000000000000000000000000000000000E+0000", true},
        {"02:+0.000000000000000000000000000000000000000000000000000000000E+0000", true},
        {"22:+9.999999999999999999999999999999999999999999999999999999999E+9999", true},
        {"80:-0.000000000000000000000000000000000000000000000000000000000E+0000", false},
        {"22:+0.000000000000000000000000000000000000000000000000000000000E+0000", false},
        {"00:+0.000000000000000000000000000000000000000000000000000000000E+0001", false},
        {"00:+0.010000000000000000000000000000000000000000000000000000000E+0000", false},
        {"00:+0.100000000000000000000000000000000000000000000000000000000E+0000", false},
        {"40:+1.000000000000000000000000000000000000000000000000000000000E-0000", false},
        {"10:+1.000000000000000000000000000000000000000000000000000000000E+0000", false},
        {"01:+1.000000000000000000000000000000000000000000000000000000000E+0000", false},
        {"00:+1.00000000000000000000000000000000000000000000000000000000:E+0000", false},
        {"00:+1.000000000000000000000000000000000000000000000000000000000E+000:", false},
    };
    for (const Row& row : rows) EXPECT_EQ(dtest::record_valid(dtest::rec(row.form)), row.valid) << row.form;
}

}  // namespace
