// modcatalog: starts the app in the window host, or in the headless host with --headless (and, for
// now, whenever no window host is available), after checking the whole command line and scenario.
#include <cstdlib>
#include <iostream>

#include "platform/headless/HeadlessHost.h"
#include "platform/headless/Options.h"

namespace {

std::optional<std::string> environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = host::parseOptions(argc, argv, environmentVariable);
  if (auto* error = std::get_if<host::OptionError>(&parsed)) {
    std::cerr << "modcatalog: " << error->message << '\n';
    return 2;
  }
  const auto& options = std::get<host::Options>(parsed);
  if (options.help) {
    std::cout << host::usage();
    return 0;
  }
  if (!options.headless) {
    std::cerr << "modcatalog: this build has no window host yet; running the headless host\n";
  }
  const auto scenario = host::loadScenario(options);
  if (!scenario) return 2;
  return host::runHeadless(options, *scenario, std::cout);
}
