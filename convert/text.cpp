// Text conversion: the fixed 66-character text form, free decimal text, n
// significant digits and fixed-point.
//
// Method. The text form is written and read position by position (sign, d0,
// point, d1..d57, "E", exponent sign, four exponent digits). Free text goes
// through one streaming normaliser: it takes one character at a time, keeps
// the first 58 significant digits, the sign, the position of the last point
// and of the first significant digit, and after "e"/"E" accumulates the
// exponent text by the rules of atol; positions count every character fed.
// The decimal exponent is exponent text + point position - first-digit
// position (less one when the point stands after the first digit), clamped
// to -9999..+9999. Counters and the exponent accumulator saturate at 10^15,
// far beyond any text that can exist, so no input overflows an integer.
// The digit and fixed-point writers round with dec_round first.
//
// Error: digits past the 58th are dropped, not rounded; an exponent outside
// +-9999 is clamped without a mark; the n-digit and fixed forms are rounded
// half away from zero at their last digit.
//
// Buffer sizes (never written past):
//   dec_to_text, text_normalise, text_read   67 (DR_TEXT_SIZE)
//   dec_to_text_digits                       n + 9, n clamped to 1..58
//   dec_to_fixed                             80 (DR_FIXED_SIZE)
//
// A record with a nibble above 9 prints that nibble as '0' + nibble (a
// character after '9'); no table or buffer is indexed by a digit.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kernel/digits.h"
#include "kernel/packed_words.h"
#include "kernel/registers.h"

namespace decreal {
namespace {

constexpr char kZeroForm[DR_TEXT_SIZE] =
    "+0.000000000000000000000000000000000000000000000000000000000E+0000";
constexpr int kDigits = 58;
constexpr std::int64_t kCap = 1000000000000000;  // saturation of positions and exponent text

bool is_digit(int c) { return c >= '0' && c <= '9'; }
// One of "+-.0123456789eE".
bool is_accepted(int c) { return is_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; }
bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Eight digit characters (the first at p) as eight packed digits, the first
// in the top nibble: pairs of characters to bytes, then the four bytes
// gathered.
std::uint32_t bcd8_of_chars(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    x = __builtin_bswap64(x);
#endif
    x &= 0x0F0F0F0F0F0F0F0Full;  // the first character in the low byte
    const std::uint64_t y = ((x & 0x00FF00FF00FF00FFull) << 4) | ((x >> 8) & 0x00FF00FF00FF00FFull);
    const std::uint64_t z = y | (y >> 8);  // bytes 0, 1 and 4, 5 hold the four packed bytes
    const std::uint32_t b = static_cast<std::uint32_t>((z & 0xFFFF) | ((z >> 16) & 0xFFFF0000ull));
    return __builtin_bswap32(b);
}

// The streaming normaliser of free text.
struct Normaliser {
    enum Phase : std::uint8_t { Mantissa, ExpLead, ExpDigits, ExpDone };

    char digits[64];          // the listed digits, then '0' (read eight at a time)
    int count = 0;            // digits listed, at most 58
    bool negative = false;
    std::int64_t pos = 0;     // position of the next character
    std::int64_t point = -1;  // position of the last point, -1 for none
    std::int64_t first = -1;  // position of the first significant digit
    std::int64_t stop = -1;   // position of the "e" that ended the mantissa
    Phase phase = Mantissa;
    bool exp_negative = false;
    std::int64_t exp_acc = 0;

    Normaliser() { std::memset(digits, '0', sizeof digits); }

    // Feeds s[i], s[i + 1], ... while they are digits after the first
    // significant one, as feed would one by one; returns the index after them.
    std::size_t feed_digits(const char* s, std::size_t i) {
        const std::size_t start = i;
        for (; is_digit(static_cast<unsigned char>(s[i])); ++i) list(s[i]);
        const std::int64_t run = static_cast<std::int64_t>(i - start);
        pos = run < kCap - pos ? pos + run : kCap;
        return i;
    }

    void feed(int c) {
        switch (phase) {
            case Mantissa: mantissa(c); break;
            case ExpLead:
                // atol: leading white space, then one optional sign.
                if (is_space(c)) break;
                phase = ExpDigits;
                if (c == '-' || c == '+') {
                    exp_negative = c == '-';
                    break;
                }
                exponent_digit(c);
                break;
            case ExpDigits: exponent_digit(c); break;
            case ExpDone: break;
        }
        if (pos < kCap) ++pos;
    }

    void mantissa(int c) {
        if (c >= '1' && c <= '9') {
            if (count == 0) first = pos;
            list(c);
        } else if (c == '0') {
            if (count != 0) list(c);
        } else if (c == 'e' || c == 'E') {
            stop = pos;
            phase = ExpLead;
        } else if (c == '.') {
            point = pos;
        } else if (c == '-') {
            negative = true;
        }
    }

    void list(int c) {
        if (count < kDigits) digits[count] = static_cast<char>(c);
        if (count < kDigits) ++count;
    }

    void exponent_digit(int c) {
        if (!is_digit(c)) {
            phase = ExpDone;
            return;
        }
        exp_acc = exp_acc * 10 + (c - '0');
        if (exp_acc > kCap) exp_acc = kCap;
    }

    // The decimal exponent, clamped to -9999..+9999 (count > 0).
    int exponent() const {
        std::int64_t p = point >= 0 ? point : (stop >= 0 ? stop : pos);
        if (p > first) --p;
        std::int64_t e = (exp_negative ? -exp_acc : exp_acc) + p - first;
        if (e > 9999) e = 9999;
        if (e < -9999) e = -9999;
        return static_cast<int>(e);
    }

    // Writes the text form (67 characters) to out.
    void finish(char* out) const {
        std::memcpy(out, kZeroForm, DR_TEXT_SIZE);
        if (count == 0) return;
        const int e = exponent();
        const int m = e < 0 ? -e : e;
        out[61] = e < 0 ? '-' : '+';
        for (int k = 0, d = 1000; k < 4; ++k, d /= 10) out[62 + k] = static_cast<char>('0' + m / d % 10);
        if (negative) out[0] = '-';
        out[1] = digits[0];
        for (int k = 1; k < count; ++k) out[k + 2] = digits[k];
    }

    // The record of the text form finish writes, as text_form_to_dec reads
    // it: zero without digits, else the digits (the first not zero), the
    // sign and the exponent, written as aligned words.
    void to_record(DecReal& r) const {
        if (count == 0) {
            records::set_zero(r);
            return;
        }
        const auto pair = [this](int k) {
            return static_cast<std::uint64_t>(bcd8_of_chars(digits + k)) << 32 | bcd8_of_chars(digits + k + 8);
        };
        const std::uint64_t last = static_cast<std::uint64_t>((digits[56] & 0x0F) << 4 | (digits[57] & 0x0F));
        const PackedWords m{pair(0), pair(16), pair(32),
                            static_cast<std::uint64_t>(bcd8_of_chars(digits + 48)) << 32 | last << 24};
        pw_store_record(m, records::header_bytes(negative ? DR_NEG : 0, exponent()), r);
    }
};

int char_digit(int c) { return c - '0'; }

}  // namespace
}  // namespace decreal

using namespace decreal;

void dec_to_text(char* out, const DecReal* x) noexcept {
    std::memcpy(out, kZeroForm, DR_TEXT_SIZE);
    if (records::is_neg(*x)) out[0] = '-';
    if (records::is_expneg(*x)) out[61] = '-';
    for (int k = 0; k < 4; ++k) out[62 + k] = static_cast<char>('0' + ds_get_digit(&x->bytes[1], k));
    out[1] = static_cast<char>('0' + ds_get_digit(&x->bytes[3], 0));
    for (int k = 1; k < kDigits; ++k) out[k + 2] = static_cast<char>('0' + ds_get_digit(&x->bytes[3], k));
}

// Reads a text form, checking it: 66 characters at least (read no further
// than the terminating NUL), a sign at positions 0 and 61, digits at 1,
// 3..59 and 62..65, "E" at 60. Position 2 may hold any character (a point
// or a decimal comma), and characters after position 65 are not read. A
// malformed form, or one with d0 = 0 and a non-zero digit after it, gives the
// error zero. A zero mantissa gives 32 zero bytes whatever its signs and
// exponent; exponent -0000 reads as +0000.
void text_form_to_dec(const char* form, DecReal* r) noexcept {
    for (int i = 0; i < 66; ++i) {
        if (form[i] == '\0') {
            records::set_error_zero(*r);
            return;
        }
    }
    bool ok = (form[0] == '+' || form[0] == '-') && (form[61] == '+' || form[61] == '-') &&
              form[60] == 'E' && is_digit(form[1]);
    for (int i = 3; ok && i < 60; ++i) ok = is_digit(form[i]);
    for (int i = 62; ok && i < 66; ++i) ok = is_digit(form[i]);
    if (!ok) {
        records::set_error_zero(*r);
        return;
    }
    DecReal v{};
    ds_set_digit(&v.bytes[3], 0, char_digit(form[1]));
    for (int k = 1; k < kDigits; ++k) ds_set_digit(&v.bytes[3], k, char_digit(form[k + 2]));
    for (int k = 0; k < 4; ++k) ds_set_digit(&v.bytes[1], k, char_digit(form[62 + k]));
    if (form[1] == '0') {
        if (ds_is_zero(&v.bytes[3], 29)) {
            records::set_zero(*r);
        } else {
            records::set_error_zero(*r);
        }
        return;
    }
    if (form[0] == '-') v.bytes[0] |= DR_NEG;
    if (form[61] == '-' && !ds_is_zero(&v.bytes[1], 2)) v.bytes[0] |= DR_EXPNEG;
    *r = v;
}

void text_normalise(const char* s, int len, char* out) noexcept {
    Normaliser n;
    for (int i = 0; i < len; ++i) n.feed(static_cast<unsigned char>(s[i]));
    n.finish(out);
}

// The number is the initial run of s made of "+-.0123456789eE".
void dec_from_text(const char* s, DecReal* r) noexcept {
    Normaliser n;
    for (std::size_t i = 0; is_accepted(static_cast<unsigned char>(s[i]));) {
        if (n.phase == Normaliser::Mantissa && n.count != 0 && is_digit(static_cast<unsigned char>(s[i]))) {
            i = n.feed_digits(s, i);
        } else {
            n.feed(static_cast<unsigned char>(s[i++]));
        }
    }
    n.to_record(*r);
}

// ThreadSanitizer cannot see the C library's stream lock, so it would take
// the inline buffer reads of getc_unlocked under flockfile for a race.
#if defined(__SANITIZE_THREAD__)
#define DECREAL_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DECREAL_TSAN 1
#endif
#endif

namespace {

// One character of a stream the caller has locked with flockfile. Under
// ThreadSanitizer the locked getc (the lock is recursive) reads through the
// uninstrumented library instead.
inline int getc_locked_stream(FILE* f) noexcept {
#ifdef DECREAL_TSAN
    return std::getc(f);
#else
    return getc_unlocked(f);
#endif
}

}  // namespace

// One whitespace-delimited word of any length from standard input;
// characters outside "+-.0123456789eE" are dropped before normalising. The
// white space that ends the word is left in the stream. With no word left,
// out is the zero text form. The stream stays locked for the whole word, so
// readers on several threads each take whole words.
void text_read(char* out) noexcept {
    Normaliser n;
    flockfile(stdin);
    int c = getc_locked_stream(stdin);
    while (c != EOF && is_space(c)) c = getc_locked_stream(stdin);
    while (c != EOF && !is_space(c)) {
        if (is_accepted(c)) n.feed(c);
        c = getc_locked_stream(stdin);
    }
    if (c != EOF) std::ungetc(c, stdin);
    funlockfile(stdin);
    n.finish(out);
}

void dec_read(DecReal* r) noexcept {
    char form[DR_TEXT_SIZE];
    text_read(form);
    text_form_to_dec(form, r);
}

// Sign, d0, ".", d1..d(n-1), "E", exponent sign, four exponent digits, NUL:
// n + 9 characters with n clamped to 1..58.
void dec_to_text_digits(char* out, const DecReal* x, int n) noexcept {
    if (n < 1) n = 1;
    if (n > kDigits) n = kDigits;
    DecReal t;
    dec_round(x, &t, n);
    out[0] = records::is_neg(t) ? '-' : '+';
    out[1] = static_cast<char>('0' + ds_get_digit(&t.bytes[3], 0));
    out[2] = '.';
    for (int k = 1; k < n; ++k) out[k + 2] = static_cast<char>('0' + ds_get_digit(&t.bytes[3], k));
    out[n + 2] = 'E';
    out[n + 3] = records::is_expneg(t) ? '-' : '+';
    for (int k = 0; k < 4; ++k) out[n + 4 + k] = static_cast<char>('0' + ds_get_digit(&t.bytes[1], k));
    out[n + 8] = '\0';
}

// x rounded to f decimals, always signed, no exponent. The text form is
// written instead when f < 0, when fewer than two significant digits or more
// than 58 would be needed (e <= -f or f + e + 1 > 58), or when the fixed text
// would pass 79 characters. At most 80 characters are written.
void dec_to_fixed(char* out, const DecReal* x, int f) noexcept {
    std::int64_t e = records::exponent(*x);
    const std::int64_t n = static_cast<std::int64_t>(f) + e + 1;
    // Length without the NUL; a carry into a new leading digit adds one digit
    // only when e >= 0 (below 1 it replaces a leading zero).
    const std::int64_t len = e >= 0 ? 1 + (e + 2) + (f > 0 ? 1 + static_cast<std::int64_t>(f) : 0)
                                    : 3 + static_cast<std::int64_t>(f);
    if (f < 0 || e <= -static_cast<std::int64_t>(f) || n > kDigits || len > DR_FIXED_SIZE - 1) {
        dec_to_text(out, x);
        return;
    }
    DecReal t;
    dec_round(x, &t, static_cast<int>(n));
    if (records::exponent(t) == e + 1) ++e;
    auto digit = [&t](std::int64_t k) {
        return static_cast<char>('0' + (k < kDigits ? ds_get_digit(&t.bytes[3], static_cast<int>(k)) : 0));
    };
    char buf[DR_FIXED_SIZE];
    int w = 0;
    buf[w++] = records::is_neg(*x) ? '-' : '+';
    if (e < 0) {
        buf[w++] = '0';
        buf[w++] = '.';
        for (std::int64_t k = 0; k < -e - 1; ++k) buf[w++] = '0';
        for (std::int64_t k = 0; k <= f + e; ++k) buf[w++] = digit(k);
    } else {
        for (std::int64_t k = 0; k <= e; ++k) buf[w++] = digit(k);
        if (f > 0) {
            buf[w++] = '.';
            for (std::int64_t k = e + 1; k <= e + f; ++k) buf[w++] = digit(k);
        }
    }
    buf[w] = '\0';
    std::memcpy(out, buf, static_cast<std::size_t>(w) + 1);
}
