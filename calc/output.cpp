// How results are written: every mode but the text form goes through the
// library's text writers of the C++ interface. A saturated value is shown
// as what it stands for, never as the digits of the substitute.
#include "calc/output.h"


namespace calc {
namespace {

// Turns a Real or a Value into the text of a result, and reads the words that select an output
// mode. format_value splits a complex value into two parts and passes them to format_real, which
// settles the text form and saturation before digits_text sees the number. None of the functions
// keeps state: the mode comes in as an argument, and parse_mode is the one place here that writes
// it.
std::string form(const Real& x) {
    char t[DR_TEXT_SIZE];
    dec_to_text(t, &x.record());
    return t;
}

std::string digits_text(const Real& x, const OutputMode& mode) {
    switch (mode.kind) {
        case OutputMode::Digits: return decreal::to_string(x, std::chars_format::general, mode.n);
        case OutputMode::Fixed: return decreal::to_string(x, std::chars_format::fixed, mode.n);
        case OutputMode::Scientific: {
            char buf[96];
            const auto r = decreal::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
            return std::string(buf, r.ptr);
        }
        // Only Shortest gets here, because format_real has already returned for Form.
        default: return decreal::to_string(x);
    }
}

}  // namespace

std::string format_real(const Real& x, const OutputMode& mode) {
    // Tested before saturation, so in this mode a saturated value still shows the digits of its
    // record.
    if (mode.kind == OutputMode::Form) return form(x);
    if (decreal::is_overflow(x)) return decreal::is_negative(x) ? "-overflow" : "overflow";
    return digits_text(x, mode);
}

std::string format_value(const Value& v, const OutputMode& mode) {
    if (!v.complex) return format_real(v.re, mode);
    if (mode.kind == OutputMode::Form) return form(v.re) + " " + form(v.im) + "i";
    // The sign moves into the separator and the part is negated, so 1 and -2 give "1 - 2i", not "1
    // + -2i".
    const bool minus = decreal::is_negative(v.im);
    return format_real(v.re, mode) + (minus ? " - " : " + ") + format_real(minus ? -v.im : v.im, mode) + "i";
}

bool parse_mode(std::string_view word, std::string_view arg, OutputMode& mode, std::string& why) {
    auto number = [&](int lo, int hi, int& n) {
        // Six characters at most keep n below 1000000, so the sum in the loop cannot overflow an
        // int.
        if (arg.empty() || arg.size() > 6) return false;
        n = 0;
        for (char c : arg) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        return n >= lo && n <= hi;
    };
    // Built apart from mode, so a rejected request leaves the caller's mode as it was.
    OutputMode m;
    if (word == "digits" || word == "fixed") {
        const bool digits = word == "digits";
        const int lo = digits ? 1 : 0, hi = digits ? kMaxDigits : kMaxPlaces;
        if (!number(lo, hi, m.n)) {
            // The text starts with the bare word because main puts "--" in front of it.
            why = std::string(word) + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
            return false;
        }
        m.kind = digits ? OutputMode::Digits : OutputMode::Fixed;
    } else if (word == "sci" || word == "form" || word == "exact") {
        if (!arg.empty()) {
            why = std::string(word) + " takes no number";
            return false;
        }
        m.kind = word == "sci" ? OutputMode::Scientific : word == "form" ? OutputMode::Form : OutputMode::Shortest;
    } else {
        why = "unknown output mode '" + std::string(word) + "'";
        return false;
    }
    mode = m;
    return true;
}

}  // namespace calc
