#include <decreal/decreal.h>

#include <stdio.h>

int main(void) {
    DecReal two, r;
    char text[DR_FIXED_SIZE];
    dec_from_text("2", &two);
    dec_sqrt(&two, &r);
    dec_to_fixed(text, &r, 30);  /* 30 decimals, rounded half away from zero */
    printf("%s\n", text);        /* +1.414213562373095048801688724210 */

    dec_mul(&DR_PI, &two, &r);   /* the named constants are records too */
    dec_to_text_digits(text, &r, 20);
    printf("%s\n", text);        /* +6.2831853071795864769E+0000 */
    return 0;
}
