// Multiplication: exact cases, the operand-order shortfall, the exponent
// range, and reference vectors against exact integer arithmetic.
#include <string>

#include "kernel/registers.h"
#include "muldiv_vectors.h"
#include "support.h"

namespace {

using dtest::rec;

// A short literal ("1.5e-3") or a full record ("FF:" + text form, or the
// text form alone).
DecReal val(const std::string& s) {
    return (s.size() == 66 || (s.size() == 69 && s[2] == ':')) ? rec(s) : dtest::num(s);
}

using dtest::kMax;
using dtest::kNegMax;
using dtest::kZero;
using dtest::kErrorZero;
DecReal mul(const DecReal& a, const DecReal& b) {
    DecReal r;
    dec_mul(&a, &b, &r);
    return r;
}

TEST(Mul, ExactProductsAndFlags) {
    const dtest::Row2 cases[] = {
        {dec_mul, val("3"), val("3"), "00:+9.000000000000000000000000000000000000000000000000000000000E+0000", ""},
        {dec_mul, val("2"), val("5"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0001", ""},
        {dec_mul, val("-3"), val("4"), "80:-1.200000000000000000000000000000000000000000000000000000000E+0001", ""},
        {dec_mul, val("-3"), val("-4"), "00:+1.200000000000000000000000000000000000000000000000000000000E+0001", ""},
        {dec_mul, val("0.2"), val("5"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000", ""},
        {dec_mul, val("0.1"), val("10"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000", ""},
        {dec_mul, val("1e5"), val("1e-5"), "00:+1.000000000000000000000000000000000000000000000000000000000E+0000", ""},
        {dec_mul, val("1e-3"), val("1e2"), "40:+1.000000000000000000000000000000000000000000000000000000000E-0001", ""},
        {dec_mul, val("1e2"), val("-1e-3"), "C0:-1.000000000000000000000000000000000000000000000000000000000E-0001",
         ""},
        // 4.00...08 * 2.49...95: the rounding carries and the exponent rises.
        {dec_mul, val("+4.000000000000000000000000000000000000000000000000000000008E+0000"),
         val("+2.499999999999999999999999999999999999999999999999999999995E+0000"),
         "00:+1.000000000000000000000000000000000000000000000000000000000E+0001", ""},
        // The operands' marks are dropped.
        {dec_mul, val(kMax), val("1"), "00:+9.999999999999999999999999999999999999999999999999999999999E+9999", ""},
        {dec_mul, val("02:+2.000000000000000000000000000000000000000000000000000000000E+0000"), val("3"),
         "00:+6.000000000000000000000000000000000000000000000000000000000E+0000", ""},
        // A zero operand, the error zero included, gives 32 zero bytes.
        {dec_mul, val("0"), val(kMax), kZero, ""},
        {dec_mul, val(kMax), val("0"), kZero, ""},
        {dec_mul, val(kErrorZero), val("5"), kZero, ""},
        {dec_mul, val("5"), val(kErrorZero), kZero, ""},
    };
    dtest::check_rows(cases);
}

// The accumulated product falls short of the exact one by less than a unit
// of the 60th digit; this pair's exact product continues ...061504620..., so
// one operand order gives ...061 and the other the correctly rounded ...062.
TEST(Mul, ShortfallDependsOnOperandOrder) {
    const dtest::Row2 cases[] = {
        {dec_mul, val("+2.151267284379537998631880621318939398231234126447588004110E+0000"),
         val("+1.203450968084887302707345923435265675398331046248784758565E+0000"),
         "00:+2.588944695995901561019855277922579688118198090948333827061E+0000", ""},
        {dec_mul, val("+1.203450968084887302707345923435265675398331046248784758565E+0000"),
         val("+2.151267284379537998631880621318939398231234126447588004110E+0000"),
         "00:+2.588944695995901561019855277922579688118198090948333827062E+0000", ""},
    };
    dtest::check_rows(cases);
}

// Exact products a hair above a power of ten: the exact head's subtraction
// of 9 H borrows through the limbs above the ninth. Each pair in both orders
// gives the product rounded to the power of ten.
TEST(Mul, ProductsAHairAboveAPowerOfTen) {
    const char* const one = "00:+1.000000000000000000000000000000000000000000000000000000000E+0000";
    const dtest::Row2 cases[] = {
        {dec_mul, val("+1.000000000940090500000780303000405060500000000050000600000E+0000"),
         val("+9.999999990599095008829898443604881306573398268593690372672E-0001"), one, ""},
        {dec_mul, val("+9.999999990599095008829898443604881306573398268593690372672E-0001"),
         val("+1.000000000940090500000780303000405060500000000050000600000E+0000"), one, ""},
        {dec_mul, val("+2.751564082342764631402796368347189401329071968713772365510E-0001"),
         val("+3.634296603946690006305940063783296004875943008778802389918E+0000"), one, ""},
        {dec_mul, val("+3.634296603946690006305940063783296004875943008778802389918E+0000"),
         val("+2.751564082342764631402796368347189401329071968713772365510E-0001"), one, ""},
        {dec_mul, val("-9.999999999999999999999995000000000000000000000003150000000E-0001"),
         val("+1.000000000000000000000000499999999999999999999999935000000E+0001"),
         "80:-1.000000000000000000000000000000000000000000000000000000000E+0001", ""},
        {dec_mul, val("+1.000000000000000000000000499999999999999999999999935000000E+0001"),
         val("-9.999999999999999999999995000000000000000000000003150000000E-0001"),
         "80:-1.000000000000000000000000000000000000000000000000000000000E+0001", ""},
    };
    dtest::check_rows(cases);
}

TEST(Mul, ExponentRange) {
    const dtest::Row2 cases[] = {
        {dec_mul, val("1e5000"), val("1e5000"), kMax, ""},
        {dec_mul, val("-1e5000"), val("1e5000"), kNegMax, ""},
        {dec_mul, val("1e-5000"), val("1e-5000"), kZero, ""},
        {dec_mul, val("-1e-5000"), val("1e-5000"), kZero, ""},
        {dec_mul, val("1e9999"), val("10"), kMax, ""},
        {dec_mul, val("1e-9999"), val("0.1"), kZero, ""},
        {dec_mul, val("1e-9999"), val("10"), "40:+1.000000000000000000000000000000000000000000000000000000000E-9998",
         ""},
        {dec_mul, val("1e9999"), val("0.1"), "00:+1.000000000000000000000000000000000000000000000000000000000E+9998",
         ""},
        // Exponents summing to -10000 with a mantissa product of 10 or more.
        {dec_mul, val("5e-5000"), val("-2e-5000"),
         "C0:-1.000000000000000000000000000000000000000000000000000000000E-9999", ""},
        {dec_mul, val("4e-9999"), val("3e-1"),
         "40:+1.200000000000000000000000000000000000000000000000000000000E-9999", ""},
        // A product of 10 or more at +9999, and a rounding carry at +9999.
        {dec_mul, val("5e5000"), val("2e4999"), kMax, ""},
        {dec_mul, val("-9e9999"), val("1.2"), kNegMax, ""},
        {dec_mul, val(kMax), val("+1.000000000000000000000000000000000000000000000000000000001E+0000"), kMax, ""},
        {dec_mul, val("9e9998"), val("1.2"), "00:+1.080000000000000000000000000000000000000000000000000000000E+9999",
         ""},
    };
    dtest::check_rows(cases);
}

// The record one unit in the last place below r (finite, non-zero, in range).
DecReal one_ulp_below(const DecReal& r) {
    std::string t = dtest::show(r).substr(3);
    int i = 59;
    while (t[static_cast<std::size_t>(i)] == '0') {
        t[static_cast<std::size_t>(i)] = '9';
        i = (i == 3) ? 1 : i - 1;
    }
    --t[static_cast<std::size_t>(i)];
    if (t[1] == '0') {  // 1.000...0 became 0.999...9: one more nine, exponent down
        t[1] = '9';
        int e = std::stoi(t.substr(61));
        --e;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%c%04d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        t.replace(61, 5, buf);
    }
    return rec(t);
}

// Each row gives the product by the accumulation rule and the correctly
// rounded product; the result must equal the former and the former must be
// the latter or one unit below it.
TEST(Mul, ReferenceVectors) {
    const auto rows = dtest::muldiv_rows("mul");
    ASSERT_GT(rows.size(), 2000u);
    int low = 0;
    for (const auto& f : rows) {
        ASSERT_EQ(f.size(), 4u);
        SCOPED_TRACE(f[0] + " * " + f[1]);
        const DecReal p = mul(rec(f[0]), rec(f[1]));
        EXPECT_REC(p, f[2]);
        if (f[3] != "=") {
            ++low;
            EXPECT_REC(p, one_ulp_below(rec(f[3])));
        }
    }
    EXPECT_GT(low, 0);
}

TEST(Mul, ResultMayAliasAnOperand) {
    DecReal x = dtest::num("1.5"), y = dtest::num("-4");
    dec_mul(&x, &y, &x);
    EXPECT_REC(x, "80:-6.000000000000000000000000000000000000000000000000000000000E+0000");
    dec_mul(&y, &y, &y);
    EXPECT_REC(y, "00:+1.600000000000000000000000000000000000000000000000000000000E+0001");
}

}  // namespace
