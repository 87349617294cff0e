// The interpreter lock around the library's long calls.
//
// A function of a microsecond or more (the trigonometric, exponential,
// logarithmic, hyperbolic and gamma functions) computes without the lock, so
// that Python threads compute side by side. Giving the lock up and taking it
// back is cheap when nobody else wants it; when another thread holds it,
// CPython's take_gil sleeps on a condition variable, and the thread that
// gives the lock up wakes it. Four threads calling decreal.exp in a loop
// spent their time so: about 100 000 context switches in 200 000 calls,
// 1.3 s of system time against 0.6 s of user time (perf stat), and ran 5x
// slower than one thread doing the same calls.
//
// So a thread coming back from the library first waits in user space while
// another thread that came back from the library holds the lock: that thread
// gives the lock up at its next long call, typically within a microsecond.
// `claimed` marks that such a thread holds the lock or is about to take it; a
// returning thread claims it by compare-and-swap before it asks CPython for
// the lock, so that among the library's threads one at a time asks and the
// others spin instead of sleeping, yielding their core now and then to the
// holder on a machine with more threads than cores. The spin is bounded (kSpin): a holder busy
// with other Python code, or a lock held by a thread that never calls the
// library, sends the waiter to CPython's own wait after that, as without the
// gate (with it, the same run makes about 350 context switches). The gate
// orders only the requests of threads of this module; the lock itself is
// CPython's, so correctness never depends on it.
#include "bindings.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace decreal_python {

namespace {

struct alignas(64) Gate {
    std::atomic<bool> claimed{false};
};
Gate gate;

constexpr std::chrono::microseconds kSpin{50};

inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Waits, at most kSpin, until no thread of the library holds the lock, and
// claims it.
void claim() {
    bool expected = false;
    if (gate.claimed.compare_exchange_strong(expected, true, std::memory_order_acquire)) return;
    const auto start = std::chrono::steady_clock::now();
    for (unsigned k = 1;; ++k) {
        relax();
        if (!gate.claimed.load(std::memory_order_relaxed)) {
            expected = false;
            if (gate.claimed.compare_exchange_weak(expected, true, std::memory_order_acquire)) return;
        }
        if ((k & 63) == 0) {
            if (std::chrono::steady_clock::now() - start > kSpin) return;
            std::this_thread::yield();
        }
    }
}

}  // namespace

Unlocked::Unlocked() {
    state_ = PyEval_SaveThread();
    // Only now: a waiter that claimed earlier would find the lock still held
    // and sleep in CPython's wait.
    gate.claimed.store(false, std::memory_order_release);
}

Unlocked::~Unlocked() {
    claim();
    PyEval_RestoreThread(state_);
    // This thread holds the lock now, claimed or not.
    gate.claimed.store(true, std::memory_order_relaxed);
}

}  // namespace decreal_python
