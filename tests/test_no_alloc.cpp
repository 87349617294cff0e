// No public operation allocates: the global allocation functions are
// counted around calls of every operation on varied operands.
#include <atomic>
#include <cstdlib>
#include <new>

#include <decreal/real.hpp>

#include "ops_table.h"
#include "support.h"

namespace {
// Constant-initialized, so it is already valid when other static initializers allocate. It counts
// for the whole program, which is why each test compares two readings instead of expecting zero.
std::atomic<long> g_allocations{0};
}

// Replaces the global function for the test framework and the standard library as well. Direct
// calls of malloc do not pass through here and are not counted.
void* operator new(std::size_t n) {
    ++g_allocations;
    // malloc(0) may return null, but operator new must return a usable pointer even for size zero,
    // so one byte is requested.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t n) { return operator new(n); }
// The memory comes from malloc, so each form of delete has to hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// Compilers may call the sized forms since C++14; without them the library's own versions would
// have to match this malloc.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Chosen to reach special paths too: zero as divisor, negative values outside a domain, and a
// value near the top of the range whose square overflows.
const char* const kOperands[] = {
    "0", "1", "-1", "0.5", "3.14159", "-2.5e-7", "1e100", "-7e-300", "123456789.123456789",
    "9.99999999999999999999999999999999999999999999999999999999e9999",
};

TEST(NoAllocation, EveryOperation) {
    DecReal vals[sizeof kOperands / sizeof kOperands[0]];
    int n = 0;
    for (const char* s : kOperands) vals[n++] = dtest::num(s);
    DecReal r;
    char text[96];
    // Read after the operands are parsed, so anything dtest::num allocates stays out of the count.
    const long before = g_allocations.load();
    for (const DecReal& a : vals) {
        for (const auto& op : dtest::kUnaryOps) op.fn(&a, &r);
        for (const DecReal& b : vals) {
            for (const auto& op : dtest::kBinaryOps) op.fn(&a, &b, &r);
            (void)dec_cmp(&a, &b);
        }
        // The two parsers below read this text back, so they must run before dec_to_text_digits
        // overwrites the buffer.
        dec_to_text(text, &a);
        dec_from_text(text, &r);
        text_form_to_dec(text, &r);
        dec_to_text_digits(text, &a, 12);
        dec_to_fixed(text, &a, 3);
        // The last operand lies far beyond a double's limit of about 1.8e308, so the out-of-range
        // conversion is exercised as well.
        const double d = dec_to_double(&a);
        dec_from_double(&d, &r);
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST(NoAllocation, CorrectlyRoundedFamily) {
    DecReal vals[sizeof kOperands / sizeof kOperands[0]];
    int n = 0;
    for (const char* s : kOperands) vals[n++] = dtest::num(s);
    DecReal r;
    const long before = g_allocations.load();
    // The values 0 to 6 are cast to the rounding modes.
    for (int m = 0; m < 7; ++m) {
        const DecRounding mode = static_cast<DecRounding>(m);
        for (const DecReal& a : vals) {
            dec_cr_sqrt(&a, mode, &r);
            dec_cr_cbrt(&a, mode, &r);
            // Covers negative, zero, small and very large powers. The list lives in an array
            // without heap use, so the loop adds nothing to the count.
            for (const std::int64_t n : {-300, -7, -1, 0, 2, 5, 77, 1000001})
                dec_cr_powi(&a, n, mode, &r);
            for (const DecReal& b : vals) {
                dec_cr_add(&a, &b, mode, &r);
                dec_cr_sub(&a, &b, mode, &r);
                dec_cr_mul(&a, &b, mode, &r);
                dec_cr_div(&a, &b, mode, &r);
                dec_cr_hypot(&a, &b, mode, &r);
                dec_cr_fma(&a, &b, &a, mode, &r);
            }
        }
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST(NoAllocation, RealOperatorsFunctionsAndTextConversions) {
    using decreal::Real;
    Real vals[sizeof kOperands / sizeof kOperands[0]];
    int n = 0;
    for (const char* s : kOperands) vals[n++] = Real(dtest::num(s));
    char text[256];
    const long before = g_allocations.load();
    for (const Real& a : vals) {
        for (const Real& b : vals) {
            // For b = -1 the divisor is zero, so the operators' division by zero is counted too.
            Real r = a + b - a * b / (b + 1);
            r += pow(a, b) + atan2(a, b) + hypot(a, b);
            int q = 0;
            r += remainder(a, b) + remquo(a, b, &q) + nextafter(a, b) + copysign(a, b) + fdim(a, b) + fmin(a, b);
            (void)(a < b || a == b);
        }
        Real r = sin(a) + exp(a) + log(a) + lgamma(a) + sqrt(a) + Real(0.1) + Real::exact(1.0 / 3.0);
        // ~0ull is the largest unsigned 64-bit value and drives the integer power to its longest
        // exponent.
        r += tgamma(a) + pow(a, 5) + pow(a, ~0ull) + quantize(a, 3) + floor(a) + fmod(a, r);
        (void)decreal::to_int64(a, decreal::Rounding::half_even);
        (void)decreal::to_uint64(a);
        // The end pointer in t bounds the text for from_chars, which must read it before the next
        // to_chars reuses the buffer.
        const auto t = decreal::to_chars(text, text + sizeof text, a);
        (void)decreal::from_chars(text, t.ptr, r);
        (void)decreal::to_chars(text, text + sizeof text, a, std::chars_format::fixed, 40);
        (void)decreal::to_chars(text, text + sizeof text, a, std::chars_format::scientific, 70);
        (void)decreal::parse("-1.25e-3");
        (void)std::hash<Real>()(r);
        decreal::Complex z(a, r);
        z = exp(z) * log(z) / (z + decreal::Complex(1, 1));
        (void)abs(z);
        z = sqrt(z) + cos(z) + tan(z) + sinh(z) + cosh(z) + tanh(z) + asin(z) + acos(z) + asinh(z) + acosh(z) +
            atanh(z) + log10(z) + proj(z) + decreal::polar(a, r);
        int e = 0;
        r = frexp(a, &e) + ldexp(a, -300) + ldexp(a, 500) + scalbn(a, 7) + logb(a) + Real(static_cast<long long>(a));
        const char error_text[] = "error";
        (void)decreal::from_chars(error_text, error_text + 5, r);
        (void)(decreal::numbers::pi * r);
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST(NoAllocation, CorrectlyRoundedTranscendentalFunctions) {
    using Fn = void (*)(const DecReal*, DecRounding, DecReal*);
    // One table works because these functions share a signature; dec_cr_pow takes two operands and
    // gets its own loop.
    const Fn fns[] = {dec_cr_exp,  dec_cr_expm1, dec_cr_exp2, dec_cr_exp10, dec_cr_ln,   dec_cr_log1p, dec_cr_log2,
                      dec_cr_log10, dec_cr_sinh, dec_cr_cosh, dec_cr_tanh,  dec_cr_coth, dec_cr_sech,  dec_cr_csch, dec_cr_asinh, dec_cr_atanh, dec_cr_acoth, dec_cr_acsch, dec_cr_acosh, dec_cr_asech,
                      dec_cr_sin, dec_cr_cos, dec_cr_tan, dec_cr_cot, dec_cr_sec, dec_cr_csc, dec_cr_sinpi, dec_cr_cospi, dec_cr_tanpi};
    DecReal vals[sizeof kOperands / sizeof kOperands[0]];
    int n = 0;
    for (const char* s : kOperands) vals[n++] = dtest::num(s);
    DecReal r;
    const long before = g_allocations.load();
    for (const DecReal& a : vals) {
        for (Fn f : fns) {
            // With 29 functions, ten operands and seven modes this makes 2030 calls. Arguments
            // such as 1e100 make the trigonometric ones reduce by a long pi, whose working space
            // must not come from the heap.
            for (int m = 0; m < 7; ++m) f(&a, static_cast<DecRounding>(m), &r);
        }
        for (const DecReal& b : vals) dec_cr_pow(&a, &b, DR_ROUND_HALF_EVEN, &r);
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST(NoAllocation, CorrectlyRoundedComplexFunctions) {
    DecReal vals[sizeof kOperands / sizeof kOperands[0]];
    int n = 0;
    for (const char* s : kOperands) vals[n++] = dtest::num(s);
    DecComplex r;
    DecReal a;
    const long before = g_allocations.load();
    for (const DecReal& x : vals) {
        for (const DecReal& y : vals) {
            // w is z with its parts swapped. When x equals y the difference is zero, and when both
            // are zero the division is 0/0.
            const DecComplex z(x, y), w(y, x);
            cx_cr_add(&z, &w, DR_ROUND_HALF_EVEN, &r);
            cx_cr_sub(&z, &w, DR_ROUND_FLOOR, &r);
            cx_cr_mul(&z, &w, DR_ROUND_CEILING, &r);
            cx_cr_div(&z, &w, DR_ROUND_HALF_UP, &r);
            cx_cr_abs(&z, DR_ROUND_TOWARD_ZERO, &a);
            cx_cr_sqrt(&z, DR_ROUND_HALF_EVEN, &r);
        }
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
