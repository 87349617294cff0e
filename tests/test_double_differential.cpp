// The double conversions against the route through text, record for record
// and bit for bit: dec_from_double against std::to_chars (general format,
// six digits, the "%lg" digits) read by dec_from_text; dec_to_double against
// std::from_chars on the text form. The draws aim at the places where the
// direct conversions decide a rounding: every binade and the subnormals,
// doubles at and next to the six-digit ties (exact ties among them), records
// at, just below and just above the midpoints between doubles (at the edges
// of the binades too, where the spacing changes), the ends of
// the double range and the +-9999 exponents, zeros, marked records and
// nibbles above 9. DECREAL_DIFF_COUNT sets the number of draws per direction
// (default 1 000 000); DECREAL_DIFF_SEED changes the draw.
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "support.h"

namespace {

long draw_count() {
    const char* s = std::getenv("DECREAL_DIFF_COUNT");
    return s ? std::atol(s) : 1000000;
}

std::uint64_t seed() {
    const char* s = std::getenv("DECREAL_DIFF_SEED");
    return s ? std::strtoull(s, nullptr, 10) : 20261222;
}

DecReal from_double_by_text(double d) {
    char buf[40];
    const std::to_chars_result t = std::to_chars(buf, buf + sizeof buf - 1, d, std::chars_format::general, 6);
    *t.ptr = '\0';
    DecReal r;
    dec_from_text(buf, &r);
    return r;
}

double to_double_by_text(const DecReal& x) {
    char buf[DR_TEXT_SIZE];
    dec_to_text(buf, &x);
    const char* first = buf[0] == '+' ? buf + 1 : buf;
    double v = 0.0;
    const std::from_chars_result t = std::from_chars(first, buf + DR_TEXT_SIZE - 1, v);
    if (t.ec == std::errc::result_out_of_range) {
        v = (x.bytes[0] & DR_EXPNEG) != 0 ? 0.0 : std::numeric_limits<double>::infinity();
        if (buf[0] == '-') v = -v;
    } else if (t.ec != std::errc()) {
        v = 0.0;
    }
    return v;
}

double from_bits(std::uint64_t u) {
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

std::uint64_t to_bits(double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

double read_double(const std::string& s) {
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

// The exact decimal value of a finite double d >= 0 in fixed notation.
std::string exact_fixed(double d) {
    static char buf[1500];
    const std::to_chars_result t = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 1080);
    std::string s(buf, t.ptr);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// a + b for two non-negative decimal strings in fixed notation.
std::string add_fixed(const std::string& a, const std::string& b) {
    auto split = [](const std::string& s, std::string& ip, std::string& fp) {
        const std::size_t dot = s.find('.');
        ip = s.substr(0, dot);
        fp = dot == std::string::npos ? "" : s.substr(dot + 1);
    };
    std::string ai, af, bi, bf;
    split(a, ai, af);
    split(b, bi, bf);
    const std::size_t fl = std::max(af.size(), bf.size()), il = std::max(ai.size(), bi.size()) + 1;
    af.resize(fl, '0');
    bf.resize(fl, '0');
    ai.insert(0, il - ai.size(), '0');
    bi.insert(0, il - bi.size(), '0');
    std::string x = ai + af, y = bi + bf;
    int carry = 0;
    for (std::size_t i = x.size(); i-- > 0;) {
        const int s = (x[i] - '0') + (y[i] - '0') + carry;
        x[i] = static_cast<char>('0' + s % 10);
        carry = s / 10;
    }
    return x.substr(0, il) + (fl ? "." + x.substr(il) : "");
}

// The record one unit of the 58th digit away (up or down), digits only: a
// carry out of d0 or a borrow into it leaves the record as it was.
DecReal step(DecReal x, bool up) {
    for (int pos = 57; pos >= 0; --pos) {
        std::uint8_t& b = x.bytes[3 + pos / 2];
        const int sh = pos % 2 ? 0 : 4;
        const int d = (b >> sh) & 15;
        const int nd = up ? (d == 9 ? 0 : d + 1) : (d == 0 ? 9 : d - 1);
        b = static_cast<std::uint8_t>((b & ~(15 << sh)) | (nd << sh));
        if (up ? d != 9 : d != 0) return (x.bytes[3] >> 4) != 0 ? x : step(x, !up);
    }
    return x;
}

class Draw {
public:
    explicit Draw(std::uint64_t s) : rng_(s) {}
    std::uint64_t bits() { return rng_(); }
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    int in(int lo, int hi) { return lo + below(hi - lo + 1); }

    // A double for dec_from_double.
    double any_double() {
        const std::uint64_t sign = bits() & (std::uint64_t{1} << 63);
        switch (below(8)) {
            case 0: return from_bits(bits());  // every exponent, infinities and NaNs too
            case 1: {
                // Every binade alike, subnormals (biased exponent 0) included.
                const std::uint64_t e = static_cast<std::uint64_t>(below(2047));
                return from_bits(sign | e << 52 | (bits() >> 12));
            }
            case 2:
            case 3: {
                // At a six-digit tie n.5 (or at the carry into a new digit),
                // then up to three doubles away.
                const long n = below(4) == 0 ? 999999 : 100000 + below(900000);
                double d = read_double(std::to_string(n) + "5e" + std::to_string(in(-330, 302)));
                for (int k = below(7) - 3; k != 0; k += k > 0 ? -1 : 1) d = std::nextafter(d, k > 0 ? INFINITY : 0.0);
                return sign ? -d : d;
            }
            case 4: {
                // Exact ties: c * 2^-j with c * 5^j = 10n + 5 of seven digits,
                // or the integers (10n + 5) * 10^j.
                const int j = below(10);
                if (below(2) == 0) {
                    long p5 = 1;
                    for (int i = 0; i < j; ++i) p5 *= 5;
                    const long lo = (1000000 + p5 - 1) / p5, hi = 9999999 / p5;
                    const long c = (lo + below(static_cast<int>(hi - lo + 1))) | 1;
                    return std::ldexp(static_cast<double>(c), -j) * (sign ? -1 : 1);
                }
                std::uint64_t v = 10 * static_cast<std::uint64_t>(100000 + below(900000)) + 5;
                for (int i = 0; i < j; ++i) v *= 10;
                return static_cast<double>(v);
            }
            case 5: {
                // Powers of ten and of two, the range ends, and their neighbours.
                const double ends[] = {DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 1.0};
                double d = below(3) == 0   ? ends[below(4)]
                           : below(2) == 0 ? read_double("1e" + std::to_string(in(-324, 308)))
                                           : std::ldexp(1.0, in(-1074, 1023));
                for (int k = below(5) - 2; k != 0; k += k > 0 ? -1 : 1) d = std::nextafter(d, k > 0 ? INFINITY : 0.0);
                return sign ? -d : d;
            }
            case 6: return static_cast<double>(static_cast<std::int64_t>(bits() % 4000000) - 2000000) / (1 + below(977));
            default: return from_bits(sign | static_cast<std::uint64_t>(in(950, 1100)) << 52 | (bits() >> 12));
        }
    }

    // A record for dec_to_double.
    DecReal any_record() {
        const int kind = below(16);
        if (kind < 4) return midpoint_record(positive_double());
        if (kind < 6) return exact_double_record(positive_double());
        if (kind == 11) {
            // At a binade's edge: 2^k or the double next to it, where the
            // spacing of the doubles halves or doubles.
            double d = std::ldexp(1.0, in(-1074, 1023));
            if (below(3) == 0) d = std::nextafter(d, below(2) || d == DBL_TRUE_MIN ? INFINITY : 0.0);
            return below(2) ? midpoint_record(d) : exact_double_record(d);
        }
        DecReal x{};
        if (kind == 6) {
            for (auto& b : x.bytes) b = static_cast<std::uint8_t>(bits());  // nibbles above 9 too
            return x;
        }
        int e = in(-400, 400);
        if (kind == 7) {
            const int edges[] = {9999, -9999, 308, 309, 310, -307, -308, -323, -324, -325, -326, 0};
            e = edges[below(12)];
        }
        int len = 58;
        if (kind == 8) len = 1 + below(20);
        for (int k = 0; k < 58; ++k) {
            int d = k < len ? below(10) : 0;
            if (kind == 9 && k >= 20) d = below(3) == 0 ? below(10) : (k % 7 < 4 ? 9 : 0);  // runs of 9s and 0s
            if (k == 0 && d == 0) d = 1 + below(9);
            x.bytes[3 + k / 2] |= static_cast<std::uint8_t>(d << (k % 2 ? 0 : 4));
        }
        set_exponent(x, e);
        if (bits() & 1) x.bytes[0] |= DR_NEG;
        if (kind == 10) {
            // Zeros of either sign, d0 = 0 with later digits, marks, -0000.
            switch (below(5)) {
                case 0: std::memset(&x.bytes[3], 0, 29); break;
                case 1: x.bytes[3] &= 0x0F; break;
                case 2: x.bytes[0] |= (bits() & 1) ? DR_ERROR : DR_OVERFLOW; break;
                case 3: x = below(2) ? DR_MAX : DR_NEG_MAX; break;
                default: x.bytes[1] = x.bytes[2] = 0; x.bytes[0] |= DR_EXPNEG; break;
            }
        }
        return x;
    }

private:
    static void set_exponent(DecReal& x, int e) {
        const int m = e < 0 ? -e : e;
        x.bytes[0] = static_cast<std::uint8_t>((x.bytes[0] & ~DR_EXPNEG) | (e < 0 ? DR_EXPNEG : 0));
        x.bytes[1] = static_cast<std::uint8_t>((m / 1000) << 4 | (m / 100 % 10));
        x.bytes[2] = static_cast<std::uint8_t>((m / 10 % 10) << 4 | (m % 10));
    }

    double positive_double() {
        // Mostly where the midpoints are short enough to be exact in 58
        // digits, else anywhere, subnormals included.
        const int e = below(4) != 0 ? in(1023 - 8, 1023 + 190) : in(0, 2046);
        return from_bits(static_cast<std::uint64_t>(e) << 52 | (bits() >> 12));
    }

    // The midpoint between a double and the next, truncated to 58 digits,
    // or one unit of the last digit below or above that.
    DecReal midpoint_record(double d) {
        const double half_ulp = (std::nextafter(d, INFINITY) - d) / 2;
        DecReal x;
        if (half_ulp == 0 || !std::isfinite(half_ulp)) {
            dec_from_double(&d, &x);
        } else {
            dec_from_text(add_fixed(exact_fixed(d), exact_fixed(half_ulp)).c_str(), &x);
        }
        const int k = below(3);
        if (k != 0) x = step(x, k == 1);
        if (bits() & 1) x.bytes[0] |= DR_NEG;
        return x;
    }

    // A double's exact value (rounded at 58 digits where it is longer),
    // maybe one unit of the last digit away.
    DecReal exact_double_record(double d) {
        char buf[96];
        const std::to_chars_result t = std::to_chars(buf, buf + sizeof buf - 1, d, std::chars_format::scientific, 57);
        *t.ptr = '\0';
        DecReal x;
        dec_from_text(buf, &x);
        const int k = below(3);
        if (k != 0) x = step(x, k == 1);
        if (bits() & 1) x.bytes[0] |= DR_NEG;
        return x;
    }

    std::mt19937_64 rng_;
};

TEST(DoubleDifferential, FromDoubleAsToChars) {
    Draw g(seed());
    const long n = draw_count();
    for (long i = 0; i < n; ++i) {
        const double d = g.any_double();
        DecReal got;
        dec_from_double(&d, &got);
        const DecReal want = from_double_by_text(d);
        ASSERT_TRUE(dtest::same(got, want)) << std::hexfloat << d << ": " << dtest::show(got) << " vs "
                                            << dtest::show(want);
    }
}

TEST(DoubleDifferential, ToDoubleAsFromChars) {
    Draw g(seed() + 1);
    const long n = draw_count();
    for (long i = 0; i < n; ++i) {
        const DecReal x = g.any_record();
        const double got = dec_to_double(&x), want = to_double_by_text(x);
        ASSERT_EQ(to_bits(got), to_bits(want)) << dtest::show(x) << ": " << std::hexfloat << got << " vs " << want;
    }
}

// The hardest doubles for six digits: the exact ties, which round to even,
// and the doubles on either side of a tie that no truncated power can tell
// from it.
TEST(DoubleDifferential, SixDigitTies) {
    struct Row {
        double d;
        const char* expect;
    };
    const Row rows[] = {
        {1.953125, "1.95312"},        // 5^9 / 10^6 = 2^-6 * 125: exact tie, down to even
        {100000.5, "100000"},         // exact tie, even
        {100001.5, "100002"},         // exact tie, even
        {9.765625e-4, "9.76562e-4"},  // 5^10 / 10^10: exact tie
        {1000005e10, "1e16"},         // an integer tie above 2^53: even
        {1000015e10, "1.00002e16"},
        {999999.5, "1e6"},            // carry into a seventh digit
    };
    for (const Row& r : rows) {
        DecReal got;
        dec_from_double(&r.d, &got);
        EXPECT_REC(got, dtest::num(r.expect)) << r.d;
        EXPECT_REC(got, from_double_by_text(r.d)) << r.d;
    }
}

}  // namespace
