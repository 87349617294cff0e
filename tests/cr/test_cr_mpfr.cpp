// The correctly rounded family against MPFR (built where Debian's
// libmpfr-dev is installed). For every member on main, random arguments
// drawn over its ranges are evaluated with MPFR at 400 and at 460 bits; the
// two results and a bound of four times their difference (plus 2^-450
// relative) give an interval of the exact value. Where every value of that
// interval has the same 58 leading decimal digits and lies on one side of
// their midpoint, the expected record in each of the seven modes follows
// (with the range rule) and the member must give it exactly, with its flags
// INEXACT, OVERFLOW and UNDERFLOW as the contract says. Arguments whose
// interval holds a rounding boundary (exact values, ties, rare hard cases) are
// skipped and counted, as are those MPFR answers with an infinity, a NaN or
// zero (poles, domain errors, exact zeros: the committed cases hold those).
//
//   DECREAL_CR_MPFR_COUNT  arguments per function (default 100000)
//   DECREAL_CR_MPFR_SEED   the seed (default 20270103); each function draws
//                          from it and its name
#include <decreal/decreal.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cr/cr_functions.h"
#include "support.h"

namespace {

constexpr long kBitsLow = 400, kBitsHigh = 460;

long env_long(const char* name, long fallback) {
    const char* s = std::getenv(name);
    return s && *s ? std::atol(s) : fallback;
}

// The exponent of a record.
int exponent_of(const DecReal& x) {
    const int e = (x.bytes[1] >> 4) * 1000 + (x.bytes[1] & 15) * 100 + (x.bytes[2] >> 4) * 10 + (x.bytes[2] & 15);
    return (x.bytes[0] & DR_EXPNEG) ? -e : e;
}

// A record from sign, 58-digit mantissa digits and exponent.
DecReal make(bool neg, const std::string& digits, int e) {
    std::string f = std::string(neg ? "-" : "+") + digits[0] + "." + digits.substr(1) + "E" + (e < 0 ? "-" : "+");
    char ex[16];
    std::snprintf(ex, sizeof ex, "%04d", e < 0 ? -e : e);
    return dtest::rec(f + ex);
}

struct Draw {
    std::mt19937_64 g;
    explicit Draw(std::uint64_t seed) : g(seed) {}
    std::int64_t range(std::int64_t lo, std::int64_t hi) { return std::uniform_int_distribution<std::int64_t>(lo, hi)(g); }
    bool coin() { return (g() & 1) != 0; }
    std::string mantissa() {
        std::string d(58, '0');
        const int len = range(0, 5) == 0 ? static_cast<int>(range(1, 8)) : 58;  // some short mantissas
        d[0] = static_cast<char>('1' + range(0, 8));
        for (int i = 1; i < len; ++i) d[static_cast<std::size_t>(i)] = static_cast<char>('0' + range(0, 9));
        return d;
    }
    // A record with an exponent in [lo, hi]; neg < 0 for either sign.
    DecReal band(int lo, int hi, int neg = -1) {
        lo = lo < -9999 ? -9999 : lo > 9999 ? 9999 : lo;
        hi = hi < lo ? lo : hi > 9999 ? 9999 : hi;
        return make(neg < 0 ? coin() : neg == 1, mantissa(), static_cast<int>(range(lo, hi)));
    }
    // 1 + d or 1 - d (side > 0: only above 1, side < 0: only below) with d
    // about 10^-k, k in [klo, khi]
    DecReal near_one(int klo, int khi, bool neg = false, int side = 0) {
        const int k = static_cast<int>(range(klo, khi));
        std::string d(58, '0');
        if (side > 0 || (side == 0 && coin())) {
            d[0] = '1';
            for (int i = k; i < 58; ++i) d[static_cast<std::size_t>(i)] = static_cast<char>('0' + range(0, 9));
            return make(neg, d, 0);
        }
        for (int i = 0; i < 58; ++i) d[static_cast<std::size_t>(i)] = '9';
        for (int i = k; i < 58; ++i) d[static_cast<std::size_t>(i)] = static_cast<char>('0' + range(0, 9));
        return make(neg, d, -1);
    }
};

// Random arguments for one member: each function's ranges and exponent bands.
void draw_args(const std::string& fn, Draw& d, DecReal* x, std::int64_t& n) {
    const int pick = static_cast<int>(d.range(0, 9));
    auto wide = [&](int neg = -1) { return d.band(-9999, 9999, neg); };
    if (fn == "add" || fn == "sub") {
        x[0] = pick < 2 ? wide() : d.band(-40, 40);
        const int e = exponent_of(x[0]);
        x[1] = pick < 6 ? d.band(e - 3, e + 3) : pick < 8 ? d.band(e - 70, e - 50) : wide();
    } else if (fn == "hypot") {
        x[0] = pick < 2 ? d.band(9990, 9999) : pick < 4 ? d.band(-9999, -9990) : pick < 6 ? wide() : d.band(-40, 40);
        const int e = exponent_of(x[0]);
        x[1] = d.band(e - (pick < 8 ? 3 : 30), e + 3);
    } else if (fn == "hypot3") {
        x[0] = pick < 2 ? d.band(9990, 9999) : pick < 4 ? d.band(-9999, -9990) : d.band(-40, 40);
        const int e = exponent_of(x[0]);
        x[1] = d.band(e - (pick < 7 ? 3 : 62), e + 3);
        const int f = exponent_of(x[1]);
        x[2] = pick % 3 == 0 ? d.band(f - 3, f + 3) : pick % 3 == 1 ? d.band(f - 62, f - 57) : d.band(f - 130, f);
    } else if (fn == "mul" || fn == "div") {
        x[0] = pick < 3 ? d.band(-4000, 4000) : pick < 5 ? d.band(9990, 9999) : d.band(-40, 40);
        x[1] = pick < 3 ? d.band(-4000, 4000) : pick < 5 ? d.band(fn == "div" ? -9999 : 9990, fn == "div" ? -9990 : 9999)
                                                         : d.band(-40, 40);
    } else if (fn == "fma") {
        x[0] = d.band(-30, 30);
        x[1] = d.band(-30, 30);
        const int e = exponent_of(x[0]) + exponent_of(x[1]);
        x[2] = pick < 6 ? d.band(e - 3, e + 3) : d.band(e - 70, e + 10);
    } else if (fn == "sqrt" || fn == "cbrt" || fn == "ln" || fn == "log2" || fn == "log10") {
        const int neg = fn == "cbrt" ? -1 : 0;
        x[0] = pick < 4 ? wide(neg) : pick < 7 ? d.band(-5, 5, neg) : d.near_one(1, 50, fn == "cbrt" && d.coin());
    } else if (fn == "log1p") {
        x[0] = pick < 3 ? d.band(-60, -1) : pick < 6 ? d.band(0, 9999, 0) : d.band(-9999, -1);
    } else if (fn == "exp" || fn == "expm1" || fn == "exp2" || fn == "exp10" || fn == "sinh" || fn == "cosh" ||
               fn == "tanh" || fn == "coth" || fn == "sech" || fn == "csch") {
        x[0] = pick < 2 ? d.band(-9999, -20) : pick < 5 ? d.band(-20, 0) : pick < 9 ? d.band(0, 3) : d.band(3, 4);
    } else if (fn == "pow") {
        x[0] = pick < 3 ? d.band(-5, 5, 0) : pick < 6 ? d.near_one(2, 40) : d.band(-100, 100, 0);
        x[1] = pick < 3 ? d.band(-5, 2) : pick < 6 ? d.band(0, 40) : d.band(-2, 1);
    } else if (fn == "powi") {
        x[0] = pick < 6 ? d.band(-5, 5) : d.near_one(5, 50, d.coin());
        n = pick < 6 ? d.range(-400, 400) : d.range(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
    } else if (fn == "asinh" || fn == "acsch") {
        x[0] = pick < 3 ? wide() : d.band(-30, 30);
    } else if (fn == "acosh") {
        x[0] = pick < 4 ? d.near_one(1, 50, false, 1) : d.band(0, pick < 8 ? 30 : 9999, 0);
    } else if (fn == "atanh" || fn == "asech") {
        x[0] = pick < 4 ? d.near_one(1, 50, fn == "atanh" && d.coin(), -1)
                        : d.band(pick < 8 ? -30 : -9999, -1, fn == "asech" ? 0 : -1);
    } else if (fn == "asin" || fn == "acos") {
        x[0] = pick < 4 ? d.near_one(1, 50, d.coin(), -1) : d.band(pick < 8 ? -30 : -9999, -1);
    } else if (fn == "atan" || fn == "acot") {
        x[0] = pick < 3 ? wide() : pick < 5 ? d.near_one(1, 50, d.coin()) : d.band(-30, 30);
    } else if (fn == "atan2") {
        x[0] = pick < 2 ? wide() : d.band(-30, 30);
        const int e = exponent_of(x[0]);
        x[1] = pick < 2 ? wide() : pick < 5 ? d.band(e - 3, e + 3) : pick < 8 ? d.band(e + 4, e + 80) : d.band(e - 80, e - 4);
    } else if (fn == "erf" || fn == "erfc") {
        x[0] = pick < 2 ? d.band(-9999, -20) : pick < 4 ? d.band(-20, -1) : pick < 7 ? d.band(0, 0) : pick < 9 ? d.band(1, 1)
             : d.band(2, 2, fn == "erfc" ? 0 : -1);
    } else if (fn == "asec" || fn == "acsc") {
        x[0] = pick < 4 ? d.near_one(1, 50, d.coin(), 1) : d.band(0, pick < 8 ? 30 : 9999);
    } else if (fn == "tgamma" || fn == "lgamma") {
        // positive up to overflow, tiny, near 1 and 2, negative near and between the poles
        const bool lg = fn == "lgamma";
        x[0] = pick < 2   ? d.band(-2, 1, 0)
               : pick < 3 ? d.band(1, 3, 0)
               : pick < 4 ? d.band(-9999, -3)
               : pick < 5 ? d.near_one(1, 50)
               : pick < 6 ? (lg ? d.band(3, 9999, 0) : d.band(-1, 2, 1))
               : pick < 8 ? d.band(-1, lg ? 6 : 3, 1)
                          : d.band(-2, 1);
        if (lg && pick == 4 && d.coin()) dec_add(&x[0], &DR_ONE, &x[0]);  // next to 2 as well
    } else if (fn == "acoth") {
        x[0] = pick < 4 ? d.near_one(1, 50, d.coin(), 1) : d.band(0, pick < 8 ? 30 : 9999);
    } else if (fn == "sin" || fn == "cos" || fn == "tan" || fn == "cot" || fn == "sec" || fn == "csc") {
        // every band, huge arguments one draw in twenty
        x[0] = pick < 3 ? d.band(-5, 1) : pick < 6 ? d.band(0, 20) : pick < 8 ? d.band(20, 300)
                                                                   : pick < 9 ? d.band(-40, -5) : d.band(-9999, 9999);
    } else if (fn == "sinpi" || fn == "cospi" || fn == "tanpi") {
        x[0] = pick < 4 ? d.band(-5, 1) : pick < 6 ? d.band(1, 60) : pick < 8 ? d.band(-40, -5) : d.band(-9999, 9999);
    } else {
        x[0] = d.band(-30, 30);
    }
}

// Bits that hold a trigonometric function's argument closely enough: an
// argument below 10^60 within 2^-(extra) of its own size, a larger one
// exactly (M 10^(e-57) is M 5^(e-57) 2^(e-57), 193 + 2.33 (e - 57) bits).
long argument_bits(const std::string& fn, const DecReal& x, long bits) {
    static const char* const kTrig[] = {"sin", "cos", "tan", "cot", "sec", "csc", "sinpi", "cospi", "tanpi"};
    bool trig = false;
    for (const char* t : kTrig) trig = trig || fn == t;
    const int e = exponent_of(x);
    if (!trig || e < 0) return bits;
    return bits + 240 + static_cast<long>(3.33 * e);
}

// The value of a record in MPFR (rounded to nearest at the variable's precision).
void to_mpfr(mpfr_t v, const DecReal& x) {
    const std::string s = dtest::show(x).substr(3);
    mpfr_set_str(v, s.c_str(), 10, MPFR_RNDN);
}

// f at the arguments in MPFR; false when the member has no MPFR counterpart.
bool mpfr_eval(const std::string& fn, mpfr_ptr r, mpfr_ptr* a, std::int64_t n) {
    const mpfr_rnd_t N = MPFR_RNDN;
    if (fn == "add") mpfr_add(r, a[0], a[1], N);
    else if (fn == "sub") mpfr_sub(r, a[0], a[1], N);
    else if (fn == "mul") mpfr_mul(r, a[0], a[1], N);
    else if (fn == "div") mpfr_div(r, a[0], a[1], N);
    else if (fn == "fma") mpfr_fma(r, a[0], a[1], a[2], N);
    else if (fn == "sqrt") mpfr_sqrt(r, a[0], N);
    else if (fn == "cbrt") mpfr_cbrt(r, a[0], N);
    else if (fn == "hypot") mpfr_hypot(r, a[0], a[1], N);
    else if (fn == "hypot3") {  // two roundings at the working precision
        mpfr_t t;
        mpfr_init2(t, mpfr_get_prec(r));
        mpfr_hypot(t, a[0], a[1], N);
        mpfr_hypot(r, t, a[2], N);
        mpfr_clear(t);
    }
    else if (fn == "exp") mpfr_exp(r, a[0], N);
    else if (fn == "expm1") mpfr_expm1(r, a[0], N);
    else if (fn == "exp2") mpfr_exp2(r, a[0], N);
    else if (fn == "exp10") mpfr_exp10(r, a[0], N);
    else if (fn == "ln") mpfr_log(r, a[0], N);
    else if (fn == "log1p") mpfr_log1p(r, a[0], N);
    else if (fn == "log2") mpfr_log2(r, a[0], N);
    else if (fn == "log10") mpfr_log10(r, a[0], N);
    else if (fn == "pow") mpfr_pow(r, a[0], a[1], N);
    else if (fn == "powi") mpfr_pow_si(r, a[0], static_cast<long>(n), N);
    else if (fn == "sinh") mpfr_sinh(r, a[0], N);
    else if (fn == "cosh") mpfr_cosh(r, a[0], N);
    else if (fn == "tanh") mpfr_tanh(r, a[0], N);
    else if (fn == "coth") mpfr_coth(r, a[0], N);
    else if (fn == "sech") mpfr_sech(r, a[0], N);
    else if (fn == "csch") mpfr_csch(r, a[0], N);
    else if (fn == "asinh") mpfr_asinh(r, a[0], N);
    else if (fn == "acosh") mpfr_acosh(r, a[0], N);
    else if (fn == "atanh") mpfr_atanh(r, a[0], N);
    else if (fn == "atan") mpfr_atan(r, a[0], N);
    else if (fn == "acot") {
        mpfr_ui_div(r, 1, a[0], N);
        mpfr_atan(r, r, N);
    }
    else if (fn == "atan2") mpfr_atan2(r, a[0], a[1], N);
    else if (fn == "erf") mpfr_erf(r, a[0], N);
    else if (fn == "erfc") mpfr_erfc(r, a[0], N);
    else if (fn == "asec" || fn == "acsc") {
        mpfr_ui_div(r, 1, a[0], N);
        if (fn == "asec") mpfr_acos(r, r, N);
        else mpfr_asin(r, r, N);
    }
    else if (fn == "asin") mpfr_asin(r, a[0], N);
    else if (fn == "tgamma") mpfr_gamma(r, a[0], N);
    else if (fn == "lgamma") {
        int sign;
        mpfr_lgamma(r, &sign, a[0], N);  // ln |Gamma| (mpfr_lngamma is ln Gamma, NaN where Gamma < 0)
    }
    else if (fn == "sin") mpfr_sin(r, a[0], N);
    else if (fn == "cos") mpfr_cos(r, a[0], N);
    else if (fn == "tan") mpfr_tan(r, a[0], N);
    else if (fn == "cot") mpfr_cot(r, a[0], N);
    else if (fn == "sec") mpfr_sec(r, a[0], N);
    else if (fn == "csc") mpfr_csc(r, a[0], N);
    else if (fn == "sinpi") mpfr_sinpi(r, a[0], N);
    else if (fn == "cospi") mpfr_cospi(r, a[0], N);
    else if (fn == "tanpi") mpfr_tanpi(r, a[0], N);
    else if (fn == "acos") mpfr_acos(r, a[0], N);
    else if (fn == "acoth" || fn == "asech" || fn == "acsch") {
        mpfr_ui_div(r, 1, a[0], N);
        if (fn == "acoth") mpfr_atanh(r, r, N);
        else if (fn == "asech") mpfr_acosh(r, r, N);
        else mpfr_asinh(r, r, N);
    } else return false;
    return true;
}

// The 58 leading digits, the exponent and the class of the rest (1 below
// half a unit, 3 above; 0 for a tail of zeros or 2 for 5000..., which this
// precision cannot tell from the boundary) of a positive MPFR value, with the
// digits rounded in direction rnd.
struct Split {
    std::string digits;
    long e = 0;
    int status = 0;
};
Split split(mpfr_t v, mpfr_rnd_t rnd) {
    char buf[80];
    mpfr_exp_t e10;
    mpfr_get_str(buf, &e10, 10, 72, v, rnd);
    Split s;
    s.digits.assign(buf, 58);
    s.e = static_cast<long>(e10) - 1;
    const std::string tail(buf + 58);
    if (tail.find_first_not_of('0') == std::string::npos) s.status = 0;
    else if (tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos) s.status = 2;
    else s.status = tail[0] >= '5' ? 3 : 1;
    return s;
}

// The expected record and flags in one mode for a value (-1)^neg 0.d...|rest
// 10^e of 58 digits and a rest of class status (1 or 3), by the range rule.
void expect_in_mode(bool neg, std::string digits, long e, int status, int mode, DecReal& r, unsigned& flags) {
    bool up;
    switch (mode) {
        case DR_ROUND_TOWARD_ZERO: up = false; break;
        case DR_ROUND_AWAY_FROM_ZERO: up = true; break;
        case DR_ROUND_FLOOR: up = neg; break;
        case DR_ROUND_CEILING: up = !neg; break;
        default: up = status == 3;
    }
    flags = DR_FLAG_INEXACT;
    if (e < -9999) {
        // below 1E-9999: between 0 and 1E-9999, half being 5E-10000
        bool above_half = e == -10000 && digits >= std::string("5") + std::string(57, '0');
        if (mode <= DR_ROUND_HALF_DOWN) up = above_half;
        flags |= DR_FLAG_UNDERFLOW;
        r = up ? make(neg, "1" + std::string(57, '0'), -9999) : DecReal{};
        return;
    }
    if (up) {
        int i = 57;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits = "1" + std::string(57, '0');
            ++e;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    if (e > 9999) {
        const bool toward_zero = mode == DR_ROUND_TOWARD_ZERO || (mode == DR_ROUND_FLOOR && !neg) ||
                                 (mode == DR_ROUND_CEILING && neg);
        r = make(neg, std::string(58, '9'), 9999);
        if (!toward_zero) r.bytes[0] |= DR_OVERFLOW;
        flags |= DR_FLAG_OVERFLOW;
        return;
    }
    r = make(neg, digits, static_cast<int>(e));
}

struct Var {
    mpfr_t v;
    explicit Var(long bits) { mpfr_init2(v, bits); }
    ~Var() { mpfr_clear(v); }
    Var(const Var&) = delete;
    Var& operator=(const Var&) = delete;
};

class CrMpfr : public testing::TestWithParam<const char*> {};

TEST_P(CrMpfr, DecidedArgumentsAgreeInEveryMode) {
    const std::string fn = GetParam();
    const dtest::CrFunction* f = dtest::cr_function(GetParam());
    ASSERT_NE(f, nullptr);
    const long count = env_long("DECREAL_CR_MPFR_COUNT", 100000);
    const long seed = env_long("DECREAL_CR_MPFR_SEED", 20270103);
    std::uint64_t h = 1469598103934665603u;  // FNV-1a of the name, the same on every platform
    for (char c : fn) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
    Draw d(static_cast<std::uint64_t>(seed) * 1000003u + h);
    Var lo_a[3] = {Var(kBitsLow), Var(kBitsLow), Var(kBitsLow)}, hi_a[3] = {Var(kBitsHigh), Var(kBitsHigh), Var(kBitsHigh)};
    Var lo(kBitsLow), hi(kBitsHigh), err(64), a(kBitsHigh + 8), b(kBitsHigh + 8);
    long compared = 0, undecided = 0, special = 0, mismatches = 0;
    for (long k = 0; k < count; ++k) {
        DecReal x[3]{};
        std::int64_t n = 0;
        draw_args(fn, d, x, n);
        mpfr_ptr lov[3], hiv[3];
        for (int i = 0; i < f->arity; ++i) {
            mpfr_set_prec(lo_a[i].v, argument_bits(fn, x[i], kBitsLow));
            mpfr_set_prec(hi_a[i].v, argument_bits(fn, x[i], kBitsHigh));
            to_mpfr(lo_a[i].v, x[i]);
            to_mpfr(hi_a[i].v, x[i]);
            lov[i] = lo_a[i].v;
            hiv[i] = hi_a[i].v;
        }
        mpfr_clear_flags();
        mpfr_eval(fn, lo.v, lov, n);
        mpfr_eval(fn, hi.v, hiv, n);
        if (!mpfr_number_p(hi.v) || mpfr_zero_p(hi.v) || !mpfr_number_p(lo.v)) {
            ++special;
            continue;
        }
        // the interval [a, b] of |value|: 4 |lo - hi| + 2^-450 |hi| around hi
        const bool neg = mpfr_sgn(hi.v) < 0;
        mpfr_sub(err.v, lo.v, hi.v, MPFR_RNDU);
        mpfr_abs(err.v, err.v, MPFR_RNDU);
        mpfr_mul_ui(err.v, err.v, 4, MPFR_RNDU);
        mpfr_abs(a.v, hi.v, MPFR_RNDN);
        mpfr_div_2ui(b.v, a.v, 450, MPFR_RNDU);
        mpfr_add(err.v, err.v, b.v, MPFR_RNDU);
        mpfr_sub(b.v, a.v, err.v, MPFR_RNDD);  // b: low end
        mpfr_add(a.v, a.v, err.v, MPFR_RNDU);  // a: high end
        if (mpfr_sgn(b.v) <= 0) {
            ++undecided;
            continue;
        }
        const Split s_lo = split(b.v, MPFR_RNDD), s_hi = split(a.v, MPFR_RNDU);
        if (s_lo.digits != s_hi.digits || s_lo.e != s_hi.e || s_lo.status != s_hi.status ||
            (s_lo.status != 1 && s_lo.status != 3)) {
            ++undecided;
            continue;
        }
        ++compared;
        for (int m = 0; m < 7; ++m) {
            DecReal want;
            unsigned want_flags;
            expect_in_mode(neg, s_lo.digits, s_lo.e, s_lo.status, m, want, want_flags);
            DecReal got{};
            dec_clear_flags();
            f->call(x, n, static_cast<DecRounding>(m), &got);
            const unsigned got_flags = dec_flags();
            if (dtest::same(got, want) && got_flags == want_flags) continue;
            if (++mismatches <= 10) {
                std::string args;
                for (int i = 0; i < f->arity; ++i) args += dtest::show(x[i]) + " ";
                if (f->powi()) args += std::to_string(n);
                ADD_FAILURE() << fn << " in " << dtest::kCrModeNames[m] << " (seed " << seed << ", draw " << k
                              << ")\n  args     " << args << "\n  expected " << dtest::show(want) << " flags "
                              << std::hex << want_flags << "\n  got      " << dtest::show(got) << " flags " << got_flags;
            }
            break;
        }
    }
    std::printf("%s: seed %ld, %ld arguments: %ld compared in 7 modes, %ld undecided, %ld special, %ld mismatching\n",
                fn.c_str(), seed, count, compared, undecided, special, mismatches);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(compared, count / 4);  // the draws are mostly decidable
}

std::vector<const char*> landed() {
    std::vector<const char*> out;
    for (const dtest::CrFunction* f = dtest::kCrFunctions; f->name; ++f) out.push_back(f->name);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Cr, CrMpfr, testing::ValuesIn(landed()),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
