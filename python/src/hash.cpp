// Python's numeric hash of a Real.
//
// Python requires equal numbers to hash alike across types: hash(Real(2)),
// hash(2), hash(2.0), hash(Fraction(2)) and hash(Decimal(2)) must agree. So
// the hash is Python's rule for a rational m / n, m * n^-1 modulo the prime
// P = 2^61 - 1 (sys.hash_info.modulus), applied to the value M * 10^(e-57)
// with M the 58-digit mantissa, exactly as decimal.Decimal applies it (M
// from the record's BCD words, 10^(e-57) from two tables of powers); the
// marks DR_ERROR and DR_OVERFLOW take no part, as they take none in ==.
#include "bindings.h"
#include "bcd.h"

namespace decreal_python {

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

constexpr u64 kModulus = (u64(1) << 61) - 1;

// a * b modulo the Mersenne prime, for a, b < P: 2^61 = 1, so the high bits
// fold onto the low ones.
constexpr u64 mul_mod(u64 a, u64 b) {
    const u128 p = static_cast<u128>(a) * b;
    const u64 r = (static_cast<u64>(p) & kModulus) + static_cast<u64>(p >> 61);
    return r >= kModulus ? r - kModulus : r;
}

constexpr u64 pow_mod(u64 base, u64 n) {
    u64 r = 1;
    for (; n != 0; n >>= 1) {
        if (n & 1) r = mul_mod(r, base);
        base = mul_mod(base, base);
    }
    return r;
}

// 10^-1 modulo P, by Fermat: 10^(P-2).
constexpr u64 kInverse10 = pow_mod(10, kModulus - 2);
static_assert(mul_mod(10, kInverse10) == 1, "10 * 10^-1 = 1 modulo P");

// 10^k and 10^-k modulo P for k = 0..99 and k = 100 h, h = 0..101 (the
// exponent of the last digit, e - 57, lies in -10056..9942).
struct PowerTables {
    u64 up[100], up100[102], down[100], down100[102];
};

constexpr PowerTables power_tables() {
    PowerTables t{};
    for (int k = 0; k < 100; ++k) {
        t.up[k] = pow_mod(10, static_cast<u64>(k));
        t.down[k] = pow_mod(kInverse10, static_cast<u64>(k));
    }
    for (int h = 0; h < 102; ++h) {
        t.up100[h] = pow_mod(10, static_cast<u64>(100 * h));
        t.down100[h] = pow_mod(kInverse10, static_cast<u64>(100 * h));
    }
    return t;
}

constexpr PowerTables kPowers = power_tables();

u64 add_mod(u64 a, u64 b) {  // a < P, b < P
    const u64 r = a + b;
    return r >= kModulus ? r - kModulus : r;
}

// The mantissa's 58 digits as an integer modulo P, from its four BCD words
// (16 + 16 + 16 + 10 digits, each value below P); false for a nibble above 9.
bool mantissa_mod(const DecReal& x, u64& m) {
    const u64 w[4] = {bcd::load_be64(x.bytes + 3), bcd::load_be64(x.bytes + 11), bcd::load_be64(x.bytes + 19),
                      bcd::load_be64(x.bytes + 24) & 0xFFFFFFFFFFu};
    for (u64 v : w) {
        if (!bcd::valid_bcd(v)) return false;
    }
    constexpr u64 kTen16 = 10000000000000000u, kTen10 = 10000000000u;
    m = bcd::binary_of_bcd(w[0]);
    m = add_mod(mul_mod(m, kTen16), bcd::binary_of_bcd(w[1]));
    m = add_mod(mul_mod(m, kTen16), bcd::binary_of_bcd(w[2]));
    m = add_mod(mul_mod(m, kTen10), bcd::binary_of_bcd(w[3]));
    return true;
}

}  // namespace

py::ssize_t python_hash(const Real& x) {
    static_assert(sizeof(Py_hash_t) == 8, "the hash follows the 64-bit rule");
    // Every error record is one value, equal to no number: the hash of the
    // text that shows it, not zero's.
    if (decreal::is_error(x)) return py::hash(py::str("error"));
    const DecReal& record = x.record();
    if (record.bytes[3] == 0) return 0;
    u64 m = 0;
    const int e = bcd::exponent_of(record) - 57;
    if (!mantissa_mod(record, m) || !bcd::valid_exponent(record) || e < -10056 || e > 9942) {
        // Not a valid record: digit by digit from its text form.
        const Digits d = digits_of(x);
        m = 0;
        for (char c : d.digits) m = add_mod(mul_mod(m, 10), static_cast<u64>(c - '0') % 10);
        const int f = d.exponent - 57;
        const u64 scale = f >= 0 ? pow_mod(10, static_cast<u64>(f)) : pow_mod(kInverse10, static_cast<u64>(-f));
        m = mul_mod(m, scale);
    } else {
        const int a = e < 0 ? -e : e;
        const u64 scale = e >= 0 ? mul_mod(kPowers.up100[a / 100], kPowers.up[a % 100])
                                 : mul_mod(kPowers.down100[a / 100], kPowers.down[a % 100]);
        m = mul_mod(m, scale);
    }
    const auto h = static_cast<py::ssize_t>(m);
    const py::ssize_t signed_hash = (record.bytes[0] & DR_NEG) ? -h : h;
    return signed_hash == -1 ? -2 : signed_hash;
}

}  // namespace decreal_python
