// Records in and out of the work areas, and the loop tables as fixed-point
// integers (functions/fixed_point.h).
//
// The tables are built from the digit tables by dynamic initialisation before main: the
// digit tables are constant-initialised, so they are ready by then, and no
// loop runs during static initialisation.
#include "functions/fixed_point.h"

#include "functions/tables.h"
#include "kernel/digits.h"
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
            p.w[(63 - k) / kLimbDigits] = fx_detail::kPow10[(63 - k) % kLimbDigits];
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
    k_set_zero(r);
    const int p = ds_first_nonzero(area, 0, 2 * kWorkBytes);
    if (p == 2 * kWorkBytes) return;
    Byte run[30] = {};
    const int first = p >> 1;
    const int n = kWorkBytes - first < 30 ? kWorkBytes - first : 30;
    ds_copy(run, area + first, n);
    if (p & 1) ds_shift_up(run, 0, 29);
    ds_copy(r.bytes + 3, run, 29);
    k_set_exponent(r, units - p);
}

// Mantissa digit 57 - 18 i is the unit of limb i; each limb's 18 digits fill
// nine whole bytes (digits 40..57, 22..39, 4..21 and 0..3 for limb 3).
Fixed4 fx_load_mantissa(const DecReal& x) {
    Fixed4 m{};
    for (int i = 0; i < 4; ++i) {
        const int last = 57 - kLimbDigits * i;         // digit index of the unit
        const int first = i == 3 ? 0 : last - 17;      // even: a byte boundary
        std::uint64_t v = 0;
        for (int b = 3 + first / 2; b <= 3 + last / 2; ++b) v = v * 100 + (x.bytes[b] >> 4) * 10 + (x.bytes[b] & 15);
        m.w[i] = v;
    }
    return m;
}

void fx_store_mantissa(DecReal& r, const Fixed4& m) {
    for (int i = 0; i < 4; ++i) {
        const int last = 57 - kLimbDigits * i;
        const int first = i == 3 ? 0 : last - 17;
        std::uint64_t v = m.w[i];
        for (int b = 3 + last / 2; b >= 3 + first / 2; --b) {
            const unsigned t = static_cast<unsigned>(v % 100);
            v /= 100;
            r.bytes[b] = static_cast<std::uint8_t>(((t / 10) << 4) | (t % 10));
        }
    }
}

const Fixed4& fx_atan_pow10(int k) { return kLoopTables.atan[k & 63]; }
int fx_atan_pow10_exact_from() { return kLoopTables.atan_pow10_from; }
const Fixed4& fx_ln_one_plus_pow10(int k) { return kLoopTables.ln[k & 63]; }

}  // namespace decreal
