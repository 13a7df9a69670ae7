// The kinds of value that the command line's options take: how the help names each, what a bad
// value's message expects, how the text is read into its setting and how a default is shown. Reading
// is strict (the whole text, decimal only, no nan or inf), so a value means the same on every run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/simulated/SimulatedConsent.h"

namespace host {

template <class Value>
struct ValueKind {
  std::string name;
  std::string expected;
  // False, leaving `into` as it was, for a text that is not a value of the kind.
  std::function<bool(std::string_view text, Value& into)> read;
  // Empty where the default depends on the environment and the option's description says so.
  std::function<std::string(const Value&)> show;
};

ValueKind<int> wholeNumber(int least, int most, std::string expected);
// From 0 to the longest duration the clock takes, so that no delay overflows the ticks later.
ValueKind<double> seconds();
// A bound on a whole run's virtual time, in seconds: from 1 to 1e15, beyond what any clock rate
// holds, so that a run can be let go to the end of its clock.
ValueKind<double> timeLimit();
bool isLanguageCode(std::string_view code);
ValueKind<std::string> languageCode();
ValueKind<std::string> nonEmpty(std::string name, std::string expected);
ValueKind<std::optional<std::string>> scenarioPath();
// A directory given on the command line; nothing when the option is not given.
ValueKind<std::optional<std::string>> directory();
ValueKind<engine::RuntimePlatform> platformName();
// The mode and, for fail:CODE, its code; the services own the names.
ValueKind<platform::ConsentSimulationSettings> consentMode();

// One of a few names, each standing for a value.
template <class Value>
ValueKind<Value> oneOf(std::vector<std::pair<std::string, Value>> choices) {
  std::string name;
  std::string expected = "expected ";
  for (std::size_t i = 0; i < choices.size(); ++i) {
    name += (i > 0 ? "|" : "") + choices[i].first;
    expected += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i].first;
  }
  return {name, expected,
          [choices](std::string_view text, Value& into) {
            for (const auto& [choiceName, value] : choices) {
              if (choiceName == text) {
                into = value;
                return true;
              }
            }
            return false;
          },
          [choices](const Value& current) {
            for (const auto& [choiceName, value] : choices) {
              if (value == current) return choiceName;
            }
            return std::string();
          }};
}

}  // namespace host
