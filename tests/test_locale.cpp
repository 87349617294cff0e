// The double conversions do not depend on the C locale: under a locale with
// a decimal comma (de_DE.UTF-8, which the test build makes with localedef
// into its own folder, found through LOCPATH) every result is the one of the
// C locale.
#include <clocale>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support.h"

namespace {

TEST(Locale, DoubleConversionsIgnoreADecimalComma) {
    std::mt19937_64 g(11);
    std::vector<double> ds = {2.5, 1.75, 0.5, 1.5, -0.125, 1e-300, 6.02214076e23};
    for (int i = 0; i < 2000; ++i) ds.push_back(static_cast<double>(static_cast<std::int64_t>(g() % 2000001) - 1000000) / 1024.0);
    std::vector<DecReal> from_c, back_c;
    for (double d : ds) {
        DecReal r;
        dec_from_double(&d, &r);
        from_c.push_back(r);
        const double back = dec_to_double(&r);
        DecReal b;
        dec_from_double(&back, &b);
        back_c.push_back(b);
    }
    const DecComplex z_c(0.5, 1.5);

    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr || std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no decimal-comma locale here (de_DE.UTF-8 could not be made with localedef)";
    }
    const DecReal half = dtest::num("2.5");
    DecReal r;
    const double two_and_half = 2.5;
    dec_from_double(&two_and_half, &r);
    EXPECT_REC(r, half);
    const DecReal seven_quarters = dtest::num("1.75");
    EXPECT_EQ(dec_to_double(&seven_quarters), 1.75);
    const DecComplex z(0.5, 1.5);
    EXPECT_REC(z.re, z_c.re);
    EXPECT_REC(z.im, z_c.im);
    for (std::size_t i = 0; i < ds.size(); ++i) {
        DecReal f;
        dec_from_double(&ds[i], &f);
        const double back = dec_to_double(&f);
        DecReal b;
        dec_from_double(&back, &b);
        EXPECT_REC(f, from_c[i]) << ds[i];
        EXPECT_REC(b, back_c[i]) << ds[i];
    }
    std::setlocale(LC_ALL, "C");
}

}  // namespace
