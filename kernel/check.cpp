// The failure of a DECREAL_ASSERT (kernel/check.h).
#include "kernel/check.h"

#if defined(DECREAL_CHECKS)

#include <cstdio>
#include <cstdlib>

namespace decreal {

void check_failed(const char* cond, const char* file, int line) noexcept {
    std::fprintf(stderr, "decreal: %s:%d: check failed: %s\n", file, line, cond);
    std::abort();
}

}  // namespace decreal

#endif
