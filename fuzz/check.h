// Fuzz checks: a failed check prints what failed and aborts, which
// libFuzzer reports as a crash with the input that caused it.
#ifndef DECREAL_FUZZ_CHECK_H
#define DECREAL_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

#include "tests/invariants.h"

namespace dfuzz {

[[noreturn]] inline void fail(const char* what, const char* detail) {
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s: %s\n", what, detail ? detail : "");
    std::abort();
}

inline void print_record(const char* label, const DecReal& x) {
    std::fprintf(stderr, "%s", label);
    for (std::uint8_t b : x.bytes) std::fprintf(stderr, " %02X", b);
    std::fprintf(stderr, "\n");
}

inline void check_valid(const DecReal& x, const char* what) {
    if (const char* fault = dtest::record_fault(x)) {
        print_record("record:", x);
        fail(what, fault);
    }
}

inline void check(bool ok, const char* what) {
    if (!ok) fail(what, nullptr);
}

}  // namespace dfuzz

#endif  // DECREAL_FUZZ_CHECK_H
