// Every function of the library against the reference engine's, on records
// decoded from the input: one selector byte picks the function, the records
// follow (a polynomial takes a degree byte and its coefficients). For valid
// operands both must give the same records, flags included; invalid operands
// (raw bytes) run through both only to show that neither reads or writes out
// of bounds, which the sanitizers watch.
#include <cstdint>
#include <cstring>

#include "check.h"
#include "decode.h"
#include "tests/function_pairs.h"

namespace {

constexpr int kCount = sizeof dtest::kFunctionPairs / sizeof dtest::kFunctionPairs[0];

void compare(const DecReal& got, const DecReal& want, const char* name) {
    if (std::memcmp(&got, &want, sizeof got) != 0) {
        dfuzz::print_record("library:  ", got);
        dfuzz::print_record("reference:", want);
        dfuzz::fail("differs from the reference", name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dfuzz::Reader in{data, size};
    const dtest::Fn& fn = dtest::kFunctionPairs[in.byte() % kCount];
    DecReal a[4];
    bool valid = true;
    auto next = [&]() {
        bool v = true;
        const DecReal x = dfuzz::record(in, &v);
        valid = valid && v;
        return x;
    };
    DecReal got[2], want[2];
    int parts = 1;
    if (fn.lib1) {
        a[0] = next();
        fn.lib1(&a[0], &got[0]);
        fn.ref1(&a[0], &want[0]);
    } else if (fn.lib2) {
        a[0] = next();
        a[1] = next();
        fn.lib2(&a[0], &a[1], &got[0]);
        fn.ref2(&a[0], &a[1], &want[0]);
    } else if (fn.libc || fn.libc2) {
        parts = 2;
        const int n = fn.libc ? 2 : 4;
        for (int i = 0; i < n; ++i) a[i] = next();
        DecComplex x, y;
        if (fn.libc) {
            x = fn.libc(DecComplex(a[0], a[1]));
            y = fn.refc(DecComplex(a[0], a[1]));
        } else {
            x = fn.libc2(DecComplex(a[0], a[1]), DecComplex(a[2], a[3]));
            y = fn.refc2(DecComplex(a[0], a[1]), DecComplex(a[2], a[3]));
        }
        got[0] = x.re, got[1] = x.im, want[0] = y.re, want[1] = y.im;
    } else {
        const int deg = in.byte() % 12 - 1;  // -1..10
        DecReal c[11];
        for (DecReal& v : c) v = next();
        a[0] = next();
        dec_poly(c, &a[0], &got[0], deg);
        decreal_ref::dec_poly(c, &a[0], &want[0], deg);
    }
    if (valid) {
        for (int p = 0; p < parts; ++p) compare(got[p], want[p], fn.name);
    }
    return 0;
}
