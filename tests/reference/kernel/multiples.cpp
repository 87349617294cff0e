// The table of the nine multiples of RegA's mantissa, used by
// multiplication and division: row 1 is two zero bytes, the 29 mantissa bytes
// and one zero byte (units digit at position 4, tens digit of k*d0 at
// position 3); row k = row k-1 + row 1.
#include "reference/kernel/digits.h"
#include "reference/kernel/registers.h"

namespace decreal_ref {

void k_build_multiples() {
    std::uint8_t* row1 = TabMultiples[1];
    ds_clear(row1, 32);
    ds_copy(row1 + 2, &RegA.bytes[3], 29);
    for (int k = 2; k <= 9; ++k) {
        ds_copy(TabMultiples[k], TabMultiples[k - 1], 32);
        ds_add(TabMultiples[k], row1, 32);
    }
}

}  // namespace decreal_ref
