/*
 * Reads two decimals from text, adds them through the C interface and prints the sum in scientific
 * form.
 */
#include <decreal/decreal.h>

#include <cstdio>

int main() {
    DecReal a, b, sum;
    dec_from_text("0.1", &a);
    dec_from_text("0.2", &b);
    dec_add(&a, &b, &sum);  // exactly 0.3, no binary rounding

    char text[DR_TEXT_SIZE];
    dec_to_text(text, &sum);
    std::printf("%s\n", text);  // +3.000000000000000000000000000000000000000000000000000000000E-0001
    return 0;
}
