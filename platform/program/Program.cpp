#include "platform/hosting/Program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "platform/InstallPaths.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/host/Drawing.h"
#include "platform/host/Options.h"
#include "platform/host/ScenarioFile.h"

namespace host {
namespace {

// A closed standard output is not a trace that can be written, and its number would go to the next
// file the app opens, which would then receive the trace.
bool standardOutputIsOpen() { return ::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF; }

std::optional<std::string> environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

int runProgram(int argc, char** argv, const AppDefinition& app) {
  // A write past a file-size limit then fails with an error the app reports, instead of ending it.
  std::signal(SIGXFSZ, SIG_IGN);
  auto parsed = parseOptions(argc, argv, environmentVariable);
  if (auto* error = std::get_if<OptionError>(&parsed)) {
    std::cerr << "modcatalog: " << error->message << '\n';
    return 2;
  }
  const auto& options = std::get<Options>(parsed);
  if (options.help) {
    std::cout << usage();
    return 0;
  }
  if (options.version) {
    std::cout << "modcatalog " << platform::install_paths::version << '\n';
    return 0;
  }
  // An installed program reads only the data installed beside it; a part of it gone is said at once.
  if (const std::string& missing = platform::install_paths::dataPlaces().missing; !missing.empty()) {
    std::cerr << "modcatalog: the installed data is incomplete: " << missing
              << " is missing; install the program again\n";
    return 1;
  }
  const bool display = environmentVariable("DISPLAY").has_value() || environmentVariable("WAYLAND_DISPLAY").has_value();
  if (!options.headless && !display) std::cerr << "modcatalog: there is no display; running the headless host\n";
  if (options.headless || !display) {
    // A reader that stops early (`| head -1`) is a trace that cannot be written, said as any other
    // is, rather than a death by signal without a word; the programs the app starts get the signal's
    // default back (Launcher.cpp).
    std::signal(SIGPIPE, SIG_IGN);
    if (!standardOutputIsOpen()) {
      std::cerr << "modcatalog: cannot write the trace: standard output is closed\n";
      return 1;
    }
    const auto scenario = loadScenario(options);
    if (!scenario) return 2;
    return runHeadless(app, options, scenario->lines(), std::cout);
  }
  std::optional<Scenario> scenario;
  if (options.scenarioPath) {
    scenario = loadScenario(options);
    if (!scenario) return 2;
  }
  // The window and everything it draws with come with the drawing module, loaded now.
  std::string failure;
  try {
    auto outcome = drawing().runWindow(app, options, scenario);
    if (const int* exitCode = std::get_if<int>(&outcome)) return *exitCode;
    failure = std::get<DrawingFailure>(outcome).reason;
  } catch (const std::exception& opening) {
    // The module itself could not be opened.
    failure = opening.what();
  }
  std::cerr << "modcatalog: " << failure << '\n';
  return 1;
}

}  // namespace host
