// Threads never corrupt each other: several threads run mixed operations of
// every family at once, and each result must equal the one computed serially.
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "ops_table.h"
#include "support.h"

namespace {

struct Job {
    DecReal a, b;
    int op;  // index into unary ops, then binary ops, then complex ops
};

constexpr int kUnary = sizeof dtest::kUnaryOps / sizeof dtest::kUnaryOps[0];
constexpr int kBinary = sizeof dtest::kBinaryOps / sizeof dtest::kBinaryOps[0];
constexpr int kComplex = 5;

// A complex operation on (a, b), reported by its real part and, through the
// text form, its imaginary part folded in.
DecReal run_complex(int k, const DecReal& a, const DecReal& b) {
    const DecComplex z(a, b);
    DecComplex w;
    switch (k) {
        case 0: w = cx_exp(z); break;
        case 1: w = cx_log(z); break;
        case 2: w = cx_pow(z, DecComplex(b, a)); break;
        case 3: w = cx_sin(z); break;
        default: w = cx_atan(z); break;
    }
    DecReal r;
    dec_add(&w.re, &w.im, &r);
    return r;
}

DecReal run(const Job& j) {
    DecReal r;
    if (j.op < kUnary) {
        dtest::kUnaryOps[j.op].fn(&j.a, &r);
    } else if (j.op < kUnary + kBinary) {
        dtest::kBinaryOps[j.op - kUnary].fn(&j.a, &j.b, &r);
    } else {
        r = run_complex(j.op - kUnary - kBinary, j.a, j.b);
    }
    return r;
}

// Deterministic varied operands: full 58-digit mantissas, mixed exponents.
DecReal make(unsigned& seed) {
    DecReal x{};
    seed = seed * 1103515245u + 12345u;
    x.bytes[0] = static_cast<std::uint8_t>((seed >> 8) & 1 ? DR_NEG : 0);
    const int e = static_cast<int>((seed >> 9) % 9) - 4;
    for (int k = 3; k < 32; ++k) {
        seed = seed * 1103515245u + 12345u;
        const unsigned v = (seed >> 16) % 100;
        x.bytes[k] = static_cast<std::uint8_t>(((v / 10) << 4) | (v % 10));
    }
    if ((x.bytes[3] >> 4) == 0) x.bytes[3] |= 0x10;
    const int m = e < 0 ? -e : e;
    x.bytes[1] = 0;
    x.bytes[2] = static_cast<std::uint8_t>(((m / 10) << 4) | (m % 10));
    if (e < 0) x.bytes[0] |= DR_EXPNEG;
    return x;
}

TEST(Threads, ConcurrentResultsEqualSerialResults) {
    constexpr int kJobs = 2000;
    constexpr int kThreads = 8;
    std::vector<Job> jobs(kJobs);
    unsigned seed = 42;
    for (int i = 0; i < kJobs; ++i) {
        jobs[i].a = make(seed);
        jobs[i].b = make(seed);
        jobs[i].op = i % (kUnary + kBinary + kComplex);
    }
    std::vector<DecReal> serial(kJobs);
    for (int i = 0; i < kJobs; ++i) serial[i] = run(jobs[i]);

    std::vector<std::vector<DecReal>> got(kThreads, std::vector<DecReal>(kJobs));
    std::vector<std::thread> pool;
    for (int t = 0; t < kThreads; ++t) {
        pool.emplace_back([&, t] {
            // Each thread walks the jobs from a different start, so that
            // different operations overlap in time.
            for (int n = 0; n < kJobs; ++n) {
                const int i = (n + t * 251) % kJobs;
                got[t][i] = run(jobs[i]);
            }
        });
    }
    for (auto& th : pool) th.join();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kJobs; ++i) {
            ASSERT_TRUE(dtest::same(got[t][i], serial[i]))
                << "thread " << t << " job " << i << ": " << dtest::show(got[t][i]) << " vs "
                << dtest::show(serial[i]);
        }
    }
}

// Readers on several threads share standard input: each takes whole words,
// never characters of two words. Every word is 40 equal digits, so a mixed
// word shows as a digit that differs from its first.
TEST(Threads, ReadersTakeWholeWords) {
    constexpr int kWords = 40000;
    constexpr int kThreads = 8;
    // One file per process: test runs side by side share the temporary directory.
    const std::string path = testing::TempDir() + "decreal_words_" + std::to_string(getpid()) + ".txt";
    {
        std::FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < kWords; ++i) std::fprintf(f, "%s\n", std::string(40, static_cast<char>('1' + i % 9)).c_str());
        std::fclose(f);
    }
    ASSERT_NE(std::freopen(path.c_str(), "r", stdin), nullptr);
    std::atomic<int> whole{0}, mixed{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < kThreads; ++t) {
        pool.emplace_back([&, t] {
            for (int k = 0;; ++k) {
                char form[DR_TEXT_SIZE];
                if ((t + k) % 2 == 0) {
                    text_read(form);
                } else {
                    DecReal r;
                    dec_read(&r);
                    dec_to_text(form, &r);
                }
                if (form[1] == '0') return;  // no word left
                // "+d.ddd...": digit i of the mantissa at form[i + 1] (i = 0) or form[i + 2].
                bool same = std::string(form + 61) == "+0039";
                for (int i = 1; i < 58; ++i) same = same && form[i + 2] == (i < 40 ? form[1] : '0');
                (same ? whole : mixed)++;
            }
        });
    }
    for (auto& th : pool) th.join();
    std::remove(path.c_str());
    EXPECT_EQ(mixed.load(), 0);
    EXPECT_EQ(whole.load() + mixed.load(), kWords);
}

}  // namespace
