// modcatalog's composition root: the app's definition handed to the program's hosts.
#include "app/Scenes.h"
#include "platform/hosting/Program.h"

int main(int argc, char** argv) { return host::runProgram(argc, argv, app::definition()); }
