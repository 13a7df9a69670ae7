#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/host/ScenarioClockRange.h"

namespace {

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\n";
  return text;
}

// The message, "fits" when the scenario fits the clock, or what went wrong before the check.
std::string checked(const std::string& text, int framesPerSecond,
                    double timeLimit = std::numeric_limits<double>::infinity()) {
  const auto parsed = host::parseScenario(text);
  if (const auto* error = std::get_if<host::ScenarioError>(&parsed)) return "parse: " + error->message;
  const auto error = host::checkFitsTheClock(std::get<host::Scenario>(parsed).lines(), framesPerSecond, timeLimit);
  return error ? error->message : "fits";
}

TEST(ScenarioClockRange, TheWholeScenarioMustFitTheTicks) {
  struct Case {
    const char* reason;
    std::string text;
    int framesPerSecond;
    std::string result;
  };
  // INT64_MAX ticks are 9.22e18: nine of the longest waits at 1000 frames per second (1e18 ticks
  // each), 153 at 60 (6e16 each); and 9223372036854 frames, 4294 lines of the most frames a line holds.
  const Case cases[] = {
      {"one longest wait at the fastest rate", "wait 1e9", 1000, "fits"},
      {"nine longest waits at the fastest rate", repeated("wait 1e9", 9), 1000, "fits"},
      {"the tenth longest wait at the fastest rate crosses", "# ten\n" + repeated("wait 1e9", 10), 1000,
       "scenario:11: the scenario runs past the end of the clock here"},
      {"153 longest waits at 60 fps", repeated("wait 1e9", 153), 60, "fits"},
      {"the 154th longest wait at 60 fps crosses", repeated("wait 1e9", 154), 60,
       "scenario:154: the scenario runs past the end of the clock here"},
      {"commands other than waits take no time", repeated("wait 1e9", 9) + repeated("dump", 5), 1000, "fits"},
      {"4294 lines of the most frames", repeated("frame 2147483647", 4294), 1000, "fits"},
      {"the 4295th line of the most frames crosses", repeated("frame 2147483647", 4295), 1000,
       "scenario:4295: the scenario runs past the end of the clock here"},
      {"frames after waits add up: 104 lines fit, the 105th crosses", repeated("wait 1e9", 9) + repeated("frame 2147483647", 105), 1000,
       "scenario:114: the scenario runs past the end of the clock here"},
      {"a frame count as long as the longest wait", "frame 1000000000", 1, "fits"},
      {"a frame count longer than the longest wait", "wait 1\nframe 1000000001", 1,
       "scenario:2: frame 1000000001 runs 1000000001 seconds at 1 frames per second, longer than the clock takes"},
  };
  for (const auto& [reason, text, framesPerSecond, result] : cases) {
    const std::string message = checked(text, framesPerSecond);
    EXPECT_TRUE(message.starts_with(result)) << reason << ": " << message;
  }
}

// The time limit (--time-limit, an hour by default) bounds the virtual time a scenario may run in
// all, waits and frames alike, so that a slip such as `wait 999999999` is refused before it runs.
TEST(ScenarioClockRange, TheRunStaysWithinItsTimeLimit) {
  struct Case {
    const char* reason;
    std::string text;
    std::string result;
  };
  const Case cases[] = {
      {"an hour of waits", repeated("wait 900", 4), "fits"},
      {"a moment past the hour", repeated("wait 900", 4) + "wait 0.1\n", "scenario:5: the scenario runs past its time limit here: 3600.1 virtual seconds, more than the 3600 that --time-limit gives"},
      {"a wait a person mistyped", "wait 999999999", "scenario:1: the scenario runs past its time limit here"},
      {"an hour of frames", "frame 216000", "fits"},
      {"a frame past the hour", "frame 216001", "scenario:1: the scenario runs past its time limit here"},
  };
  for (const auto& [reason, text, result] : cases) {
    const std::string message = checked(text, 60, 3600);
    EXPECT_TRUE(message.starts_with(result)) << reason << ": " << message;
  }
}

}  // namespace
