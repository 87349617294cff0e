// The compiler extensions the library builds on, in one place: 128-bit
// integers, the GCC builtins (overflow-checked arithmetic, bit scans, byte
// swaps, branch hints), forced inlining and loop unrolling. GCC and clang
// have them all; any other compiler stops here, with a message, rather than
// somewhere inside a unit.
#ifndef DECREAL_KERNEL_COMPILER_H
#define DECREAL_KERNEL_COMPILER_H

#if !defined(__GNUC__)
#error "decreal needs GCC or clang: it uses unsigned __int128 and the GCC builtins"
#endif
#if !defined(__SIZEOF_INT128__)
#error "decreal needs a target with unsigned __int128"
#endif

namespace decreal {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

}  // namespace decreal

// A small hot routine the optimiser must not leave out of line.
#define DECREAL_ALWAYS_INLINE inline __attribute__((always_inline))
// A routine kept out of line, off its caller's fast path.
#define DECREAL_NOINLINE __attribute__((noinline))
// A branch taken rarely.
#define DECREAL_UNLIKELY(c) __builtin_expect(!!(c), 0)
// Unrolls the loop that follows n times (GCC 8 and clang read GCC's pragma).
#define DECREAL_UNROLL(n) DECREAL_PRAGMA(GCC unroll n)
#define DECREAL_PRAGMA(x) _Pragma(#x)

#endif  // DECREAL_KERNEL_COMPILER_H
