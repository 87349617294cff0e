/* The public header as a C11 compiler reads it: the named constants and the
 * compile-time sizes by their C names, for test_c_header to compare with
 * what C++ sees. */
#include <decreal/decreal.h>

const DecReal* const c_named_constants[DR_CONSTANT_COUNT] = {
    &DR_ZERO,       &DR_ONE,         &DR_MINUS_ONE,   &DR_TWO,         &DR_HALF,
    &DR_MAX,        &DR_NEG_MAX,     &DR_BIG999,      &DR_SQRT2,       &DR_PI,
    &DR_TWO_PI,     &DR_HALF_PI,     &DR_QUARTER_PI,  &DR_TWO_OVER_PI, &DR_DEG_TO_RAD,
    &DR_RAD_TO_DEG, &DR_E,           &DR_LN2,         &DR_LN10,        &DR_EXP_LIMIT,
    &DR_SQRT_2PI,   &DR_LN_SQRT_2PI, &DR_GAMMA_LIMIT, &DR_EULER,       &DR_SQRT_PI,
};

const int c_sizes[3] = {DR_TEXT_SIZE, DR_FIXED_SIZE, DR_CONSTANT_COUNT};
const int c_flags[4] = {DR_NEG, DR_EXPNEG, DR_OVERFLOW, DR_ERROR};

/* A C caller's call: the text form of x, through the C linkage names. */
void c_to_text(const DecReal* x, char* out) { dec_to_text(out, x); }

/* A C caller's rounding rule given as any int: dec_quantize, dec_round_int
 * and dec_to_int64 of 2.5 by it (each rule outside the seven has the
 * documented result, whatever the C++ side's view of the enumeration). */
void c_round_by_rule(int rule, DecReal* quantized, DecReal* rounded, int64_t* integer, int* status) {
    DecReal x;
    dec_from_text("2.5", &x);
    dec_quantize(&x, 0, (DecRounding)rule, quantized);
    dec_round_int(&x, (DecRounding)rule, rounded);
    *integer = dec_to_int64(&x, (DecRounding)rule, status);
}
