// Text readers on arbitrary bytes: text_normalise over exactly the input
// (no terminating NUL), dec_from_text and text_form_to_dec over a
// NUL-terminated copy, text_read and dec_read with the input as standard
// input. Every record read is valid; every text form written is well formed
// and fits in its 67 characters (guard bytes after it stay untouched);
// dec_from_text equals text_normalise over the accepted run followed by
// text_form_to_dec. The strict reader of Real: parse accepts exactly what
// from_chars reads whole, the value is a valid unmarked record, and the
// shortest text and a fixed text at a precision drawn from the input write
// within their buffers and read back to the same record.
#include <decreal/real.hpp>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "check.h"

namespace {

constexpr int kGuard = 16;
constexpr unsigned char kGuardByte = 0xA5;

struct TextBuf {
    char b[DR_TEXT_SIZE + kGuard];
    TextBuf() { std::memset(b, kGuardByte, sizeof b); }
    void check_form(const char* what) const {
        for (int i = DR_TEXT_SIZE; i < DR_TEXT_SIZE + kGuard; ++i) {
            dfuzz::check(static_cast<unsigned char>(b[i]) == kGuardByte, what);
        }
        bool ok = (b[0] == '+' || b[0] == '-') && b[1] >= '0' && b[1] <= '9' && b[2] == '.' && b[60] == 'E' &&
                  (b[61] == '+' || b[61] == '-') && b[66] == '\0';
        for (int i = 3; i < 60; ++i) ok = ok && b[i] >= '0' && b[i] <= '9';
        for (int i = 62; i < 66; ++i) ok = ok && b[i] >= '0' && b[i] <= '9';
        if (!ok) dfuzz::fail(what, b);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const char* s = reinterpret_cast<const char*>(data);
    const int len = static_cast<int>(size);

    TextBuf form;
    text_normalise(s, len, form.b);
    form.check_form("text_normalise wrote a bad text form");
    DecReal r;
    text_form_to_dec(form.b, &r);
    dfuzz::check_valid(r, "text_form_to_dec of a normalised form");
    dfuzz::check((r.bytes[0] & (DR_ERROR | DR_OVERFLOW)) == 0, "a value read from text carries a mark");

    std::vector<char> z(s, s + size);
    z.push_back('\0');
    DecReal a;
    dec_from_text(z.data(), &a);
    dfuzz::check_valid(a, "dec_from_text");
    const int run = static_cast<int>(std::strspn(z.data(), "+-.0123456789eE"));
    TextBuf form2;
    text_normalise(z.data(), run, form2.b);
    DecReal b;
    text_form_to_dec(form2.b, &b);
    dfuzz::check(std::memcmp(&a, &b, sizeof a) == 0, "dec_from_text differs from its calling chain");

    text_form_to_dec(z.data(), &r);
    dfuzz::check_valid(r, "text_form_to_dec of raw text");

    // Standard input: every word of the input in turn, then one more read
    // at the end of the input.
    if (size > 0) {
        FILE* f = fmemopen(const_cast<char*>(s), size, "r");
        if (f != nullptr) {
            FILE* saved = stdin;
            stdin = f;
            for (std::size_t words = 0; words <= size && !std::feof(stdin); ++words) {
                TextBuf w;
                text_read(w.b);
                w.check_form("text_read wrote a bad text form");
                text_form_to_dec(w.b, &r);
                dfuzz::check_valid(r, "text_form_to_dec of a word read");
            }
            std::rewind(stdin);
            dec_read(&r);
            dfuzz::check_valid(r, "dec_read");
            stdin = saved;
            std::fclose(f);
        }
    }

    decreal::Real v(7);
    const std::from_chars_result fc = decreal::from_chars(s, s + size, v);
    const decreal::ParseResult pr = decreal::parse(std::string_view(s, size));
    dfuzz::check(static_cast<bool>(pr) == (fc.ec == std::errc() && fc.ptr == s + size),
                 "parse and from_chars disagree on a whole text");
    const decreal::Real seven(7);
    if (fc.ec == std::errc::invalid_argument) {
        dfuzz::check(std::memcmp(&v, &seven, sizeof v) == 0, "from_chars changed the value on failure");
    } else if (fc.ec == std::errc::result_out_of_range) {
        // beyond the exponent range: the saturated record or zero, as strtod
        const std::uint8_t lead = v.record().bytes[0];
        dfuzz::check_valid(v.record(), "from_chars beyond the range");
        dfuzz::check((lead & DR_ERROR) == 0 && ((lead & DR_OVERFLOW) != 0 || v.record().bytes[3] == 0),
                     "from_chars beyond the range gave neither the saturated record nor zero");
    } else {
        dfuzz::check_valid(v.record(), "from_chars");
        const std::uint8_t lead = v.record().bytes[0];
        const bool error_zero = lead == DR_ERROR && v.record().bytes[3] == 0;  // the word "error"
        dfuzz::check((lead & DR_OVERFLOW) == 0 && ((lead & DR_ERROR) == 0 || error_zero), "from_chars made a mark");
        if (pr) dfuzz::check(std::memcmp(&pr.value, &v, sizeof v) == 0, "parse and from_chars read differently");
        char out[128 + kGuard];
        std::memset(out, kGuardByte, sizeof out);
        const std::to_chars_result tc = decreal::to_chars(out, out + 128, v);
        dfuzz::check(tc.ec == std::errc(), "the shortest text did not fit in 128 characters");
        decreal::Real back;
        const std::from_chars_result rc = decreal::from_chars(out, tc.ptr, back);
        dfuzz::check(rc.ec == std::errc() && rc.ptr == tc.ptr && std::memcmp(&back, &v, sizeof v) == 0,
                     "the shortest text does not read back");
        const int precision = static_cast<int>(data[0]);
        const std::to_chars_result fx = decreal::to_chars(out, out + 128, v, std::chars_format::fixed, precision);
        dfuzz::check(fx.ec == std::errc() || fx.ptr == out + 128, "a short buffer without value_too_large");
        for (int i = 128; i < 128 + kGuard; ++i) {
            dfuzz::check(static_cast<unsigned char>(out[i]) == kGuardByte, "to_chars wrote past its end");
        }
        const std::to_chars_result sc = decreal::to_chars(out, out + 128, v, std::chars_format::scientific, 57);
        const decreal::ParseResult again = decreal::parse(std::string_view(out, static_cast<std::size_t>(sc.ptr - out)));
        dfuzz::check(sc.ec == std::errc() && again && std::memcmp(&again.value, &v, sizeof v) == 0,
                     "every digit in scientific notation reads back to another record");
    }
    return 0;
}
