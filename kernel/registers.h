// The kernel register file, the byte tables and the kernel cores.
//
// Every public operation copies its operands into RegA (and RegB), runs one
// core routine and copies RegR out. Cores work on the register file alone.
// Each thread has its own register file (thread_local), so concurrent
// operations on different threads never share state; within one thread the
// kernel is not reentrant.
//
// Digit strings: two digits per byte, high nibble first; position 0 is the
// high nibble of byte 0. A loaded mantissa has d0 at position 4 (byte 2).
//
// Contracts of the arithmetic cores ("destroys" = garbage afterwards):
//   k_add   reads RegA, RegB; writes RegR; destroys Work1, Work2, ExpAcc,
//           NormShift; RegA and RegB may come back exchanged.
//   k_mul   reads RegA, RegB (unchanged); writes RegR; destroys Work1, Work2,
//           TabMultiples, ExpAcc, NormShift.
//   k_div   reads RegA (divisor), RegB (dividend) (unchanged); writes RegR;
//           destroys Work1, Work2, TabMultiples, ExpAcc, NormShift,
//           DigitCount, QuotDigit.
//   k_sqrt  reads RegA (unchanged); writes RegR; destroys Work1, Work2,
//           DigitCount. Does not touch RegB.
// No kernel core touches Work3, Work4, Save1..Save3, DigitCount2, TermIndex,
// Quadrant, ExpSign, AtanFlags or PolyCoefPtr.
#ifndef DECREAL_KERNEL_REGISTERS_H
#define DECREAL_KERNEL_REGISTERS_H

#include <decreal/decreal.h>

#include <cstdint>

namespace decreal {

constexpr int kWorkBytes = 64;  // 128 digit positions

// Value registers.
extern thread_local DecReal RegA;  // first operand; divisor; radicand; multiplicand
extern thread_local DecReal RegB;  // second operand; dividend; multiplier
extern thread_local DecReal RegR;  // result of every core

// Work areas. Work1 and Work2 belong to the kernel cores; Work3 and Work4
// to the function layer only.
extern thread_local std::uint8_t Work1[kWorkBytes];
extern thread_local std::uint8_t Work2[kWorkBytes];
extern thread_local std::uint8_t Work3[kWorkBytes];
extern thread_local std::uint8_t Work4[kWorkBytes];

// Save slots of the function layer; no kernel core touches them.
extern thread_local DecReal Save1;
extern thread_local DecReal Save2;
extern thread_local DecReal Save3;

// Row k (1..9) holds k times the mantissa of RegA, tens digit at position 3.
// Rows 0 and 10..15 stay zero, so that a digit nibble of any value 0..15
// indexes inside the table.
extern thread_local std::uint8_t TabMultiples[16][32];

// Scalar working bytes.
extern thread_local std::uint8_t ExpAcc[2];  // BCD exponent magnitude, high pair first
extern thread_local std::uint8_t NormShift;
extern thread_local std::uint8_t DigitCount;
extern thread_local std::uint8_t DigitCount2;
extern thread_local std::uint8_t QuotDigit;
extern thread_local std::uint8_t TermIndex;
extern thread_local std::uint8_t Quadrant;
extern thread_local std::uint8_t ExpSign;
extern thread_local std::uint8_t AtanFlags;
extern thread_local const DecReal* PolyCoefPtr;

// Read-only byte tables, sized to all 256 byte values so that a record with
// a nibble above 9 can never index outside them (filler entries are zero).
struct ByteTable {
    std::uint8_t v[256];
    constexpr std::uint8_t operator[](int i) const { return v[i & 0xFF]; }
};
extern const ByteTable TabBcdToBin;  // packed BCD byte -> binary value
extern const ByteTable TabBinToBcd;  // binary 0..99 -> packed BCD byte
extern const ByteTable TabBcdHalf;   // halving with incoming remainder

// ---------------------------------------------------------------------------
// Record helpers
// ---------------------------------------------------------------------------

inline bool k_is_zero(const DecReal& x) { return x.bytes[3] == 0; }
inline bool k_is_neg(const DecReal& x) { return (x.bytes[0] & DR_NEG) != 0; }
inline bool k_is_expneg(const DecReal& x) { return (x.bytes[0] & DR_EXPNEG) != 0; }
// Exponent magnitude 0..9999 (binary) of a record.
inline int k_exp_magnitude(const DecReal& x) {
    return 100 * TabBcdToBin[x.bytes[1]] + TabBcdToBin[x.bytes[2]];
}
// Signed exponent of a record.
inline int k_exponent(const DecReal& x) {
    const int m = k_exp_magnitude(x);
    return k_is_expneg(x) ? -m : m;
}
// Negation in place that never makes -0: DR_NEG toggles unless x is zero.
inline void k_toggle_sign(DecReal& x) {
    if (x.bytes[3] != 0) x.bytes[0] ^= DR_NEG;
}

// The sticky status flags of this thread (DR_FLAG_*); raised only by the
// substitute builders and the exponent-range rule below.
extern thread_local unsigned StatusFlags;
inline void k_raise(unsigned flags) { StatusFlags |= flags; }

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

// Substitute values: the one place each is built, and the flag it raises.
void k_set_zero(DecReal& r);                      // 32 zero bytes, no flag
void k_set_underflow(DecReal& r);                 // 32 zero bytes, DR_FLAG_UNDERFLOW
void k_set_error_zero(DecReal& r);                // flags 0x02, all else zero; DR_FLAG_INVALID
void k_set_saturated(DecReal& r, bool negative);  // DR_MAX or DR_NEG_MAX; DR_FLAG_OVERFLOW
// DR_MAX with DR_ERROR (flags 0x22); DR_FLAG_OVERFLOW and DR_FLAG_INVALID.
void k_set_saturated_error(DecReal& r);

// The exponent-range rule shared by addition, multiplication and division:
// writes the signed exponent e into r (magnitude and DR_EXPNEG, which is
// cleared for 0). An e above +9999 turns r into DR_MAX or DR_NEG_MAX by r's
// DR_NEG (with DR_OVERFLOW); an e below -9999 turns r into 32 zero bytes.
// Either way the matching flag is raised.
// Returns true when e was in range.
bool k_set_exponent(DecReal& r, int e);

// ---------------------------------------------------------------------------
// Shared digit helpers
// ---------------------------------------------------------------------------

// One digit toward the top (position 0) over bytes first..last of area.
void k_shift_left(std::uint8_t* area, int first, int last);
// One digit toward the bottom over bytes first..last of area.
void k_shift_right(std::uint8_t* area, int first, int last);
// ExpAcc = |eA| + |eB|; returns true when the sum reached 10000 (ExpAcc then
// holds the last four digits).
bool k_exp_sum();
// ExpAcc = ||eA| - |eB||; returns true when |eA| < |eB|.
bool k_exp_diff();
// Binary value of the four BCD digits of ExpAcc.
int k_exp_acc_value();
// TabMultiples rows 1..9 from the mantissa of RegA.
void k_build_multiples();

// Clears Work1 and Work2 (the kernel's 128-byte block).
void k_clear_work12();
// Clears all four work areas (the function layer's fixed-point registers).
void k_clear_work1234();

// ---------------------------------------------------------------------------
// Kernel cores
// ---------------------------------------------------------------------------

// The value-level engine behind the cores and the public operations: r may
// be a or b only where noted (the public functions compute into a local).
// Addition, subtraction, multiplication and division read every operand
// byte before writing r, so r may be a or b; so do the square root and the
// integer and fractional parts.
void add_values(const DecReal& a, const DecReal& b, DecReal& r);  // a + b
void sub_values(const DecReal& a, const DecReal& b, DecReal& r);  // a - b
void mul_values(const DecReal& a, const DecReal& b, DecReal& r);  // a * b
void div_values(const DecReal& b, const DecReal& d, DecReal& r);  // b / d
void sqrt_values(const DecReal& a, DecReal& r);                   // sqrt(a)
int cmp_values(const DecReal& a, const DecReal& b);               // sign of a - b
void int_values(const DecReal& a, DecReal& r);                    // integer part of a
void frac_values(const DecReal& a, DecReal& r);                   // fractional part of a

void k_add();   // RegR = RegA + RegB
void k_mul();   // RegR = RegA * RegB
void k_div();   // RegR = RegB / RegA
void k_sqrt();  // RegR = sqrt(RegA)

int k_cmp();    // sign of RegA - RegB
void k_int();   // RegR = integer part of RegA
void k_frac();  // RegR = fractional part of RegA

void k_round(int n);  // RegR = RegA rounded to n significant digits

}  // namespace decreal

#endif  // DECREAL_KERNEL_REGISTERS_H
