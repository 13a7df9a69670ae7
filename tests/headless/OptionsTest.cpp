#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/host/Options.h"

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

TEST(Options, ValuesReachTheirSettings) {
  environment = {{"HOME", "/home/user"}};
  const auto parsed = parse({"--headless", "--scenario", "x.txt", "--fps", "30", "--lang", "ar", "--platform", "linux",
                             "--screen-height", "1920", "--consent", "fail:7", "--ads", "nofill", "--reward", "skip",
                             "--ad-duration", "1.5"});
  ASSERT_TRUE(std::holds_alternative<host::Options>(parsed));
  const auto& options = std::get<host::Options>(parsed);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.scenarioPath, "x.txt");
  EXPECT_EQ(options.framesPerSecond, 30);
  EXPECT_EQ(options.language, "ar");
  EXPECT_EQ(options.platform, engine::RuntimePlatform::Linux);
  EXPECT_EQ(options.screenHeight, 1920);
  EXPECT_EQ(options.consent.mode, platform::ConsentMode::Fail);
  EXPECT_EQ(options.consent.failureCode, 7);
  EXPECT_EQ(options.ads.fill, platform::AdFill::NoFill);
  EXPECT_EQ(options.ads.rewardOutcome, platform::RewardOutcome::Skip);
  EXPECT_DOUBLE_EQ(options.ads.interstitialDuration, 1.5);
  EXPECT_EQ(options.dataDir, "/home/user/.local/share/modcatalog");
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
  };
  for (const auto& [arguments, named] : cases) {
    const auto parsed = parse(arguments);
    ASSERT_TRUE(std::holds_alternative<host::OptionError>(parsed)) << named;
    const auto& message = std::get<host::OptionError>(parsed).message;
    EXPECT_NE(message.find(named), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

}  // namespace
