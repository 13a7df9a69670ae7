#include "platform/host/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/InstallPaths.h"

namespace host {
namespace {

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> seconds(std::string_view text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

bool isLanguageCode(std::string_view code) {
  return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

std::optional<engine::RuntimePlatform> platformNamed(std::string_view name) {
  for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::WindowsEditor,
                        engine::RuntimePlatform::Linux, engine::RuntimePlatform::IPhone}) {
    if (engine::platformName(platform) == name) return platform;
  }
  return std::nullopt;
}

bool takesValue(std::string_view option) {
  constexpr std::string_view valued[] = {"--scenario", "--fps", "--lang", "--platform", "--screen-height",
                                         "--data-dir", "--assets", "--consent", "--consent-delay",
                                         "--consent-choice", "--consent-user-delay", "--ads", "--ad-load-delay",
                                         "--ad-duration", "--reward-duration", "--reward"};
  for (std::string_view known : valued) {
    if (known == option) return true;
  }
  return false;
}

std::string home(Environment environment) { return environment("HOME").value_or("."); }

std::string defaultDataDir(Environment environment) {
  if (auto dataHome = environment("XDG_DATA_HOME"); dataHome && !dataHome->empty()) return *dataHome + "/modcatalog";
  return home(environment) + "/.local/share/modcatalog";
}

}  // namespace

std::string languageFromEnvironment(Environment environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const auto value = environment(name);
    if (!value || value->empty()) continue;
    const std::string code = value->substr(0, value->find_first_of("_.@-"));
    if (code == "C" || code == "POSIX") return "en";
    if (isLanguageCode(code)) return code;
  }
  return "en";
}

std::string usage() {
  return "usage: modcatalog [--headless] [--scenario FILE|-] [--fps N] [--lang CODE] [--platform NAME]\n"
         "                  [--screen-height N] [--data-dir DIR] [--assets DIR]\n"
         "                  [--consent none|unknown|form|form-error|fail:CODE|manual] [--consent-delay S]\n"
         "                  [--consent-choice personalized|non-personalized] [--consent-user-delay S]\n"
         "                  [--ads fill|nofill|manual] [--ad-load-delay S] [--ad-duration S]\n"
         "                  [--reward-duration S] [--reward finish|skip]\n"
         "See docs/headless.md for scenarios and the trace.\n";
}

std::variant<Options, OptionError> parseOptions(int argc, const char* const* argv, Environment environment) {
  Options options;
  options.language = languageFromEnvironment(environment);
  options.dataDir = defaultDataDir(environment);
  options.assetsDir = std::string(install_paths::assetsDir);

  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--headless") {
      options.headless = true;
      continue;
    }
    if (option == "--help" || option == "-h") {
      options.help = true;
      continue;
    }
    if (!takesValue(option)) return OptionError{"unknown option " + std::string(option)};
    if (i + 1 >= argc) return OptionError{std::string(option) + " needs a value"};
    const std::string_view value = argv[++i];
    const auto bad = [&](std::string_view expected) {
      return OptionError{"bad value '" + std::string(value) + "' for " + std::string(option) + ": " + std::string(expected)};
    };
    const auto secondsInto = [&](double& target) -> std::optional<OptionError> {
      const auto parsed = seconds(value);
      if (!parsed) return bad("expected a number of seconds, 0 or more");
      target = *parsed;
      return std::nullopt;
    };
    std::optional<OptionError> failure;
    if (option == "--scenario") {
      options.scenarioPath = std::string(value);
    } else if (option == "--fps") {
      const auto fps = wholeNumber(value);
      if (!fps || *fps < 1 || *fps > 1000) return bad("expected frames per second from 1 to 1000");
      options.framesPerSecond = *fps;
    } else if (option == "--lang") {
      if (!isLanguageCode(value)) return bad("expected a two-letter ISO 639-1 code such as en or ru");
      options.language = std::string(value);
    } else if (option == "--platform") {
      const auto platform = platformNamed(value);
      if (!platform) return bad("expected android, editor-windows, linux or ios");
      options.platform = *platform;
    } else if (option == "--screen-height") {
      const auto height = wholeNumber(value);
      if (!height || *height < 1) return bad("expected a height in pixels");
      options.screenHeight = *height;
    } else if (option == "--data-dir") {
      if (value.empty()) return bad("expected a directory");
      options.dataDir = std::string(value);
    } else if (option == "--assets") {
      if (value.empty()) return bad("expected a directory");
      options.assetsDir = std::string(value);
    } else if (option == "--consent") {
      const auto mode = platform::consentModeNamed(value, options.consent.failureCode);
      if (!mode) return bad("expected none, unknown, form, form-error, fail:CODE or manual");
      options.consent.mode = *mode;
    } else if (option == "--consent-delay") {
      failure = secondsInto(options.consent.infoDelay);
    } else if (option == "--consent-choice") {
      if (value == "personalized") {
        options.consent.choice = platform::ConsentStatus::Personalized;
      } else if (value == "non-personalized") {
        options.consent.choice = platform::ConsentStatus::NonPersonalized;
      } else {
        return bad("expected personalized or non-personalized");
      }
    } else if (option == "--consent-user-delay") {
      failure = secondsInto(options.consent.userDelay);
    } else if (option == "--ads") {
      if (value == "fill") {
        options.ads.fill = platform::AdFill::Fill;
      } else if (value == "nofill") {
        options.ads.fill = platform::AdFill::NoFill;
      } else if (value == "manual") {
        options.ads.fill = platform::AdFill::Manual;
      } else {
        return bad("expected fill, nofill or manual");
      }
    } else if (option == "--ad-load-delay") {
      failure = secondsInto(options.ads.loadDelay);
    } else if (option == "--ad-duration") {
      failure = secondsInto(options.ads.interstitialDuration);
    } else if (option == "--reward-duration") {
      failure = secondsInto(options.ads.rewardDuration);
    } else if (option == "--reward") {
      if (value == "finish") {
        options.ads.rewardOutcome = platform::RewardOutcome::Finish;
      } else if (value == "skip") {
        options.ads.rewardOutcome = platform::RewardOutcome::Skip;
      } else {
        return bad("expected finish or skip");
      }
    }
    if (failure) return *failure;
  }
  return options;
}

}  // namespace host
