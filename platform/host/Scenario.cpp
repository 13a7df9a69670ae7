#include "platform/host/Scenario.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/services/AdEventNames.h"

namespace host {
namespace {

struct LineError {
  std::string what;
};

std::vector<std::string> words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> result;
  for (std::string word; stream >> word;) result.push_back(word);
  return result;
}

std::string rest(const std::vector<std::string>& parts, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < parts.size(); ++i) text += (i > from ? " " : "") + parts[i];
  return text;
}

template <class Number>
Number number(const std::string& text, const char* what) {
  Number value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
    throw LineError{"bad number '" + text + "' for " + what};
  }
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) throw LineError{"bad number '" + text + "' for " + what};
  }
  return value;
}

void expectCount(const std::vector<std::string>& parts, std::size_t least, std::size_t most, const char* form) {
  const std::size_t given = parts.size() - 1;
  if (given < least || given > most) throw LineError{"wrong number of arguments; expected: " + std::string(form)};
}

std::pair<std::string, std::string> dotted(const std::string& text, const char* form) {
  const auto dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
    throw LineError{"expected " + std::string(form) + ", got '" + text + "'"};
  }
  return {text.substr(0, dot), text.substr(dot + 1)};
}

ConsentCommand consent(const std::vector<std::string>& parts) {
  if (parts.size() < 2) throw LineError{"consent needs an event"};
  using Event = ConsentCommand::Event;
  const std::string& event = parts[1];
  ConsentCommand command{};
  command.event = Event::InfoUpdated;
  if (event == "info-updated") {
    if (parts.size() != 2 && parts.size() != 4) throw LineError{"expected: consent info-updated [ZONE STATUS]"};
    if (parts.size() == 4) {
      const auto zone = platform::zoneNamed(parts[2]);
      const auto status = platform::statusNamed(parts[3]);
      if (!zone) throw LineError{"unknown consent zone '" + parts[2] + "'"};
      if (!status) throw LineError{"unknown consent status '" + parts[3] + "'"};
      command.zone = *zone;
      command.status = *status;
    }
  } else if (event == "info-failed") {
    if (parts.size() < 4) throw LineError{"expected: consent info-failed CODE REASON..."};
    command.event = Event::InfoFailed;
    command.code = number<int>(parts[2], "the failure code");
    command.reason = rest(parts, 3);
  } else if (event == "form-loaded" || event == "form-opened") {
    if (parts.size() != 2) throw LineError{"consent " + event + " takes no arguments"};
    command.event = event == "form-loaded" ? Event::FormLoaded : Event::FormOpened;
  } else if (event == "form-error") {
    if (parts.size() < 3) throw LineError{"expected: consent form-error REASON..."};
    command.event = Event::FormError;
    command.reason = rest(parts, 2);
  } else if (event == "form-closed") {
    if (parts.size() != 3) throw LineError{"expected: consent form-closed STATUS"};
    const auto status = platform::statusNamed(parts[2]);
    if (!status) throw LineError{"unknown consent status '" + parts[2] + "'"};
    command.event = Event::FormClosed;
    command.status = *status;
  } else if (event == "answer") {
    if (parts.size() != 3) throw LineError{"expected: consent answer TRUE|FALSE|UNKNOWN"};
    const auto answer = platform::shouldShowNamed(parts[2]);
    if (!answer) throw LineError{"expected TRUE, FALSE or UNKNOWN, got '" + parts[2] + "'"};
    command.event = Event::Answer;
    command.answer = *answer;
  } else {
    throw LineError{"unknown consent event '" + event + "'"};
  }
  return command;
}

Command ad(const std::vector<std::string>& parts) {
  if (parts.size() < 2) throw LineError{"ad needs an event"};
  if (parts[1] == "ready") {
    if (parts.size() != 4 || (parts[3] != "yes" && parts[3] != "no")) throw LineError{"expected: ad ready KIND yes|no"};
    return AdReadyCommand{number<int>(parts[2], "the ad kind"), parts[3] == "yes"};
  }
  const platform::AdEventName* event = platform::findAdEvent(parts[1]);
  if (event == nullptr) throw LineError{"unknown advertising event '" + parts[1] + "'"};
  std::vector<std::string> arguments(parts.begin() + 2, parts.end());
  if (arguments.size() != event->arguments.size()) {
    throw LineError{parts[1] + " takes " + std::to_string(event->arguments.size()) + " arguments"};
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (!platform::argumentFits(event->arguments[i], arguments[i])) {
      throw LineError{"bad argument '" + arguments[i] + "' for " + parts[1]};
    }
  }
  return AdEventCommand{parts[1], std::move(arguments)};
}

Command command(const std::vector<std::string>& parts) {
  const std::string& name = parts[0];
  if (name == "wait") {
    expectCount(parts, 1, 1, "wait S");
    const double seconds = number<double>(parts[1], "wait");
    if (seconds < 0) throw LineError{"wait needs 0 or more seconds"};
    return WaitCommand{seconds};
  }
  if (name == "frame") {
    expectCount(parts, 0, 1, "frame [N]");
    const int count = parts.size() == 2 ? number<int>(parts[1], "frame") : 1;
    if (count < 0) throw LineError{"frame needs 0 or more frames"};
    return FrameCommand{count};
  }
  if (name == "call") {
    expectCount(parts, 1, 2, "call Script.handler [ARG]");
    auto [script, handler] = dotted(parts[1], "Script.handler");
    return CallCommand{script, handler, parts.size() == 3 ? std::optional<std::string>(parts[2]) : std::nullopt};
  }
  if (name == "tap") {
    expectCount(parts, 1, 1, "tap OBJECT");
    return TapCommand{parts[1]};
  }
  if (name == "key") {
    expectCount(parts, 1, 1, "key back");
    if (parts[1] != "back") throw LineError{"the only key is back"};
    return BackKeyCommand{};
  }
  if (name == "drag") {
    expectCount(parts, 3, 3, "drag OBJECT DX DY");
    return DragCommand{parts[1], number<float>(parts[2], "DX"), number<float>(parts[3], "DY")};
  }
  if (name == "lang") {
    expectCount(parts, 1, 1, "lang CODE");
    const std::string& code = parts[1];
    if (code.size() != 2 || !std::islower(static_cast<unsigned char>(code[0])) || !std::islower(static_cast<unsigned char>(code[1]))) {
      throw LineError{"expected a two-letter ISO 639-1 code, got '" + code + "'"};
    }
    return LangCommand{code};
  }
  if (name == "consent") return consent(parts);
  if (name == "ad") return ad(parts);
  if (name == "permission") {
    expectCount(parts, 2, 2, "permission NAME RESULT");
    if (parts[1] != "write-external-storage" && parts[1] != "access-coarse-location") {
      throw LineError{"unknown permission '" + parts[1] + "'"};
    }
    return PermissionCommand{parts[1], number<int>(parts[2], "the permission result")};
  }
  if (name == "dump") {
    expectCount(parts, 0, 1, "dump [Script.field]");
    if (parts.size() == 1) return DumpCommand{};
    auto [script, field] = dotted(parts[1], "Script.field");
    return DumpFieldCommand{script, field};
  }
  if (name == "shot") {
    expectCount(parts, 1, 1, "shot FILE");
    if (!parts[1].ends_with(".png")) throw LineError{"shot writes a PNG file: its name ends in .png"};
    return ShotCommand{parts[1]};
  }
  throw LineError{"unknown command '" + name + "'"};
}

}  // namespace

std::variant<std::vector<ScenarioLine>, ScenarioError> parseScenario(std::istream& input) {
  std::vector<ScenarioLine> lines;
  int number = 0;
  for (std::string line; std::getline(input, line);) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto parts = words(line);
    if (parts.empty()) continue;
    try {
      lines.push_back({number, command(parts)});
    } catch (const LineError& error) {
      return ScenarioError{"scenario:" + std::to_string(number) + ": " + error.what};
    }
  }
  return lines;
}

}  // namespace host
