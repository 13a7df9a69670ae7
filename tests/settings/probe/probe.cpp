// Prints the privacy address and the assets path as the program received them, one a line.
#include <iostream>

#include "catalog/BuildSettings.h"
#include "platform/InstallPaths.h"

int main() {
  std::cout << catalog::build_settings::privacyPolicyUrl << '\n' << platform::install_paths::assetsDir() << '\n';
  return 0;
}
