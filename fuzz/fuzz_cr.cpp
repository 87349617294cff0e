// Every member of the correctly rounded family (tests/cr/cr_functions.h) on
// records decoded from the input: one selector byte picks the member, one
// byte the mode (one in sixteen an unknown one), the records follow (powi's
// exponent from eight bytes). Each call must end (libFuzzer's timeout
// watches: the Ziv steps are capped) and stay in bounds (the sanitizers
// watch); for valid operands the result must be a valid record and the seven
// modes must agree with each other:
//   - floor <= every mode's value <= ceiling, toward zero no larger in
//     magnitude than away from zero;
//   - INEXACT raised in a mode exactly when floor and ceiling differ, and the
//     same flags in every mode otherwise;
//   - an unknown mode gives the error zero with INVALID;
//   - the result written over an operand equals the one written apart.
#include <cstdint>
#include <cstring>

#include "check.h"
#include "decode.h"
#include "tests/cr/cr_functions.h"

namespace {

int count_members() {
    int n = 0;
    while (dtest::kCrFunctions[n].name) ++n;
    return n;
}

bool same(const DecReal& a, const DecReal& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The value order of two valid records, the overflow mark ignored.
int order(const DecReal& a, const DecReal& b) {
    DecReal x = a, y = b;
    x.bytes[0] &= static_cast<std::uint8_t>(~DR_OVERFLOW);
    y.bytes[0] &= static_cast<std::uint8_t>(~DR_OVERFLOW);
    return dec_cmp(&x, &y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int members = count_members();
    if (members == 0) return 0;
    dfuzz::Reader in{data, size};
    const dtest::CrFunction& f = dtest::kCrFunctions[in.byte() % members];
    const std::uint8_t mode_byte = in.byte();
    DecReal x[3];
    bool valid = true;
    for (int i = 0; i < f.arity; ++i) {
        bool v = true;
        x[i] = dfuzz::record(in, &v);
        valid = valid && v;
    }
    std::int64_t n = 0;
    if (f.powi()) {
        std::uint64_t u = 0;
        for (int k = 0; k < 8; ++k) u = u << 8 | in.byte();
        // mostly small exponents, now and then any int64
        std::memcpy(&n, &u, sizeof n);
        if ((u >> 62) != 3) n = static_cast<std::int64_t>(u % 4001) - 2000;
    }
    if ((mode_byte & 15) == 15) {  // an unknown mode
        const DecRounding bad = static_cast<DecRounding>(7);  // the one unknown value the enumeration can hold
        DecReal r;
        dec_clear_flags();
        f.call(x, n, bad, &r);
        DecReal error{};
        error.bytes[0] = DR_ERROR;
        if (!same(r, error) || !(dec_flags() & DR_FLAG_INVALID)) dfuzz::fail("an unknown mode, no error zero", f.name);
        return 0;
    }
    DecReal r[7];
    unsigned fl[7];
    for (int m = 0; m < 7; ++m) {
        dec_clear_flags();
        f.call(x, n, static_cast<DecRounding>(m), &r[m]);
        fl[m] = dec_flags();
    }
    // the result over each operand, in the mode the input chose
    const int m = mode_byte % 7;
    for (int i = 0; i < f.arity; ++i) {
        DecReal y[3] = {x[0], x[1], x[2]};
        dec_clear_flags();
        f.call(y, n, static_cast<DecRounding>(m), &y[i]);
        if (!same(y[i], r[m]) || dec_flags() != fl[m]) dfuzz::fail("the result over an operand differs", f.name);
    }
    if (!valid) return 0;
    for (int k = 0; k < 7; ++k) dfuzz::check_valid(r[k], f.name);
    const DecReal& lo = r[DR_ROUND_FLOOR];
    const DecReal& hi = r[DR_ROUND_CEILING];
    const bool exact = same(lo, hi);
    for (int k = 0; k < 7; ++k) {
        if (fl[k] & DR_FLAG_INVALID) continue;  // the error zero: no order to check
        if (order(lo, r[k]) > 0 || order(r[k], hi) > 0) {
            dfuzz::print_record("floor:  ", lo);
            dfuzz::print_record("mode:   ", r[k]);
            dfuzz::print_record("ceiling:", hi);
            dfuzz::fail("a mode's result lies outside [floor, ceiling]", f.name);
        }
        const bool inexact = (fl[k] & DR_FLAG_INEXACT) != 0;
        if (inexact == exact) {
            dfuzz::print_record("floor:  ", lo);
            dfuzz::print_record("ceiling:", hi);
            dfuzz::fail(exact ? "INEXACT on an exact result" : "no INEXACT on a rounded result", f.name);
        }
        if (exact && (!same(r[k], lo) || fl[k] != fl[DR_ROUND_FLOOR])) dfuzz::fail("modes differ on an exact result", f.name);
    }
    DecReal a = r[DR_ROUND_TOWARD_ZERO], b = r[DR_ROUND_AWAY_FROM_ZERO];
    dec_abs(&a, &a);
    dec_abs(&b, &b);
    if (!(fl[DR_ROUND_TOWARD_ZERO] & DR_FLAG_INVALID) && order(a, b) > 0)
        dfuzz::fail("toward zero above away from zero", f.name);
    return 0;
}
