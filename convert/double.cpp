// Double conversion through decimal text.
//
// Method: from a double, the "%lg" text (six significant digits, rounded by
// the C library) is read as free text, so the result is exactly the decimal
// number that text shows; an infinity or a NaN shows no digit and gives zero.
// To a double, the 66-character text form is read back with "%lf", so all 58
// digits count and the C library rounds once to the nearest double.
// Error: from a double, the six-digit rounding of "%g"; to a double, the
// library's correctly rounded decimal-to-binary conversion. Values outside
// the double range give what that conversion gives (an infinity or zero).
#include <cstdio>

#include <decreal/decreal.h>

void dec_from_double(const double* d, DecReal* r) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%lg", *d);
    dec_from_text(buf, r);
}

double dec_to_double(const DecReal* x) {
    char buf[DR_TEXT_SIZE];
    dec_to_text(buf, x);
    double v = 0.0;
    if (std::sscanf(buf, "%lf", &v) != 1) v = 0.0;
    return v;
}
