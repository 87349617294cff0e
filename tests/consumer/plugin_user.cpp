// Calls into the consumer's shared object, which holds its own decreal.
#include <cstdio>

extern "C" void plugin_cube_root(const char* x, char* out);

int main() {
    char out[32];
    plugin_cube_root("27", out);
    std::printf("%s\n", out);
    return 0;
}
