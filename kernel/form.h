// Compile-time construction of records from their 66-character text form,
// so that every constant table is constant-initialised and readable.
#ifndef DECREAL_KERNEL_FORM_H
#define DECREAL_KERNEL_FORM_H

#include <decreal/decreal.h>

namespace decreal {

// The record that a well-formed text form shows, with the flags byte implied
// by its two signs plus `extra` (DR_OVERFLOW, DR_ERROR).
constexpr DecReal dr_form(const char* f, std::uint8_t extra = 0) {
    DecReal r{};
    auto nib = [&](int pos) { return static_cast<std::uint8_t>(f[pos] - '0'); };
    r.bytes[0] = static_cast<std::uint8_t>((f[0] == '-' ? DR_NEG : 0) |
                                           (f[61] == '-' ? DR_EXPNEG : 0) | extra);
    r.bytes[1] = static_cast<std::uint8_t>((nib(62) << 4) | nib(63));
    r.bytes[2] = static_cast<std::uint8_t>((nib(64) << 4) | nib(65));
    r.bytes[3] = static_cast<std::uint8_t>((nib(1) << 4) | nib(3));
    for (int k = 4; k < 32; ++k) {
        r.bytes[k] = static_cast<std::uint8_t>((nib(2 * k - 4) << 4) | nib(2 * k - 3));
    }
    return r;
}

}  // namespace decreal

#endif  // DECREAL_KERNEL_FORM_H
