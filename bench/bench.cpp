// Benchmarks of every public operation of decreal beside the same operation in
// the libraries a user would pick instead: MPFR at 193 bits (MPC for complex),
// QD's quad-double and Boost's cpp_dec_float<58>. Each peer is compiled in when
// it was found at configure time.
//
// Every benchmark cycles through a fixed bank of 32 arguments with 58 random
// significant digits and exponents spread over the operation's domain, so that
// no short path (zero, one, a tiny argument) is taken by accident. The same
// decimal strings feed every library. Benchmarks are named "op/library".
//
// The C++ interface has rows of its own ("Real +", "sin(Real)", ...) beside
// the C calls it wraps, and the status flags a row for reading and clearing
// them (raising one happens only on the substitute paths).
//
// Before timing, each decreal operation is run once over its whole bank with
// the heap allocator counted (none may allocate), and its results are compared
// with MPFR's, which catches a peer computing something else.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <decreal/decreal.h>
#include <decreal/real.hpp>

#include "alloc_count.h"

#if DECREAL_BENCH_MPFR
#include <mpfr.h>
#endif
#if DECREAL_BENCH_MPC
#include <mpc.h>
#endif
#if DECREAL_BENCH_ARB
#include <arb.h>
#include <arb_hypgeom.h>
#endif
#if DECREAL_BENCH_QD
#include <qd/qd_real.h>
#endif
#if DECREAL_BENCH_BOOST
#include <boost/math/special_functions/acosh.hpp>
#include <boost/math/special_functions/asinh.hpp>
#include <boost/math/special_functions/atanh.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>
using BoostDec = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<58>>;
#endif

namespace {

// timed() wraps its index with N - 1 as a bit mask, so a value that is not a power of two would
// skip arguments. The polynomial rows also read nine consecutive coefficients from a start of at
// most 15, up to index 23, so N cannot drop to 16 without changing them.
constexpr unsigned N = 32;  // arguments per bank, a power of two
// 58 decimal digits carry 58 x 3.3219 = 192.7 bits, so 193 is the smallest binary precision that
// matches a record's width.
constexpr int kPrecBits = 193;
constexpr int kRoundDigits = 20;  // digit count of dec_round and dec_to_text_digits
constexpr int kFixedDigits = 10;  // fraction digits of dec_to_fixed
// Degree 8 means nine coefficients, c[j] to c[j + 8], which is what bounds the start index j in
// the polynomial rows.
constexpr int kPolyDegree = 8;

// ---------------------------------------------------------------------------
// Argument banks
// ---------------------------------------------------------------------------

enum class Sign { Positive, Mixed };

// Values d.ddd...(58 digits) x 10^e, e uniform in [emin, emax].
struct Domain {
    // Both ends are inclusive and the leading digit is 1 to 9, so the magnitudes fill [10^emin,
    // 10^(emax + 1)). For example {-3, 3} gives 0.001 up to just under 10000.
    int emin, emax;
    // Mixed draws a coin per value and Positive draws none, so switching a domain between them
    // also shifts the random draws of the banks made after it.
    Sign sign;
};

constexpr Domain kAny{-3, 3, Sign::Mixed};         // 1e-3 .. 1e4
constexpr Domain kPos{-3, 3, Sign::Positive};
constexpr Domain kWide{-60, 60, Sign::Mixed};      // exponent spread, mantissa work unchanged
constexpr Domain kWidePos{-60, 60, Sign::Positive};
constexpr Domain kAngle{-1, 1, Sign::Mixed};       // |x| in [0.1, 100)
constexpr Domain kErfArg{-1, 0, Sign::Mixed};      // |x| in [0.1, 10)
constexpr Domain kExpArg{-2, 1, Sign::Mixed};      // |x| in [0.01, 100)
// The top exponent is -1, so the largest value is 0.999..., inside the open interval that atanh
// needs and that asin and acos accept.
constexpr Domain kUnit{-3, -1, Sign::Mixed};       // |x| in [0.001, 1)
constexpr Domain kUnitPos{-3, -1, Sign::Positive};
// The lowest exponent is 0 with a leading digit of at least 1, so the reciprocal used by the peers
// for acsc, asec and acoth never leaves [-1, 1].
constexpr Domain kOutside{0, 3, Sign::Mixed};      // |x| in (1, 1e4)
constexpr Domain kOutsidePos{0, 3, Sign::Positive};
// At the top exponent, 57 - 50 = 7 of the digits still lie behind the point, so taking the
// fraction has something left to return.
constexpr Domain kSplit{-2, 50, Sign::Mixed};      // integer and fraction digits both present
constexpr Domain kGamma{-1, 2, Sign::Positive};    // [0.1, 1000)
constexpr Domain kSmallExp{-2, 0, Sign::Mixed};    // exponents of a power, |b| < 10
constexpr Domain kTiny{-60, -34, Sign::Mixed};     // |x| < 1e-33: e^x is 1 + x to the 58th digit
constexpr Domain kHugeAngle{20, 100, Sign::Mixed};  // |x| in [1e20, 1e101): a long reduction
constexpr Domain kTop{9990, 9999, Sign::Mixed};     // the two ends of the range: a
// Divided into kTop values, these give exponent gaps from 9990 + 9990 = 19980 to 9999 + 9999 =
// 19998.
constexpr Domain kBottom{-9999, -9990, Sign::Mixed};  // remainder's widest exponent gaps

// One set of arguments in the form that each library takes: index i stands for the same decimal
// value in all the arrays. The text is the source, and fill_bank() derives the rest from it.
// Nothing releases the MPFR members, because registered benchmarks refer to banks until the
// process ends.
struct Bank {
    std::string text[N];  // free decimal text, "-1.234...e-5"
    char form[N][DR_TEXT_SIZE];  // the 66-character text form
    // The nearest double to the text, so it keeps about 17 of the 58 digits. It feeds the
    // conversions from double and the complex rows that take doubles.
    double dbl[N];
    DecReal dec[N];
#if DECREAL_BENCH_MPFR
    mpfr_t mp[N];
#endif
#if DECREAL_BENCH_QD
    qd_real qd[N];
#endif
#if DECREAL_BENCH_BOOST
    BoostDec bo[N];
#endif
};

// The seed is fixed, so a given build draws the same arguments on each run. All random banks share
// this one stream, which makes the order of the bank() calls part of the data: a new bank in the
// middle changes the values of the banks after it.
std::mt19937_64 g_rng(20261222);
std::deque<Bank> g_banks;  // stable addresses; benchmarks keep references

// Converts the texts into the other representations. The caller must have set all N texts first,
// since nothing here checks for an empty one. Each library parses the decimal itself, so no peer
// receives a value already rounded by another.
void fill_bank(Bank& b) {
    for (unsigned i = 0; i < N; ++i) {
        const char* s = b.text[i].c_str();
        dec_from_text(s, &b.dec[i]);
        // Written from the record just parsed, so this must follow dec_from_text(). The rows that
        // read the text form, peers included, therefore parse decreal's own output.
        dec_to_text(b.form[i], &b.dec[i]);
        b.dbl[i] = std::strtod(s, nullptr);
#if DECREAL_BENCH_MPFR
        mpfr_init2(b.mp[i], kPrecBits);
        // Rounding to nearest at 193 bits leaves a relative error of up to 2^-193, about 8e-59.
        // The MPFR argument is thus a close neighbour of the decimal, which limits how far the
        // agreement check can match for functions that magnify argument errors.
        mpfr_set_str(b.mp[i], s, 10, MPFR_RNDN);
#endif
#if DECREAL_BENCH_QD
        qd_real::read(s, b.qd[i]);
#endif
#if DECREAL_BENCH_BOOST
        b.bo[i] = BoostDec(s);
#endif
    }
}

// Draws N values of the domain as text, such as "-4.07...e-2", then converts them. The returned
// reference stays valid for the whole run, so benchmark bodies may capture it.
const Bank& bank(const Domain& d) {
    Bank& b = g_banks.emplace_back();
    std::uniform_int_distribution<int> digit(0, 9), lead(1, 9), expo(d.emin, d.emax), coin(0, 1);
    for (unsigned i = 0; i < N; ++i) {
        std::string s;
        // The coin is drawn only when the domain is Mixed, because && stops at the first false
        // operand.
        if (d.sign == Sign::Mixed && coin(g_rng)) s += '-';
        // The leading digit is never 0, so the value is normalised, its exponent is exactly the
        // drawn one, and no bank made here contains zero.
        s += char('0' + lead(g_rng));
        s += '.';
        // 57 fraction digits after the leading one make 58 significant digits, the full width of a
        // record.
        for (int k = 1; k < 58; ++k) s += char('0' + digit(g_rng));
        s += 'e' + std::to_string(expo(g_rng));
        b.text[i] = s;
    }
    fill_bank(b);
    return b;
}

// The values of `a` with the digits from the 40th on replaced: pairs that a
// comparison can only tell apart deep in the mantissa.
const Bank& near_bank(const Bank& a) {
    // Works on the text, so that sign, leading digits and exponent are those of the source value
    // and only the tail of the mantissa is redrawn.
    Bank& b = g_banks.emplace_back();
    std::uniform_int_distribution<int> digit(0, 9);
    for (unsigned i = 0; i < N; ++i) {
        std::string s = a.text[i];
        // The search for the point makes the index independent of a leading minus sign. The
        // position is the 40th digit after the point, so the leading digit and 39 fraction digits
        // stay: 40 digits are shared and the last 18 are redrawn.
        const std::size_t first = s.find('.') + 40;
        // Stopping at 'e' protects the exponent. Overwriting it would move the pair apart by
        // orders of magnitude, and a comparison would finish on the exponent alone.
        for (std::size_t k = first; k < s.size() && s[k] != 'e'; ++k) s[k] = char('0' + digit(g_rng));
        b.text[i] = s;
    }
    fill_bank(b);
    return b;
}

#if DECREAL_BENCH_MPC
// The same complex numbers as decreal and MPC values. MPC builds on MPFR, and complex_bank() reads
// the MPFR members of two ordinary banks.
struct ComplexBank {
    DecComplex dec[N];
    mpc_t mc[N];
};
// A deque again, because benchmark bodies keep references to elements while later calls append
// more.
std::deque<ComplexBank> g_complex_banks;

// Real and imaginary parts come from two independent banks, so they can be given different
// domains. The two source banks stay in g_banks and take their draws from the common stream, real
// part first.
const ComplexBank& complex_bank(const Domain& re, const Domain& im) {
    const Bank& r = bank(re);
    const Bank& m = bank(im);
    ComplexBank& c = g_complex_banks.emplace_back();
    for (unsigned i = 0; i < N; ++i) {
        c.dec[i] = DecComplex(r.dec[i], m.dec[i]);
        mpc_init2(c.mc[i], kPrecBits);
        // Source and target have the same precision, so this copy is exact and adds no rounding to
        // that of the parts.
        mpc_set_fr_fr(c.mc[i], r.mp[i], m.mp[i], MPC_RNDNN);
    }
    return c;
}
#endif

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------

struct None {};
// Passed in place of a peer's body to say that the peer gets no row. unary() and binary() test for
// the type at compile time, so a missing function of a peer never has to compile.
constexpr None none{};

// A decreal operation kept for the allocation check. The timed row gets its own copy of the body,
// so the indirect call through std::function never enters a measurement.
struct OursCase {
    std::string op;
    // Runs the operation on argument i. Any heap memory the wrapper needs for its captures is
    // taken when the case is stored, before counting starts.
    std::function<void(unsigned)> once;
};
std::vector<OursCase> g_ours;

#if DECREAL_BENCH_MPFR
// Runs ours into the record and MPFR into the number for argument i.
struct AgreeCase {
    std::string op;
    // The first operand's bank. It supplies the text shown in a report and, with to_argument, the
    // scale of the error.
    const Bank* a;
    const Bank* b;  // null for one operand
    // The caller supplies both destinations, so the check does not depend on the scratch values of
    // the timed rows.
    std::function<void(unsigned, DecReal*, mpfr_ptr)> both;
    // Meant for the fraction part. With x near 1e50 the MPFR argument is off by about 1e-8, so a
    // fraction below 1 matches in some 8 digits only, though the error relative to x is still near
    // 1e-58.
    bool to_argument = false;  // error relative to the argument, not the result
};
std::vector<AgreeCase> g_agree;

// Returns a scratch number that is never released: benchmark bodies copy the pointer and may use
// it until the process ends. The struct is allocated directly because mpfr_t is an array type and
// cannot be returned.
mpfr_ptr new_mpfr() {
    auto* m = new __mpfr_struct;
    mpfr_init2(m, kPrecBits);
    return m;
}
// Set in main() before any case runs. Being globals, they can be used in the captureless lambdas
// that MP1 and MP2 expand to.
mpfr_t g_two_pi, g_half_pi;
#endif

std::vector<std::string> g_missing;  // "op/peer" pairs a peer lacks

// Registers one row that calls body(i) with i cycling over the bank. The lambda holds a copy of
// the body, while banks and scratch results are captured by reference or pointer and must outlive
// registration. The body's own type is kept, so the compiler can inline it into the timing loop.
template <class Body>
void timed(const std::string& op, const char* lib, Body body) {
    benchmark::RegisterBenchmark((op + "/" + lib).c_str(), [body](benchmark::State& st) {
        unsigned i = 0;
        for (auto _ : st) {
            body(i);
            // With N = 32 the index runs 0 to 31, then 32 & 31 = 0. The mask avoids a division or
            // a branch inside the timed loop.
            i = (i + 1) & (N - 1);
        }
    });
}

// Registers a decreal body twice: for the allocation check and as a timed row. The body must be
// copyable and must tolerate being run over the whole bank before timing begins.
template <class Body>
void ours(const std::string& op, Body body) {
    g_ours.push_back({op, body});
    timed(op, "decreal", body);
}

using DecUnary = void (*)(const DecReal*, DecReal*);
using DecBinary = void (*)(const DecReal*, const DecReal*, DecReal*);

// Registers an operation of one operand: decreal, then each peer that is compiled in and was not
// given as none. F is a template argument, so the measured call is direct and not through a stored
// function pointer. With MPFR present the pair is also queued for check_agreement().
template <DecUnary F, class M, class Q, class B>
void unary(const char* op, const Bank& a, M mp, Q qd, B bo) {
    // Allocated here, outside the counted calls, and kept for the whole run because the body holds
    // the pointer.
    auto* res = new DecReal();
    // DoNotOptimize makes the result count as used, so the compiler cannot drop the work that
    // produced it.
    ours(op, [&a, res](unsigned i) {
        F(&a.dec[i], res);
        benchmark::DoNotOptimize(*res);
    });
#if DECREAL_BENCH_MPFR
    // The condition must be constexpr: a None object cannot be called, and the discarded branch is
    // never instantiated.
    if constexpr (!std::is_same_v<M, None>) {
        mpfr_ptr m = new_mpfr();
        timed(op, "mpfr", [&a, m, mp](unsigned i) { mp(m, a.mp[i]); });
        // The inner m is the lambda's own parameter and hides the scratch number of the timed row.
        // A null second bank marks an operation with one operand.
        g_agree.push_back({op, &a, nullptr, [&a, mp](unsigned i, DecReal* r, mpfr_ptr m) {
                               F(&a.dec[i], r);
                               mp(m, a.mp[i]);
                           }});
    }
#else
    (void)mp;
#endif
#if DECREAL_BENCH_QD
    if constexpr (!std::is_same_v<Q, None>) {
        timed(op, "qd", [&a, qd](unsigned i) {
            // QD and Boost bodies return by value, unlike the MPFR ones, so the result is a local
            // that is built and kept alive in each iteration.
            qd_real r = qd(a.qd[i]);
            benchmark::DoNotOptimize(r);
        });
    }
#else
    (void)qd;
#endif
#if DECREAL_BENCH_BOOST
    if constexpr (!std::is_same_v<B, None>) {
        timed(op, "boost", [&a, bo](unsigned i) {
            BoostDec r = bo(a.bo[i]);
            benchmark::DoNotOptimize(r);
        });
    }
#else
    (void)bo;
#endif
}

// The counterpart of unary() for two operands. Element i of one bank is always paired with element
// i of the other, which is what lets hand-made banks hold matching pairs. The operand order of F
// is kept for the peers, and a body that needs another order swaps inside.
template <DecBinary F, class M, class Q, class B>
void binary(const char* op, const Bank& a, const Bank& b, M mp, Q qd, B bo) {
    auto* res = new DecReal();
    ours(op, [&a, &b, res](unsigned i) {
        F(&a.dec[i], &b.dec[i], res);
        benchmark::DoNotOptimize(*res);
    });
#if DECREAL_BENCH_MPFR
    if constexpr (!std::is_same_v<M, None>) {
        mpfr_ptr m = new_mpfr();
        timed(op, "mpfr", [&a, &b, m, mp](unsigned i) { mp(m, a.mp[i], b.mp[i]); });
        g_agree.push_back({op, &a, &b, [&a, &b, mp](unsigned i, DecReal* r, mpfr_ptr m) {
                               F(&a.dec[i], &b.dec[i], r);
                               mp(m, a.mp[i], b.mp[i]);
                           }});
    }
#else
    (void)mp;
#endif
#if DECREAL_BENCH_QD
    if constexpr (!std::is_same_v<Q, None>) {
        timed(op, "qd", [&a, &b, qd](unsigned i) {
            qd_real r = qd(a.qd[i], b.qd[i]);
            benchmark::DoNotOptimize(r);
        });
    }
#else
    (void)qd;
#endif
#if DECREAL_BENCH_BOOST
    if constexpr (!std::is_same_v<B, None>) {
        timed(op, "boost", [&a, &b, bo](unsigned i) {
            BoostDec r = bo(a.bo[i], b.bo[i]);
            benchmark::DoNotOptimize(r);
        });
    }
#else
    (void)bo;
#endif
}

// Peer expressions. MP1/MP2 are MPFR bodies on (r, x) and (r, x, y); they
// vanish when MPFR is missing. G1/G2 are generic over QD's and Boost's number
// types T, which share most function names.
#if DECREAL_BENCH_MPFR
#define MP1(...) [](mpfr_ptr r, mpfr_srcptr x) { __VA_ARGS__; }
#define MP2(...) [](mpfr_ptr r, mpfr_srcptr x, mpfr_srcptr y) { __VA_ARGS__; }
#else
// Without MPFR the argument text is thrown away before it is compiled, so the MPFR names written
// in the operation lists need no declaration.
#define MP1(...) none
#define MP2(...) none
#endif
// T is visible to the expression passed in, as in G1(T(1) / tan(x)). The conversion to T matters
// for Boost, whose arithmetic may return an unevaluated expression: it forces the computation and
// ends any reference to temporaries.
#define G1(...)                               \
    [](const auto& x) {                       \
        using T = std::decay_t<decltype(x)>;  \
        return T(__VA_ARGS__);                \
    }
#define G2(...)                                              \
    [](const auto& x, const auto& y) {                       \
        using T = std::decay_t<decltype(x)>;                 \
        (void)y;                                             \
        return T(__VA_ARGS__);                               \
    }
// One rounding mode for the MPFR calls that take one: nearest, ties to even.
#define RND MPFR_RNDN

// The angle of (x, y) in [0, 2pi), as dec_atan2 gives it.
template <class T>
T angle(const T& x, const T& y) {
    // Eight times atan(1) = pi/4 gives 2 pi. It is computed once per number type, at the first
    // call, and reused.
    static const T two_pi = T(8) * atan(T(1));
    T r = atan2(y, x);
    // atan2 yields values down to -pi, and the shift moves the lower half-plane to (pi, 2 pi). For
    // (x, y) = (1, -1) the result -pi/4 becomes 7 pi/4, about 5.498.
    if (r < 0) r += two_pi;
    return r;
}

// Twice atan(1), cached per type so that the arc cotangent row pays for one arctangent and a
// subtraction.
template <class T>
T half_pi() {
    static const T v = T(2) * atan(T(1));
    return v;
}

// Lets QD and Boost compute 10^x as exp(x ln 10). The constant is computed at the first call only.
template <class T>
T ln10() {
    static const T v = log(T(10));
    return v;
}

// Discards what is written, so the stream output is measured without I/O.
class NullBuf : public std::streambuf {
protected:
    // Returning the character tells the stream that it was accepted. No buffer area is set, so
    // single characters arrive here.
    int overflow(int c) override { return c; }
    // Reports the full length as written. A smaller number would set the stream's error state, and
    // later insertions would then be skipped.
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};
// Must stay before the stream that uses it, since objects in one source file are constructed in
// the order of their definitions.
NullBuf g_null_buf;
std::ostream g_null_os(&g_null_buf);

// Standard input for the reading operations: a file of words, rewound by
// every reader after the same number of words.
constexpr unsigned kWordsInFile = 64 * N;
// Shared by all reading rows, decreal's and MPFR's, because they advance the same stdin. It
// carries over from one benchmark to the next, so it keeps matching the file position.
unsigned g_words_read = 0;

// Must be called exactly once for each word read. With 64 x 32 = 2048 words in the file, the
// rewind happens right after the last word and before any reader can meet the end of file.
void next_word() {
    if (++g_words_read == kWordsInFile) {
        g_words_read = 0;
        std::rewind(stdin);
    }
}

// Replaces the process's standard input by a temporary file holding the bank's texts, one per
// line. The change is permanent, so nothing else in the program can read the original input. On
// false the caller leaves out the rows that read stdin.
bool stdin_from_words(const Bank& a) {
    char path[] = "/tmp/decreal-bench-words-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return false;
    FILE* f = fdopen(fd, "w");
    // The file repeats the bank in order, 64 times over, so the readers see the same 32 values as
    // the indexed rows.
    for (unsigned k = 0; k < kWordsInFile; ++k) std::fprintf(f, "%s\n", a.text[k % N].c_str());
    std::fclose(f);
    const bool ok = std::freopen(path, "r", stdin) != nullptr;
    std::remove(path);  // stays readable through the open stream
    // A buffer of our own, so that the C library allocates none at the first read.
    static char buffer[1 << 16];
    // The buffer is static because stdin goes on using it after this function returns, and it has
    // to be set before the first read. The && keeps setvbuf away from a stream that failed to
    // reopen.
    return ok && std::setvbuf(stdin, buffer, _IOFBF, sizeof buffer) == 0;
}

// ---------------------------------------------------------------------------
// The operations
// ---------------------------------------------------------------------------

void value_ops() {
    const Bank& a = bank(kAny);
    unary<dec_copy>("dec_copy", a, MP1(mpfr_set(r, x, RND)), G1(x), G1(x));
    unary<dec_abs>("dec_abs", a, MP1(mpfr_abs(r, x, RND)), G1(abs(x)), G1(abs(x)));
    // Two statements in one MPFR body: the absolute value is written to r and then negated in
    // place, which MPFR allows.
    unary<dec_nabs>("dec_nabs", a, MP1(mpfr_abs(r, x, RND); mpfr_neg(r, r, RND)), G1(-abs(x)),
                    G1(-abs(x)));
    unary<dec_neg>("dec_neg", a, MP1(mpfr_neg(r, x, RND)), G1(-x), G1(-x));
    {
        auto* res = new DecReal();
        // Registered by hand, since unary() expects an operand. The index is unused, and the
        // operation takes no part in the agreement check.
        ours("dec_zero", [res](unsigned) {
            dec_zero(res);
            benchmark::DoNotOptimize(*res);
        });
#if DECREAL_BENCH_MPFR
        mpfr_ptr m = new_mpfr();
        timed("dec_zero", "mpfr", [m](unsigned) { mpfr_set_zero(m, 1); benchmark::DoNotOptimize(m); });
#endif
#if DECREAL_BENCH_QD
        timed("dec_zero", "qd", [](unsigned) {
            qd_real r = 0.0;
            benchmark::DoNotOptimize(r);
        });
#endif
#if DECREAL_BENCH_BOOST
        timed("dec_zero", "boost", [](unsigned) {
            BoostDec r = 0;
            benchmark::DoNotOptimize(r);
        });
#endif
    }
}

// Registers the basic operations, the comparisons and the split into integer and fraction part.
// The bank for each is chosen so that the digits of both operands matter to the result.
void arithmetic() {
    const Bank& a = bank(kAny);
    const Bank& b = bank(kAny);
    const Bank& wa = bank(kWide);
    const Bank& wb = bank(kWide);
    // Sums use kAny, whose exponents differ by at most 6, so the mantissas overlap. With kWide the
    // gap can reach 120, and the smaller operand would often vanish below the 58th digit.
    binary<dec_add>("dec_add", a, b, MP2(mpfr_add(r, x, y, RND)), G2(x + y), G2(x + y));
    binary<dec_sub>("dec_sub", a, b, MP2(mpfr_sub(r, x, y, RND)), G2(x - y), G2(x - y));
    binary<dec_mul>("dec_mul", wa, wb, MP2(mpfr_mul(r, x, y, RND)), G2(x * y), G2(x * y));
    binary<dec_div>("dec_div", wa, wb, MP2(mpfr_div(r, x, y, RND)), G2(x / y), G2(x / y));
    unary<dec_sqrt>("dec_sqrt", bank(kWidePos), MP1(mpfr_sqrt(r, x, RND)), G1(sqrt(x)), G1(sqrt(x)));

    // Shares 40 leading digits with a, so the comparison, maximum and minimum rows cannot finish
    // on sign, exponent or the first digits.
    const Bank& n = near_bank(a);
    // Returns a number and writes no record, so it does not fit binary(). It is also left out of
    // the agreement check.
    ours("dec_cmp", [&a, &n](unsigned i) { benchmark::DoNotOptimize(dec_cmp(&a.dec[i], &n.dec[i])); });
#if DECREAL_BENCH_MPFR
    timed("dec_cmp", "mpfr", [&a, &n](unsigned i) { benchmark::DoNotOptimize(mpfr_cmp(a.mp[i], n.mp[i])); });
#endif
#if DECREAL_BENCH_QD
    timed("dec_cmp", "qd", [&a, &n](unsigned i) {
        const qd_real &x = a.qd[i], &y = n.qd[i];
        // QD gets a three-way result from two comparisons. The second one runs only when the first
        // is false.
        benchmark::DoNotOptimize(x < y ? -1 : (y < x ? 1 : 0));
    });
#endif
#if DECREAL_BENCH_BOOST
    timed("dec_cmp", "boost", [&a, &n](unsigned i) { benchmark::DoNotOptimize(a.bo[i].compare(n.bo[i])); });
#endif
    binary<dec_max>("dec_max", a, n, MP2(mpfr_max(r, x, y, RND)), G2(x < y ? y : x), G2(x < y ? y : x));
    binary<dec_min>("dec_min", a, n, MP2(mpfr_min(r, x, y, RND)), G2(y < x ? y : x), G2(y < x ? y : x));
    // The remainder is exact, so a binary peer's differs from the first
    // unit of its argument on: timed alone. Its median pair (the dec_div
    // banks) beside the widest exponent gaps, about 20 000.
    const Bank& ta = bank(kTop);
    const Bank& tb = bank(kBottom);
    // The bank pointers are copied with x = x and y = y because a structured binding cannot be
    // captured directly in C++17. Copies also stay valid after the loop variables are gone. Each
    // row has its own result record.
    for (auto [op, x, y] : {std::tuple{"dec_fmod", &wa, &wb}, std::tuple{"dec_fmod far", &ta, &tb}}) {
        auto* res = new DecReal();
        ours(op, [x = x, y = y, res](unsigned i) {
            dec_fmod(&x->dec[i], &y->dec[i], res);
            benchmark::DoNotOptimize(*res);
        });
    }
    const Bank& s = bank(kSplit);
    unary<dec_int>("dec_int", s, MP1(mpfr_trunc(r, x)), G1(aint(x)), G1(trunc(x)));
    // The line that follows marks the case pushed last, so with MPFR present this call must stay
    // the final agreement case before it. Another registration in between would get the
    // argument-relative scale instead.
    unary<dec_frac>("dec_frac", s, MP1(mpfr_frac(r, x, RND)), G1(x - aint(x)), G1(x - trunc(x)));
#if DECREAL_BENCH_MPFR
    // MPFR's binary argument carries no fraction digits past the 58th of x.
    g_agree.back().to_argument = true;
#endif
}

// The argument kinds that take the exact and tie routes of the kernel:
// products that are exactly a power of ten or land on a tie (digit 59 a 5
// followed by zeros), exact quotients below the divisor, quotient ties,
// price over quantity, exact squares. Each row pairs the banks element by
// element.
const Bank& text_bank(const std::vector<std::string>& texts) {
    // Builds a bank from fixed texts, repeating the list until N values are filled. The list must
    // not be empty, because its size is the divisor. No random numbers are drawn, so such banks
    // leave the stream as it was.
    Bank& b = g_banks.emplace_back();
    for (unsigned i = 0; i < N; ++i) b.text[i] = texts[i % texts.size()];
    fill_bank(b);
    return b;
}

// A random 58-digit mantissa d0.d1...d57 with d0 in [lo, hi] and d57 odd.
std::string odd_mantissa(int lo, int hi) {
    // The bounds lo and hi let the caller decide whether a product or quotient gains or loses a
    // leading digit, which is what places the last digit on a tie.
    std::uniform_int_distribution<int> digit(0, 9), lead(lo, hi), odd(0, 4);
    std::string s(1, char('0' + lead(g_rng)));
    s += '.';
    // 56 middle digits, with the leading and the final one, make 58.
    for (int k = 1; k < 57; ++k) s += char('0' + digit(g_rng));
    // '1' + 2 * (0 to 4) gives 1, 3, 5, 7 or 9.
    return s + char('1' + 2 * odd(g_rng));
}

void arithmetic_kinds() {
    // Matched pairwise with the next list: 4 x 25 = 100, 0.5 x 2 = 1, 8 x 125 = 1000, 0.04 x 250 =
    // 10. Both lists have eight entries, so the pairs stay aligned through the repetition, and an
    // entry must be changed in both.
    const Bank& ea = text_bank({"4", "0.5", "2", "8", "1.25", "0.2", "40", "0.04"});
    const Bank& eb = text_bank({"25", "2", "5", "125", "8", "50", "2.5", "250"});
    binary<dec_mul>("dec_mul exact", ea, eb, MP2(mpfr_mul(r, x, y, RND)), G2(x * y), G2(x * y));
    // Short operands with short exact products, such as 0.1 x 3 = 0.3 and 0.5 x 0.5 = 0.25, as
    // they occur with numbers typed by hand.
    const Bank& sa = text_bank({"0.1", "0.5", "2", "3", "10", "0.5", "3", "2"});
    const Bank& sb = text_bank({"3", "10", "0.1", "0.5", "2", "0.5", "3", "10"});
    binary<dec_mul>("dec_mul simple", sa, sb, MP2(mpfr_mul(r, x, y, RND)), G2(x * y), G2(x * y));
    // 58 digits, the last odd, times 5 (from 2 on: 59 digits ending in 5) or
    // times 1.5 (below 6.6: under 10, 59 digits ending in 5).
    std::vector<std::string> ta, tb;
    for (unsigned i = 0; i < N; ++i) {
        const bool above = i % 2 == 0;
        // For even i the value is at least 2 with 57 fraction digits, so five times it is at least
        // 10: two integer and 57 fraction digits make 59. The odd last digit times 5 ends in 5,
        // for example 7 x 5 = 35, which is exactly halfway between two 58-digit results.
        ta.push_back(odd_mantissa(above ? 2 : 1, above ? 9 : 6));
        // 5 and 0.5 alternate among the even indices. They give the same digits at another
        // exponent.
        tb.push_back(above ? (i % 4 == 0 ? "5" : "0.5") : "1.5");
    }
    binary<dec_mul>("dec_mul ties", text_bank(ta), text_bank(tb), MP2(mpfr_mul(r, x, y, RND)), G2(x * y),
                    G2(x * y));

    // Products a hair above a power of ten that only the exact head settles.
    const std::vector<std::string> hair = {
        "1.0000000009400905000007803030004050605000000000500006",
        "0.9999999990599095008829898443604881306573398268593690372672",
        "0.2751564082342764631402796368347189401329071968713772365510",
        "3.634296603946690006305940063783296004875943008778802389918",
        "-0.9999999999999999999999995000000000000000000000003150000000",
        "10.00000000000000000000000499999999999999999999999935"};
    std::vector<std::string> ha, hb;
    for (unsigned i = 0; i < 6; ++i) {
        ha.push_back(hair[i]);
        // i ^ 1 swaps neighbours: 0 with 1, 2 with 3, 4 with 5. Each adjacent pair in the list is
        // therefore multiplied in both operand orders. The list must keep an even length, matching
        // the loop bound, or the swap would index past its end.
        hb.push_back(hair[i ^ 1]);
    }
    binary<dec_mul>("dec_mul exact head", text_bank(ha), text_bank(hb), MP2(mpfr_mul(r, x, y, RND)), G2(x * y),
                    G2(x * y));

    // The divisors have no prime factors but 2 and 5, so the quotients end: 1 / 4 = 0.25, 7 / 8 =
    // 0.875, 9 / 16 = 0.5625.
    const Bank& qa = text_bank({"1", "100", "3", "1", "7", "1", "9", "1"});
    const Bank& qb = text_bank({"4", "4", "4", "8", "8", "5", "16", "2"});
    binary<dec_div>("dec_div exact", qa, qb, MP2(mpfr_div(r, x, y, RND)), G2(x / y), G2(x / y));
    // 58 digits from 2 on, the last odd, over 2: the quotient's 59th digit is 5.
    std::vector<std::string> da;
    // Halving a value of at least 2 keeps a leading digit of 1 or more, and the odd last digit
    // leaves a remainder that adds a final 5. The divisors 0.2 and 20 only move the exponent.
    for (unsigned i = 0; i < N; ++i) da.push_back(odd_mantissa(2, 9));
    binary<dec_div>("dec_div ties", text_bank(da), text_bank({"2", "0.2", "20", "2"}), MP2(mpfr_div(r, x, y, RND)),
                    G2(x / y), G2(x / y));
    // Eight prices against eleven quantities: the lengths share no factor, so the pairing repeats
    // only after 88 elements and all 32 pairs are different.
    const Bank& pa = text_bank({"19.99", "4.95", "120.50", "0.99", "7.25", "1234.56", "35", "2.40"});
    const Bank& pb = text_bank({"3", "4", "12", "7", "2.5", "6", "0.75", "16", "9", "5", "1.5"});
    binary<dec_div>("dec_div price over quantity", pa, pb, MP2(mpfr_div(r, x, y, RND)), G2(x / y), G2(x / y));

    // The roots are short: 2, 1.5, 0.25, 1.2, 10, 0.1, 2.5, 111, 1.25 and 3.
    const Bank& sq = text_bank({"4", "2.25", "0.0625", "1.44", "100", "0.01", "6.25", "12321", "1.5625", "9"});
    unary<dec_sqrt>("dec_sqrt exact", sq, MP1(mpfr_sqrt(r, x, RND)), G1(sqrt(x)), G1(sqrt(x)));
    // The squares of 58-digit values, rounded: roots a hair from a 58-digit
    // value, whose last limb is settled against the remainder.
    const Bank& roots = bank(kWidePos);
    std::vector<std::string> squares;
    for (unsigned i = 0; i < N; ++i) {
        DecReal s;
        char text[DR_TEXT_SIZE];
        // decreal itself forms the rounded square, and the text then goes through text_bank(), so
        // the peers take the root of the same 58-digit decimal and not of their own product.
        dec_mul(&roots.dec[i], &roots.dec[i], &s);
        dec_to_text(text, &s);
        squares.push_back(text);
    }
    unary<dec_sqrt>("dec_sqrt near squares", text_bank(squares), MP1(mpfr_sqrt(r, x, RND)), G1(sqrt(x)),
                    G1(sqrt(x)));
}

// Operands copied into fresh records just before the call, as a program
// passes values it has just assigned: the operation's loads then read
// memory the copy's stores have not yet left, which costs a stall where a
// load spans two of those stores. Beside the rows above on the same kind
// of argument (58 random digits at spread exponents).
void copied_kinds() {
    const Bank& a = bank(kWide);
    const Bank& b = bank(kWide);
    const Bank& s = bank(kWidePos);
    auto* res = new DecReal();
    ours("dec_mul copied", [&a, &b, res](unsigned i) {
        // The copies are made inside the timed body, so this row contains their cost as well as
        // the multiplication. Moving them out of the body would remove the store-then-load
        // sequence that the row exists to time.
        const DecReal x = a.dec[i], y = b.dec[i];
        dec_mul(&x, &y, res);
        benchmark::DoNotOptimize(*res);
    });
    ours("dec_div copied", [&a, &b, res](unsigned i) {
        const DecReal x = a.dec[i], y = b.dec[i];
        dec_div(&x, &y, res);
        benchmark::DoNotOptimize(*res);
    });
    ours("dec_sqrt copied", [&s, res](unsigned i) {
        const DecReal x = s.dec[i];
        dec_sqrt(&x, res);
        benchmark::DoNotOptimize(*res);
    });
}

// Records whose double is subnormal (below 2.2E-308): the conversion keeps
// fewer than 53 bits; and records at the midpoints between two doubles (the
// midpoint's exact digits, 58 at most), where the nearest one is decided by
// an exact comparison.
void double_kinds() {
    // Exponents -323 to -309 give magnitudes from 1e-323, about twice the smallest subnormal
    // 4.9e-324, to just under 1e-308. All of them are below the normal range and none rounds to
    // zero.
    const Bank& a = bank(Domain{-323, -309, Sign::Mixed});
    ours("dec_to_double subnormal", [&a](unsigned i) { benchmark::DoNotOptimize(dec_to_double(&a.dec[i])); });
    std::vector<std::string> mids;
    for (unsigned i = 0; i < N; ++i) {
        // The shift leaves 52 random bits, and the divisor is 2^52, so the significand falls in
        // [1, 2) on a double's own grid. The second draw gives a binary exponent from -60 to 59.
        const double d = std::ldexp(1.0 + static_cast<double>(g_rng() >> 12) / 4503599627370496.0,
                                    static_cast<int>(g_rng() % 120) - 60);
        // d is positive, so nextafter towards 2 * d is the next larger double. The midpoint needs
        // 54 significant bits, one more than a double has, hence the sum in long double; this
        // relies on a platform where that type is wider than double.
        const long double mid = (static_cast<long double>(d) + std::nextafter(d, 2 * d)) / 2;
        char text[80];
        // One digit before the point and 57 after it make 58 significant digits, the width of a
        // record.
        std::snprintf(text, sizeof text, "%.57Le", mid);
        mids.push_back(text);
    }
    const Bank& m = text_bank(mids);
    ours("dec_to_double midpoint", [&m](unsigned i) { benchmark::DoNotOptimize(dec_to_double(&m.dec[i])); });
#if DECREAL_BENCH_MPFR
    timed("dec_to_double subnormal", "mpfr",
          [&a](unsigned i) { benchmark::DoNotOptimize(mpfr_get_d(a.mp[i], RND)); });
    timed("dec_to_double midpoint", "mpfr",
          [&m](unsigned i) { benchmark::DoNotOptimize(mpfr_get_d(m.mp[i], RND)); });
#endif
}

// Registers the circular functions on one shared bank, so their rows can be compared with each
// other. For QD and Boost the cotangent, secant and cosecant are reciprocals, and those rows
// include a division.
void trigonometric() {
    const Bank& a = bank(kAngle);
    unary<dec_sin>("dec_sin", a, MP1(mpfr_sin(r, x, RND)), G1(sin(x)), G1(sin(x)));
    unary<dec_cos>("dec_cos", a, MP1(mpfr_cos(r, x, RND)), G1(cos(x)), G1(cos(x)));
    unary<dec_tan>("dec_tan", a, MP1(mpfr_tan(r, x, RND)), G1(tan(x)), G1(tan(x)));
    unary<dec_cot>("dec_cot", a, MP1(mpfr_cot(r, x, RND)), G1(T(1) / tan(x)), G1(T(1) / tan(x)));
    unary<dec_sec>("dec_sec", a, MP1(mpfr_sec(r, x, RND)), G1(T(1) / cos(x)), G1(T(1) / cos(x)));
    unary<dec_csc>("dec_csc", a, MP1(mpfr_csc(r, x, RND)), G1(T(1) / sin(x)), G1(T(1) / sin(x)));
    unary<dec_abs_sin>("dec_abs_sin", a, MP1(mpfr_sin(r, x, RND); mpfr_abs(r, r, RND)), G1(abs(sin(x))),
                       G1(abs(sin(x))));
}

void inverse_trigonometric() {
    const Bank& a = bank(kAny);
    const Bank& b = bank(kAny);
    const Bank& u = bank(kUnit);
    const Bank& o = bank(kOutside);
    unary<dec_atan>("dec_atan", a, MP1(mpfr_atan(r, x, RND)), G1(atan(x)), G1(atan(x)));
    // The first bank is x and the second is y, the reverse of the usual atan2 order, so the MPFR
    // body passes y first. Negative results are raised by 2 pi to match the range [0, 2 pi).
    binary<dec_atan2>("dec_atan2", a, b,
                      MP2(mpfr_atan2(r, y, x, RND); if (mpfr_sgn(r) < 0) mpfr_add(r, r, g_two_pi, RND)),
                      G2(angle(x, y)), G2(angle(x, y)));
    // The arc cotangent in (0, pi): pi/2 - atan x.
    unary<dec_acot>("dec_acot", a, MP1(mpfr_atan(r, x, RND); mpfr_sub(r, g_half_pi, r, RND)),
                    G1(half_pi<T>() - atan(x)), G1(half_pi<T>() - atan(x)));
    unary<dec_asin>("dec_asin", u, MP1(mpfr_asin(r, x, RND)), G1(asin(x)), G1(asin(x)));
    unary<dec_acos>("dec_acos", u, MP1(mpfr_acos(r, x, RND)), G1(acos(x)), G1(acos(x)));
    // MPFR computes the arcsine of a rounded reciprocal, so its value carries two roundings. The
    // domain guarantees |x| >= 1, which keeps 1/x a valid argument.
    unary<dec_acsc>("dec_acsc", o, MP1(mpfr_ui_div(r, 1, x, RND); mpfr_asin(r, r, RND)), G1(asin(T(1) / x)),
                    G1(asin(T(1) / x)));
    unary<dec_asec>("dec_asec", o, MP1(mpfr_ui_div(r, 1, x, RND); mpfr_acos(r, r, RND)), G1(acos(T(1) / x)),
                    G1(acos(T(1) / x)));
}

void logarithmic_exponential() {
    const Bank& p = bank(kWidePos);
    unary<dec_ln>("dec_ln", p, MP1(mpfr_log(r, x, RND)), G1(log(x)), G1(log(x)));
    unary<dec_log10>("dec_log10", p, MP1(mpfr_log10(r, x, RND)), G1(log10(x)), G1(log10(x)));
    // The decimal exponent is the floor of log10 |x|. For -3.2e-5 the logarithm is about -4.49,
    // and the floor gives -5; truncation would give -4.
    unary<dec_exponent>("dec_exponent", bank(kWide),
                        MP1(mpfr_abs(r, x, RND); mpfr_log10(r, r, RND); mpfr_floor(r, r)),
                        G1(floor(log10(abs(x)))), G1(floor(log10(abs(x)))));
    const Bank& e = bank(kExpArg);
    unary<dec_exp>("dec_exp", e, MP1(mpfr_exp(r, x, RND)), G1(exp(x)), G1(exp(x)));
    unary<dec_exp10>("dec_exp10", e, MP1(mpfr_exp10(r, x, RND)), G1(exp(x * ln10<T>())),
                     G1(exp(x * ln10<T>())));
    // The base is positive because a negative one has no real power at a fractional exponent.
    // Bases below 1e4 and exponents below 10 keep results under 1e40. The order in which the two
    // bank() arguments are evaluated is left to the compiler, so the draws may differ between
    // compilers.
    binary<dec_pow>("dec_pow", bank(kPos), bank(kSmallExp), MP2(mpfr_pow(r, x, y, RND)), G2(pow(x, y)),
                    G2(pow(x, y)));

    // Degree-8 polynomial: coefficients c[j..j+8] of one bank, x of another.
    const Bank& c = bank(kAny);
    const Bank& u = bank(kUnit);
    auto* res = new DecReal();
    ours("dec_poly", [&c, &u, res](unsigned i) {
        // i & 15 limits the first coefficient to index 15, so the last one read is 15 + 8 = 23,
        // inside the bank. At i = 17 the coefficients are c[1] to c[9] and the argument is u[17].
        dec_poly(&c.dec[i & 15], &u.dec[i], res, kPolyDegree);
        benchmark::DoNotOptimize(*res);
    });
#if DECREAL_BENCH_MPFR
    // Horner's scheme, starting from the highest coefficient. c[j + k] belongs to x^k, so the
    // coefficients lie in ascending order, as in the QD and Boost bodies. The fused step rounds
    // once per degree.
    auto mp_poly = [&c, &u](unsigned i, mpfr_ptr m) {
        const unsigned j = i & 15;
        mpfr_set(m, c.mp[j + kPolyDegree], RND);
        for (int k = kPolyDegree - 1; k >= 0; --k) mpfr_fma(m, m, u.mp[i], c.mp[j + k], RND);
    };
    mpfr_ptr m = new_mpfr();
    timed("dec_poly", "mpfr", [mp_poly, m](unsigned i) { mp_poly(i, m); });
    // Only the argument bank is recorded, so a report shows x and not the coefficients. The shared
    // lambda keeps the timed and the checked MPFR computation identical.
    g_agree.push_back({"dec_poly", &u, nullptr, [&c, &u, mp_poly](unsigned i, DecReal* r, mpfr_ptr m) {
                           dec_poly(&c.dec[i & 15], &u.dec[i], r, kPolyDegree);
                           mp_poly(i, m);
                       }});
#endif
#if DECREAL_BENCH_QD
    timed("dec_poly", "qd", [&c, &u](unsigned i) {
        qd_real r = polyeval(&c.qd[i & 15], kPolyDegree, u.qd[i]);
        benchmark::DoNotOptimize(r);
    });
#endif
#if DECREAL_BENCH_BOOST
    // The same nine coefficients and the same recurrence, with the product and the sum as separate
    // operations.
    timed("dec_poly", "boost", [&c, &u](unsigned i) {
        const BoostDec* k = &c.bo[i & 15];
        BoostDec r = k[kPolyDegree];
        for (int d = kPolyDegree - 1; d >= 0; --d) r = r * u.bo[i] + k[d];
        benchmark::DoNotOptimize(r);
    });
#endif
}

void hyperbolic() {
    const Bank& a = bank(kAngle);
    unary<dec_sinh>("dec_sinh", a, MP1(mpfr_sinh(r, x, RND)), G1(sinh(x)), G1(sinh(x)));
    unary<dec_cosh>("dec_cosh", a, MP1(mpfr_cosh(r, x, RND)), G1(cosh(x)), G1(cosh(x)));
    unary<dec_tanh>("dec_tanh", a, MP1(mpfr_tanh(r, x, RND)), G1(tanh(x)), G1(tanh(x)));
    unary<dec_coth>("dec_coth", a, MP1(mpfr_coth(r, x, RND)), G1(T(1) / tanh(x)), G1(T(1) / tanh(x)));
    unary<dec_csch>("dec_csch", a, MP1(mpfr_csch(r, x, RND)), G1(T(1) / sinh(x)), G1(T(1) / sinh(x)));
    unary<dec_sech>("dec_sech", a, MP1(mpfr_sech(r, x, RND)), G1(T(1) / cosh(x)), G1(T(1) / cosh(x)));
#if DECREAL_BENCH_BOOST
    using boost::math::acosh;
    using boost::math::asinh;
    using boost::math::atanh;
#endif
    const Bank& any = bank(kAny);
    // The calls inside G1 are unqualified. The using-declarations above bring in the Boost.Math
    // versions for Boost, while argument-dependent lookup finds QD's own functions, so one
    // expression serves both types.
    unary<dec_asinh>("dec_asinh", any, MP1(mpfr_asinh(r, x, RND)), G1(asinh(x)), G1(asinh(x)));
    unary<dec_acosh>("dec_acosh", bank(kOutsidePos), MP1(mpfr_acosh(r, x, RND)), G1(acosh(x)), G1(acosh(x)));
    unary<dec_atanh>("dec_atanh", bank(kUnit), MP1(mpfr_atanh(r, x, RND)), G1(atanh(x)), G1(atanh(x)));
    // acoth x = atanh(1/x), and |x| > 1 puts the reciprocal inside atanh's domain.
    unary<dec_acoth>("dec_acoth", bank(kOutside), MP1(mpfr_ui_div(r, 1, x, RND); mpfr_atanh(r, r, RND)),
                     G1(atanh(T(1) / x)), G1(atanh(T(1) / x)));
    // asech x = acosh(1/x), which needs 0 < x <= 1, hence the positive unit bank.
    unary<dec_asech>("dec_asech", bank(kUnitPos), MP1(mpfr_ui_div(r, 1, x, RND); mpfr_acosh(r, r, RND)),
                     G1(acosh(T(1) / x)), G1(acosh(T(1) / x)));
    unary<dec_acsch>("dec_acsch", any, MP1(mpfr_ui_div(r, 1, x, RND); mpfr_asinh(r, r, RND)),
                     G1(asinh(T(1) / x)), G1(asinh(T(1) / x)));
}

// Tiny arguments: 58-digit mantissas at exponents -60..-34, and the short
// ones a user writes.
void tiny_kinds() {
    // With |x| < 1e-33 the cubic term of sinh, tanh, asinh and atanh is below 1e-66 relative to x,
    // far under the 58th digit. cosh differs from 1 by less than 1e-66. The results are therefore
    // the argument or 1, up to the last place.
    const Bank& t = bank(kTiny);
    const Bank& s = text_bank({"3.3e-36", "-8.8e-35", "1e-40", "-2.5e-50", "7e-34", "-1.5e-45", "4.2e-38", "-9e-57"});
    unary<dec_exp>("dec_exp tiny", t, MP1(mpfr_exp(r, x, RND)), G1(exp(x)), G1(exp(x)));
    unary<dec_sinh>("dec_sinh tiny", t, MP1(mpfr_sinh(r, x, RND)), G1(sinh(x)), G1(sinh(x)));
    unary<dec_sinh>("dec_sinh tiny short", s, MP1(mpfr_sinh(r, x, RND)), G1(sinh(x)), G1(sinh(x)));
    unary<dec_cosh>("dec_cosh tiny", t, MP1(mpfr_cosh(r, x, RND)), G1(cosh(x)), G1(cosh(x)));
    unary<dec_tanh>("dec_tanh tiny", t, MP1(mpfr_tanh(r, x, RND)), G1(tanh(x)), G1(tanh(x)));
    unary<dec_tanh>("dec_tanh tiny short", s, MP1(mpfr_tanh(r, x, RND)), G1(tanh(x)), G1(tanh(x)));
#if DECREAL_BENCH_BOOST
    using boost::math::asinh;
    using boost::math::atanh;
#endif
    unary<dec_asinh>("dec_asinh tiny", t, MP1(mpfr_asinh(r, x, RND)), G1(asinh(x)), G1(asinh(x)));
    unary<dec_atanh>("dec_atanh tiny", t, MP1(mpfr_atanh(r, x, RND)), G1(atanh(x)), G1(atanh(x)));
}

void hypot_lgamma() {
    // QD and Boost use the plain formula, without scaling against overflow. Arguments below 1e4
    // keep the squares below 1e8, so no scaling is needed here.
    binary<dec_hypot>("dec_hypot", bank(kAny), bank(kAny), MP2(mpfr_hypot(r, x, y, RND)),
                      G2(sqrt(x * x + y * y)), G2(sqrt(x * x + y * y)));
#if DECREAL_BENCH_BOOST
    // QD gets no row. The Boost body names boost::math directly, so it has to sit under the
    // preprocessor test and could not simply be left uninstantiated.
    unary<dec_lgamma>("dec_lgamma", bank(kGamma), MP1(mpfr_lngamma(r, x, RND)), none,
                      G1(boost::math::lgamma(x)));
#else
    unary<dec_lgamma>("dec_lgamma", bank(kGamma), MP1(mpfr_lngamma(r, x, RND)), none, none);
#endif
}

// Fixes the digit count so that dec_round fits the one-operand form of unary(). The MPFR body for
// it goes through text: mpfr_get_str returns digits with an implied point in front, so the suffix
// is e - 20. For 1234.5 the digits are 12345 and fifteen zeros with e = 4, and appending "e-16"
// gives 1234.5 back.
void round_to_digits(const DecReal* x, DecReal* r) { dec_round(x, r, kRoundDigits); }

void conversions() {
    const Bank& a = bank(kWide);
    // Rounding to 20 significant digits; MPFR's nearest is a 20-digit string and back.
    unary<round_to_digits>("dec_round", a, MP1(char buf[48]; mpfr_exp_t e;
                                               mpfr_get_str(buf, &e, 10, kRoundDigits, x, RND);
                                               const std::size_t len = std::strlen(buf);
                                               std::snprintf(buf + len, sizeof buf - len, "e%ld",
                                                             long(e - kRoundDigits));
                                               mpfr_set_str(r, buf, 10, RND)),
                           none, none);

    // Reading free text.
    auto* res = new DecReal();
    ours("dec_from_text", [&a, res](unsigned i) {
        dec_from_text(a.text[i].c_str(), res);
        benchmark::DoNotOptimize(*res);
    });
    ours("text_form_to_dec", [&a, res](unsigned i) {
        text_form_to_dec(a.form[i], res);
        benchmark::DoNotOptimize(*res);
    });
    // One output buffer for all rows that write text, decreal's and the peers' that write to a
    // char array. Sharing is possible because no row reads what another has left there.
    auto* out = new char[DR_FIXED_SIZE];
    ours("text_normalise", [&a, out](unsigned i) {
        // The length is passed explicitly.
        text_normalise(a.text[i].c_str(), int(a.text[i].size()), out);
        benchmark::DoNotOptimize(out);
    });
    ours("dec_to_text", [&a, out](unsigned i) {
        dec_to_text(out, &a.dec[i]);
        benchmark::DoNotOptimize(out);
    });
    ours("dec_to_text_digits", [&a, out](unsigned i) {
        dec_to_text_digits(out, &a.dec[i], kRoundDigits);
        benchmark::DoNotOptimize(out);
    });
    // A separate bank with values below 1e4, so fixed notation needs at most four integer digits.
    // The wide bank would print up to 61 of them and time the zeros.
    const Bank& f = bank(kAny);
    ours("dec_to_fixed", [&f, out](unsigned i) {
        dec_to_fixed(out, &f.dec[i], kFixedDigits);
        benchmark::DoNotOptimize(out);
    });
    ours("dec_from_double", [&a, res](unsigned i) {
        dec_from_double(&a.dbl[i], res);
        benchmark::DoNotOptimize(*res);
    });
    ours("dec_to_double", [&a](unsigned i) { benchmark::DoNotOptimize(dec_to_double(&a.dec[i])); });
    // Uses the same bank as the text rows, so reading from a stream and parsing from memory work
    // on the same words. The result decides about the decreal and the MPFR reading rows together.
    const bool have_stdin = stdin_from_words(a);
    if (have_stdin) {
        // The index is ignored, since the stream position selects the word. The next_word() call
        // is part of the timed body, and one call in 2048 includes the rewind.
        ours("text_read", [out](unsigned) {
            text_read(out);
            next_word();
            benchmark::DoNotOptimize(out);
        });
        ours("dec_read", [res](unsigned) {
            dec_read(res);
            next_word();
            benchmark::DoNotOptimize(*res);
        });
    }

#if DECREAL_BENCH_MPFR
    mpfr_ptr m = new_mpfr();
    timed("dec_from_text", "mpfr", [&a, m](unsigned i) { mpfr_set_str(m, a.text[i].c_str(), 10, RND); });
    timed("text_form_to_dec", "mpfr", [&a, m](unsigned i) { mpfr_set_str(m, a.form[i], 10, RND); });
    // Normalising text has no MPFR counterpart but reading and writing it.
    timed("text_normalise", "mpfr", [&a, m, out](unsigned i) {
        mpfr_exp_t e;
        mpfr_set_str(m, a.text[i].c_str(), 10, RND);
        mpfr_get_str(out, &e, 10, 58, m, RND);
        benchmark::DoNotOptimize(out);
    });
    timed("dec_to_text", "mpfr", [&a, out](unsigned i) {
        mpfr_exp_t e;
        mpfr_get_str(out, &e, 10, 58, a.mp[i], RND);
        benchmark::DoNotOptimize(out);
    });
    // mpfr_get_str gives bare digits and a separate exponent, so the row does not include laying
    // out a finished number.
    timed("dec_to_text_digits", "mpfr", [&a, out](unsigned i) {
        mpfr_exp_t e;
        mpfr_get_str(out, &e, 10, kRoundDigits, a.mp[i], RND);
        benchmark::DoNotOptimize(out);
    });
    timed("dec_to_fixed", "mpfr", [&f, out](unsigned i) {
        mpfr_snprintf(out, DR_FIXED_SIZE, "%.*Rf", kFixedDigits, f.mp[i]);
        benchmark::DoNotOptimize(out);
    });
    timed("dec_from_double", "mpfr", [&a, m](unsigned i) { mpfr_set_d(m, a.dbl[i], RND); });
    timed("dec_to_double", "mpfr", [&a](unsigned i) { benchmark::DoNotOptimize(mpfr_get_d(a.mp[i], RND)); });
    if (have_stdin) {
        // Reading a word as text: MPFR reads a number and writes its digits.
        timed("text_read", "mpfr", [m, out](unsigned) {
            mpfr_exp_t e;
            mpfr_inp_str(m, stdin, 10, RND);
            next_word();
            mpfr_get_str(out, &e, 10, 58, m, RND);
            benchmark::DoNotOptimize(out);
        });
        timed("dec_read", "mpfr", [m](unsigned) {
            mpfr_inp_str(m, stdin, 10, RND);
            next_word();
        });
    }
#endif
#if DECREAL_BENCH_QD
    timed("dec_from_text", "qd", [&a](unsigned i) {
        qd_real r;
        qd_real::read(a.text[i].c_str(), r);
        benchmark::DoNotOptimize(r);
    });
    timed("text_form_to_dec", "qd", [&a](unsigned i) {
        qd_real r;
        qd_real::read(a.form[i], r);
        benchmark::DoNotOptimize(r);
    });
    timed("dec_to_text", "qd", [&a, out](unsigned i) {
        a.qd[i].write(out, DR_TEXT_SIZE, 58);
        benchmark::DoNotOptimize(out);
    });
    timed("dec_to_text_digits", "qd", [&a, out](unsigned i) {
        a.qd[i].write(out, DR_TEXT_SIZE, kRoundDigits);
        benchmark::DoNotOptimize(out);
    });
    timed("dec_to_fixed", "qd", [&f](unsigned i) {
        std::string s = f.qd[i].to_string(kFixedDigits, 0, std::ios_base::fixed);
        benchmark::DoNotOptimize(s.data());
    });
    timed("dec_from_double", "qd", [&a](unsigned i) {
        qd_real r(a.dbl[i]);
        benchmark::DoNotOptimize(r);
    });
    timed("dec_to_double", "qd", [&a](unsigned i) { benchmark::DoNotOptimize(to_double(a.qd[i])); });
#endif
#if DECREAL_BENCH_BOOST
    timed("dec_from_text", "boost", [&a](unsigned i) {
        BoostDec r(a.text[i].c_str());
        benchmark::DoNotOptimize(r);
    });
    timed("text_form_to_dec", "boost", [&a](unsigned i) {
        BoostDec r(a.form[i]);
        benchmark::DoNotOptimize(r);
    });
    // The result is a std::string, so the row also contains its construction, which decreal's
    // version, writing to a given buffer, does not have.
    timed("dec_to_text", "boost", [&a](unsigned i) {
        std::string s = a.bo[i].str(58, std::ios_base::scientific);
        benchmark::DoNotOptimize(s.data());
    });
    timed("dec_to_text_digits", "boost", [&a](unsigned i) {
        std::string s = a.bo[i].str(kRoundDigits, std::ios_base::scientific);
        benchmark::DoNotOptimize(s.data());
    });
    timed("dec_to_fixed", "boost", [&f](unsigned i) {
        std::string s = f.bo[i].str(kFixedDigits, std::ios_base::fixed);
        benchmark::DoNotOptimize(s.data());
    });
    timed("dec_from_double", "boost", [&a](unsigned i) {
        BoostDec r(a.dbl[i]);
        benchmark::DoNotOptimize(r);
    });
    timed("dec_to_double", "boost",
          [&a](unsigned i) { benchmark::DoNotOptimize(a.bo[i].convert_to<double>()); });
#endif
}

void complex_ops() {
#if DECREAL_BENCH_MPC
    // The complex rows are registered with ours() and timed() directly. They take part in the
    // allocation check but not in the comparison of values, which handles real results only.
    const ComplexBank& z = complex_bank(kAny, kAny);
    const ComplexBank& w = complex_bank(kAny, kAny);
    // The real part stays below 100 in magnitude, which bounds e^re, and the imaginary part acts
    // as the angle.
    const ComplexBank& ze = complex_bank(kExpArg, kAngle);
    const ComplexBank& zs = complex_bank(kAngle, kAngle);
    // A positive real part keeps the base away from the branch cut of the logarithm along the
    // negative real axis.
    const ComplexBank& zp = complex_bank(kPos, kAny);
    const ComplexBank& wp = complex_bank(kUnit, kUnit);
    const Bank& d = bank(kAny);
    const Bank& re = bank(kAny);
    const Bank& im = bank(kAny);
    auto* res = new DecComplex();

    // Registers a one-argument complex function that returns its result by value, beside the MPC
    // function. MPC rows carry the label "mpfr" too, so the complex operations appear under the
    // same library name as the real ones.
    auto cx1 = [res](const char* op, const ComplexBank& a, DecComplex (*f)(DecComplex),
                     int (*mp)(mpc_ptr, mpc_srcptr, mpc_rnd_t)) {
        ours(op, [&a, f, res](unsigned i) {
            *res = f(a.dec[i]);
            benchmark::DoNotOptimize(*res);
        });
        auto* m = new __mpc_struct;
        mpc_init2(m, kPrecBits);
        timed(op, "mpfr", [&a, m, mp](unsigned i) { mp(m, a.mc[i], MPC_RNDNN); });
    };
    // A scratch result shared by the rows written out below. They only write to it, so sharing
    // does not couple them.
    auto* m = new __mpc_struct;
    mpc_init2(m, kPrecBits);

    ours("cx_mul", [&z, &w, res](unsigned i) {
        *res = z.dec[i] * w.dec[i];
        benchmark::DoNotOptimize(*res);
    });
    timed("cx_mul", "mpfr", [&z, &w, m](unsigned i) { mpc_mul(m, z.mc[i], w.mc[i], MPC_RNDNN); });
    ours("cx_scale", [&z, &d, res](unsigned i) {
        *res = d.dbl[i] * z.dec[i];
        benchmark::DoNotOptimize(*res);
    });
    timed("cx_scale", "mpfr", [&z, &d, m](unsigned i) {
        // A real factor scales the two parts separately, which takes two multiplications and not a
        // full complex product.
        mpfr_mul_d(mpc_realref(m), mpc_realref(z.mc[i]), d.dbl[i], RND);
        mpfr_mul_d(mpc_imagref(m), mpc_imagref(z.mc[i]), d.dbl[i], RND);
    });
    cx1("cx_exp", ze, cx_exp, mpc_exp);
    cx1("cx_log", z, cx_log, mpc_log);
    ours("cx_pow", [&zp, &wp, res](unsigned i) {
        *res = cx_pow(zp.dec[i], wp.dec[i]);
        benchmark::DoNotOptimize(*res);
    });
    timed("cx_pow", "mpfr", [&zp, &wp, m](unsigned i) { mpc_pow(m, zp.mc[i], wp.mc[i], MPC_RNDNN); });
    cx1("cx_sin", zs, cx_sin, mpc_sin);
    cx1("cx_atan", z, cx_atan, mpc_atan);
    // The correctly rounded complex functions (half to even) beside MPC.
    auto cr1 = [res](const char* op, const ComplexBank& a, void (*f)(const DecComplex*, DecRounding, DecComplex*),
                     int (*mp)(mpc_ptr, mpc_srcptr, mpc_rnd_t)) {
        // These functions take pointers and a rounding mode and write through the last argument,
        // so they need a helper of their own beside cx1.
        ours(op, [&a, f, res](unsigned i) {
            f(&a.dec[i], DR_ROUND_HALF_EVEN, res);
            benchmark::DoNotOptimize(*res);
        });
        auto* mc = new __mpc_struct;
        mpc_init2(mc, kPrecBits);
        timed(op, "mpfr", [&a, mc, mp](unsigned i) { mp(mc, a.mc[i], MPC_RNDNN); });
    };
    ours("cx_cr_mul", [&z, &w, res](unsigned i) {
        cx_cr_mul(&z.dec[i], &w.dec[i], DR_ROUND_HALF_EVEN, res);
        benchmark::DoNotOptimize(*res);
    });
    timed("cx_cr_mul", "mpfr", [&z, &w, m](unsigned i) { mpc_mul(m, z.mc[i], w.mc[i], MPC_RNDNN); });
    ours("cx_cr_div", [&z, &w, res](unsigned i) {
        cx_cr_div(&z.dec[i], &w.dec[i], DR_ROUND_HALF_EVEN, res);
        benchmark::DoNotOptimize(*res);
    });
    timed("cx_cr_div", "mpfr", [&z, &w, m](unsigned i) { mpc_div(m, z.mc[i], w.mc[i], MPC_RNDNN); });
    cr1("cx_cr_sqrt", z, cx_cr_sqrt, mpc_sqrt);
    cr1("cx_cr_exp", ze, cx_cr_exp, mpc_exp);
    cr1("cx_cr_log", z, cx_cr_log, mpc_log);
    cr1("cx_cr_sin", zs, cx_cr_sin, mpc_sin);
    cr1("cx_cr_atan", z, cx_cr_atan, mpc_atan);
    cr1("cx_cr_atanh", z, cx_cr_atanh, mpc_atanh);
    ours("cx_from_doubles", [&re, &im, res](unsigned i) {
        *res = DecComplex(re.dbl[i], im.dbl[i]);
        benchmark::DoNotOptimize(*res);
    });
    timed("cx_from_doubles", "mpfr", [&re, &im, m](unsigned i) { mpc_set_d_d(m, re.dbl[i], im.dbl[i], MPC_RNDNN); });
    ours("cx_from_parts", [&re, &im, res](unsigned i) {
        *res = DecComplex(re.dec[i], im.dec[i]);
        benchmark::DoNotOptimize(*res);
    });
    timed("cx_from_parts", "mpfr", [&re, &im, m](unsigned i) { mpc_set_fr_fr(m, re.mp[i], im.mp[i], MPC_RNDNN); });
    // The text is formatted in full and then dropped by the null buffer. As a decreal row it is
    // also subject to the allocation check.
    ours("cx_stream", [&z](unsigned i) { g_null_os << z.dec[i]; });
    timed("cx_stream", "mpfr", [&z](unsigned i) {
        // MPC allocates this string and the caller must hand it back with mpc_free_str, so the row
        // includes one allocation and release.
        char* s = mpc_get_str(10, 58, z.mc[i], MPC_RNDNN);
        benchmark::DoNotOptimize(s);
        mpc_free_str(s);
    });
#endif
}

// ---------------------------------------------------------------------------
// Checks before timing
// ---------------------------------------------------------------------------

int check_allocations() {
    // Counts operations that allocate, not single allocations. main() turns any nonzero value into
    // a failing exit status.
    int allocating = 0;
    // Runs after all operations are registered and before timing. It also gives each decreal
    // operation one pass over its bank, so work done only at a first call is over before the timed
    // loops.
    for (const OursCase& c : g_ours) {
        benchalloc::start();
        for (unsigned i = 0; i < N; ++i) c.once(i);
        // Counting stops before anything is printed, because allocations made by the output
        // functions would be charged to the operation.
        const long n = benchalloc::stop();
        if (n != 0) {
            std::fprintf(stderr, "*** HEAP ALLOCATION: %s made %ld allocations over %u calls\n", c.op.c_str(), n,
                         N);
            ++allocating;
        }
    }
    std::printf("allocation check: %zu decreal operations, %d allocate%s\n", g_ours.size(), allocating,
                allocating ? " *** FAILED ***" : "");
    return allocating;
}

#if DECREAL_BENCH_MPFR
// Digits in which our result and MPFR's agree, worst over the bank.
void check_agreement() {
    mpfr_t m, t;
    // The argument list is variadic and ends at a null mpfr_ptr. The cast is needed so that a
    // pointer of the expected type is passed.
    mpfr_inits2(kPrecBits, m, t, static_cast<mpfr_ptr>(nullptr));
    int low = 0;
    for (const AgreeCase& c : g_agree) {
        // 99 stands for "no difference seen" and is above any digit count that two unequal 193-bit
        // values can give.
        double worst = 99;
        unsigned worst_i = 0;
        for (unsigned i = 0; i < N; ++i) {
            DecReal r;
            char text[DR_TEXT_SIZE];
            c.both(i, &r, m);
            dec_to_text(text, &r);
            // decreal's result travels as decimal text, so the comparison is made on the value it
            // would print. Reading it back rounds once, by at most about 8e-59 relative.
            mpfr_set_str(t, text, 10, RND);
            mpfr_sub(t, t, m, RND);
            double digits = 99;
            if (!mpfr_zero_p(t)) {
                if (mpfr_zero_p(m)) {
                    // A relative error against zero has no meaning. If MPFR gives zero and decreal
                    // does not, the pair counts as agreeing in no digit.
                    digits = 0;
                } else {
                    // The argument is the scale only when it is larger than the result; otherwise
                    // the ordinary relative error applies.
                    if (c.to_argument && mpfr_cmpabs(c.a->mp[i], m) > 0) {
                        mpfr_div(t, t, c.a->mp[i], RND);
                    } else {
                        mpfr_div(t, t, m, RND);
                    }
                    // The negative logarithm of the relative error is the number of matching
                    // digits: an error of 1e-57 counts as 57. The difference is not zero here, so
                    // the logarithm is finite.
                    digits = -std::log10(std::fabs(mpfr_get_d(t, RND)));
                }
            }
            if (digits < worst) worst = digits, worst_i = i;
        }
        // Eight digits of slack against the 58 of a record allow for the rounded MPFR arguments
        // and for functions that magnify that error. The outcome is only reported and does not
        // affect the exit status.
        if (worst < 50) {
            char text[DR_TEXT_SIZE];
            DecReal r;
            // Only the index of the worst argument was kept, so both results are computed again
            // for the report.
            c.both(worst_i, &r, m);
            dec_to_text(text, &r);
            std::printf("agreement with MPFR: %s only %.1f digits at %s\n    decreal %s\n", c.op.c_str(), worst,
                        (c.a->text[worst_i] + (c.b ? ", " + c.b->text[worst_i] : "")).c_str(), text);
            // 57 digits after the point, to line up with decreal's 58-digit text.
            mpfr_printf("    mpfr    %+.57Re\n", m);
            ++low;
        }
    }
    std::printf("agreement check: %zu operations compared with MPFR, %d below 50 digits\n", g_agree.size(), low);
    mpfr_clears(m, t, static_cast<mpfr_ptr>(nullptr));
}
#endif

// The C++ interface beside the C calls: the same operations on Real values.
void cxx_interface() {
    using decreal::Real;
    const Bank& a = bank(kAny);
    const Bank& b = bank(kAny);
    const Bank& wa = bank(kWide);
    const Bank& wb = bank(kWide);
    const Bank& angle = bank(kAngle);
    auto* r = new Real();
    // Converts a bank to Real values ahead of the timing, so the rows measure the operators and
    // not the construction from a record. The arrays are kept for the whole run.
    auto reals = [](const Bank& k) {
        auto* v = new Real[N];
        for (unsigned i = 0; i < N; ++i) v[i] = Real(k.dec[i]);
        return v;
    };
    const Real* ra = reals(a);
    const Real* rb = reals(b);
    const Real* rwa = reals(wa);
    const Real* rwb = reals(wb);
    const Real* rangle = reals(angle);
    ours("Real +", [ra, rb, r](unsigned i) {
        *r = ra[i] + rb[i];
        benchmark::DoNotOptimize(*r);
    });
    ours("Real *", [rwa, rwb, r](unsigned i) {
        *r = rwa[i] * rwb[i];
        benchmark::DoNotOptimize(*r);
    });
    // Spelled out because the slash separates operation and library in row names.
    ours("Real div", [rwa, rwb, r](unsigned i) {
        *r = rwa[i] / rwb[i];
        benchmark::DoNotOptimize(*r);
    });
    ours("sin(Real)", [rangle, r](unsigned i) {
        *r = sin(rangle[i]);
        benchmark::DoNotOptimize(*r);
    });
    ours("Real <", [ra, rb](unsigned i) { benchmark::DoNotOptimize(ra[i] < rb[i]); });
    auto* text = new char[128];
    // The end pointer is passed with the start, and the buffer is reused by each call.
    ours("to_chars(Real)", [ra, text](unsigned i) {
        benchmark::DoNotOptimize(decreal::to_chars(text, text + 128, ra[i]));
    });
    ours("from_chars(Real)", [&a, r](unsigned i) {
        const std::string& t = a.text[i];
        benchmark::DoNotOptimize(decreal::from_chars(t.data(), t.data() + t.size(), *r));
    });
    // Reading and clearing are timed as a pair, so the flags are clear again after each iteration.
    ours("dec_flags + dec_clear_flags", [](unsigned) {
        benchmark::DoNotOptimize(dec_flags());
        dec_clear_flags();
    });
}

// The correctly rounded family beside MPFR rounding to nearest: the same
// banks' shapes as the defined operations, half-even.
template <auto F>
void cr_he1(const DecReal* x, DecReal* r) {
    // Binding the rounding mode turns a three-argument function into the shape that unary() takes
    // as a template argument. F is itself a template argument, so no extra indirect call is
    // measured.
    F(x, DR_ROUND_HALF_EVEN, r);
}
// The same adapter for two operands. The rounding mode stands before the result pointer.
template <auto F>
void cr_he2(const DecReal* x, const DecReal* y, DecReal* r) {
    F(x, y, DR_ROUND_HALF_EVEN, r);
}

// Binds the integer exponent as well. Bases below 1e4 keep the 13th power under 1e52.
void cr_powi_13(const DecReal* x, DecReal* r) { dec_cr_powi(x, 13, DR_ROUND_HALF_EVEN, r); }

#if DECREAL_BENCH_ARB
// A bank's values as Arb balls (exact midpoints from the MPFR values), made
// once per bank.
arb_struct* arb_bank(const Bank& b) {
    // Keyed by the bank's address, which works because banks never move or disappear. Rows on the
    // same bank share one array and must treat it as read-only.
    static std::vector<std::pair<const Bank*, arb_struct*>> made;
    for (const auto& m : made) {
        if (m.first == &b) return m.second;
    }
    auto* v = new arb_struct[N];
    for (unsigned i = 0; i < N; ++i) {
        arb_init(&v[i]);
        // Taken from the MPFR member, so Arb works on the same 193-bit value. The ball keeps
        // radius zero from its initialisation, meaning an exact input.
        arf_set_mpfr(arb_midref(&v[i]), b.mp[i]);
    }
    made.push_back({&b, v});
    return v;
}

// Adds an Arb row to an operation already registered under the same name. It is timed only, with
// no check of its value. Each row owns its result ball.
template <class F>
void arb_row(const char* op, const Bank& a, F f) {
    arb_struct* x = arb_bank(a);
    auto* r = new arb_struct;
    arb_init(r);
    timed(op, "arb", [x, r, f](unsigned i) { f(r, &x[i]); });
}

// The same for two operands, paired by index as in binary().
template <class F>
void arb_row2(const char* op, const Bank& a, const Bank& b, F f) {
    arb_struct* x = arb_bank(a);
    arb_struct* y = arb_bank(b);
    auto* r = new arb_struct;
    arb_init(r);
    timed(op, "arb", [x, y, r, f](unsigned i) { f(r, &x[i], &y[i]); });
}
#endif

void correctly_rounded() {
    // New draws from the same domains, so these arguments are not the very numbers used in
    // arithmetic(). QD and Boost are given none in this whole family.
    const Bank& a = bank(kAny);
    const Bank& b = bank(kAny);
    const Bank& wa = bank(kWide);
    const Bank& wb = bank(kWide);
    const Bank& c = bank(kAny);
    binary<cr_he2<dec_cr_add>>("dec_cr_add", a, b, MP2(mpfr_add(r, x, y, RND)), none, none);
    binary<cr_he2<dec_cr_sub>>("dec_cr_sub", a, b, MP2(mpfr_sub(r, x, y, RND)), none, none);
    binary<cr_he2<dec_cr_mul>>("dec_cr_mul", wa, wb, MP2(mpfr_mul(r, x, y, RND)), none, none);
    binary<cr_he2<dec_cr_div>>("dec_cr_div", wa, wb, MP2(mpfr_div(r, x, y, RND)), none, none);
    unary<cr_he1<dec_cr_sqrt>>("dec_cr_sqrt", bank(kWidePos), MP1(mpfr_sqrt(r, x, RND)), none, none);
    binary<cr_he2<dec_cr_hypot>>("dec_cr_hypot", a, b, MP2(mpfr_hypot(r, x, y, RND)), none, none);
    unary<cr_he1<dec_cr_cbrt>>("dec_cr_cbrt", bank(kWide), MP1(mpfr_cbrt(r, x, RND)), none, none);
    unary<cr_powi_13>("dec_cr_powi", bank(kAny), MP1(mpfr_pow_si(r, x, 13, RND)), none, none);
    // x * y + z with z from a third bank of the same shape.
    auto* res = new DecReal();
    // Three operands fit neither unary() nor binary(), so the timed rows and the agreement case
    // are written out.
    ours("dec_cr_fma", [&a, &b, &c, res](unsigned i) {
        dec_cr_fma(&a.dec[i], &b.dec[i], &c.dec[i], DR_ROUND_HALF_EVEN, res);
        benchmark::DoNotOptimize(*res);
    });
#if DECREAL_BENCH_MPFR
    mpfr_ptr m = new_mpfr();
    timed("dec_cr_fma", "mpfr", [&a, &b, &c, m](unsigned i) { mpfr_fma(m, a.mp[i], b.mp[i], c.mp[i], RND); });
    // The case records two banks, so a report of a mismatch shows x and y but not z.
    g_agree.push_back({"dec_cr_fma", &a, &b, [&a, &b, &c](unsigned i, DecReal* r, mpfr_ptr mr) {
                           dec_cr_fma(&a.dec[i], &b.dec[i], &c.dec[i], DR_ROUND_HALF_EVEN, r);
                           mpfr_fma(mr, a.mp[i], b.mp[i], c.mp[i], RND);
                       }});
#endif

    // The transcendental members beside MPFR and Arb (194 bits), on the
    // defined functions' banks.
    const Bank& p = bank(kWidePos);
    const Bank& e = bank(kExpArg);
    const Bank& pos = bank(kPos);
    const Bank& ang = bank(kAngle);
    const Bank& u = bank(kUnit);
    const Bank& up = bank(kUnitPos);
    const Bank& o = bank(kOutside);
    const Bank& op = bank(kOutsidePos);
    unary<cr_he1<dec_cr_exp>>("dec_cr_exp", e, MP1(mpfr_exp(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_expm1>>("dec_cr_expm1", e, MP1(mpfr_expm1(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_exp2>>("dec_cr_exp2", e, MP1(mpfr_exp2(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_exp10>>("dec_cr_exp10", e, MP1(mpfr_exp10(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_ln>>("dec_cr_ln", p, MP1(mpfr_log(r, x, RND)), none, none);
    // The logarithm of 1 + x needs x > -1, which the positive bank guarantees.
    unary<cr_he1<dec_cr_log1p>>("dec_cr_log1p", pos, MP1(mpfr_log1p(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_log2>>("dec_cr_log2", p, MP1(mpfr_log2(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_log10>>("dec_cr_log10", p, MP1(mpfr_log10(r, x, RND)), none, none);
    binary<cr_he2<dec_cr_pow>>("dec_cr_pow", pos, bank(kSmallExp), MP2(mpfr_pow(r, x, y, RND)), none, none);
    unary<cr_he1<dec_cr_sinh>>("dec_cr_sinh", ang, MP1(mpfr_sinh(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_cosh>>("dec_cr_cosh", ang, MP1(mpfr_cosh(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_tanh>>("dec_cr_tanh", ang, MP1(mpfr_tanh(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_coth>>("dec_cr_coth", ang, MP1(mpfr_coth(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_sech>>("dec_cr_sech", ang, MP1(mpfr_sech(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_csch>>("dec_cr_csch", ang, MP1(mpfr_csch(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_asinh>>("dec_cr_asinh", a, MP1(mpfr_asinh(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_acosh>>("dec_cr_acosh", op, MP1(mpfr_acosh(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_atanh>>("dec_cr_atanh", u, MP1(mpfr_atanh(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_acoth>>("dec_cr_acoth", o, MP1(mpfr_ui_div(r, 1, x, RND); mpfr_atanh(r, r, RND)), none, none);
    unary<cr_he1<dec_cr_asech>>("dec_cr_asech", up, MP1(mpfr_ui_div(r, 1, x, RND); mpfr_acosh(r, r, RND)), none, none);
    unary<cr_he1<dec_cr_acsch>>("dec_cr_acsch", a, MP1(mpfr_ui_div(r, 1, x, RND); mpfr_asinh(r, r, RND)), none, none);
    unary<cr_he1<dec_cr_asin>>("dec_cr_asin", u, MP1(mpfr_asin(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_acos>>("dec_cr_acos", u, MP1(mpfr_acos(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_atan>>("dec_cr_atan", a, MP1(mpfr_atan(r, x, RND)), none, none);
    // Here the arc cotangent is atan(1/x), with the sign of x, unlike dec_acot, whose peers use
    // pi/2 - atan x in (0, pi). For x = -1 this gives -pi/4 where the other gives 3 pi/4.
    unary<cr_he1<dec_cr_acot>>("dec_cr_acot", a, MP1(mpfr_ui_div(r, 1, x, RND); mpfr_atan(r, r, RND)), none, none);
    // The operands go to MPFR in the given order, first one as the ordinate, and the result is not
    // shifted to [0, 2 pi). dec_atan2 above differs in both respects.
    binary<cr_he2<dec_cr_atan2>>("dec_cr_atan2", a, b, MP2(mpfr_atan2(r, x, y, RND)), none, none);
    // Arguments stay below 10, where 1 - erf(x) is still about 2e-45 and so reaches into the 58
    // digits. Much further out the result would round to 1.
    unary<cr_he1<dec_cr_erf>>("dec_cr_erf", bank(kErfArg), MP1(mpfr_erf(r, x, RND)), none, none);
    // The wider bank suits erfc, which does not level off at large positive x: near 100 it is
    // around 1e-4345.
    unary<cr_he1<dec_cr_erfc>>("dec_cr_erfc", ang, MP1(mpfr_erfc(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_asec>>("dec_cr_asec", o, MP1(mpfr_ui_div(r, 1, x, RND); mpfr_acos(r, r, RND)), none, none);
    unary<cr_he1<dec_cr_acsc>>("dec_cr_acsc", o, MP1(mpfr_ui_div(r, 1, x, RND); mpfr_asin(r, r, RND)), none, none);
    const Bank& gb = bank(kGamma);
    unary<cr_he1<dec_cr_tgamma>>("dec_cr_tgamma", gb, MP1(mpfr_gamma(r, x, RND)), none, none);
    // MPFR returns the sign of gamma separately. The bank is positive, so the sign carries no
    // information and is dropped.
    unary<cr_he1<dec_cr_lgamma>>("dec_cr_lgamma", gb, MP1(int sign; mpfr_lgamma(r, &sign, x, RND)), none, none);
    unary<cr_he1<dec_cr_sin>>("dec_cr_sin", ang, MP1(mpfr_sin(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_cos>>("dec_cr_cos", ang, MP1(mpfr_cos(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_tan>>("dec_cr_tan", ang, MP1(mpfr_tan(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_cot>>("dec_cr_cot", ang, MP1(mpfr_cot(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_sec>>("dec_cr_sec", ang, MP1(mpfr_sec(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_csc>>("dec_cr_csc", ang, MP1(mpfr_csc(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_sinpi>>("dec_cr_sinpi", ang, MP1(mpfr_sinpi(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_cospi>>("dec_cr_cospi", ang, MP1(mpfr_cospi(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_tanpi>>("dec_cr_tanpi", ang, MP1(mpfr_tanpi(r, x, RND)), none, none);
    // Huge arguments: MPFR's value is the 193-bit neighbour of the decimal,
    // so the two results differ; the rows time the reductions.
    const Bank& huge = bank(kHugeAngle);
    // Reducing an angle near 1e9999 takes pi to roughly ten thousand digits, far more than in the
    // row above it.
    const Bank& top = bank(kTop);
    // At 1e20 a relative argument error of 1e-58 is already 1e-38 in the angle, so these rows can
    // show up in the agreement report with well under 50 digits.
    unary<cr_he1<dec_cr_sin>>("dec_cr_sin huge", huge, MP1(mpfr_sin(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_cos>>("dec_cr_cos huge", huge, MP1(mpfr_cos(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_tan>>("dec_cr_tan huge", huge, MP1(mpfr_tan(r, x, RND)), none, none);
    unary<cr_he1<dec_cr_sin>>("dec_cr_sin top", top, MP1(mpfr_sin(r, x, RND)), none, none);
#if DECREAL_BENCH_ARB
    // The captureless lambdas below may use this local because it is constexpr and is only passed
    // by value.
    constexpr slong kArbPrec = 194;
    arb_row("dec_cr_exp", e, [](arb_t r, const arb_t x) { arb_exp(r, x, kArbPrec); });
    arb_row("dec_cr_expm1", e, [](arb_t r, const arb_t x) { arb_expm1(r, x, kArbPrec); });
    arb_row("dec_cr_ln", p, [](arb_t r, const arb_t x) { arb_log(r, x, kArbPrec); });
    arb_row("dec_cr_log1p", pos, [](arb_t r, const arb_t x) { arb_log1p(r, x, kArbPrec); });
    arb_row("dec_cr_log2", p, [](arb_t r, const arb_t x) { arb_log_base_ui(r, x, 2, kArbPrec); });
    arb_row("dec_cr_log10", p, [](arb_t r, const arb_t x) { arb_log_base_ui(r, x, 10, kArbPrec); });
    // The exponents are a fresh draw, so this row times other values of the same distribution than
    // the decreal and MPFR rows of that name.
    arb_row2("dec_cr_pow", pos, bank(kSmallExp), [](arb_t r, const arb_t x, const arb_t y) { arb_pow(r, x, y, kArbPrec); });
    arb_row("dec_cr_sinh", ang, [](arb_t r, const arb_t x) { arb_sinh(r, x, kArbPrec); });
    arb_row("dec_cr_cosh", ang, [](arb_t r, const arb_t x) { arb_cosh(r, x, kArbPrec); });
    arb_row("dec_cr_tanh", ang, [](arb_t r, const arb_t x) { arb_tanh(r, x, kArbPrec); });
    arb_row("dec_cr_coth", ang, [](arb_t r, const arb_t x) { arb_coth(r, x, kArbPrec); });
    arb_row("dec_cr_sech", ang, [](arb_t r, const arb_t x) { arb_sech(r, x, kArbPrec); });
    arb_row("dec_cr_csch", ang, [](arb_t r, const arb_t x) { arb_csch(r, x, kArbPrec); });
    arb_row("dec_cr_asinh", a, [](arb_t r, const arb_t x) { arb_asinh(r, x, kArbPrec); });
    arb_row("dec_cr_acosh", op, [](arb_t r, const arb_t x) { arb_acosh(r, x, kArbPrec); });
    arb_row("dec_cr_atanh", u, [](arb_t r, const arb_t x) { arb_atanh(r, x, kArbPrec); });
    arb_row("dec_cr_asin", u, [](arb_t r, const arb_t x) { arb_asin(r, x, kArbPrec); });
    arb_row("dec_cr_acos", u, [](arb_t r, const arb_t x) { arb_acos(r, x, kArbPrec); });
    arb_row("dec_cr_atan", a, [](arb_t r, const arb_t x) { arb_atan(r, x, kArbPrec); });
    arb_row("dec_cr_erf", bank(kErfArg), [](arb_t r, const arb_t x) { arb_hypgeom_erf(r, x, kArbPrec); });
    arb_row("dec_cr_erfc", ang, [](arb_t r, const arb_t x) { arb_hypgeom_erfc(r, x, kArbPrec); });
    arb_row2("dec_cr_atan2", a, b, [](arb_t r, const arb_t x, const arb_t y) { arb_atan2(r, x, y, kArbPrec); });
    arb_row("dec_cr_tgamma", gb, [](arb_t r, const arb_t x) { arb_gamma(r, x, kArbPrec); });
    arb_row("dec_cr_lgamma", gb, [](arb_t r, const arb_t x) { arb_lgamma(r, x, kArbPrec); });
    arb_row("dec_cr_sin", ang, [](arb_t r, const arb_t x) { arb_sin(r, x, kArbPrec); });
    arb_row("dec_cr_cos", ang, [](arb_t r, const arb_t x) { arb_cos(r, x, kArbPrec); });
    arb_row("dec_cr_tan", ang, [](arb_t r, const arb_t x) { arb_tan(r, x, kArbPrec); });
    arb_row("dec_cr_cot", ang, [](arb_t r, const arb_t x) { arb_cot(r, x, kArbPrec); });
    arb_row("dec_cr_sec", ang, [](arb_t r, const arb_t x) { arb_sec(r, x, kArbPrec); });
    arb_row("dec_cr_csc", ang, [](arb_t r, const arb_t x) { arb_csc(r, x, kArbPrec); });
    arb_row("dec_cr_sinpi", ang, [](arb_t r, const arb_t x) { arb_sin_pi(r, x, kArbPrec); });
    arb_row("dec_cr_cospi", ang, [](arb_t r, const arb_t x) { arb_cos_pi(r, x, kArbPrec); });
    arb_row("dec_cr_sin huge", huge, [](arb_t r, const arb_t x) { arb_sin(r, x, kArbPrec); });
    arb_row("dec_cr_cos huge", huge, [](arb_t r, const arb_t x) { arb_cos(r, x, kArbPrec); });
    arb_row("dec_cr_tan huge", huge, [](arb_t r, const arb_t x) { arb_tan(r, x, kArbPrec); });
    arb_row("dec_cr_sin top", top, [](arb_t r, const arb_t x) { arb_sin(r, x, kArbPrec); });
#endif
}

}  // namespace

// Fixes the order of the run: report the peers, prepare constants, register the rows, check them,
// then time them. Registration calls no decreal function under measurement, so the checks see the
// operations through the stored bodies.
int main(int argc, char** argv) {
    bool check_only = false;
    int kept = 1;
    // Removes the program's own option and closes the gap in place. kept never exceeds k, so no
    // argument is overwritten before it has been read.
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--check-only") == 0) {
            check_only = true;
        } else {
            argv[kept++] = argv[k];
        }
    }
    argc = kept;

    std::string peers, missing;
    // The first entry names the pair type and the others take it from there. The macros are used
    // as values here, so each must be defined as 0 or 1; leaving one undefined would satisfy the
    // #if tests but not this list.
    for (auto [have, name] : {std::pair<bool, const char*>{DECREAL_BENCH_MPFR, "mpfr"},
                              {DECREAL_BENCH_MPC, "mpc"},
                              {DECREAL_BENCH_QD, "qd"},
                              {DECREAL_BENCH_BOOST, "boost"},
                              {DECREAL_BENCH_ARB, "arb"}}) {
        std::string& list = have ? peers : missing;
        list += (list.empty() ? "" : " ") + std::string(name);
    }
    std::printf("peers: %s%s\n", peers.empty() ? "none" : peers.c_str(),
                missing.empty() ? "" : ("; missing: " + missing).c_str());

#if DECREAL_BENCH_MPFR
    mpfr_set_default_prec(kPrecBits);
    // Both constants are rounded once, when pi is computed. Doubling and halving change only the
    // binary exponent. They must be ready before check_agreement(), which runs the bodies that use
    // them.
    mpfr_init2(g_two_pi, kPrecBits);
    mpfr_const_pi(g_two_pi, RND);
    mpfr_mul_2ui(g_two_pi, g_two_pi, 1, RND);
    mpfr_init2(g_half_pi, kPrecBits);
    mpfr_const_pi(g_half_pi, RND);
    mpfr_div_2ui(g_half_pi, g_half_pi, 1, RND);
#endif

    // The order of these calls is the order of the random draws and of the rows in the output, so
    // moving one changes the arguments of those after it.
    value_ops();
    arithmetic();
    arithmetic_kinds();
    trigonometric();
    inverse_trigonometric();
    logarithmic_exponential();
    tiny_kinds();
    hyperbolic();
    hypot_lgamma();
    conversions();
    complex_ops();
    cxx_interface();
    correctly_rounded();
    copied_kinds();  // last: their banks leave the other rows' draws as they were
    double_kinds();

    // Has to follow the last registration, since it covers only the cases collected so far.
    const int allocating = check_allocations();
#if DECREAL_BENCH_MPFR
    check_agreement();
#endif
    // Leaves before the benchmark library starts. Only allocations decide the status, as the
    // agreement check returns nothing.
    if (check_only) return allocating ? 1 : 0;

    benchmark::AddCustomContext("peers", peers.empty() ? "none" : peers);
    // Receives the shortened argument list, so the library parses its own options without meeting
    // --check-only.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // An allocating operation fails a full run as well, but only after the timings have been
    // printed.
    return allocating ? 1 : 0;
}
