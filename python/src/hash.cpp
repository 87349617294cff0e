// Python's numeric hash of a Real.
//
// Python requires equal numbers to hash alike across types: hash(Real(2)),
// hash(2), hash(2.0), hash(Fraction(2)) and hash(Decimal(2)) must agree. So
// the hash is Python's rule for a rational m / n, m * n^-1 modulo the prime
// P = 2^61 - 1 (sys.hash_info.modulus), applied to the value M * 10^(e-57)
// with M the 58-digit mantissa, exactly as decimal.Decimal applies it; the
// marks DR_ERROR and DR_OVERFLOW take no part, as they take none in ==.
#include "bindings.h"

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

}  // namespace

py::ssize_t python_hash(const Real& x) {
    static_assert(sizeof(Py_hash_t) == 8, "the hash follows the 64-bit rule");
    // Every error record is one value, equal to no number: the hash of the
    // text that shows it, not zero's.
    if (decreal::is_error(x)) return py::hash(py::str("error"));
    const Digits d = digits_of(x);
    if (d.zero) return 0;
    u64 m = 0;
    for (char c : d.digits) {
        m = mul_mod(m, 10) + static_cast<u64>(c - '0');
        if (m >= kModulus) m -= kModulus;
    }
    const int e = d.exponent - 57;
    const u64 scale = e >= 0 ? pow_mod(10, static_cast<u64>(e)) : pow_mod(kInverse10, static_cast<u64>(-e));
    const auto h = static_cast<py::ssize_t>(mul_mod(m, scale));
    const py::ssize_t signed_hash = d.negative ? -h : h;
    return signed_hash == -1 ? -2 : signed_hash;
}

}  // namespace decreal_python
