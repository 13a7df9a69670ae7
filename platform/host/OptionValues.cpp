#include "platform/host/OptionValues.h"

#include <charconv>
#include <cstdio>

#include "platform/engine/Clock.h"

namespace host {
namespace {

template <class Number>
bool readWhole(std::string_view text, Number& into) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), into);
  return !text.empty() && result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

}  // namespace

ValueKind<int> wholeNumber(int least, int most, std::string expected) {
  return {"N", std::move(expected),
          [least, most](std::string_view text, int& into) {
            int value = 0;
            if (!readWhole(text, value) || value < least || value > most) return false;
            into = value;
            return true;
          },
          [](const int& value) { return std::to_string(value); }};
}

namespace {

// A number of seconds that `accepts` takes, shown as the shortest text that gives it back.
ValueKind<double> secondsWithin(std::string expected, bool (*accepts)(double)) {
  return {"S", std::move(expected),
          [accepts](std::string_view text, double& into) {
            double value = 0;
            if (!readWhole(text, value) || !accepts(value)) return false;
            into = value;
            return true;
          },
          [](const double& value) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%g", value);
            return std::string(buffer);
          }};
}

}  // namespace

ValueKind<double> timeLimit() {
  return secondsWithin("expected a number of virtual seconds from 1 to 1e15",
                       [](double value) { return value >= 1 && value <= 1e15; });
}

ValueKind<double> seconds() {
  return secondsWithin("expected a number of seconds from 0 to " +
                           std::to_string(static_cast<long long>(engine::kLongestDurationSeconds)),
                       [](double value) { return engine::isRepresentableDuration(value); });
}

bool isLanguageCode(std::string_view code) {
  return code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z';
}

ValueKind<std::string> languageCode() {
  return {"CODE", "expected a two-letter ISO 639-1 code such as en or ru",
          [](std::string_view text, std::string& into) {
            if (!isLanguageCode(text)) return false;
            into = std::string(text);
            return true;
          },
          nullptr};
}

ValueKind<std::string> nonEmpty(std::string name, std::string expected) {
  return {std::move(name), std::move(expected),
          [](std::string_view value, std::string& into) {
            if (value.empty()) return false;
            into = std::string(value);
            return true;
          },
          nullptr};
}

ValueKind<std::optional<std::string>> directory() {
  return {"DIR", "expected a directory",
          [](std::string_view value, std::optional<std::string>& into) {
            if (value.empty()) return false;
            into = std::string(value);
            return true;
          },
          nullptr};
}

ValueKind<std::optional<std::string>> scenarioPath() {
  return {"FILE|-", "",
          [](std::string_view path, std::optional<std::string>& into) {
            into = std::string(path);
            return true;
          },
          nullptr};
}

ValueKind<engine::RuntimePlatform> platformName() {
  std::vector<std::pair<std::string, engine::RuntimePlatform>> choices;
  for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::WindowsEditor,
                        engine::RuntimePlatform::Linux, engine::RuntimePlatform::IPhone}) {
    choices.emplace_back(std::string(engine::platformName(platform)), platform);
  }
  return oneOf(std::move(choices));
}

ValueKind<platform::ConsentSimulationSettings> consentMode() {
  static const std::vector<std::string> names{"none", "unknown", "form", "form-error", "fail:CODE", "manual"};
  std::string name;
  for (const auto& each : names) name += (name.empty() ? "" : "|") + each;
  return {name, "expected none, unknown, form, form-error, fail:CODE or manual",
          [](std::string_view text, platform::ConsentSimulationSettings& into) {
            int code = into.failureCode;
            const auto mode = platform::consentModeNamed(text, code);
            if (!mode) return false;
            into.mode = *mode;
            into.failureCode = code;
            return true;
          },
          [](const platform::ConsentSimulationSettings& current) {
            if (current.mode == platform::ConsentMode::Fail) return "fail:" + std::to_string(current.failureCode);
            for (const auto& each : names) {
              int code = 0;
              if (platform::consentModeNamed(each, code) == current.mode) return each;
            }
            return std::string();
          }};
}

}  // namespace host
