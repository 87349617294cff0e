// How results are written.
#ifndef DECREAL_CALC_OUTPUT_H
#define DECREAL_CALC_OUTPUT_H

#include <string>
#include <string_view>

#include "calc/number.h"

namespace calc {

struct OutputMode {
    enum Kind {
        Shortest,    // the shortest text that reads back to the same value
        Digits,      // n significant digits, rounded
        Fixed,       // n places after the point, never scientific
        Scientific,  // d.ddde+x with the shortest digits
        Form,        // the library's 66-character text form, every digit
    };
    Kind kind = Shortest;
    int n = 0;
};

// Highest n for --digits and --fixed.
constexpr int kMaxDigits = 58;
constexpr int kMaxPlaces = 10000;

std::string format_real(const Real& x, const OutputMode& mode);
// "a + bi" / "a - bi"; in the text form, the two forms and an i.
std::string format_value(const Value& v, const OutputMode& mode);

// Reads "digits 20", "fixed 2", "sci", "form", "exact" (the words of the
// options and of the interactive commands); false with a reason otherwise.
bool parse_mode(std::string_view word, std::string_view arg, OutputMode& mode, std::string& why);

}  // namespace calc

#endif  // DECREAL_CALC_OUTPUT_H
