// The loop tables as fixed-point integers (functions/fixed_point.h).
//
// Built from the digit tables by dynamic initialisation before main: the
// digit tables are constant-initialised, so they are ready by then, and no
// loop runs during static initialisation.
#include "functions/fixed_point.h"

#include "functions/tables.h"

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

const Fixed4& fx_atan_pow10(int k) { return kLoopTables.atan[k & 63]; }
const Fixed4& fx_ln_one_plus_pow10(int k) { return kLoopTables.ln[k & 63]; }

}  // namespace decreal
