// A program that does nothing but is linked to the same shared libraries as modcatalog: its start
// and exit, timed by tools/bench.sh, is the part of the app's fixed cost that the dynamic loader
// alone takes, before any of the app's code runs.
int main() { return 0; }
