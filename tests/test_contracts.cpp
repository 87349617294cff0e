// Contracts of the kernel cores that the function layer is written against:
// no core touches Work3, Work4, the save slots or the function layer's
// scalar bytes, and k_mul, k_div and k_sqrt leave their operand registers
// as they found them (k_sqrt does not touch RegB at all).
#include <cstring>
#include <string>

#include "kernel/registers.h"
#include "support.h"

namespace {

using namespace decreal;

// The areas a kernel core must leave alone, filled with a pattern.
struct Guarded {
    std::uint8_t work3[kWorkBytes], work4[kWorkBytes];
    DecReal save1, save2, save3;
    // In order DigitCount2, TermIndex, Quadrant, ExpSign, AtanFlags. The same indices are used
    // when planting and when checking, so a new entry has to be added in both places.
    std::uint8_t scalars[5];
    // Only the address is planted and compared, not the number it points to.
    const DecReal* poly;
};

// Lives as long as the program, so the pointer left in PolyCoefPtr stays valid after a test ends.
const DecReal kPolyMarker = dtest::num("7");

// The seed shifts the bytes from run to run, so contents left over from the previous run do not
// pass for the current pattern. With seed 1 the first bytes are A4 in work3, 5B in work4 and 12 in
// save1.
Guarded pattern(int seed) {
    Guarded g{};
    for (int i = 0; i < kWorkBytes; ++i) {
        g.work3[i] = static_cast<std::uint8_t>(0xA5 ^ (i + seed));
        g.work4[i] = static_cast<std::uint8_t>(0x5A ^ (3 * i + seed));
    }
    // These bytes are not meant as numbers: with seed 1 save3 starts with C2, and C is no decimal
    // digit. They are only ever copied and compared. The differing formulas let a mix-up between
    // the three slots show.
    for (int i = 0; i < 32; ++i) {
        g.save1.bytes[i] = static_cast<std::uint8_t>(0x11 + i + seed);
        g.save2.bytes[i] = static_cast<std::uint8_t>(0x77 - i + seed);
        g.save3.bytes[i] = static_cast<std::uint8_t>(0xC3 ^ (i + seed));
    }
    // Five consecutive values stay distinct even when the sum wraps past 255, so a swap between
    // two scalars is noticed.
    for (int i = 0; i < 5; ++i) g.scalars[i] = static_cast<std::uint8_t>(0xE1 + i + seed);
    g.poly = &kPolyMarker;
    return g;
}

void plant(const Guarded& g) {
    std::memcpy(Work3, g.work3, kWorkBytes);
    std::memcpy(Work4, g.work4, kWorkBytes);
    Save1 = g.save1;
    Save2 = g.save2;
    Save3 = g.save3;
    DigitCount2 = g.scalars[0];
    TermIndex = g.scalars[1];
    Quadrant = g.scalars[2];
    ExpSign = g.scalars[3];
    AtanFlags = g.scalars[4];
    PolyCoefPtr = g.poly;
}

// Each area has its own EXPECT with its name, so one run reports every area that changed and not
// just the first.
void expect_untouched(const Guarded& g) {
    EXPECT_EQ(0, std::memcmp(Work3, g.work3, kWorkBytes)) << "Work3";
    EXPECT_EQ(0, std::memcmp(Work4, g.work4, kWorkBytes)) << "Work4";
    EXPECT_TRUE(dtest::same(Save1, g.save1)) << "Save1";
    EXPECT_TRUE(dtest::same(Save2, g.save2)) << "Save2";
    EXPECT_TRUE(dtest::same(Save3, g.save3)) << "Save3";
    EXPECT_EQ(DigitCount2, g.scalars[0]) << "DigitCount2";
    EXPECT_EQ(TermIndex, g.scalars[1]) << "TermIndex";
    EXPECT_EQ(Quadrant, g.scalars[2]) << "Quadrant";
    EXPECT_EQ(ExpSign, g.scalars[3]) << "ExpSign";
    EXPECT_EQ(AtanFlags, g.scalars[4]) << "AtanFlags";
    EXPECT_EQ(PolyCoefPtr, g.poly) << "PolyCoefPtr";
}

// Operand pairs over the main paths and the early exits: plain values,
// zero and the error zero, the division guards, results out of range.
const char* const kPairs[][2] = {
    {"1.5", "-2.25"},
    {"3.141592653589793238462643383279502884197169399375105820975",
     "-2.718281828459045235360287471352662497757247093699959574967e-7"},
    {"2", "2"},
    {"0", "5"},
    {"5", "0"},
    {"02:+0.000000000000000000000000000000000000000000000000000000000E+0000", "5"},
    {"1e9999", "3"},
    {"-4e-9999", "1e5"},
    {"1e5000", "1e5000"},
    {"1e-5000", "-1e-5000"},
    {"20:+9.999999999999999999999999999999999999999999999999999999999E+9999", "-0.5"},
};

// The flagged form is 69 characters long: two hex digits, a colon, then sign, digit, point, 57
// digits and a six-character exponent. The length is tested first because s[2] would lie outside a
// short string such as "2".
DecReal val(const std::string& s) {
    return (s.size() == 69 && s[2] == ':') ? dtest::rec(s) : dtest::num(s);
}

// A false in the last two fields means the register is not checked, not that it has to change.
struct Core {
    const char* name;
    void (*run)();
    bool keeps_a;  // RegA comes back unchanged
    bool keeps_b;  // RegB comes back unchanged
};

// k_cmp returns a value and so does not fit the void signature in the table. Only its side effects
// matter here.
void run_cmp() { (void)k_cmp(); }

const Core kCores[] = {
    {"k_add", k_add, false, false}, {"k_mul", k_mul, true, true},
    {"k_div", k_div, true, true},   {"k_sqrt", k_sqrt, true, true},
    {"k_cmp", run_cmp, false, false}, {"k_int", k_int, true, false},
    {"k_frac", k_frac, true, false},
};

TEST(Contracts, CoresLeaveTheFunctionLayerAreasAlone) {
    // Raised before each run, so the 7 cores on 11 pairs use seeds 1 to 77.
    int seed = 0;
    for (const Core& core : kCores) {
        for (const auto& pair : kPairs) {
            SCOPED_TRACE(std::string(core.name) + " on " + pair[0] + ", " + pair[1]);
            const Guarded g = pattern(++seed);
            plant(g);
            // The copies are kept to compare with the registers afterwards. They are built after
            // plant, so a write by the conversion helpers would also show up as a failure.
            const DecReal a = val(pair[0]), b = val(pair[1]);
            RegA = a;
            RegB = b;
            core.run();
            expect_untouched(g);
            if (core.keeps_a) {
                EXPECT_TRUE(dtest::same(RegA, a)) << "RegA";
            }
            if (core.keeps_b) {
                EXPECT_TRUE(dtest::same(RegB, b)) << "RegB";
            }
        }
    }
}

}  // namespace

namespace {

// The kernel's own areas that a core may destroy; every other one must come
// back as it was.
enum Area : unsigned { kMultiples = 1, kExpAcc = 2, kNormShift = 4, kDigitCount = 8, kQuotDigit = 16 };

struct KernelAreas {
    std::uint8_t multiples[16][32];
    std::uint8_t exp_acc[2];
    std::uint8_t norm_shift, digit_count, quot_digit;
};

// The sizes come from the members of KernelAreas, so their shapes must match the globals: 16 rows
// of 32 bytes, 512 in all, for TabMultiples.
KernelAreas snapshot() {
    KernelAreas k;
    std::memcpy(k.multiples, TabMultiples, sizeof k.multiples);
    std::memcpy(k.exp_acc, ExpAcc, sizeof k.exp_acc);
    k.norm_shift = NormShift;
    k.digit_count = DigitCount;
    k.quot_digit = QuotDigit;
    return k;
}

TEST(Contracts, CoresDestroyOnlyTheKernelAreasTheyList) {
    struct Row {
        const char* name;
        void (*run)();
        unsigned destroys;
    };
    // The bits give permission and do not demand a change: k_sqrt may alter DigitCount and nothing
    // else in the snapshot, while k_add may leave ExpAcc as it was without failing.
    const Row rows[] = {
        {"k_add", k_add, kExpAcc | kNormShift},
        {"k_mul", k_mul, kMultiples | kExpAcc | kNormShift},
        {"k_div", k_div, kMultiples | kExpAcc | kNormShift | kDigitCount | kQuotDigit},
        {"k_sqrt", k_sqrt, kDigitCount},
    };
    for (const Row& row : rows) {
        for (const auto& pair : kPairs) {
            SCOPED_TRACE(std::string(row.name) + " on " + pair[0] + ", " + pair[1]);
            // Each row gets its own byte, from 3C in row 0 to 4B in row 15, so a row copied over
            // another is seen. The areas are refilled for every pair because the run before may
            // have changed them.
            for (int r = 0; r < 16; ++r) std::memset(TabMultiples[r], 0x3C + r, 32);
            ExpAcc[0] = 0x12;
            ExpAcc[1] = 0x34;
            NormShift = 0xA1;
            DigitCount = 0xA2;
            QuotDigit = 0xA3;
            // Taken before the operands are loaded, so everything from the conversion to the end
            // of the core is held to the list.
            const KernelAreas before = snapshot();
            RegA = val(pair[0]);
            RegB = val(pair[1]);
            row.run();
            const KernelAreas after = snapshot();
            // Compared only when the row's mask lacks the bit. The other four areas follow the
            // same pattern, so a new area needs a bit, a member, a fill value and a check.
            if (!(row.destroys & kMultiples)) {
                EXPECT_EQ(0, std::memcmp(before.multiples, after.multiples, sizeof before.multiples)) << "TabMultiples";
            }
            if (!(row.destroys & kExpAcc)) {
                EXPECT_EQ(0, std::memcmp(before.exp_acc, after.exp_acc, 2)) << "ExpAcc";
            }
            if (!(row.destroys & kNormShift)) {
                EXPECT_EQ(before.norm_shift, after.norm_shift) << "NormShift";
            }
            if (!(row.destroys & kDigitCount)) {
                EXPECT_EQ(before.digit_count, after.digit_count) << "DigitCount";
            }
            if (!(row.destroys & kQuotDigit)) {
                EXPECT_EQ(before.quot_digit, after.quot_digit) << "QuotDigit";
            }
        }
    }
}

}  // namespace
