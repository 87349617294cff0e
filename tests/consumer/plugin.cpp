// A shared object of the consumer's own with the static library linked in:
// it builds only if that library is position-independent.
#include <decreal/decreal.h>

extern "C" __attribute__((visibility("default"))) void plugin_cube_root(const char* x, char* out) {
    DecReal v, third, r;
    dec_from_text(x, &v);
    dec_from_text("3", &third);
    dec_div(&DR_ONE, &third, &third);
    dec_pow(&v, &third, &r);
    dec_to_text_digits(out, &r, 12);
}
