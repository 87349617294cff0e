// The four digit-serial loops at register level, against rows written by
// tools/gen_pseudo_vectors.py from an independent integer model: after the
// load and the loop every digit of Work1..Work4 must equal the model's. A
// moved digit position, a different cut of a shifted copy, a step more or
// less or another tie rule shows up as a digit mismatch in some row.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engines/atan_division.h"
#include "engines/exp_multiplication.h"
#include "engines/ln_division.h"
#include "engines/rotation.h"
#include "functions/exp.h"
#include "functions/inverse_trig.h"
#include "functions/log.h"
#include "functions/sin_cos.h"
#include "kernel/registers.h"
#include "register_forms.h"
#include "support.h"

namespace {

using namespace decreal;

// Work area -> 128 digits, position 0 the high nibble of byte 0.
std::string digits_of(const std::uint8_t* area) {
    std::string s(128, '0');
    for (int b = 0; b < 64; ++b) {
        s[static_cast<std::size_t>(2 * b)] = static_cast<char>('0' + (area[b] >> 4));
        s[static_cast<std::size_t>(2 * b + 1)] = static_cast<char>('0' + (area[b] & 15));
    }
    return s;
}

// First differing digit position, or -1.
int first_diff(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return static_cast<int>(i);
    return a.size() == b.size() ? -1 : static_cast<int>(a.size() < b.size() ? a.size() : b.size());
}

// RegA as each loop's caller leaves it, then the load and the loop.
void run_loop(const std::string& loop, const DecReal& x) {
    RegA = x;
    if (loop == "rot") {
        k_load_angle();
        k_rotate_angle();
    } else if (loop == "atan") {
        k_load_ratio();
        k_pseudo_divide();
    } else if (loop == "gap") {
        k_form_gap();  // the logarithm hands the loop m - 10
        k_load_gap();
        k_pseudo_divide_gap();
    } else {
        k_load_residue();
        k_pseudo_multiply();
    }
}

TEST(PseudoOps, WorkAreasMatchModel) {
    std::ifstream in(std::string(DECREAL_TEST_DATA_DIR) + "/pseudo_vectors.txt");
    ASSERT_TRUE(in) << "missing pseudo_vectors.txt";
    const std::uint8_t* const areas[4] = {Work1, Work2, Work3, Work4};
    std::map<std::string, int> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        std::string loop, arg, want[4];
        ss >> loop >> arg >> want[0] >> want[1] >> want[2] >> want[3];
        ASSERT_TRUE(loop == "rot" || loop == "atan" || loop == "gap" || loop == "exp") << line.substr(0, 80);
        run_loop(loop, dtest::rec(arg));
        for (int w = 0; w < 4; ++w) {
            const std::string got = digits_of(areas[w]);
            const int at = first_diff(got, want[w]);
            EXPECT_EQ(at, -1) << loop << " " << arg << ": Work" << (w + 1) << " differs from digit position " << at
                              << "\n  got  " << got << "\n  want " << want[w];
        }
        ++rows[loop];
    }
    for (const char* loop : {"rot", "atan", "gap", "exp"}) EXPECT_GT(rows[loop], 100) << loop;
}

}  // namespace
