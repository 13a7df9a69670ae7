// A program that does nothing but is linked to the shared libraries of the drawing module, as
// modcatalog itself was before the drawing became a module: its start and exit, timed by
// tools/bench.sh, is what the dynamic loader alone would take before any of the app's code runs.
int main() { return 0; }
