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
    LoopTables() {
        for (int k = 0; k < 64; ++k) {
            atan[k] = fx_load<4>(TabAtanPow10[k], 0, 64);
            ln[k] = fx_load<4>(TabLnOnePlusPow10[k], 0, 64);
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

const Fixed4& fx_atan_pow10(int k) { return kLoopTables.atan[k & 63]; }
const Fixed4& fx_ln_one_plus_pow10(int k) { return kLoopTables.ln[k & 63]; }

}  // namespace decreal
