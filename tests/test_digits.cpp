// Digit-string primitives, the byte tables and the shared digit helpers.
#include "kernel/digits.h"
#include "kernel/registers.h"

#include "support.h"

using namespace decreal;
using dtest::rec;

namespace {

// Both tables are indexed directly by the input. A packed byte such as 0x47 looks up 47, and 58
// looks up 0x58. Bytes with a nibble above 9, and 200 as a binary index, yield 0, the same result
// as a real zero, so a caller can't detect bad input from the looked-up value.
TEST(ByteTables, ConversionsAndHalving) {
    EXPECT_EQ(TabBcdToBin[0x00], 0);
    EXPECT_EQ(TabBcdToBin[0x47], 47);
    EXPECT_EQ(TabBcdToBin[0x99], 99);
    EXPECT_EQ(TabBcdToBin[0x4A], 0);  // not BCD: filler
    EXPECT_EQ(TabBcdToBin[0xFF], 0);
    EXPECT_EQ(TabBinToBcd[0], 0x00);
    EXPECT_EQ(TabBinToBcd[58], 0x58);
    EXPECT_EQ(TabBinToBcd[99], 0x99);
    EXPECT_EQ(TabBinToBcd[200], 0x00);
}

// The two numbers after the array are the first and last byte of the range, both inclusive. Bytes
// 0 and 3 lie outside it and act as guards, so the checks on them catch a shift that pulls in or
// spills a neighbouring digit.
TEST(Digits, ShiftsLoseTheirEndDigits) {
    Byte a[4] = {0x12, 0x34, 0x56, 0x78};
    ds_shift_up(a, 1, 2);  // 3456 -> 4560, top digit lost, 7 does not enter
    EXPECT_EQ(a[0], 0x12);
    EXPECT_EQ(a[1], 0x45);
    EXPECT_EQ(a[2], 0x60);
    EXPECT_EQ(a[3], 0x78);
    Byte b[4] = {0x12, 0x34, 0x56, 0x78};
    ds_shift_down(b, 1, 2);  // 3456 -> 0345, last digit lost
    EXPECT_EQ(b[0], 0x12);
    EXPECT_EQ(b[1], 0x03);
    EXPECT_EQ(b[2], 0x45);
    EXPECT_EQ(b[3], 0x78);
}

TEST(Digits, CopyShiftedDown) {
    struct Row {
        int k;
        Byte out[4];
    };
    // Range bytes 1..2 of {12 34 56 78}: digits 3456 moved k places down.
    const Row rows[] = {
        {0, {0xAA, 0x34, 0x56, 0xAA}}, {1, {0xAA, 0x03, 0x45, 0xAA}},
        {2, {0xAA, 0x00, 0x34, 0xAA}}, {3, {0xAA, 0x00, 0x03, 0xAA}},
        {4, {0xAA, 0x00, 0x00, 0xAA}}, {9, {0xAA, 0x00, 0x00, 0xAA}},
    };
    for (const Row& r : rows) {
        const Byte src[4] = {0x12, 0x34, 0x56, 0x78};
        // 0xAA is not a decimal byte, so a write outside bytes 1..2 shows up. The vacated high
        // digits inside the range must become 0, not keep this filler.
        Byte dst[4] = {0xAA, 0xAA, 0xAA, 0xAA};
        ds_copy_shifted_down(dst, src, 1, 2, r.k);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(dst[i], r.out[i]) << "k=" << r.k << " byte " << i;
        Byte same[4] = {0xAA, 0x34, 0x56, 0xAA};  // in place
        // With source and destination the same, a digit must be read before its place is
        // overwritten. The expected bytes match those of the separate-buffer call, including k =
        // 9, which exceeds the four digits held and leaves zeros.
        ds_copy_shifted_down(same, same, 1, 2, r.k);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(same[i], r.out[i]) << "in place k=" << r.k;
    }
}

TEST(Digits, AddSubCarryBorrow) {
    Byte a[3] = {0x00, 0x00, 0x00};
    const Byte one[3] = {0x00, 0x00, 0x01};
    // Byte 0 is the most significant, so the borrow runs from byte 2 upwards and comes back as the
    // return value. 000000 - 000001 leaves 999999 and returns 1.
    EXPECT_EQ(ds_sub(a, one, 3), 1);  // 0 - 1: ten's complement and a borrow
    EXPECT_EQ(a[0], 0x99);
    EXPECT_EQ(a[2], 0x99);
    Byte e[3] = {0x09, 0x99, 0x95};
    // The arguments after the array are the lowest-numbered byte the carry may reach, the digit
    // position counted from the top of the array, and the digit to add. Position 5 holds 5, so 5 +
    // 5 writes 0 and carries through the 9s at positions 4, 3 and 2.
    EXPECT_EQ(ds_add_digit(e, 1, 5, 5), 1);  // the carry leaves byte 1 and stops
    EXPECT_EQ(e[0], 0x09);
    EXPECT_EQ(e[1], 0x00);
    EXPECT_EQ(e[2], 0x00);
}

TEST(Digits, InvalidNibblesStayInsideABytesRange) {
    Byte a[2] = {0xFF, 0xFF};
    const Byte b[2] = {0xFF, 0xFF};
    ds_sub(a, b, 2);
    ds_add_digit(a, 0, 3, 9);
    // No result is compared, so the digits produced from nibbles of 15 are not fixed by this test.
    // It asks just that both calls return.
    SUCCEED();
}

// An exponent outside -9999..9999 makes set_exponent return false and replace the whole record:
// above the range by the maximum of the record's sign, below it by zero. The record is therefore
// rebuilt after each failing call.
TEST(ExponentHelpers, RangeRule) {
    DecReal r = rec("-2.000000000000000000000000000000000000000000000000000000000E+0000");
    EXPECT_FALSE(records::set_exponent(r, 10000));
    EXPECT_REC(r, DR_NEG_MAX);
    r = rec("+2.000000000000000000000000000000000000000000000000000000000E+0000");
    EXPECT_FALSE(records::set_exponent(r, 12345));
    EXPECT_REC(r, DR_MAX);
    r = rec("+2.000000000000000000000000000000000000000000000000000000000E+0000");
    EXPECT_FALSE(records::set_exponent(r, -10000));
    EXPECT_REC(r, DR_ZERO);
    r = rec("+2.000000000000000000000000000000000000000000000000000000000E+0000");
    EXPECT_TRUE(records::set_exponent(r, -9999));
    EXPECT_REC(r, "40:+2.000000000000000000000000000000000000000000000000000000000E-9999");
    // Moving from -9999 to 0 must also clear the exponent's sign flag, which is why the leading
    // flag byte goes from 40 back to 00.
    EXPECT_TRUE(records::set_exponent(r, 0));
    EXPECT_REC(r, "00:+2.000000000000000000000000000000000000000000000000000000000E+0000");
    EXPECT_EQ(records::exponent(rec("+2.000000000000000000000000000000000000000000000000000000000E-0042")), -42);
}

TEST(Digits, MultiDigitShiftUp) {
    struct Row {
        int n;
        Byte want[4];
    };
    // The digits 3456 move n places up within bytes 1..2 and zeros fill from below. For n = 3 just
    // the 6 survives, giving 60 00. Counts of 4 and above clear the range.
    const Row rows[] = {
        {0, {0x12, 0x34, 0x56, 0x78}},
        {1, {0x12, 0x45, 0x60, 0x78}},
        {2, {0x12, 0x56, 0x00, 0x78}},
        {3, {0x12, 0x60, 0x00, 0x78}},
        {4, {0x12, 0x00, 0x00, 0x78}},
        {9, {0x12, 0x00, 0x00, 0x78}},
    };
    for (const Row& row : rows) {
        Byte a[4] = {0x12, 0x34, 0x56, 0x78};
        ds_shift_up_n(a, 1, 2, row.n);
        EXPECT_EQ(0, std::memcmp(a, row.want, 4)) << "n = " << row.n;
    }
}

}  // namespace

namespace {

// Digit-by-digit reference subtraction on the same strings, to hold the
// word-parallel primitive to the plain decimal meaning at every length and
// alignment.
int ref_sub(Byte* dst, const Byte* src, int n) {
    int c = 0;
    // Position 0 is the highest digit, so the loop starts at the lowest, 2n - 1, to let the borrow
    // travel upwards. For 0 - 1 with no borrow, v is -1, so c becomes 1 and the stored digit is 9.
    for (int pos = 2 * n - 1; pos >= 0; --pos) {
        int v = ds_get_digit(dst, pos) - ds_get_digit(src, pos) - c;
        c = v < 0;
        v += c ? 10 : 0;
        ds_set_digit(dst, pos, v);
    }
    return c;
}

TEST(Digits, WordParallelMatchesDigitByDigit) {
    unsigned seed = 7;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat with short periods, so they are dropped before
        // the small remainders are taken.
        return seed >> 8;
    };
    for (int iter = 0; iter < 3000; ++iter) {
        const int n = 1 + static_cast<int>(rnd() % 40);
        // The largest range starts at byte 7 and is 40 bytes long, ending at byte 46, so it fits
        // in 48 bytes.
        Byte a[48], b[48], x[48], y[48];
        for (int i = 0; i < 48; ++i) {
            // Runs of 9s and 0s make long carry and borrow chains likely.
            const unsigned k = rnd() % 4;
            const int hi = k == 0 ? 9 : k == 1 ? 0 : static_cast<int>(rnd() % 10);
            const int lo = k == 0 ? 9 : k == 1 ? 0 : static_cast<int>(rnd() % 10);
            a[i] = static_cast<Byte>((hi << 4) | lo);
            b[i] = static_cast<Byte>(((rnd() % 10) << 4) | (rnd() % 10));
            // Where the bytes are equal the difference is 0, so an incoming borrow passes straight
            // through, which lengthens the borrow chains.
            if (rnd() % 3 == 0) b[i] = a[i];
        }
        const int op = iter % 3;
        std::memcpy(x, a, sizeof a);
        std::memcpy(y, a, sizeof a);
        // The shifts leave both values at 0, so comparing them tests just the borrow returned by
        // subtraction.
        int got = 0, want = 0;
        switch (op) {
            case 0: got = ds_sub(x, b, n); want = ref_sub(y, b, n); break;
            case 1: {
                const int first = static_cast<int>(rnd() % 8);
                ds_shift_up(x, first, first + n - 1);
                // Digits are read from the untouched a, so the order of the writes to y doesn't
                // matter. With first = 1 and n = 2, positions 2..4 take digits 3..5 and position 5
                // becomes 0.
                for (int pos = 2 * first; pos < 2 * (first + n) - 1; ++pos) ds_set_digit(y, pos, ds_get_digit(a, pos + 1));
                ds_set_digit(y, 2 * (first + n) - 1, 0);
                break;
            }
            case 2: {
                const int first = static_cast<int>(rnd() % 8);
                ds_shift_down(x, first, first + n - 1);
                for (int pos = 2 * first + 1; pos < 2 * (first + n); ++pos) ds_set_digit(y, pos, ds_get_digit(a, pos - 1));
                ds_set_digit(y, 2 * first, 0);
                break;
            }
        }
        ASSERT_EQ(got, want) << "op " << op << " n " << n;
        // All 48 bytes are compared, so a primitive that writes outside its range fails here too.
        ASSERT_EQ(std::memcmp(x, y, sizeof x), 0) << "op " << op << " n " << n << " iter " << iter;
    }
}

}  // namespace
