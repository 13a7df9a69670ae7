#include <gtest/gtest.h>

#include <string>

#include "platform/host/Scenario.h"

namespace {

std::variant<host::Scenario, host::ScenarioError> parse(const std::string& text) {
  return host::parseScenario(text);
}

std::string errorOf(const std::string& text) {
  const auto parsed = parse(text);
  if (!std::holds_alternative<host::ScenarioError>(parsed)) return "no error";
  return std::get<host::ScenarioError>(parsed).message;
}

TEST(Scenario, CommandsCommentsAndBlankLinesParse) {
  const auto parsed = parse(
      "# a comment\n\nwait 26\nframe\nframe 3\ncall AdsDemo.LoadScene s7 # trailing comment\ntap homeMods\nkey back\n"
      "drag picture 0 -12.5\nlang ru\nconsent info-updated GDPR UNKNOWN\nconsent info-failed 2 no network here\n"
      "consent form-closed PERSONALIZED\nconsent answer TRUE\nad onRewardedVideoFinished 1 coins\nad ready 3 yes\n"
      "permission write-external-storage 0\ndump\ndump AdsDemo.toast\n");
  ASSERT_TRUE(std::holds_alternative<host::Scenario>(parsed))
      << std::get<host::ScenarioError>(parsed).message;
  const auto& lines = std::get<host::Scenario>(parsed);
  ASSERT_EQ(lines.size(), 17U);
  EXPECT_EQ(lines[0].number, 3);
  const auto& call = std::get<host::CallCommand>(lines[3].command);
  EXPECT_EQ(call.script(), "AdsDemo");
  EXPECT_EQ(call.handler(), "LoadScene");
  EXPECT_EQ(call.argument(), "s7");
  EXPECT_FLOAT_EQ(std::get<host::DragCommand>(lines[6].command).dy, -12.5F);
  EXPECT_EQ(std::get<host::ConsentCommand>(lines[9].command).reason, "no network here");
  EXPECT_EQ(std::get<host::FrameCommand>(lines[2].command).count, 3);
  EXPECT_EQ(std::get<host::KeyCommand>(lines[5].command).key, host::Key::Back);
}

TEST(Scenario, EveryKeyParsesByItsName) {
  const std::pair<const char*, host::Key> cases[] = {
      {"back", host::Key::Back},   {"tab", host::Key::Tab},     {"shift+tab", host::Key::ShiftTab},
      {"left", host::Key::Left},   {"right", host::Key::Right}, {"up", host::Key::Up},
      {"down", host::Key::Down},   {"enter", host::Key::Enter}, {"space", host::Key::Space},
  };
  for (const auto& [name, key] : cases) {
    const auto parsed = parse(std::string("key ") + name + "\n");
    ASSERT_TRUE(std::holds_alternative<host::Scenario>(parsed)) << name;
    EXPECT_EQ(std::get<host::KeyCommand>(std::get<host::Scenario>(parsed)[0].command).key, key) << name;
  }
}

TEST(Scenario, ABadLineStopsTheWholeScenarioNamingItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"fly away", "scenario:1: unknown command 'fly'"},
      {"wait", "scenario:1: wrong number of arguments"},
      {"wait soon", "scenario:1: bad number 'soon'"},
      {"wait -1", "scenario:1: wait needs 0 or more seconds"},
      {"frame 2 3", "scenario:1: wrong number of arguments"},
      {"call AdsDemo", "scenario:1: expected Script.handler"},
      {"key home", "scenario:1: a key is back, tab, shift+tab, left, right, up, down, enter or space"},
      {"key Tab", "scenario:1: a key is back"},
      {"key shift tab", "scenario:1: wrong number of arguments"},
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
      {"wait 1.000001e9", "scenario:1: wait '1.000001e9' is longer than the clock takes"},
      {"wait 2e11", "scenario:1: wait '2e11' is longer than the clock takes"},
      {"wait 1e300", "scenario:1: wait '1e300' is longer than the clock takes"},
      {"wait 1e400", "scenario:1: bad number '1e400' for wait: out of range"},
      {"wait nan", "scenario:1: bad number 'nan'"},
      {"frame 99999999999", "scenario:1: bad number '99999999999' for frame: out of range"},
      {"ad onRewardedVideoFinished nan coins", "scenario:1: bad argument 'nan' for onRewardedVideoFinished"},
      {"ad onRewardedVideoFinished inf coins", "scenario:1: bad argument 'inf' for onRewardedVideoFinished"},
      {"ad onRewardedVideoFinished -infinity coins", "scenario:1: bad argument '-infinity'"},
      {"ad onRewardedVideoFinished 1e400 coins", "scenario:1: bad argument '1e400'"},
  };
  for (const auto& [text, message] : cases) {
    const auto parsed = parse(text);
    ASSERT_TRUE(std::holds_alternative<host::ScenarioError>(parsed)) << text;
    EXPECT_TRUE(std::get<host::ScenarioError>(parsed).message.starts_with(message))
        << std::get<host::ScenarioError>(parsed).message;
  }
}

TEST(Scenario, ValuesAtTheLimitsAreTaken) {
  const std::pair<const char*, const char*> cases[] = {
      {"the longest wait", "wait 1e9"},
      {"the longest wait written out", "wait 1000000000"},
      {"no wait at all", "wait 0"},
      {"the most frames a line holds", "frame 2147483647"},
      {"a huge but finite reward", "ad onRewardedVideoFinished 1e300 coins"},
      {"a negative reward", "ad onRewardedVideoFinished -2.5 coins"},
  };
  for (const auto& [reason, text] : cases) EXPECT_EQ(errorOf(text), "no error") << reason;
}

TEST(Scenario, AByteOrderMarkAtTheStartIsNotPartOfTheFirstCommand) {
  const auto parsed = parse("\xEF\xBB\xBFwait 1\ndump\n");
  ASSERT_TRUE(std::holds_alternative<host::Scenario>(parsed)) << errorOf("\xEF\xBB\xBFwait 1\n");
  const auto& lines = std::get<host::Scenario>(parsed);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(std::get<host::WaitCommand>(lines[0].command).seconds, 1.0);
  // Only at the start of the file: anywhere else it is part of the line.
  EXPECT_TRUE(errorOf("wait 1\n\xEF\xBB\xBF" "dump\n").starts_with("scenario:2: unknown command"));
}

TEST(Scenario, AMessageQuotesAShortExcerptOfTheToken) {
  const std::string huge(1 << 20, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"megabyte command", huge + " 1"},
      {"megabyte number", "wait " + huge},
      {"megabyte ad argument", "ad onRewardedVideoFinished " + huge + " coins"},
      {"megabyte consent status", "consent form-closed " + huge},
      {"megabyte dotted name", "call " + huge},
  };
  for (const auto& [reason, text] : cases) {
    const std::string message = errorOf(text);
    EXPECT_TRUE(message.starts_with("scenario:1: ")) << reason << ": " << message.substr(0, 80);
    EXPECT_LT(message.size(), 200U) << reason;
    EXPECT_NE(message.find("xxx…"), std::string::npos) << reason << ": " << message.substr(0, 80);
  }
}

TEST(Scenario, AMessageShowsControlBytesAsEscapes) {
  struct Case {
    const char* reason;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"a NUL byte", std::string("wa\0it 1", 8), "scenario:1: unknown command 'wa\\x00it'"},
      {"a bell", "wa\ait 1", "scenario:1: unknown command 'wa\\x07it'"},
      {"a terminal escape sequence", "\x1B[2Jwait 1", "scenario:1: unknown command '\\x1B[2Jwait'"},
      {"a delete", "wait\x7F" " 1", "scenario:1: unknown command 'wait\\x7F'"},
      {"a byte that is not UTF-8", "w\xFF" "ait 1", "scenario:1: unknown command 'w\\xFFait'"},
      {"a C1 control character (CSI)", "wait\xC2\x9B" "2J 1", "scenario:1: unknown command 'wait\\xC2\\x9B2J'"},
      {"a next-line character", "wa\xC2\x85it 1", "scenario:1: unknown command 'wa\\xC2\\x85it'"},
      {"the first character after the controls is kept", "wait\xC2\xA0 1", "scenario:1: unknown command 'wait\xC2\xA0'"},
  };
  for (const auto& [reason, text, message] : cases) EXPECT_EQ(errorOf(text), message) << reason;
}

TEST(Scenario, TheLineNumberCountsCommentsAndBlankLines) {
  const auto parsed = parse("# one\n\nwait 1\nbogus\n");
  ASSERT_TRUE(std::holds_alternative<host::ScenarioError>(parsed));
  EXPECT_TRUE(std::get<host::ScenarioError>(parsed).message.starts_with("scenario:4: "));
}

}  // namespace
