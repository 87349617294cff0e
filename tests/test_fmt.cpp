// <decreal/fmt.hpp>: the format strings of a double, on Real.
#include <decreal/fmt.hpp>
#include <gtest/gtest.h>

#include <string>

using decreal::Real;

TEST(Fmt, FormatStringsAsForADouble) {
    const struct {
        const char* format;
        const char* value;
        const char* expected;
    } rows[] = {
        {"{}", "0.1", "0.1"},
        {"{}", "-1.5e-20", "-1.5e-20"},
        {"{:.2f}", "9.995", "10.00"},       // half to even at the place shown
        {"{:.2f}", "0.05", "0.05"},
        {"{:.2f}", "1e30", "1000000000000000000000000000000.00"},
        {"{:f}", "0.1", "0.100000"},
        {"{:e}", "1234.5", "1.234500e+03"},
        {"{:E}", "1234.5", "1.234500E+03"},
        {"{:.3e}", "-0.00012345", "-1.234e-04"},
        {"{:g}", "1234567", "1.23457e+06"},
        {"{:G}", "1e-5", "1E-05"},
        {"{:.2}", "1234.5", "1.2e+03"},
        {"{:#g}", "0.1", "0.100000"},
        {"{:+}", "0.1", "+0.1"},
        {"{: }", "2", " 2"},
        {"{:10}", "1.5", "       1.5"},
        {"{:<8}", "-2.5", "-2.5    "},
        {"{:*^12}", "0.1", "****0.1*****"},
        {"{:08.2f}", "-3.14159", "-0003.14"},
        {"{:010}", "1234567", "0001234567"},
        {"{:.60f}", "0.5", "0.500000000000000000000000000000000000000000000000000000000000"},
        {"{}", "error", "error"},              // the error record, under every type
        {"{:+.3e}", "error", "error"},
        {"{:08.2f}", "error", "   error"},     // blanks, not zeros
        {"{:<7}", "error", "error  "},
        {"{:.2e}", "9.999e9999", "1.00e+10000"},  // reads back as the saturated record
    };
    for (const auto& r : rows) {
        EXPECT_EQ(fmt::format(fmt::runtime(r.format), Real(r.value)), r.expected) << r.format << " " << r.value;
    }
    // Where the double holds the value exactly, the text is the double's.
    for (const char* f : {"{:.2f}", "{:e}", "{:g}", "{:+08.1f}", "{:*^12}", "{:#}", "{:.3}"}) {
        for (double d : {0.5, 1234.5, -2.25, 1048576.0, 0.0}) {
            EXPECT_EQ(fmt::format(fmt::runtime(f), Real(d)), fmt::format(fmt::runtime(f), d)) << f << " " << d;
        }
    }
    // The correctly rounded type shares the formatter.
    EXPECT_EQ(fmt::format("{:.3f} {}", decreal::cr::Real("2.0005"), decreal::cr::Real(1) / decreal::cr::Real(3)),
              "2.000 0.3333333333333333333333333333333333333333333333333333333333");
    EXPECT_THROW((void)fmt::format(fmt::runtime("{:d}"), Real(1)), fmt::format_error);
    EXPECT_THROW((void)fmt::format(fmt::runtime("{:.}"), Real(1)), fmt::format_error);
}
