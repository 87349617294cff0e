// Record invariants, for tests and fuzzers: every nibble of bytes 1..31 is a
// decimal digit; a non-zero value has d0 != 0; a zero (byte 3 == 0) is 32
// zero bytes or the error zero (flags 0x02, all else zero); DR_EXPNEG never
// stands with exponent magnitude 0000; flag bits 0x10, 0x08, 0x04 and 0x01
// are clear. Header-only and free of GoogleTest, so fuzz targets use it too.
#ifndef DECREAL_TESTS_INVARIANTS_H
#define DECREAL_TESTS_INVARIANTS_H

#include <decreal/decreal.h>

namespace dtest {

// nullptr for a valid record, else what is wrong with it.
inline const char* record_fault(const DecReal& x) {
    const std::uint8_t* b = x.bytes;
    if (b[0] & 0x1D) return "reserved flag bit set";
    for (int k = 1; k < 32; ++k) {
        if ((b[k] >> 4) > 9 || (b[k] & 15) > 9) return "nibble above 9";
    }
    if (b[3] == 0) {
        for (int k = 1; k < 32; ++k) {
            if (b[k] != 0) return "zero with a non-zero digit or exponent";
        }
        if (b[0] != 0 && b[0] != DR_ERROR) return "zero with flags other than 0x00 or 0x02";
        return nullptr;
    }
    if ((b[3] >> 4) == 0) return "not normalised (d0 = 0)";
    if ((b[0] & DR_EXPNEG) && b[1] == 0 && b[2] == 0) return "DR_EXPNEG with exponent 0000";
    return nullptr;
}

inline bool record_valid(const DecReal& x) { return record_fault(x) == nullptr; }

}  // namespace dtest

#endif  // DECREAL_TESTS_INVARIANTS_H
