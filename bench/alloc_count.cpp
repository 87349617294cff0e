// Counting wrappers over glibc's allocator. Defining the allocation functions
// in the executable interposes them for every shared library as well; the
// wrappers forward to the __libc_ entry points, so memory from any of them may
// be released by any other.
#include "alloc_count.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t n);
void* __libc_calloc(std::size_t count, std::size_t n);
void* __libc_realloc(void* p, std::size_t n);
void* __libc_memalign(std::size_t align, std::size_t n);
void __libc_free(void* p);
}

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_count{0};

inline void count() {
    if (g_counting.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* malloc(std::size_t n) noexcept {
    count();
    return __libc_malloc(n);
}
void* calloc(std::size_t c, std::size_t n) noexcept {
    count();
    return __libc_calloc(c, n);
}
void* realloc(void* p, std::size_t n) noexcept {
    count();
    return __libc_realloc(p, n);
}
void free(void* p) noexcept { __libc_free(p); }
void* aligned_alloc(std::size_t align, std::size_t n) noexcept {
    count();
    return __libc_memalign(align, n);
}
void* memalign(std::size_t align, std::size_t n) noexcept {
    count();
    return __libc_memalign(align, n);
}
int posix_memalign(void** p, std::size_t align, std::size_t n) noexcept {
    count();
    if (align % sizeof(void*) != 0 || (align & (align - 1)) != 0) return EINVAL;
    void* q = __libc_memalign(align, n);
    if (q == nullptr) return ENOMEM;
    *p = q;
    return 0;
}
}

namespace benchalloc {

void start() {
    g_count.store(0, std::memory_order_relaxed);
    g_counting.store(true, std::memory_order_relaxed);
}

long stop() {
    g_counting.store(false, std::memory_order_relaxed);
    return g_count.load(std::memory_order_relaxed);
}

}  // namespace benchalloc
