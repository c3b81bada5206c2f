// The floor for barvohm-cli's start-to-exit time: a C++ process that starts and exits.
int main() {}
