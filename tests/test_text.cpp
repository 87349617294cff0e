// Text conversion: the text form (writer and checked reader), free text,
// standard-input words, n-digit and fixed-point output, and memory safety
// on malformed input and invalid records.
#include <decreal/decreal.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "support.h"

using dtest::num;
using dtest::rec;

namespace {

// Exercises conversions between 32-byte records and text. Most tests are tables of input and
// expected result, run through small helpers that fill the output with a known byte before the
// call; the writers' helpers then check that the bytes past the allowed size still hold it.
// Records are compared as stored, marks included, so two zeros that print alike can still differ.
// The standard-input tests put a temporary file behind descriptor 0 for the life of one object,
// and their reads must follow the order of the words in it. Malformed records come last, where
// sizes and guards matter more than values.
const std::string kZeroForm = "+0.000000000000000000000000000000000000000000000000000000000E+0000";
// Zero digits with flag byte 02, the result of the strict reader for text it rejects. It prints
// exactly like DR_ZERO, so only a comparison of records tells the two apart.
const DecReal kErrorZero = rec("02:" + kZeroForm);
// Differs from every character of a well-formed output (signs, digits, point, E, NUL), so a stray
// write of one of those past the end shows.
constexpr char kGuard = '\x5A';

// The form is 66 characters and a NUL at index 66. Eight extra bytes behind it catch an overrun,
// and an early NUL would shorten the returned string and fail the caller's comparison.
std::string text_of(const DecReal& x) {
    char buf[DR_TEXT_SIZE + 8];
    std::memset(buf, kGuard, sizeof buf);
    dec_to_text(buf, &x);
    for (std::size_t i = DR_TEXT_SIZE; i < sizeof buf; ++i) EXPECT_EQ(buf[i], kGuard) << "wrote past 67";
    EXPECT_EQ(buf[66], '\0');
    return std::string(buf);
}

// Filling the record with 0xEE first means that a byte the reader leaves unset shows as a mismatch
// instead of passing as a stray zero.
DecReal from_text(const std::string& s) {
    DecReal r;
    std::memset(&r, 0xEE, sizeof r);
    dec_from_text(s.c_str(), &r);
    return r;
}

// Takes a bare pointer, not a std::string, because the page-boundary test needs the reader to work
// on the exact address it passes.
DecReal from_form(const char* s) {
    DecReal r;
    std::memset(&r, 0xEE, sizeof r);
    text_form_to_dec(s, &r);
    return r;
}

// ---------------------------------------------------------------------------
// Writing the text form
// ---------------------------------------------------------------------------

TEST(TextForm, Writer) {
    struct Row {
        DecReal x;
        std::string expect;
    };
    // The mantissa has one non-zero digit before the point unless the value is zero, and the
    // exponent is padded to four digits. 1234e-5680 is 1.234 x 10^3 x 10^-5680, hence E-5677.
    const Row rows[] = {
        {DR_ZERO, kZeroForm},
        {kErrorZero, kZeroForm},
        {DR_MAX, "+9.999999999999999999999999999999999999999999999999999999999E+9999"},
        {DR_NEG_MAX, "-9.999999999999999999999999999999999999999999999999999999999E+9999"},
        {num("-1.5e-7"), "-1.500000000000000000000000000000000000000000000000000000000E-0007"},
        {DR_PI, "+3.141592653589793238462643383279502884197169399375105820975E+0000"},
        {num("1234e-5680"), "+1.234000000000000000000000000000000000000000000000000000000E-5677"},
    };
    for (const Row& r : rows) EXPECT_EQ(text_of(r.x), r.expect) << dtest::show(r.x);
}

// ---------------------------------------------------------------------------
// Reading the text form, with its checks
// ---------------------------------------------------------------------------

std::string with(std::string s, std::size_t pos, char c) {
    // Swaps one character for one, so the length and all positions hold: 0 sign, 1 first digit, 2
    // point, 3 to 59 the other 57 digits, 60 the E, 61 exponent sign, 62 to 65 exponent digits.
    s.replace(pos, 1, 1, c);
    return s;
}

TEST(TextForm, ReaderAcceptsWellFormed) {
    const std::string one = text_of(DR_ONE);
    struct Row {
        std::string form;
        DecReal expect;
    };
    // Different spellings must reach one stored record: a zero mantissa loses its sign and
    // exponent, and exponent -0000 stores no exponent sign. DR_MAX itself carries mark 20, which
    // text cannot express, so its row expects flag byte 00.
    const Row rows[] = {
        {text_of(DR_PI), DR_PI},
        {text_of(num("-2.5e-3")), num("-2.5e-3")},
        {with(kZeroForm, 0, '-'), DR_ZERO},                     // negative zero
        {with(with(kZeroForm, 61, '-'), 65, '3'), DR_ZERO},     // zero with an exponent
        {with(one, 61, '-'), DR_ONE},                            // exponent -0000
        {with(with(one, 0, '-'), 61, '-'), DR_MINUS_ONE},
        {with(one, 2, ','), DR_ONE},                             // any point character
        {one + "1 trailing", DR_ONE},                            // only 66 characters read
        {text_of(DR_MAX), rec("00:" + text_of(DR_MAX))},         // marks are not shown
    };
    for (const Row& r : rows) EXPECT_REC(from_form(r.form.c_str()), r.expect) << r.form;
}

TEST(TextForm, ReaderRejectsMalformed) {
    const std::string pi = text_of(DR_PI);
    // Most rows damage a single position of a valid form, so a check missing at that position lets
    // the row through. The colon is the character right after '9' and tests the upper edge of the
    // digit range. The rows built on kZeroForm hold only valid characters but are not normalised.
    const std::string rows[] = {
        "",
        "+1.0E+0000",
        pi.substr(0, 65),                 // one short
        with(pi, 0, ' '),                 // sign
        with(pi, 0, '3'),
        with(pi, 61, '*'),                // exponent sign
        with(pi, 60, 'e'),                // "E" only
        with(pi, 60, '0'),
        with(pi, 1, ':'),                 // d0
        with(pi, 3, '.'),                 // d1
        with(pi, 59, 'x'),                // d57
        with(pi, 62, 'A'),                // exponent digits
        with(pi, 65, ' '),
        with(kZeroForm, 59, '1'),         // d0 = 0 with a non-zero digit after it
        with(with(kZeroForm, 3, '5'), 0, '-'),
        std::string(66, '9'),
    };
    for (const std::string& f : rows) EXPECT_REC(from_form(f.c_str()), kErrorZero) << "[" << f << "]";
}

// The reader stops at the NUL: a string placed at the very end of a page
// followed by an inaccessible page must not fault.
TEST(TextForm, ReaderNeverReadsPastTheNul) {
    const long page = sysconf(_SC_PAGESIZE);
    void* mem = mmap(nullptr, static_cast<std::size_t>(2 * page), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    char* base = static_cast<char*>(mem);
    // With the second page closed to all access, reading even one byte beyond the first page
    // faults.
    ASSERT_EQ(mprotect(base + page, static_cast<std::size_t>(page), PROT_NONE), 0);
    struct Row {
        std::string s;
        DecReal expect;
    };
    const Row rows[] = {
        {"", kErrorZero},
        {"+", kErrorZero},
        {"+1.5E+0000", kErrorZero},
        {text_of(DR_PI).substr(0, 65), kErrorZero},
        {text_of(DR_PI), DR_PI},
    };
    for (const Row& r : rows) {
        // Places the string so that its NUL is the last readable byte. For "+" the address is base
        // + page - 2, which leaves the NUL at base + page - 1.
        char* at = base + page - static_cast<long>(r.s.size()) - 1;
        std::memcpy(at, r.s.c_str(), r.s.size() + 1);
        EXPECT_REC(from_form(at), r.expect) << r.s;
        // The value in v is not examined; the call only has to return without a fault.
        DecReal v;
        dec_from_text(at, &v);  // free text stops at the NUL too
    }
    munmap(mem, static_cast<std::size_t>(2 * page));
}

// ---------------------------------------------------------------------------
// Free text
// ---------------------------------------------------------------------------

TEST(FreeText, Values) {
    // Forty digits exceed a 64-bit integer, so exponent text has to saturate while it is read. The
    // rows with 38 or 39 leading zeros are just as long but stand for 12 and 3, so clamping by
    // length alone would fail them.
    const std::string nines40(40, '9');
    struct Row {
        std::string s;
        DecReal expect;
    };
    // The odd rows work out if digits are packed together while the exponent comes from the places
    // before the last point. "1.2.3" has digits 123 and three places, giving 123; "5-" has digit 5
    // and two places, giving 50 with the late sign applied. The last two rows drop nines, so
    // rounding would show: the second would become -1e-4.
    const Row rows[] = {
        {"123.45", num("123.45")},
        {"-0.00120e-3", num("-1.2e-6")},
        {".5", num("0.5")},
        {"12e-2", num("0.12")},
        {"abc", DR_ZERO},
        {"", DR_ZERO},
        {" 5", DR_ZERO},
        {"-0", DR_ZERO},
        {"0.000", DR_ZERO},
        {"-.000e5", DR_ZERO},
        {"-5", num("-5")},
        {"+7", num("7")},
        {"007.000", num("7")},
        {"1.2.3", num("123")},   // the last point counts; the first is a digit place
        {"5-", num("-50")},      // so is a sign after the digits
        {"1.5 apples", num("1.5")},
        {"1,5", num("1")},       // the comma ends the number
        // Exponent text read like atol: sign, digits, stop at anything else.
        {"1e", num("1")},
        {"1e+", num("1")},
        {"1e-", num("1")},
        {"1e5e3", num("1e5")},
        {"1.5e3.7", num("1500")},
        {"2e--3", num("2")},
        // Clamped, unmarked.
        {"1e99999", num("1e9999")},
        {"1e-99999", num("1e-9999")},
        {"9.99e9999", num("9.99e9999")},
        {"0.1e-9999", num("1e-9999")},
        {"1e99999999999999999999", num("1e9999")},
        {"1e" + nines40, num("1e9999")},
        {"-1e-" + nines40, num("-1e-9999")},
        {"2.5e+" + std::string(39, '0') + "3", num("2500")},
        {"-7e-" + std::string(38, '0') + "12", num("-7e-12")},
        // Only the first 58 significant digits are kept, the rest dropped.
        {"1234567890123456789012345678901234567890123456789012345678999",
         num("1.234567890123456789012345678901234567890123456789012345678e60")},
        {"-0.0000999999999999999999999999999999999999999999999999999999999999",
         num("-9.999999999999999999999999999999999999999999999999999999999e-5")},
    };
    for (const Row& r : rows) EXPECT_REC(from_text(r.s), r.expect) << "[" << r.s << "]";
}

// Positions far beyond any exponent, and exponent text that cancels them.
TEST(FreeText, LongTextNeverOverflows) {
    struct Row {
        std::string s;
        DecReal expect;
    };
    // Position and exponent text must be added before clamping. A 1 with 99998 zeros and e-99990
    // gives 99998 - 99990 = 8; clamping each to 9999 first would give 0. In the fourth row the 2
    // stands at place 100000 after the point, so -100000 + 100003 = 3.
    const Row rows[] = {
        {"1" + std::string(20000, '0'), num("1e9999")},
        {"0." + std::string(20000, '0') + "1", num("1e-9999")},
        {"1" + std::string(99998, '0') + "e-99990", num("1e8")},
        {"-0." + std::string(99999, '0') + "25e" + std::to_string(100003), num("-2.5e3")},
        {std::string(100000, '9'), num("9.999999999999999999999999999999999999999999999999999999999e9999")},
    };
    for (const Row& r : rows) EXPECT_REC(from_text(r.s), r.expect) << r.s.substr(0, 20);
}

TEST(FreeText, NormaliseOverALength) {
    struct Row {
        const char* s;
        int len;
        std::string expect;
    };
    // Only len characters count, so "123" with length 2 gives 12. The comma takes a place without
    // giving a digit: digits 15 over three places make 1.5 x 10^2 = 150, where free text stops at
    // the comma and gives 1. A zero or negative length gives the plain zero form.
    const Row rows[] = {
        {"123", 2, text_of(num("12"))},
        {"1,5", 3, text_of(num("150"))},  // here a comma is a digit place
        {"1e 5", 4, text_of(num("1e5"))},  // atol skips leading white space
        {"-25e-1x", 7, text_of(num("-2.5"))},
        {"7", 0, kZeroForm},
        {"7", -4, kZeroForm},
    };
    for (const Row& r : rows) {
        char out[DR_TEXT_SIZE + 4];
        std::memset(out, kGuard, sizeof out);
        text_normalise(r.s, r.len, out);
        EXPECT_EQ(std::string(out), r.expect) << r.s << " len " << r.len;
        for (std::size_t i = DR_TEXT_SIZE; i < sizeof out; ++i) EXPECT_EQ(out[i], kGuard);
    }
}

// dec_to_text followed by either reader gives back the identical record.
TEST(FreeText, TextFormRoundTrip) {
    // The standard fixes the output sequence of mt19937 for a given seed, so a failing record
    // comes back on every run.
    std::mt19937 gen(20240611u);
    for (int i = 0; i < 4000; ++i) {
        DecReal x{};
        const int mag = static_cast<int>(gen() % 10000);
        // A zero exponent must not carry the negative-exponent flag: the readers clear it, and the
        // byte comparison would then fail.
        const bool neg = gen() & 1, expneg = (gen() & 1) && mag != 0;
        x.bytes[0] = static_cast<std::uint8_t>((neg ? DR_NEG : 0) | (expneg ? DR_EXPNEG : 0));
        // Two decimal digits to a byte, high nibble first: 5677 becomes 0x56 and 0x77.
        x.bytes[1] = static_cast<std::uint8_t>(((mag / 1000) << 4) | (mag / 100 % 10));
        x.bytes[2] = static_cast<std::uint8_t>(((mag / 10 % 10) << 4) | (mag % 10));
        const int used = 1 + static_cast<int>(gen() % 58);  // digits before trailing zeros
        for (int k = 0; k < used; ++k) {
            // The first digit is drawn from 1 to 9 because a zero there with other digits behind
            // it is not normalised, and the strict reader rejects it.
            const int d = k == 0 ? 1 + static_cast<int>(gen() % 9) : static_cast<int>(gen() % 10);
            // Even k goes to the high nibble, odd k to the low one; k = 57 ends in the low nibble
            // of byte 31. OR is enough because x starts as all zeros.
            x.bytes[3 + k / 2] |= static_cast<std::uint8_t>(k % 2 ? d : d << 4);
        }
        const std::string t = text_of(x);
        ASSERT_EQ(t.size(), 66u);
        const DecReal a = from_text(t);
        const DecReal b = from_form(t.c_str());
        ASSERT_TRUE(dtest::same(a, x)) << t << "\n" << dtest::show(a);
        ASSERT_TRUE(dtest::same(b, x)) << t << "\n" << dtest::show(b);
    }
}

// ---------------------------------------------------------------------------
// Standard input
// ---------------------------------------------------------------------------

// Points file descriptor 0 at a temporary file holding content.
class StdinFrom {
public:
    explicit StdinFrom(const std::string& content) {
        char path[] = "/tmp/decreal_stdin_XXXXXX";
        const int fd = mkstemp(path);
        EXPECT_GE(fd, 0);
        // The file loses its name at once but lives while a descriptor is open, so nothing is left
        // behind even if the test stops early.
        unlink(path);
        EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
        // Writing left the offset at the end, and dup2 shares that offset, so without the rewind
        // the first read would meet end of file.
        lseek(fd, 0, SEEK_SET);
        // Must come before dup2, which closes the old descriptor 0.
        saved_ = dup(0);
        dup2(fd, 0);
        close(fd);
        clearerr(stdin);
        std::fseek(stdin, 0, SEEK_SET);  // drops anything buffered before
    }
    ~StdinFrom() {
        dup2(saved_, 0);
        close(saved_);
        // Reading to the end sets the end-of-file flag on stdin, which would otherwise outlive
        // this object.
        clearerr(stdin);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StdinFrom(const StdinFrom&) = delete;
    StdinFrom& operator=(const StdinFrom&) = delete;

private:
    int saved_ = -1;
};

std::string read_form() {
    char out[DR_TEXT_SIZE + 4];
    std::memset(out, kGuard, sizeof out);
    text_read(out);
    for (std::size_t i = DR_TEXT_SIZE; i < sizeof out; ++i) EXPECT_EQ(out[i], kGuard);
    return std::string(out);
}

TEST(StdinWords, WordsThenEndOfInput) {
    // Both readers take turns on one stream, so each must leave it ready for the other at the next
    // word. Spaces, tab, carriage return and newline all separate words.
    StdinFrom in("  1,5  -2.5e3\n\t7x\r\n0.25 ");
    EXPECT_EQ(read_form(), text_of(num("15")));  // the comma is dropped
    DecReal r;
    dec_read(&r);
    EXPECT_REC(r, num("-2500"));
    EXPECT_EQ(read_form(), text_of(num("7")));
    dec_read(&r);
    EXPECT_REC(r, num("0.25"));
    // End of input is repeatable and gives plain zero, not the error zero. Refilling r keeps the
    // second pass from seeing the zero left by the first.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(read_form(), kZeroForm);
        std::memset(&r, 0xEE, sizeof r);
        dec_read(&r);
        EXPECT_REC(r, DR_ZERO);
    }
}

TEST(StdinWords, LongWordReadWhole) {
    // The exponent that brings the value down to 1e8 sits in the last characters, so a word cut
    // short would come out as 1e9999.
    const std::string word = "1" + std::string(99998, '0') + "e-99990";  // 100006 characters
    // The only digit is in the middle of 100001 characters. Were the word split, its pieces would
    // count as extra words and the later 42 would be read out of turn.
    const std::string junk = std::string(50000, 'x') + "3" + std::string(50000, '#');
    StdinFrom in(word + " " + junk + "\n42");
    DecReal r;
    dec_read(&r);
    EXPECT_REC(r, num("1e8"));
    EXPECT_EQ(read_form(), text_of(num("3")));
    dec_read(&r);
    EXPECT_REC(r, num("42"));
    dec_read(&r);
    EXPECT_REC(r, DR_ZERO);
}

// ---------------------------------------------------------------------------
// n significant digits
// ---------------------------------------------------------------------------

TEST(DigitsForm, Values) {
    const std::string pi58 = text_of(DR_PI);
    struct Row {
        DecReal x;
        int n;
        std::string expect;
    };
    // Rounding can carry into the exponent: 9.96 at two digits becomes 10, written 1.0E+0001.
    // DR_MAX stays at 9.99 because rounding up would need exponent 10000, which four digits cannot
    // hold. A single digit still keeps its point.
    const Row rows[] = {
        {DR_ONE, 1, "+1.E+0000"},
        {num("-0.5"), 3, "-5.00E-0001"},
        {DR_PI, 5, "+3.1416E+0000"},
        {num("9.96"), 2, "+1.0E+0001"},
        {num("-9.96e-3"), 2, "-1.0E-0002"},
        {DR_ZERO, 4, "+0.000E+0000"},
        {kErrorZero, 2, "+0.0E+0000"},
        {DR_MAX, 3, "+9.99E+9999"},
        // Counts outside 1..58 are clamped.
        {DR_PI, 0, "+3.E+0000"},
        {DR_PI, -5, "+3.E+0000"},
        {DR_PI, INT_MIN, "+3.E+0000"},
        {DR_PI, 58, pi58},
        {DR_PI, 59, pi58},
        {DR_PI, 1000, pi58},
        {DR_PI, INT_MAX, pi58},
    };
    for (const Row& r : rows) {
        // Besides the n digits the text needs nine bytes: sign, point, E, exponent sign, four
        // exponent digits and the NUL. The count is clamped here as the call clamps it, so the
        // guard starts right behind the text.
        const int size = std::min(std::max(r.n, 1), 58) + 9;
        char out[58 + 9 + 8];
        std::memset(out, kGuard, sizeof out);
        dec_to_text_digits(out, &r.x, r.n);
        EXPECT_EQ(std::string(out), r.expect) << "n = " << r.n;
        for (std::size_t i = static_cast<std::size_t>(size); i < sizeof out; ++i)
            EXPECT_EQ(out[i], kGuard) << "n = " << r.n << " wrote at " << i;
    }
}

// ---------------------------------------------------------------------------
// Fixed point
// ---------------------------------------------------------------------------

std::string fixed_of(const DecReal& x, int f) {
    char out[DR_FIXED_SIZE + 8];
    std::memset(out, kGuard, sizeof out);
    dec_to_fixed(out, &x, f);
    for (std::size_t i = DR_FIXED_SIZE; i < sizeof out; ++i) EXPECT_EQ(out[i], kGuard) << "wrote past 80";
    return std::string(out);
}

TEST(FixedForm, Values) {
    struct Row {
        DecReal x;
        int f;
        std::string expect;
    };
    // A fixed text needs 2 to 58 significant digits, zero excepted. 5.3 with f = 0 and 0.05 with f
    // = 2 keep only one; 1.5 with f = 57 keeps 58 and passes, with f = 58 it falls back. Sign, 0,
    // point and 76 decimals make exactly 79 characters. With f = INT_MAX, counting the digits of
    // pi as exponent + f + 1 would overflow an int.
    const Row rows[] = {
        {DR_PI, 2, "+3.14"},
        {num("123.456"), 0, "+123"},
        {num("-0.0123"), 3, "-0.012"},
        {num("9.996"), 2, "+10.00"},
        {num("0.0996"), 3, "+0.100"},
        {num("-99.5"), 0, "-100"},
        {num("0.996"), 2, "+1.00"},
        {DR_ZERO, 2, "+0.00"},
        {num("1.5"), 57, "+1.5" + std::string(56, '0')},
        // 79 characters: the longest fixed text.
        {num("1.25e-30"), 76, "+0." + std::string(29, '0') + "125" + std::string(44, '0')},
        // The text form instead: too few or too many digits, negative f, or
        // a text that would pass 79 characters.
        {num("5.3"), 0, text_of(num("5.3"))},
        {num("0.05"), 2, text_of(num("0.05"))},
        {num("1.5"), 58, text_of(num("1.5"))},
        {DR_MAX, 2, text_of(DR_MAX)},
        {DR_PI, -1, text_of(DR_PI)},
        {DR_PI, INT_MIN, text_of(DR_PI)},
        {DR_PI, INT_MAX, text_of(DR_PI)},
        {num("1e-9999"), INT_MAX, text_of(num("1e-9999"))},
        {num("1.25e-30"), 77, text_of(num("1.25e-30"))},
    };
    for (const Row& r : rows) EXPECT_EQ(fixed_of(r.x, r.f), r.expect) << dtest::show(r.x) << " f = " << r.f;
}

// ---------------------------------------------------------------------------
// Records with nibbles above 9: anything may come out, but nothing is read
// or written outside its buffer (checked by guards and the sanitizers).
// ---------------------------------------------------------------------------

TEST(InvalidRecords, StayInsideBuffers) {
    DecReal bad[4];
    // The four records differ in kind: every bit set; every nibble 10 under a clean flag byte;
    // valid and invalid nibbles alternating behind a first digit of 15; and pi with two bytes
    // damaged.
    std::memset(&bad[0], 0xFF, 32);
    std::memset(&bad[1], 0xAA, 32);
    bad[1].bytes[0] = 0;
    std::memset(&bad[2], 0x9F, 32);
    bad[2].bytes[0] = DR_EXPNEG;
    bad[2].bytes[3] = 0xF0;
    bad[3] = DR_PI;
    // The thousands nibble is 12, so the exponent decodes to 12900, beyond the 9999 a valid record
    // can hold.
    bad[3].bytes[1] = 0xC9;
    bad[3].bytes[31] = 0x9E;
    for (const DecReal& x : bad) {
        const std::string t = text_of(x);
        // Even an invalid nibble must print as one character other than NUL, or the length would
        // change.
        EXPECT_EQ(t.size(), 66u);
        EXPECT_REC(from_form(t.c_str()), kErrorZero) << t;  // shown nibbles are not digits
        for (int f : {0, 1, 3, 40, 76}) EXPECT_LE(fixed_of(x, f).size(), 79u);
        for (int n : {1, 2, 30, 57, 58}) {
            char out[58 + 9 + 8];
            std::memset(out, kGuard, sizeof out);
            dec_to_text_digits(out, &x, n);
            for (std::size_t i = static_cast<std::size_t>(n) + 9; i < sizeof out; ++i) EXPECT_EQ(out[i], kGuard);
            DecReal r;
            // The rounded record is not inspected; the call is made for its memory accesses.
            dec_round(&x, &r, n);
        }
        (void)dec_to_double(&x);
    }
}

}  // namespace
