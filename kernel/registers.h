// The kernel's record helpers, its byte tables, the status flags, the
// substitute values and the value-level engines of the operations.
//
// Every operation of the library works on values: operands by reference,
// the result into a record of the caller's (or returned), with no state kept
// between calls but the thread's status flags. (The name is that of the
// register file the first engine worked on. None of it remains in the
// library: the frozen reference engine in tests/reference/ has its own, and
// the tests keep the register forms of the loop engines, which the committed
// pseudo-operation vectors record, in tests/register_forms.*.)
//
// Digit strings: two digits per byte, high nibble first; position 0 is the
// high nibble of byte 0. A loaded mantissa has d0 at position 4 (byte 2).
#ifndef DECREAL_KERNEL_REGISTERS_H
#define DECREAL_KERNEL_REGISTERS_H

#include <decreal/decreal.h>

#include <cstdint>

namespace decreal {

// The size of a work area of the digit-serial loops (128 digit positions):
// the loop engines keep their registers in areas of this size on the stack.
constexpr int kWorkBytes = 64;

// Read-only byte tables, sized to all 256 byte values so that a record with
// a nibble above 9 can never index outside them (filler entries are zero).
struct ByteTable {
    std::uint8_t v[256];
    constexpr std::uint8_t operator[](int i) const { return v[i & 0xFF]; }
};
extern const ByteTable TabBcdToBin;  // packed BCD byte -> binary value
extern const ByteTable TabBinToBcd;  // binary 0..99 -> packed BCD byte

// ---------------------------------------------------------------------------
// Record helpers
// ---------------------------------------------------------------------------

namespace records {

inline bool is_zero(const DecReal& x) { return x.bytes[3] == 0; }
inline bool is_neg(const DecReal& x) { return (x.bytes[0] & DR_NEG) != 0; }
inline bool is_expneg(const DecReal& x) { return (x.bytes[0] & DR_EXPNEG) != 0; }
// Exponent magnitude 0..9999 (binary) of a record.
inline int exp_magnitude(const DecReal& x) {
    return 100 * TabBcdToBin[x.bytes[1]] + TabBcdToBin[x.bytes[2]];
}
// Signed exponent of a record.
inline int exponent(const DecReal& x) {
    const int m = exp_magnitude(x);
    return is_expneg(x) ? -m : m;
}
// Negation in place that never makes -0: DR_NEG toggles unless x is zero.
inline void toggle_sign(DecReal& x) {
    if (x.bytes[3] != 0) x.bytes[0] ^= DR_NEG;
}

}  // namespace records

// The sticky status flags of this thread (DR_FLAG_*); raised only by the
// substitute builders and the exponent-range rule below.
extern thread_local unsigned StatusFlags;
inline void raise_status(unsigned flags) { StatusFlags |= flags; }

// The flags of a composite operation (every public function of the function
// layer opens one): what its inner steps raise counts only where the result
// shows it, so an intermediate that saturates or underflows on the way to an
// ordinary result leaves no flag. At the end of the scope the result r gives
// DR_FLAG_INVALID when it carries DR_ERROR (with DR_FLAG_DIVZERO if a step
// divided by zero), DR_FLAG_OVERFLOW when it carries DR_OVERFLOW, and
// DR_FLAG_UNDERFLOW when it is zero and a step underflowed.
class FlagFrame {
public:
    explicit FlagFrame(const DecReal* r) : r_(r), outer_(StatusFlags) { StatusFlags = 0; }
    ~FlagFrame() {
        const unsigned inner = StatusFlags;
        unsigned f = 0;
        if (r_->bytes[0] & DR_ERROR) f |= DR_FLAG_INVALID | (inner & DR_FLAG_DIVZERO);
        if (r_->bytes[0] & DR_OVERFLOW) f |= DR_FLAG_OVERFLOW;
        if (r_->bytes[3] == 0) f |= inner & DR_FLAG_UNDERFLOW;
        StatusFlags = outer_ | f;
    }
    FlagFrame(const FlagFrame&) = delete;
    FlagFrame& operator=(const FlagFrame&) = delete;

private:
    const DecReal* r_;
    unsigned outer_;
};

namespace records {

// Substitute values: the one place each is built, and the flag it raises.
void set_zero(DecReal& r);                      // 32 zero bytes, no flag
void set_underflow(DecReal& r);                 // 32 zero bytes, DR_FLAG_UNDERFLOW
void set_error_zero(DecReal& r);                // flags 0x02, all else zero; DR_FLAG_INVALID
void set_saturated(DecReal& r, bool negative);  // DR_MAX or DR_NEG_MAX; DR_FLAG_OVERFLOW
// DR_MAX with DR_ERROR (flags 0x22); DR_FLAG_OVERFLOW and DR_FLAG_INVALID.
void set_saturated_error(DecReal& r);

// The exponent-range rule shared by addition, multiplication and division:
// writes the signed exponent e into r (magnitude and DR_EXPNEG, which is
// cleared for 0). An e above +9999 turns r into DR_MAX or DR_NEG_MAX by r's
// DR_NEG (with DR_OVERFLOW); an e below -9999 turns r into 32 zero bytes.
// Either way the matching flag is raised.
// Returns true when e was in range.
bool set_exponent(DecReal& r, int e);

// The first three bytes of a record with DR_NEG from `sign` and exponent e
// in -9999..+9999, as the low 24 bits (byte 0 the highest), for
// pw_store_record: what set_exponent writes for such an e.
inline std::uint32_t header_bytes(std::uint8_t sign, int e) {
    const int m = e < 0 ? -e : e;
    const std::uint32_t flags = static_cast<std::uint32_t>(sign & DR_NEG) | (e < 0 ? DR_EXPNEG : 0u);
    return flags << 16 | static_cast<std::uint32_t>(TabBinToBcd[m / 100]) << 8 | TabBinToBcd[m % 100];
}

}  // namespace records

// ---------------------------------------------------------------------------
// Value-level engines
// ---------------------------------------------------------------------------

// The engines behind the public operations. Addition, subtraction,
// multiplication and division read every operand byte before writing r, so
// r may be a or b; so do the square root, the integer and fractional parts
// and the rounding.
void add_values(const DecReal& a, const DecReal& b, DecReal& r);  // a + b
void sub_values(const DecReal& a, const DecReal& b, DecReal& r);  // a - b
void mul_values(const DecReal& a, const DecReal& b, DecReal& r);  // a * b
void div_values(const DecReal& b, const DecReal& d, DecReal& r);  // b / d
void sqrt_values(const DecReal& a, DecReal& r);                   // sqrt(a)
int cmp_values(const DecReal& a, const DecReal& b);               // sign of a - b
void int_values(const DecReal& a, DecReal& r);                    // integer part of a
void frac_values(const DecReal& a, DecReal& r);                   // fractional part of a
void round_values(const DecReal& a, int n, DecReal& r);           // a to n significant digits (kernel/round.cpp)

}  // namespace decreal

#endif  // DECREAL_KERNEL_REGISTERS_H
