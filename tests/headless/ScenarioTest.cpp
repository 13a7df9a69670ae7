#include <gtest/gtest.h>

#include <sstream>

#include "platform/host/Scenario.h"

namespace {

std::variant<std::vector<host::ScenarioLine>, host::ScenarioError> parse(const std::string& text) {
  std::istringstream input(text);
  return host::parseScenario(input);
}

TEST(Scenario, CommandsCommentsAndBlankLinesParse) {
  const auto parsed = parse(
      "# a comment\n\nwait 26\nframe\nframe 3\ncall AdsDemo.LoadScene s7 # trailing comment\ntap homeMods\nkey back\n"
      "drag picture 0 -12.5\nlang ru\nconsent info-updated GDPR UNKNOWN\nconsent info-failed 2 no network here\n"
      "consent form-closed PERSONALIZED\nconsent answer TRUE\nad onRewardedVideoFinished 1 coins\nad ready 3 yes\n"
      "permission write-external-storage 0\ndump\ndump AdsDemo.toast\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<host::ScenarioLine>>(parsed))
      << std::get<host::ScenarioError>(parsed).message;
  const auto& lines = std::get<std::vector<host::ScenarioLine>>(parsed);
  ASSERT_EQ(lines.size(), 17U);
  EXPECT_EQ(lines[0].number, 3);
  const auto& call = std::get<host::CallCommand>(lines[3].command);
  EXPECT_EQ(call.script, "AdsDemo");
  EXPECT_EQ(call.handler, "LoadScene");
  EXPECT_EQ(call.argument, "s7");
  EXPECT_FLOAT_EQ(std::get<host::DragCommand>(lines[6].command).dy, -12.5F);
  EXPECT_EQ(std::get<host::ConsentCommand>(lines[9].command).reason, "no network here");
  EXPECT_EQ(std::get<host::FrameCommand>(lines[2].command).count, 3);
}

TEST(Scenario, ABadLineStopsTheWholeScenarioNamingItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"fly away", "scenario:1: unknown command 'fly'"},
      {"wait", "scenario:1: wrong number of arguments"},
      {"wait soon", "scenario:1: bad number 'soon'"},
      {"wait -1", "scenario:1: wait needs 0 or more seconds"},
      {"frame 2 3", "scenario:1: wrong number of arguments"},
      {"call AdsDemo", "scenario:1: expected Script.handler"},
      {"key home", "scenario:1: the only key is back"},
      {"drag x 1", "scenario:1: wrong number of arguments"},
      {"lang russian", "scenario:1: expected a two-letter"},
      {"consent info-updated GDPR", "scenario:1: expected: consent info-updated"},
      {"consent form-closed MAYBE", "scenario:1: unknown consent status"},
      {"ad onInterstitialLoaded", "scenario:1: onInterstitialLoaded takes 1 arguments"},
      {"ad onInterstitialLoaded yes", "scenario:1: bad argument 'yes'"},
      {"ad onNothing", "scenario:1: unknown advertising event"},
      {"ad ready 3 perhaps", "scenario:1: expected: ad ready KIND yes|no"},
      {"permission camera 0", "scenario:1: unknown permission"},
      {"shot", "scenario:1: wrong number of arguments"},
      {"shot picture.jpg", "scenario:1: shot writes a PNG file"},
  };
  for (const auto& [text, message] : cases) {
    const auto parsed = parse(text);
    ASSERT_TRUE(std::holds_alternative<host::ScenarioError>(parsed)) << text;
    EXPECT_TRUE(std::get<host::ScenarioError>(parsed).message.starts_with(message))
        << std::get<host::ScenarioError>(parsed).message;
  }
}

TEST(Scenario, TheLineNumberCountsCommentsAndBlankLines) {
  const auto parsed = parse("# one\n\nwait 1\nbogus\n");
  ASSERT_TRUE(std::holds_alternative<host::ScenarioError>(parsed));
  EXPECT_TRUE(std::get<host::ScenarioError>(parsed).message.starts_with("scenario:4: "));
}

}  // namespace
