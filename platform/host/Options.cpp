#include "platform/host/Options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/InstallPaths.h"
#include "platform/engine/DeviceLanguage.h"
#include "platform/engine/Excerpt.h"
#include "platform/host/OptionValues.h"

namespace host {
namespace {

// One option that takes a value: what the help shows for it, and its reading into its setting, or
// into a copy of the setting to check a text without keeping it.
struct ValueOption {
  std::string name;
  std::function<std::string()> shownDescription;
  std::string typeName;
  std::function<bool(std::string_view)> read;
  std::function<bool(std::string_view)> check;
  std::string expected;
};

template <class Value>
ValueOption valueOption(std::string name, std::string description, const ValueKind<Value>& kind, Value& target) {
  return {std::move(name),
          [description = std::move(description), show = kind.show, &target] {
            return show ? description + " (default: " + show(target) + ")" : description;
          },
          kind.name,
          [&target, read = kind.read](std::string_view text) { return read(text, target); },
          [&target, read = kind.read](std::string_view text) {
            Value scratch = target;
            return read(text, scratch);
          },
          kind.expected};
}

// The services answer for the person headless, and in the window while a scenario plays.
const std::string kWhenAnsweredForThePerson = ", headless and while a scenario plays in the window";

// In the order the library sets them, which is the order the help lists them.
std::vector<ValueOption> valueOptions(Options& options) {
  std::vector<ValueOption> all;
  all.push_back(valueOption("--scenario",
                            "run the commands of FILE (- for standard input); headless without one: the shipped demo",
                            scenarioPath(), options.scenarioPath));
  all.push_back(valueOption("--fps", "frames per virtual second, 1 to 1000",
                            wholeNumber(1, 1000, "expected frames per second from 1 to 1000"), options.framesPerSecond));
  all.push_back(valueOption("--time-limit", "the virtual seconds a scenario may run in all", timeLimit(),
                            options.timeLimit));
  all.push_back(valueOption("--lang", "device language, ISO 639-1 (default: from LC_ALL, LC_MESSAGES, LANG, else en)",
                            languageCode(), options.language));
  all.push_back(valueOption("--platform", "the platform the app sees", platformName(), options.platform));
  all.push_back(valueOption("--screen-height", "height in pixels of the current resolution",
                            wholeNumber(1, INT_MAX, "expected a height in pixels"), options.screenHeight));
  all.push_back(valueOption(
      "--data-dir",
      "root of the device's writable storage: private storage in DIR/files, the gallery in DIR/Pictures "
      "(default: $XDG_DATA_HOME/modcatalog or ~/.local/share/modcatalog, and the user's pictures folder)",
      directory(), options.dataDir));
  all.push_back(valueOption("--assets",
                            "the read-only assets directory (default: " + platform::install_paths::assetsDir() + ")",
                            nonEmpty("DIR", "expected a directory"), options.assetsDir));
  all.push_back(valueOption("--consent", "the simulated consent manager", consentMode(), options.consent));
  all.push_back(valueOption("--consent-delay", "seconds until the consent information (or its failure) arrives",
                            seconds(), options.consent.infoDelay));
  all.push_back(valueOption("--consent-choice", "answer to the consent form" + kWhenAnsweredForThePerson,
                            oneOf<platform::ConsentStatus>({{"personalized", platform::ConsentStatus::Personalized},
                                                            {"non-personalized", platform::ConsentStatus::NonPersonalized}}),
                            options.consent.choice));
  all.push_back(valueOption("--consent-user-delay",
                            "seconds between the form's opening and its answer" + kWhenAnsweredForThePerson, seconds(),
                            options.consent.userDelay));
  all.push_back(valueOption("--ads", "the simulated advertising service",
                            oneOf<platform::AdFill>({{"fill", platform::AdFill::Fill},
                                                     {"nofill", platform::AdFill::NoFill},
                                                     {"manual", platform::AdFill::Manual}}),
                            options.ads.fill));
  all.push_back(valueOption("--ad-load-delay", "seconds from a load request to its loaded or failed event", seconds(),
                            options.ads.loadDelay));
  all.push_back(valueOption("--ad-duration", "seconds an interstitial stays up before it closes" + kWhenAnsweredForThePerson,
                            seconds(), options.ads.interstitialDuration));
  all.push_back(valueOption("--reward-duration",
                            "seconds a rewarded video plays before it finishes" + kWhenAnsweredForThePerson, seconds(),
                            options.ads.rewardDuration));
  all.push_back(valueOption("--reward", "end of a rewarded video (skip: closed early)" + kWhenAnsweredForThePerson,
                            oneOf<platform::RewardOutcome>(
                                {{"finish", platform::RewardOutcome::Finish}, {"skip", platform::RewardOutcome::Skip}}),
                            options.ads.rewardOutcome));
  return all;
}

// Every occurrence is checked, in turn; the last one sets the option, as on most command lines.
void describeCommandLine(CLI::App& app, Options& options, const std::vector<ValueOption>& values) {
  app.set_help_flag();
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.allow_extras();
  app.footer("See " + platform::install_paths::headlessReference() + " for scenarios and the trace.");
  app.add_flag("-h,--help", options.help, "print this help and exit")->disable_flag_override();
  app.add_flag("--version", options.version, "print the program's version and exit")->disable_flag_override();
  app.add_flag("--headless", options.headless, "virtual clock, no window, the trace on standard output")
      ->disable_flag_override();
  for (const ValueOption& value : values) {
    CLI::Option* option = app.add_option_function<std::string>(
        value.name, [&value](const std::string& text) { value.read(text); }, value.shownDescription());
    option->check(CLI::Validator(
        [&value](std::string& text) {
          return value.check(text) ? std::string() : "bad value '" + engine::excerpt(text) + "': " + value.expected;
        },
        "", ""));
    option->type_name(value.typeName);
  }
}

// The command lines that programs and people write, read without building the library's option
// table, whose making is most of a short run's own work: known flags, and known options each
// followed by a good value that does not start with '-'. Anything else, false, and `options` as it
// was: the library then reads it, with its own messages for what it refuses.
bool readPlainCommandLine(int argc, const char* const* argv, Options& options, const std::vector<ValueOption>& values) {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::vector<std::optional<std::string_view>> lastValue(values.size());
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help") {
      help = true;
      continue;
    }
    if (argument == "--version") {
      version = true;
      continue;
    }
    if (argument == "--headless") {
      headless = true;
      continue;
    }
    const auto option = std::find_if(values.begin(), values.end(), [&](const ValueOption& each) { return each.name == argument; });
    if (option == values.end() || i + 1 == argc) return false;
    const std::string_view text = argv[++i];
    if (text.empty() || text.starts_with('-') || !option->check(text)) return false;
    lastValue[static_cast<std::size_t>(option - values.begin())] = text;
  }
  options.help = options.help || help;
  options.version = options.version || version;
  options.headless = options.headless || headless;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (lastValue[i]) values[i].read(*lastValue[i]);
  }
  return true;
}

// A joined option with nothing after its '=' ("--fps= 30") has an empty value, as written: the library
// would take the next word as its value instead.
std::optional<OptionError> emptyJoinedValue(int argc, const char* const* argv, const std::vector<ValueOption>& values) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!argument.ends_with('=')) continue;
    const std::string_view name = argument.substr(0, argument.size() - 1);
    for (const ValueOption& value : values) {
      if (value.name == name) return OptionError{value.name + ": bad value '': " + value.expected};
    }
  }
  return std::nullopt;
}

// No home at all is none, rather than the current folder: data written there would be lost to the
// next run started elsewhere.
std::string home(Environment environment) { return environment("HOME").value_or(""); }

// The desktop's base-directory rules: an absolute XDG_DATA_HOME, else HOME/.local/share; a relative
// XDG_DATA_HOME is not a data home. Empty when there is neither.
std::string defaultDataDir(Environment environment) {
  if (auto dataHome = environment("XDG_DATA_HOME"); dataHome && dataHome->starts_with('/')) return *dataHome + "/modcatalog";
  const std::string folder = home(environment);
  return folder.empty() ? std::string() : folder + "/.local/share/modcatalog";
}

// The same rules for the cache: an absolute XDG_CACHE_HOME, else HOME/.cache.
std::string defaultCacheDir(Environment environment) {
  if (auto cacheHome = environment("XDG_CACHE_HOME"); cacheHome && cacheHome->starts_with('/')) return *cacheHome + "/modcatalog";
  const std::string folder = home(environment);
  return folder.empty() ? std::string() : folder + "/.cache/modcatalog";
}

const char* const kNoDataHome =
    "no place for the app's data: HOME is not set and XDG_DATA_HOME is not an absolute path; set one of them or "
    "give --data-dir DIR";

// Taken against the folder the program was started in, and written whole before anything is handed
// on: the meaning then never depends on a later folder, and a name that starts with '-' never reaches
// a spawned program (the desktop's opener) where it would read as an option.
std::optional<OptionError> makeAbsolute(std::string& path, std::string_view whose) {
  if (path.empty() || path.starts_with('/')) return std::nullopt;
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(path, error);
  if (error) {
    return OptionError{std::string(whose) + ": cannot take '" + engine::excerpt(path) + "' against the current folder: " +
                       error.message()};
  }
  path = whole.string();
  return std::nullopt;
}

std::optional<OptionError> makePathsAbsolute(Options& options) {
  std::vector<std::pair<std::string*, std::string_view>> paths{
      {&options.assetsDir, "--assets"}, {&options.appDataHome, "the data home"},
      {&options.appCacheHome, "the cache home"}};
  if (options.dataDir) paths.emplace_back(&*options.dataDir, "--data-dir");
  if (options.scenarioPath && *options.scenarioPath != "-") paths.emplace_back(&*options.scenarioPath, "--scenario");
  for (const auto& [path, whose] : paths) {
    if (auto error = makeAbsolute(*path, whose)) return error;
  }
  return std::nullopt;
}

// What every reading of a command line ends with: a data home or folder, and whole paths.
std::variant<Options, OptionError> finish(Options options) {
  if (!options.help && !options.version && !options.dataDir && options.appDataHome.empty()) return OptionError{kNoDataHome};
  if (auto error = makePathsAbsolute(options)) return *error;
  return options;
}

const char* const kDescription = "modcatalog: the mod catalogue in a window, or headless on a virtual clock";

}  // namespace

std::string languageFromEnvironment(Environment environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const auto value = environment(name);
    if (!value || value->empty()) continue;
    const std::string code(engine::languageCode(*value));
    if (code == "C" || code == "POSIX") return "en";
    if (isLanguageCode(code)) return code;
  }
  return "en";
}

std::string usage() {
  Options defaults;
  CLI::App app(kDescription, "modcatalog");
  const auto values = valueOptions(defaults);
  describeCommandLine(app, defaults, values);
  return app.help();
}

std::variant<Options, OptionError> parseOptions(int argc, const char* const* argv, Environment environment,
                                                CommandLineReading reading) {
  Options options;
  options.language = languageFromEnvironment(environment);
  options.appDataHome = defaultDataDir(environment);
  options.appCacheHome = defaultCacheDir(environment);
  // The gallery's home is an absolute path or none: a relative one would put the user's pictures
  // under whatever folder the program was started in.
  if (const std::string given = home(environment); given.starts_with('/')) options.home = given;
  options.assetsDir = platform::install_paths::assetsDir();
  const auto values = valueOptions(options);
  if (auto error = emptyJoinedValue(argc, argv, values)) return *error;
  if (reading == CommandLineReading::PlainFirst && readPlainCommandLine(argc, argv, options, values)) {
    return finish(std::move(options));
  }
  CLI::App app(kDescription, "modcatalog");
  describeCommandLine(app, options, values);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    // The library's own messages name an option, not a value; the excerpt only keeps them one line.
    return OptionError{engine::excerpt(failure.what(), 1024)};
  }
  if (const auto& unknown = app.remaining(); !unknown.empty()) return OptionError{"unknown option " + engine::excerpt(unknown.front())};
  return finish(std::move(options));
}

}  // namespace host
