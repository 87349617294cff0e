// Counting of heap allocations in the benchmark binary: the C allocation
// functions are replaced by counting wrappers around glibc's own, so every
// malloc, calloc, realloc and aligned allocation of any library (operator
// new included, which calls malloc) is seen while counting is on.
#ifndef DECREAL_BENCH_ALLOC_COUNT_H
#define DECREAL_BENCH_ALLOC_COUNT_H

namespace benchalloc {

void start();  // clear the count and begin counting
long stop();   // stop counting and return the allocations made since start()

}  // namespace benchalloc

#endif  // DECREAL_BENCH_ALLOC_COUNT_H
