// The floor of any C++ program's start: an empty main linked to the same shared libraries as
// modcatalog (libstdc++, libm, libgcc_s, libc), kept though it uses none of them. tools/bench.sh
// times the headless one-frame run against it in pairs, so that the row shows our own start alone.
int main() { return 0; }
