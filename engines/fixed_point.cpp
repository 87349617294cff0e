// Records in and out of the work areas, and the loop tables as fixed-point
// integers (engines/fixed_point.h).
//
// The tables are built from the digit tables by dynamic initialisation before main: the
// digit tables are constant-initialised, so they are ready by then, and no
// loop runs during static initialisation.
#include "engines/fixed_point.h"

#include "functions/tables.h"
#include "kernel/digits.h"
#include "kernel/packed_words.h"
#include "kernel/registers.h"

namespace decreal {

namespace {

struct LoopTables {
    Fixed4 atan[64];
    Fixed4 ln[64];
    int atan_pow10_from = 64;  // first k of the run of entries equal to 10^(63-k) up to k = 63
    LoopTables() {
        for (int k = 0; k < 64; ++k) {
            atan[k] = fx_load<4>(TabAtanPow10[k], 0, 64);
            ln[k] = fx_load<4>(TabLnOnePlusPow10[k], 0, 64);
        }
        for (int k = 63; k >= 0; --k) {
            Fixed4 p{};
            p.w[(63 - k) / fx::kLimbDigits] = fx_detail::kPow10[(63 - k) % fx::kLimbDigits];
            if (fx_cmp(atan[k], p) != 0) break;
            atan_pow10_from = k;
        }
    }
};

const LoopTables kLoopTables;

}  // namespace

void fx_place_mantissa(std::uint8_t* area, const DecReal& x, int pos) {
    if (pos < 0 || pos > 69) return;
    const int b = pos >> 1;
    ds_copy(area + b, x.bytes + 3, 29);
    if (pos & 1) ds_copy_shifted_down(area, area, b, b + 29, 1);
}

void fx_cut_to_record(const std::uint8_t* area, int units, DecReal& r) {
    records::set_zero(r);
    const int p = ds_first_nonzero(area, 0, 2 * kWorkBytes);
    if (p == 2 * kWorkBytes) return;
    Byte run[30] = {};
    const int first = p >> 1;
    const int n = kWorkBytes - first < 30 ? kWorkBytes - first : 30;
    ds_copy(run, area + first, n);
    if (p & 1) ds_shift_up(run, 0, 29);
    ds_copy(r.bytes + 3, run, 29);
    records::set_exponent(r, units - p);
}

namespace {

// The value of a packed byte as a digit pair, 10 (b >> 4) + (b & 15).
inline std::uint64_t byte_pair(std::uint8_t b) { return static_cast<std::uint64_t>(b) - 6 * (b >> 4); }

// Eight packed bytes (the first most significant) as sum pair_j 100^(7-j),
// the byte pairs as byte_pair gives them, merged two lanes at a time: bytes
// to pairs, pairs of lanes to base 100, then 10^4, then 10^8. A pair is at
// most 165 and no lane product or sum leaves its lane.
inline std::uint64_t load_sixteen(const std::uint8_t* p) {
    std::uint64_t x = pw_load_be64(p);
    x -= 6 * ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL);
    x -= 156 * ((x >> 8) & 0x00FF00FF00FF00FFULL);
    x -= 55536 * ((x >> 16) & 0x0000FFFF0000FFFFULL);
    return (x >> 32) * 100000000ULL + (x & 0xFFFFFFFFULL);
}

}  // namespace

// Mantissa digit 57 - 18 i is the unit of limb i; each limb's 18 digits fill
// nine whole bytes (digits 40..57, 22..39, 4..21 and 0..3 for limb 3): the
// first eight at once, then the ninth.
Fixed4 fx_load_mantissa(const DecReal& x) {
    Fixed4 m;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t* b = x.bytes + 23 - 9 * i;
        m.w[i] = load_sixteen(b) * 100 + byte_pair(b[8]);
    }
    m.w[3] = byte_pair(x.bytes[3]) * 100 + byte_pair(x.bytes[4]);
    return m;
}

namespace {

// The packed byte of a digit pair t < 100: 16 (t / 10) + t % 10.
inline std::uint8_t bcd_pair(std::uint32_t t) { return static_cast<std::uint8_t>(t + 6 * (t / 10)); }

// The six digits of n < 10^6 as three bytes, high pair first.
inline void store_six(std::uint8_t* out, std::uint32_t n) {
    const std::uint32_t a = n / 10000, rest = n - a * 10000;
    const std::uint32_t b = rest / 100;
    out[0] = bcd_pair(a);
    out[1] = bcd_pair(b);
    out[2] = bcd_pair(rest - b * 100);
}

}  // namespace

// Limbs 0..2 fill bytes 23..31, 14..22 and 5..13 as three groups of six
// digits each (independent divisions, no chain of nine); limb 3 holds d0..d3
// in bytes 3 and 4. Digits of a limb at or above 10^18 are taken mod 10^18.
void fx_store_mantissa(DecReal& r, const Fixed4& m) {
    constexpr std::uint64_t kSix = 1000000, kTwelve = kSix * kSix;
    for (int i = 0; i < 3; ++i) {
        const std::uint64_t v = m.w[i] % fx::kLimbBase;
        std::uint8_t* out = r.bytes + 23 - 9 * i;
        const std::uint64_t high = v / kTwelve, low12 = v - high * kTwelve;
        const std::uint64_t mid = low12 / kSix;
        store_six(out, static_cast<std::uint32_t>(high));
        store_six(out + 3, static_cast<std::uint32_t>(mid));
        store_six(out + 6, static_cast<std::uint32_t>(low12 - mid * kSix));
    }
    const std::uint32_t top = static_cast<std::uint32_t>(m.w[3] % 10000);
    r.bytes[3] = bcd_pair(top / 100);
    r.bytes[4] = bcd_pair(top % 100);
}

const Fixed4& fx_atan_pow10(int k) { return kLoopTables.atan[k & 63]; }
int fx_atan_pow10_exact_from() { return kLoopTables.atan_pow10_from; }
const Fixed4& fx_ln_one_plus_pow10(int k) { return kLoopTables.ln[k & 63]; }

}  // namespace decreal
