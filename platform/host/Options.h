// The program's command line: which host, which scenario, and how the device and the simulated
// services behave. A bad option or value is reported in one line naming it and quoting an excerpt
// of the value; nothing is read from the environment but the locale, XDG_DATA_HOME and HOME. Every
// path comes out whole, a relative one taken against the folder the program was started in.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/engine/Device.h"
#include "platform/simulated/SimulatedAdvertising.h"
#include "platform/simulated/SimulatedConsent.h"

namespace host {

struct Options {
  bool headless{false};
  std::optional<std::string> scenarioPath;
  int framesPerSecond{60};
  // The virtual seconds a scenario may run in all: a slip such as `wait 999999999` would otherwise
  // keep the host busy for hours.
  double timeLimit{3600};
  std::string language{"en"};
  engine::RuntimePlatform platform{engine::RuntimePlatform::Android};
  int screenHeight{960};
  // The root of the device's writable storage when --data-dir names one: private storage in its
  // files/, the gallery in its Pictures/.
  std::optional<std::string> dataDir;
  // Otherwise the user's own places: the app's folder in the XDG data home, and the home folder
  // whose pictures folder the gallery finds (empty without HOME: the gallery then has none). Without
  // --data-dir, a data home is needed: an absolute XDG_DATA_HOME or HOME, or parsing fails.
  std::string appDataHome;
  // The app's folder in the XDG cache home, for what the window may lose and find again (its note of
  // fonts); empty without an absolute XDG_CACHE_HOME or HOME, and the window keeps none.
  std::string appCacheHome;
  std::string home;
  std::string assetsDir;
  platform::ConsentSimulationSettings consent;
  platform::AdSimulationSettings ads;
  bool help{false};
  bool version{false};

  bool operator==(const Options&) const = default;
};

struct OptionError {
  std::string message;
};

// `environment` looks a variable up (getenv in the program, a table in tests).
using Environment = std::optional<std::string> (*)(const char* name);

// The program reads a plain command line (known flags, known options each with a good value that
// does not start with '-') itself and hands anything else to the option library, whose table costs
// a short run more than the rest of its own start; tests read through the library too, to compare.
enum class CommandLineReading { PlainFirst, LibraryOnly };

std::variant<Options, OptionError> parseOptions(int argc, const char* const* argv, Environment environment,
                                                CommandLineReading reading = CommandLineReading::PlainFirst);

// The language of the environment's locale variables, in the order LC_ALL, LC_MESSAGES, LANG.
std::string languageFromEnvironment(Environment environment);

std::string usage();

}  // namespace host
