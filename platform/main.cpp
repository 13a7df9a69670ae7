// modcatalog: starts the app in the window host, or in the headless host with --headless or where
// there is no display, after checking the whole command line and scenario.
#include <cstdlib>
#include <iostream>

#include "platform/headless/HeadlessHost.h"
#include "platform/headless/Options.h"
#include "platform/window/WindowHost.h"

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
  const bool display = environmentVariable("DISPLAY").has_value() || environmentVariable("WAYLAND_DISPLAY").has_value();
  if (!options.headless && !display) std::cerr << "modcatalog: there is no display; running the headless host\n";
  if (options.headless || !display) {
    const auto scenario = host::loadScenario(options);
    if (!scenario) return 2;
    return host::runHeadless(options, *scenario, std::cout);
  }
  std::optional<std::vector<host::ScenarioLine>> scenario;
  if (options.scenarioPath) {
    scenario = host::loadScenario(options);
    if (!scenario) return 2;
  }
  try {
    host::WindowHost window(options);
    return window.run(scenario);
  } catch (const std::exception& failure) {
    std::cerr << "modcatalog: " << failure.what() << '\n';
    return 1;
  }
}
