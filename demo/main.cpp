// The demonstration program arrives with the complex layer.
int main() { return 0; }
