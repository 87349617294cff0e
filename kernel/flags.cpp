// The per-thread sticky status flags. They are raised only on the paths that
// build a substitute or reject an exponent, so the ordinary path of every
// operation never touches them.
#include "kernel/registers.h"

namespace decreal {

thread_local unsigned StatusFlags;

}  // namespace decreal

unsigned dec_flags() noexcept { return decreal::StatusFlags; }

void dec_clear_flags() noexcept { decreal::StatusFlags = 0; }
