// Text writers on decoded records with any digit count and decimal count:
// dec_to_text into 67 characters, dec_to_text_digits into n + 9 (n clamped
// to 1..58), dec_to_fixed into 80, each followed by guard bytes that must
// stay untouched. For a valid record the text form reads back to the same
// record less its marks, the n-digit form has exactly n digits, and the
// fixed form is either the text form or a signed decimal with f decimals.
#include <cstdint>
#include <cstring>

#include "check.h"
#include "decode.h"

namespace {

constexpr int kGuard = 16;
constexpr unsigned char kGuardByte = 0xA5;

struct Buf {
    char b[DR_FIXED_SIZE + kGuard];
    explicit Buf() { std::memset(b, kGuardByte, sizeof b); }
    // The first size bytes may be written, nothing after them.
    void check_guard(int size, const char* what) const {
        for (int i = size; i < static_cast<int>(sizeof b); ++i) {
            dfuzz::check(static_cast<unsigned char>(b[i]) == kGuardByte, what);
        }
        dfuzz::check(std::memchr(b, '\0', static_cast<std::size_t>(size)) != nullptr, what);
    }
};

bool digits_only(const char* p, int n) {
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
    }
    return true;
}

bool is_text_form(const char* b) {
    return std::strlen(b) == 66 && (b[0] == '+' || b[0] == '-') && digits_only(b + 1, 1) && b[2] == '.' &&
           digits_only(b + 3, 57) && b[60] == 'E' && (b[61] == '+' || b[61] == '-') && digits_only(b + 62, 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dfuzz::Reader in{data, size};
    const std::int32_t n = in.i32();
    const std::int32_t f = in.i32();
    bool valid;
    const DecReal x = dfuzz::record(in, &valid);

    Buf t;
    dec_to_text(t.b, &x);
    t.check_guard(DR_TEXT_SIZE, "dec_to_text wrote past 67 characters");
    if (valid) {
        dfuzz::check(is_text_form(t.b), "dec_to_text wrote a bad text form");
        DecReal back;
        text_form_to_dec(t.b, &back);
        DecReal plain = x;
        plain.bytes[0] &= DR_NEG | DR_EXPNEG;
        dfuzz::check(std::memcmp(&back, &plain, sizeof back) == 0, "text form does not read back");
    }

    const int nc = n < 1 ? 1 : (n > 58 ? 58 : n);
    Buf d;
    dec_to_text_digits(d.b, &x, n);
    d.check_guard(nc + 9, "dec_to_text_digits wrote past n + 9 characters");
    if (valid) {
        const char* b = d.b;
        const bool ok = static_cast<int>(std::strlen(b)) == nc + 8 && (b[0] == '+' || b[0] == '-') &&
                        digits_only(b + 1, 1) && b[2] == '.' && digits_only(b + 3, nc - 1) && b[nc + 2] == 'E' &&
                        (b[nc + 3] == '+' || b[nc + 3] == '-') && digits_only(b + nc + 4, 4);
        if (!ok) dfuzz::fail("dec_to_text_digits wrote a bad form", b);
    }

    Buf x80;
    dec_to_fixed(x80.b, &x, f);
    x80.check_guard(DR_FIXED_SIZE, "dec_to_fixed wrote past 80 characters");
    if (valid && !is_text_form(x80.b)) {
        const char* b = x80.b;
        const int len = static_cast<int>(std::strlen(b));
        const char* point = std::strchr(b, '.');
        const int ints = point ? static_cast<int>(point - b) - 1 : len - 1;
        const int decs = point ? len - ints - 2 : 0;
        const bool ok = (b[0] == '+' || b[0] == '-') && ints >= 1 && digits_only(b + 1, ints) && decs == f &&
                        (point == nullptr || (f > 0 && digits_only(point + 1, decs)));
        if (!ok) dfuzz::fail("dec_to_fixed wrote a bad fixed form", b);
    }

    DecReal r;
    dec_round(&x, &r, n);
    if (valid) dfuzz::check_valid(r, "dec_round");
    return 0;
}
