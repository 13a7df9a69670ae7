#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/InstallPaths.h"
#include "platform/host/Options.h"
#include "support/ScratchDirectory.h"

namespace {

std::map<std::string, std::string> environment;

std::optional<std::string> lookup(const char* name) {
  const auto found = environment.find(name);
  if (found == environment.end()) return std::nullopt;
  return found->second;
}

std::variant<host::Options, host::OptionError> parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "modcatalog");
  return host::parseOptions(static_cast<int>(arguments.size()), arguments.data(), lookup);
}

std::variant<host::Options, host::OptionError> parseThroughTheLibrary(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "modcatalog");
  return host::parseOptions(static_cast<int>(arguments.size()), arguments.data(), lookup,
                            host::CommandLineReading::LibraryOnly);
}

TEST(Options, TheProgramsOwnReadingAgreesWithTheLibrarys) {
  environment = {{"HOME", "/home/user"}};
  const std::vector<const char*> cases[] = {
      {},
      {"--headless", "--scenario", "x.txt", "--data-dir", "d"},
      {"--fps", "30", "--fps", "40", "--ads", "nofill", "--ads", "manual"},
      {"--consent", "fail:7", "--consent-delay", "2", "--consent-choice", "non-personalized", "--consent", "form"},
      {"--reward", "skip", "--reward-duration", "1.5", "--ad-duration", "0", "--ad-load-delay", "1e9"},
      {"--lang", "ar", "--platform", "linux", "--screen-height", "1920", "--assets", "a", "-h"},
      {"--help", "--headless", "--headless"},
      {"--scenario", "-"},
      {"--scenario", " a b.txt ", "--assets", "x=y", "--lang", " ar"},
      {"--fps=30", "--lang=ar"},
      {"--consent-delay", "-1"},
      {"--fps", "0", "--fps", "30"},
      {"--fps", "30", "--fps", "0"},
      {"--fps"},
      {"--data-dir", ""},
      {"--headless", "extra"},
      {"--", "--headless"},
      {"--headless=no"},
  };
  for (const auto& arguments : cases) {
    const auto own = parse(arguments);
    const auto library = parseThroughTheLibrary(arguments);
    std::string line;
    for (const char* argument : arguments) line += std::string(argument) + " ";
    ASSERT_EQ(own.index(), library.index()) << line;
    if (const auto* options = std::get_if<host::Options>(&own)) {
      EXPECT_TRUE(*options == std::get<host::Options>(library)) << line;
    } else {
      EXPECT_EQ(std::get<host::OptionError>(own).message, std::get<host::OptionError>(library).message) << line;
    }
  }
}

TEST(Options, ValuesReachTheirSettings) {
  environment = {{"HOME", "/home/user"}};
  const auto parsed = parse({"--headless", "--scenario", "x.txt", "--fps", "30", "--lang", "ar", "--platform", "linux",
                             "--screen-height", "1920", "--consent", "fail:7", "--ads", "nofill", "--reward", "skip",
                             "--ad-duration", "1.5"});
  ASSERT_TRUE(std::holds_alternative<host::Options>(parsed));
  const auto& options = std::get<host::Options>(parsed);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.scenarioPath, (std::filesystem::current_path() / "x.txt").string());
  EXPECT_EQ(options.framesPerSecond, 30);
  EXPECT_EQ(options.language, "ar");
  EXPECT_EQ(options.platform, engine::RuntimePlatform::Linux);
  EXPECT_EQ(options.screenHeight, 1920);
  EXPECT_EQ(options.consent.mode, platform::ConsentMode::Fail);
  EXPECT_EQ(options.consent.failureCode, 7);
  EXPECT_EQ(options.ads.fill, platform::AdFill::NoFill);
  EXPECT_EQ(options.ads.rewardOutcome, platform::RewardOutcome::Skip);
  EXPECT_DOUBLE_EQ(options.ads.interstitialDuration, 1.5);
  EXPECT_EQ(options.appDataHome, "/home/user/.local/share/modcatalog");
  EXPECT_EQ(options.home, "/home/user");
  EXPECT_FALSE(options.dataDir.has_value());
}

TEST(Options, TheLanguageComesFromTheLocaleVariablesInTheirOrder) {
  const std::pair<std::map<std::string, std::string>, std::string> cases[] = {
      {{}, "en"},
      {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "pt_BR"}}, "pt"},
      {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "pt_BR"}, {"LC_ALL", "es_ES"}}, "es"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LC_ALL", ""}, {"LANG", "ar_EG"}}, "ar"},
  };
  for (const auto& [variables, expected] : cases) {
    environment = variables;
    EXPECT_EQ(host::languageFromEnvironment(lookup), expected);
  }
}

TEST(Options, ABadOptionOrValueIsOneMessageNamingIt) {
  environment = {};
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--fps"}, "--fps"},
      {{"--fps", "0"}, "--fps"},
      {{"--fps", "sixty"}, "--fps"},
      {{"--lang", "english"}, "--lang"},
      {{"--platform", "windows"}, "--platform"},
      {{"--consent", "fail:x"}, "--consent"},
      {{"--consent-delay", "-1"}, "--consent-delay"},
      {{"--ads", "some"}, "--ads"},
      {{"--reward", "maybe"}, "--reward"},
      {{"--consent-choice", "yes"}, "--consent-choice"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"extra"}, "unknown option extra"},
      {{"--headless=no"}, "headless"},
      {{"--fps", "0", "--fps", "30"}, "bad value '0'"},
      {{"--consent-delay", "1.000001e9"}, "--consent-delay"},
      {{"--consent-user-delay", "2e11"}, "--consent-user-delay"},
      {{"--ad-load-delay", "1e300"}, "--ad-load-delay"},
      {{"--ad-duration", "inf"}, "--ad-duration"},
      {{"--reward-duration", "1e300"}, "--reward-duration: bad value '1e300'"},
      {{"--reward-duration", "nan"}, "--reward-duration"},
      // A joined option with an empty value does not take the next word as its value.
      {{"--fps=", "30"}, "--fps: bad value '': expected frames per second from 1 to 1000"},
      {{"--scenario=", "demo.txt"}, "--scenario: bad value ''"},
      {{"--lang=", "--headless"}, "--lang: bad value ''"},
  };
  for (const auto& [arguments, named] : cases) {
    const auto parsed = parse(arguments);
    ASSERT_TRUE(std::holds_alternative<host::OptionError>(parsed)) << named;
    const auto& message = std::get<host::OptionError>(parsed).message;
    EXPECT_NE(message.find(named), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

TEST(Options, ADelayTooLongForTheClockIsRefusedNamingTheOptionAndTheValue) {
  environment = {};
  for (const char* option : {"--consent-delay", "--consent-user-delay", "--ad-load-delay", "--ad-duration", "--reward-duration"}) {
    const auto parsed = parse({option, "1.000001e9"});
    ASSERT_TRUE(std::holds_alternative<host::OptionError>(parsed)) << option;
    EXPECT_EQ(std::get<host::OptionError>(parsed).message,
              std::string(option) + ": bad value '1.000001e9': expected a number of seconds from 0 to 1000000000");
  }
}

TEST(Options, TheLongestDelayReachesItsSetting) {
  environment = {{"HOME", "/home/user"}};
  const std::pair<const char*, std::function<double(const host::Options&)>> cases[] = {
      {"--consent-delay", [](const host::Options& options) { return options.consent.infoDelay; }},
      {"--consent-user-delay", [](const host::Options& options) { return options.consent.userDelay; }},
      {"--ad-load-delay", [](const host::Options& options) { return options.ads.loadDelay; }},
      {"--ad-duration", [](const host::Options& options) { return options.ads.interstitialDuration; }},
      {"--reward-duration", [](const host::Options& options) { return options.ads.rewardDuration; }},
  };
  for (const auto& [option, setting] : cases) {
    const auto parsed = parse({option, "1e9"});
    ASSERT_TRUE(std::holds_alternative<host::Options>(parsed)) << std::get<host::OptionError>(parsed).message;
    EXPECT_EQ(setting(std::get<host::Options>(parsed)), 1e9) << option;
  }
}

TEST(Options, ABadValueIsQuotedAsAShortPrintableExcerpt) {
  environment = {};
  const std::string huge(1 << 20, 'r');
  const std::string control = "r\x01\x1B[2J";
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"a megabyte value", {"--lang", huge.c_str()}},
      {"a megabyte unknown option", {huge.c_str()}},
      {"control bytes in a value", {"--platform", control.c_str()}},
      {"control bytes in an unknown option", {control.c_str()}},
  };
  for (const auto& [reason, arguments] : cases) {
    const auto parsed = parse(arguments);
    ASSERT_TRUE(std::holds_alternative<host::OptionError>(parsed)) << reason;
    const auto& message = std::get<host::OptionError>(parsed).message;
    EXPECT_LT(message.size(), 200U) << reason;
    EXPECT_TRUE(message.find("rrr…") != std::string::npos || message.find("r\\x01\\x1B[2J") != std::string::npos)
        << reason << ": " << message.substr(0, 100);
    for (char byte : message) EXPECT_FALSE(static_cast<unsigned char>(byte) < 0x20) << reason;
  }
}

TEST(Options, PathsComeOutWholeTakenAgainstTheCurrentFolder) {
  const std::string here = std::filesystem::current_path().string();
  using Path = std::function<std::string(const host::Options&)>;
  const Path dataDir = [](const host::Options& options) { return options.dataDir.value_or("none"); };
  const Path scenario = [](const host::Options& options) { return options.scenarioPath.value_or("none"); };
  const Path assets = [](const host::Options& options) { return options.assetsDir; };
  const Path home = [](const host::Options& options) { return options.home; };
  const Path dataHome = [](const host::Options& options) { return options.appDataHome; };
  const Path cacheHome = [](const host::Options& options) { return options.appCacheHome; };
  struct Case {
    const char* reason;
    std::map<std::string, std::string> variables;
    std::vector<const char*> arguments;
    Path path;
    std::string expected;
  };
  const Case cases[] = {
      {"a relative data folder", {}, {"--data-dir", "data"}, dataDir, here + "/data"},
      {"a data folder named like an option", {}, {"--data-dir", "-x"}, dataDir, here + "/-x"},
      {"a data folder joined to its option, beside the current one", {}, {"--data-dir=../up/data"}, dataDir, here + "/../up/data"},
      {"a whole data folder stays itself", {}, {"--data-dir", "/srv/data"}, dataDir, "/srv/data"},
      {"a relative scenario", {{"HOME", "/home/user"}}, {"--scenario", "scenarios/demo.txt"}, scenario, here + "/scenarios/demo.txt"},
      {"standard input is no path", {{"HOME", "/home/user"}}, {"--scenario", "-"}, scenario, "-"},
      {"relative assets", {{"HOME", "/home/user"}}, {"--assets", "assets"}, assets, here + "/assets"},
      {"a relative home is none for the gallery, as the base-directory rules have it", {{"HOME", "me"}}, {}, home, ""},
      {"the data home under a relative home", {{"HOME", "me"}}, {}, dataHome, here + "/me/.local/share/modcatalog"},
      {"a relative XDG_DATA_HOME is none", {{"HOME", "/home/user"}, {"XDG_DATA_HOME", "data"}}, {}, dataHome,
       "/home/user/.local/share/modcatalog"},
      {"the cache home under a relative home", {{"HOME", "me"}}, {}, cacheHome, here + "/me/.cache/modcatalog"},
  };
  for (const auto& [reason, variables, arguments, path, expected] : cases) {
    environment = variables;
    const auto parsed = parse(arguments);
    ASSERT_TRUE(std::holds_alternative<host::Options>(parsed)) << reason << ": " << std::get<host::OptionError>(parsed).message;
    EXPECT_EQ(path(std::get<host::Options>(parsed)), expected) << reason;
  }
}

TEST(Options, TheDataHomeFollowsTheBaseDirectoryRulesAndWithoutOneADataFolderMustBeGiven) {
  struct Case {
    const char* reason;
    std::map<std::string, std::string> variables;
    std::vector<const char*> arguments;
    std::optional<std::string> dataHome;
  };
  const Case cases[] = {
      {"an absolute XDG_DATA_HOME", {{"HOME", "/home/user"}, {"XDG_DATA_HOME", "/data"}}, {}, "/data/modcatalog"},
      {"an absolute XDG_DATA_HOME needs no home", {{"XDG_DATA_HOME", "/data"}}, {}, "/data/modcatalog"},
      {"the home's .local/share", {{"HOME", "/home/user"}}, {}, "/home/user/.local/share/modcatalog"},
      {"an empty home is none", {{"HOME", ""}}, {}, std::nullopt},
      {"no home and no data home", {}, {}, std::nullopt},
      {"no home and a relative data home", {{"XDG_DATA_HOME", "data"}}, {}, std::nullopt},
      {"no home, but a data folder", {}, {"--data-dir", "/srv/data"}, ""},
      {"no home, but help is asked for", {}, {"--help"}, ""},
  };
  for (const auto& [reason, variables, arguments, dataHome] : cases) {
    SCOPED_TRACE(reason);
    environment = variables;
    const auto parsed = parse(arguments);
    if (!dataHome) {
      ASSERT_TRUE(std::holds_alternative<host::OptionError>(parsed));
      EXPECT_EQ(std::get<host::OptionError>(parsed).message,
                "no place for the app's data: HOME is not set and XDG_DATA_HOME is not an absolute path; set one of them "
                "or give --data-dir DIR");
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<host::Options>(parsed)) << std::get<host::OptionError>(parsed).message;
    EXPECT_EQ(std::get<host::Options>(parsed).appDataHome, *dataHome);
  }
}

TEST(Options, TheCacheHomeFollowsTheBaseDirectoryRulesAndIsNoneWithoutThem) {
  struct Case {
    const char* reason;
    std::map<std::string, std::string> variables;
    std::string cacheHome;
  };
  const Case cases[] = {
      {"an absolute XDG_CACHE_HOME", {{"HOME", "/home/user"}, {"XDG_CACHE_HOME", "/cache"}}, "/cache/modcatalog"},
      {"the home's .cache", {{"HOME", "/home/user"}}, "/home/user/.cache/modcatalog"},
      {"a relative XDG_CACHE_HOME is none", {{"HOME", "/home/user"}, {"XDG_CACHE_HOME", "cache"}}, "/home/user/.cache/modcatalog"},
      {"no home and no cache home", {{"XDG_DATA_HOME", "/data"}}, ""},
  };
  for (const auto& [reason, variables, cacheHome] : cases) {
    environment = variables;
    const auto parsed = parse({});
    ASSERT_TRUE(std::holds_alternative<host::Options>(parsed)) << reason << ": " << std::get<host::OptionError>(parsed).message;
    EXPECT_EQ(std::get<host::Options>(parsed).appCacheHome, cacheHome) << reason;
  }
}

// The test's current folder, removed while the test is in it; the earlier one back at its end.
class InARemovedFolder {
 public:
  InARemovedFolder() : earlier_(std::filesystem::current_path()) {
    std::filesystem::create_directory(scratch_.path() + "/gone");
    std::filesystem::current_path(scratch_.path() + "/gone");
    std::filesystem::remove(scratch_.path() + "/gone");
  }
  InARemovedFolder(const InARemovedFolder&) = delete;
  InARemovedFolder& operator=(const InARemovedFolder&) = delete;
  ~InARemovedFolder() { std::filesystem::current_path(earlier_); }

 private:
  testing_support::ScratchDirectory scratch_;
  std::filesystem::path earlier_;
};

TEST(Options, ARelativePathWithoutACurrentFolderIsRefusedNamingTheOption) {
  environment = {{"HOME", "/home/user"}};
  const InARemovedFolder removed;
  const auto relative = parse({"--data-dir", "data"});
  ASSERT_TRUE(std::holds_alternative<host::OptionError>(relative));
  EXPECT_EQ(std::get<host::OptionError>(relative).message,
            "--data-dir: cannot take 'data' against the current folder: No such file or directory");
  const auto whole = parse({"--data-dir", "/srv/data", "--assets", "/srv/assets", "--scenario", "/srv/demo.txt"});
  EXPECT_TRUE(std::holds_alternative<host::Options>(whole)) << "whole paths need no current folder";
}

TEST(Options, ARepeatedOptionTakesItsLastValue) {
  environment = {{"HOME", "/home/user"}};
  const auto parsed = parse({"--fps", "30", "--fps", "40", "--ads", "nofill", "--ads", "manual", "--scenario", "a.txt",
                             "--scenario", "-", "--headless", "--headless"});
  ASSERT_TRUE(std::holds_alternative<host::Options>(parsed)) << std::get<host::OptionError>(parsed).message;
  const auto& options = std::get<host::Options>(parsed);
  EXPECT_EQ(options.framesPerSecond, 40);
  EXPECT_EQ(options.ads.fill, platform::AdFill::Manual);
  EXPECT_EQ(options.scenarioPath, "-");
  EXPECT_TRUE(options.headless);
}

TEST(Options, WithoutOptionsEverySettingHasItsDefault) {
  environment = {{"XDG_DATA_HOME", "/data"}, {"LANG", "de_DE.UTF-8"}};
  const auto parsed = parse({});
  ASSERT_TRUE(std::holds_alternative<host::Options>(parsed));
  const auto& options = std::get<host::Options>(parsed);
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.help);
  EXPECT_FALSE(options.scenarioPath.has_value());
  EXPECT_EQ(options.framesPerSecond, 60);
  EXPECT_EQ(options.language, "de");
  EXPECT_EQ(options.platform, engine::RuntimePlatform::Android);
  EXPECT_EQ(options.screenHeight, 960);
  EXPECT_EQ(options.appDataHome, "/data/modcatalog");
  EXPECT_FALSE(options.dataDir.has_value());
  EXPECT_FALSE(options.assetsDir.empty());
  EXPECT_EQ(options.consent.mode, platform::ConsentMode::None);
  EXPECT_DOUBLE_EQ(options.consent.infoDelay, 0.5);
  EXPECT_EQ(options.consent.choice, platform::ConsentStatus::Personalized);
  EXPECT_DOUBLE_EQ(options.consent.userDelay, 2);
  EXPECT_EQ(options.ads.fill, platform::AdFill::Fill);
  EXPECT_DOUBLE_EQ(options.ads.loadDelay, 0.5);
  EXPECT_DOUBLE_EQ(options.ads.interstitialDuration, 3);
  EXPECT_DOUBLE_EQ(options.ads.rewardDuration, 5);
  EXPECT_EQ(options.ads.rewardOutcome, platform::RewardOutcome::Finish);
}

TEST(Options, HelpIsAskedForByEitherName) {
  environment = {};
  for (const char* option : {"--help", "-h"}) {
    const auto parsed = parse({"--fps", "30", option});
    ASSERT_TRUE(std::holds_alternative<host::Options>(parsed)) << option;
    EXPECT_TRUE(std::get<host::Options>(parsed).help) << option;
  }
}

TEST(Options, TheUsageListsEveryOptionWithItsValues) {
  const std::string text = host::usage();
  const char* const listed[] = {
      "--headless", "--scenario FILE|-", "--fps N", "--lang CODE", "--platform android|editor-windows|linux|ios",
      "--screen-height N", "--data-dir DIR", "--assets DIR",
      "--consent none|unknown|form|form-error|fail:CODE|manual", "--consent-delay S",
      "--consent-choice personalized|non-personalized", "--consent-user-delay S", "--ads fill|nofill|manual",
      "--ad-load-delay S", "--ad-duration S", "--reward-duration S", "--reward finish|skip", "--help",
  };
  for (const char* option : listed) EXPECT_NE(text.find(option), std::string::npos) << option << "\n" << text;
}

// Each option says its default once, and the help sends the reader to the reference beside the
// program's data, not to a folder of the source tree.
TEST(Options, TheUsageSaysEachDefaultOnceAndNamesTheReferenceItShips) {
  const std::string text = host::usage();
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string line = text.substr(from, end - from);
    const std::size_t first = line.find("(default");
    if (first != std::string::npos) {
      EXPECT_EQ(line.find("(default", first + 1), std::string::npos) << line;
    }
    from = end + 1;
  }
  EXPECT_NE(text.find("See " + platform::install_paths::headlessReference() + " for scenarios"), std::string::npos) << text;
  EXPECT_EQ(text.find("See docs/"), std::string::npos) << text;
}

}  // namespace
