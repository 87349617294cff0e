// The generated function tables: quoted entries, exact fractions checked by
// an independent long division, and the generators reproducing their files.
#include "functions/tables.h"
#include "engines/fixed_point.h"
#include "support.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace decreal;

// The 64 digits of a fixed-point row.
std::string row_digits(const std::uint8_t (&row)[32]) {
    // Each byte packs two decimal digits, high half first, so 0x07 0x85 reads 0785. Taking the
    // array by reference fixes its size, and a row of another length does not compile.
    std::string s;
    for (std::uint8_t b : row) {
        s += static_cast<char>('0' + (b >> 4));
        s += static_cast<char>('0' + (b & 15));
    }
    return s;
}

// 64 digits with a single 1 at position p, all else 0.
std::string unit_at(int p) {
    // The weight of position p depends on the table. In the arctangent rows position 0 is the
    // units digit, so p stands for 10^-p; in the logarithm rows it is the first decimal, so p
    // stands for 10^-(p+1).
    std::string s(64, '0');
    s[static_cast<std::size_t>(p)] = '1';
    return s;
}

// Text form of num/den (den > 0) to 58 significant digits by long division,
// rounded half up or cut; plus_one adds one unit in the last place.
enum Mode { Rounded, Cut, PlusOne };
// Scales the fraction until its quotient is a single nonzero digit, counting the shifts in e, and
// then divides digit by digit. For 1/120, n grows to 1000 and e falls to -3, giving
// 8.333...E-0003. The numerator must not be zero, as no scaling would ever bring it up to den.
std::string ratio_form(long long num, unsigned long long den, Mode mode) {
    const bool neg = num < 0;
    unsigned long long n = static_cast<unsigned long long>(neg ? -num : num);
    int e = 0;
    while (n >= den * 10) { den *= 10; ++e; }
    while (n < den) { n *= 10; --e; }
    std::string d;
    // Produces the 58 digits kept and one more to round by. The remainder stays below den, so n /
    // den never exceeds 9.
    for (int i = 0; i < 59; ++i) {
        d += static_cast<char>('0' + n / den);
        n = (n % den) * 10;
    }
    const bool up = mode == PlusOne || (mode == Rounded && d[58] >= '5');
    d.resize(58);
    if (up) {
        // The carry turns trailing 9s into 0s and raises the digit before them. It relies on some
        // digit among the 58 not being 9, since it has no step for a carry out of the first.
        std::size_t i = 57;
        while (d[i] == '9') d[i--] = '0';
        ++d[i];
    }
    char buf[80];
    std::snprintf(buf, sizeof buf, "%c%c.%sE%c%04d", neg ? '-' : '+', d[0], d.substr(1).c_str(), e < 0 ? '-' : '+',
                  e < 0 ? -e : e);
    return buf;
}

struct RatioRow {
    const DecReal* table;
    const char* name;
    int index;
    long long num;
    unsigned long long den;
    Mode mode;
};

TEST(Tables, RecordEntriesAreTheirFractions) {
    // Numerators carry the sign and denominators are written out in full, so the expected values
    // do not depend on the table generator. Sine entry 3, for example, is -1/7! = -1/5040.
    const RatioRow rows[] = {
        {TabSinSeries, "sin", 0, 1, 1, Rounded},
        {TabSinSeries, "sin", 1, -1, 6, Rounded},
        {TabSinSeries, "sin", 2, 1, 120, Rounded},
        {TabSinSeries, "sin", 3, -1, 5040, Rounded},
        {TabSinSeries, "sin", 4, 1, 362880, Rounded},
        {TabSinSeries, "sin", 5, -1, 39916800, Rounded},
        {TabSinSeries, "sin", 6, 1, 6227020800ULL, Rounded},
        {TabCosSeries, "cos", 0, 1, 1, Rounded},
        {TabCosSeries, "cos", 1, -1, 2, Rounded},
        {TabCosSeries, "cos", 2, 1, 24, Rounded},
        {TabCosSeries, "cos", 3, -1, 720, Rounded},
        {TabCosSeries, "cos", 4, 1, 40320, Rounded},
        {TabCosSeries, "cos", 5, -1, 3628800, Rounded},
        {TabCosSeries, "cos", 6, 1, 479001600, Rounded},
        {TabCosSeries, "cos", 7, -1, 87178291200ULL, Rounded},
        {TabTanSeries, "tan", 0, 1, 1, Rounded},
        {TabTanSeries, "tan", 1, 1, 3, Rounded},
        {TabTanSeries, "tan", 2, 2, 15, Rounded},
        {TabTanSeries, "tan", 3, 17, 315, Rounded},
        {TabTanSeries, "tan", 4, 62, 2835, Rounded},
        {TabTanSeries, "tan", 5, 1382, 155925, Rounded},
        {TabTanSeries, "tan", 6, 21844, 6081075, Rounded},
        {TabTanSeries, "tan", 7, 929569, 638512875, Rounded},
        {TabCotSeries, "cot", 0, 1, 3, Rounded},
        {TabCotSeries, "cot", 1, 1, 45, Rounded},
        {TabCotSeries, "cot", 2, 2, 945, Rounded},
        {TabCotSeries, "cot", 3, 1, 4725, Rounded},
        {TabCotSeries, "cot", 4, 2, 93555, Rounded},
        {TabCotSeries, "cot", 5, 1382, 638512875, Rounded},
        {TabCotSeries, "cot", 6, 4, 18243225, Rounded},
        {TabStirling, "stirling", 0, 1, 12, Rounded},
        {TabStirling, "stirling", 1, -1, 360, Rounded},
        {TabStirling, "stirling", 2, 1, 1260, Rounded},
        {TabStirling, "stirling", 3, -1, 1680, Rounded},
        {TabStirling, "stirling", 4, 1, 1188, Rounded},
        {TabStirling, "stirling", 5, -691, 360360, Rounded},
    };
    for (const RatioRow& r : rows) {
        SCOPED_TRACE(std::string(r.name) + " entry " + std::to_string(r.index));
        EXPECT_REC(r.table[r.index], ratio_form(r.num, r.den, r.mode));
    }
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE("odd reciprocal entry " + std::to_string(i));
        // Entries 3 and 7 hold 1/7 and 1/15 cut, not rounded. The 59th digit of 1/7 is 5, so
        // rounding would end it in 429 where the table has 428; 1/15 would end in 7 instead of 6.
        const Mode mode = (i == 3 || i == 7) ? Cut : Rounded;
        EXPECT_REC(TabOddRecip[i], ratio_form(1, static_cast<unsigned long long>(2 * i + 1), mode));
    }
}

TEST(Tables, QuotedRecordEntries) {
    // These texts are literals, so a mistake in ratio_form cannot hide here. Entry 13, 1/27, shows
    // a round up: its digits run on 703|703..., cut just before a 7, and end in 704.
    struct Row {
        const DecReal* entry;
        const char* form;
    } rows[] = {
        {&TabOddRecip[3], "+1.428571428571428571428571428571428571428571428571428571428E-0001"},
        {&TabOddRecip[7], "+6.666666666666666666666666666666666666666666666666666666666E-0002"},
        {&TabOddRecip[9], "+5.263157894736842105263157894736842105263157894736842105263E-0002"},
        {&TabOddRecip[13], "+3.703703703703703703703703703703703703703703703703703703704E-0002"},
    };
    for (const Row& r : rows) EXPECT_REC(*r.entry, r.form);
    // Entry 27 is about -9.2528E+0026; entry 28 is positive with exponent +0028.
    EXPECT_EQ(dtest::show(TabStirling[27]).substr(0, 10), "80:-9.2528");
    // The text has 69 characters, flag prefix included, and the last six are the exponent.
    EXPECT_EQ(dtest::show(TabStirling[27]).substr(63), "E+0026");
    EXPECT_EQ(dtest::show(TabStirling[28]).substr(0, 4), "00:+");
    // Signs alternate from B(2) = 1/6 on.
    for (int j = 0; j < 39; ++j) EXPECT_EQ((TabStirling[j].bytes[0] & DR_NEG) != 0, j % 2 == 1) << j;
}

TEST(Tables, FixedPointEntries) {
    EXPECT_EQ(row_digits(TabAtanPow10[0]), "0785398163397448309615660845819875721049292349843776455243736148");
    EXPECT_EQ(row_digits(TabAtanPow10[1]), "0099668652491162027378446119878020590243278322504314648015508777");
    // From 21 on the cubic term is below half a unit of the last digit.
    EXPECT_NE(row_digits(TabAtanPow10[20]), unit_at(20));
    // The cubic term of atan(10^-i) is 10^-3i / 3, and the last digit weighs 10^-63. At i = 20 the
    // term is about 333 of those units and shows in the digits; at i = 21 it is a third of one
    // unit and rounds away.
    for (int i = 21; i < 64; ++i) EXPECT_EQ(row_digits(TabAtanPow10[i]), unit_at(i)) << i;
    // The rotation reads its trial counts from the angle's digits from there on.
    EXPECT_EQ(fx_atan_pow10_exact_from(), 21);

    EXPECT_EQ(row_digits(TabLnOnePlusPow10[0]), "6931471805599453094172321214581765680755001343602552541206800095");
    EXPECT_EQ(row_digits(TabLnOnePlusPow10[1]), "0953101798043248600439521232807650922206053653086441991852398082");
    // 10^-31 - 5*10^-63, then exactly 10^-k from 32 on.
    EXPECT_EQ(row_digits(TabLnOnePlusPow10[31]), std::string(31, '0') + std::string(31, '9') + "50");
    // The square term at k = 32 is 5*10^-65, exactly half a unit of the last digit. The positive
    // cubic term lifts the value just above the midpoint, so it rounds to 10^-32 itself.
    for (int k = 32; k < 65; ++k) EXPECT_EQ(row_digits(TabLnOnePlusPow10[k]), unit_at(k - 1)) << k;
}

// Each table generator must reproduce its committed file byte for byte.
TEST(Tables, GeneratorsReproduceCommittedFiles) {
    // The generators need mpmath, so a machine without it skips the test and does not fail it.
    if (std::system("python3 -c 'import mpmath' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 with mpmath missing";
    std::string root = DECREAL_TEST_DATA_DIR;
    // Cutting the data directory at /tests/data leaves the project root, under which both the
    // generators and the committed files are found.
    root = root.substr(0, root.rfind("/tests/data"));
    // Reads in binary so that line endings are compared as they are. A file that cannot be opened
    // comes back as an empty string.
    auto slurp = [](const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    };
    const struct {
        const char* generator;
        const char* file;
    } tables[] = {
        {"gen_tables.py", "functions/tables.cpp"},
        {"gen_exp_tables.py", "engines/exp_tables.cpp"},
        {"gen_pow10_table.py", "convert/pow10_table.cpp"},
    };
    for (const auto& t : tables) {
        // Must be a writable array, because mkstemp replaces the X characters with the name it
        // chose. The descriptor is closed at once, as the generator opens the file by name.
        char tmp[] = "/tmp/decreal_tables_XXXXXX";
        const int fd = mkstemp(tmp);
        ASSERT_GE(fd, 0);
        close(fd);
        const std::string cmd = "python3 '" + root + "/tools/" + t.generator + "' --out '" + tmp + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const std::string fresh = slurp(tmp);
        std::remove(tmp);
        const std::string committed = slurp(root + "/" + t.file);
        // Two unreadable files would both be empty and compare equal, so an empty committed text
        // has to fail first.
        ASSERT_FALSE(committed.empty()) << t.file;
        // Comparing inside EXPECT_TRUE keeps a failure to one line; EXPECT_EQ would print both
        // files.
        EXPECT_TRUE(fresh == committed) << t.file << " differs from the output of " << t.generator;
    }
}

}  // namespace
