// Reference rows of tests/data/trig_vectors.txt (made by
// tools/gen_trig_vectors.py with mpmath): each row names the function, the
// argument, the true value rounded to 58 digits and how many digits of it the
// method guarantees.
#ifndef DECREAL_TESTS_TRIG_VECTORS_H
#define DECREAL_TESTS_TRIG_VECTORS_H

#include <decreal/decreal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kernel/registers.h"
#include "support.h"

namespace dtest {

// Runs every row of func through f: |f(x) - reference| must stay below
// |reference| * 10^-digits. Returns the number of rows checked.
inline int check_trig_vectors(const std::string& func, void (*f)(const DecReal*, DecReal*)) {
    std::ifstream in(DECREAL_TEST_DATA_DIR "/trig_vectors.txt");
    if (!in) {
        ADD_FAILURE() << "missing trig_vectors.txt";
        return 0;
    }
    int rows = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        std::string name, x, ref, label;
        int digits = 0;
        ss >> name >> x >> ref >> digits >> label;
        if (name != func) continue;
        ++rows;
        const DecReal rx = rec(x), rref = rec(ref);
        DecReal got, diff;
        f(&rx, &got);
        dec_sub(&got, &rref, &diff);
        if (decreal::k_is_zero(diff)) continue;
        DecReal rel;
        dec_div(&diff, &rref, &rel);  // |rel| < 10^(e + 1) for its exponent e
        EXPECT_LT(decreal::k_exponent(rel), -digits)
            << label << ": " << func << "(" << x << ")\n  got  " << show(got) << "\n  want " << ref
            << " to " << digits << " digits";
        if (std::getenv("TRIG_VECTORS_VERBOSE")) std::printf("%-40s rel %s\n", label.c_str(), show(rel).c_str());
    }
    return rows;
}

}  // namespace dtest

#endif  // DECREAL_TESTS_TRIG_VECTORS_H
