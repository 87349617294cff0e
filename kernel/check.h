// DECREAL_ASSERT(cond): a precondition or invariant that a comment states,
// checked where DECREAL_CHECKS is defined (the sanitizer and fuzz builds,
// CMake's DECREAL_SANITIZE and DECREAL_FUZZ) and compiled out elsewhere, so
// that a release build pays nothing for it. A failed check prints the
// condition and its place and aborts. Only what holds for every input,
// records with nibbles above 9 included, is asserted: the fuzz targets feed
// such records.
#ifndef DECREAL_KERNEL_CHECK_H
#define DECREAL_KERNEL_CHECK_H

#if defined(DECREAL_CHECKS)

namespace decreal {
[[noreturn]] void check_failed(const char* cond, const char* file, int line) noexcept;
}  // namespace decreal

#define DECREAL_ASSERT(cond) ((cond) ? static_cast<void>(0) : ::decreal::check_failed(#cond, __FILE__, __LINE__))

#else

#define DECREAL_ASSERT(cond) static_cast<void>(0)

#endif

#endif  // DECREAL_KERNEL_CHECK_H
