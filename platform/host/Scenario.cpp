#include "platform/host/Scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/engine/Clock.h"
#include "platform/engine/Excerpt.h"
#include "platform/simulated/AdEventNames.h"

namespace host {

// A line is its number and a command of two views at most: 48 bytes, the text it views aside.
static_assert(sizeof(ScenarioLine) <= 48);

namespace {

struct LineError {
  std::string what;
};

// A token between quotes in a message.
std::string quoted(std::string_view token) { return "'" + engine::excerpt(token) + "'"; }

// Every command line is split into one list of words, cleared between lines, so that parsing a
// long scenario allocates for its commands alone.
using Words = std::vector<std::string_view>;

void splitWords(std::string_view line, Words& into) {
  constexpr std::string_view kSpaces = " \t\r\v\f";
  into.clear();
  for (auto start = line.find_first_not_of(kSpaces); start != std::string_view::npos;
       start = line.find_first_not_of(kSpaces, start)) {
    const auto end = std::min(line.find_first_of(kSpaces, start), line.size());
    into.push_back(line.substr(start, end - start));
    start = end;
  }
}

// The words from `from` on as one text with a space between each, written over the scenario's own
// copy of the line where they start: joined they are never longer than the part of the line they
// came from, and nothing of the line after them is read again.
std::string_view rest(const Words& parts, std::size_t from) {
  char* const start = const_cast<char*>(parts[from].data());
  char* out = start;
  for (std::size_t i = from; i < parts.size(); ++i) {
    if (i > from) *out++ = ' ';
    std::memmove(out, parts[i].data(), parts[i].size());
    out += parts[i].size();
  }
  return {start, static_cast<std::size_t>(out - start)};
}

// From the first of the words from `from` to the end of the last, as written.
std::string_view span(const Words& parts, std::size_t from) {
  if (from >= parts.size()) return {};
  const char* start = parts[from].data();
  return {start, static_cast<std::size_t>(parts.back().data() + parts.back().size() - start)};
}

template <class Number>
Number number(std::string_view text, const char* what) {
  Number value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool whole = result.ptr == text.data() + text.size();
  if (result.ec == std::errc::result_out_of_range && whole) {
    throw LineError{"bad number " + quoted(text) + " for " + what + ": out of range"};
  }
  if (result.ec != std::errc{} || !whole) throw LineError{"bad number " + quoted(text) + " for " + what};
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) throw LineError{"bad number " + quoted(text) + " for " + what};
  }
  return value;
}

std::string longestDurationText() { return std::to_string(static_cast<long long>(engine::kLongestDurationSeconds)); }

void expectCount(const Words& parts, std::size_t least, std::size_t most, const char* form) {
  const std::size_t given = parts.size() - 1;
  if (given < least || given > most) throw LineError{"wrong number of arguments; expected: " + std::string(form)};
}

std::pair<std::string_view, std::string_view> dotted(std::string_view text, const char* form) {
  const auto dot = text.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) {
    throw LineError{"expected " + std::string(form) + ", got " + quoted(text)};
  }
  return {text.substr(0, dot), text.substr(dot + 1)};
}

ConsentCommand consent(const Words& parts) {
  if (parts.size() < 2) throw LineError{"consent needs an event"};
  using Event = ConsentCommand::Event;
  const std::string_view event = parts[1];
  ConsentCommand command{};
  command.event = Event::InfoUpdated;
  if (event == "info-updated") {
    if (parts.size() != 2 && parts.size() != 4) throw LineError{"expected: consent info-updated [ZONE STATUS]"};
    if (parts.size() == 4) {
      const auto zone = platform::zoneNamed(parts[2]);
      const auto status = platform::statusNamed(parts[3]);
      if (!zone) throw LineError{"unknown consent zone " + quoted(parts[2])};
      if (!status) throw LineError{"unknown consent status " + quoted(parts[3])};
      command.zone = *zone;
      command.status = *status;
    }
  } else if (event == "info-failed") {
    if (parts.size() < 4) throw LineError{"expected: consent info-failed CODE REASON..."};
    command.event = Event::InfoFailed;
    command.code = number<int>(parts[2], "the failure code");
    command.reason = rest(parts, 3);
  } else if (event == "form-loaded" || event == "form-opened") {
    if (parts.size() != 2) throw LineError{"consent " + std::string(event) + " takes no arguments"};
    command.event = event == "form-loaded" ? Event::FormLoaded : Event::FormOpened;
  } else if (event == "form-error") {
    if (parts.size() < 3) throw LineError{"expected: consent form-error REASON..."};
    command.event = Event::FormError;
    command.reason = rest(parts, 2);
  } else if (event == "form-closed") {
    if (parts.size() != 3) throw LineError{"expected: consent form-closed STATUS"};
    const auto status = platform::statusNamed(parts[2]);
    if (!status) throw LineError{"unknown consent status " + quoted(parts[2])};
    command.event = Event::FormClosed;
    command.status = *status;
  } else if (event == "answer") {
    if (parts.size() != 3) throw LineError{"expected: consent answer TRUE|FALSE|UNKNOWN"};
    const auto answer = platform::shouldShowNamed(parts[2]);
    if (!answer) throw LineError{"expected TRUE, FALSE or UNKNOWN, got " + quoted(parts[2])};
    command.event = Event::Answer;
    command.answer = *answer;
  } else {
    throw LineError{"unknown consent event " + quoted(event)};
  }
  return command;
}

const char* expectedArgument(platform::EventArgument kind) {
  switch (kind) {
    case platform::EventArgument::Flag: return "true or false";
    case platform::EventArgument::Integer: return "an integer";
    case platform::EventArgument::Number: return "a finite number";
    case platform::EventArgument::Text: return "a text";
  }
  return "something else";
}

// The services' own check takes `nan` and `inf` for a number, which no app event ever carries.
bool fitsAsArgument(platform::EventArgument kind, std::string_view text) {
  if (!platform::argumentFits(kind, text)) return false;
  if (kind != platform::EventArgument::Number) return true;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return std::isfinite(value);
}

Command ad(const Words& parts) {
  if (parts.size() < 2) throw LineError{"ad needs an event"};
  if (parts[1] == "ready") {
    if (parts.size() != 4 || (parts[3] != "yes" && parts[3] != "no")) throw LineError{"expected: ad ready KIND yes|no"};
    return AdReadyCommand{number<int>(parts[2], "the ad kind"), parts[3] == "yes"};
  }
  const platform::AdEventName* event = platform::findAdEvent(parts[1]);
  if (event == nullptr) throw LineError{"unknown advertising event " + quoted(parts[1])};
  const std::size_t given = parts.size() - 2;
  if (given != event->arguments.size()) {
    throw LineError{std::string(parts[1]) + " takes " + std::to_string(event->arguments.size()) + " arguments"};
  }
  for (std::size_t i = 0; i < given; ++i) {
    if (!fitsAsArgument(event->arguments[i], parts[i + 2])) {
      throw LineError{"bad argument " + quoted(parts[i + 2]) + " for " + std::string(parts[1]) + ": expected " +
                      expectedArgument(event->arguments[i])};
    }
  }
  return AdEventCommand{parts[1], span(parts, 2)};
}

Command command(const Words& parts) {
  const std::string_view name = parts[0];
  if (name == "wait") {
    expectCount(parts, 1, 1, "wait S");
    const double seconds = number<double>(parts[1], "wait");
    if (seconds < 0) throw LineError{"wait needs 0 or more seconds"};
    if (!engine::isRepresentableDuration(seconds)) {
      throw LineError{"wait " + quoted(parts[1]) + " is longer than the clock takes: at most " +
                      longestDurationText() + " seconds"};
    }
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
    dotted(parts[1], "Script.handler");
    return CallCommand{parts[1], parts.size() == 3 ? parts[2] : std::string_view()};
  }
  if (name == "tap") {
    expectCount(parts, 1, 1, "tap OBJECT");
    return TapCommand{parts[1]};
  }
  if (name == "key") {
    expectCount(parts, 1, 1, "key NAME");
    const std::optional<Key> key = keyNamed(parts[1]);
    if (!key) throw LineError{"a key is " + std::string(kKeyNames)};
    return KeyCommand{*key};
  }
  if (name == "drag") {
    expectCount(parts, 3, 3, "drag OBJECT DX DY");
    return DragCommand{parts[1], number<float>(parts[2], "DX"), number<float>(parts[3], "DY")};
  }
  if (name == "lang") {
    expectCount(parts, 1, 1, "lang CODE");
    const std::string_view code = parts[1];
    if (code.size() != 2 || !std::islower(static_cast<unsigned char>(code[0])) || !std::islower(static_cast<unsigned char>(code[1]))) {
      throw LineError{"expected a two-letter ISO 639-1 code, got " + quoted(code)};
    }
    return LangCommand{code};
  }
  if (name == "consent") return consent(parts);
  if (name == "ad") return ad(parts);
  if (name == "permission") {
    expectCount(parts, 2, 2, "permission NAME RESULT");
    if (parts[1] != "write-external-storage" && parts[1] != "access-coarse-location") {
      throw LineError{"unknown permission " + quoted(parts[1])};
    }
    // Made in place: GCC 12 on arm64 takes the copy of a temporary command, padding and all, for a
    // read of bytes never written (-Wmaybe-uninitialized).
    const int result = number<int>(parts[2], "the permission result");
    return Command(std::in_place_type<PermissionCommand>, parts[1], result);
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
  throw LineError{"unknown command " + quoted(name)};
}

// The lines that may hold a command, those with a word before any `#`: enough room for them all.
std::size_t commandLinesIn(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\v\f";
  std::size_t count = 0;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    const auto first = line.find_first_not_of(kSpaces);
    if (first != std::string_view::npos && line[first] != '#') ++count;
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
  }
  return count;
}

}  // namespace

std::vector<std::string> AdEventCommand::arguments() const {
  Words words;
  splitWords(writtenArguments, words);
  return {words.begin(), words.end()};
}

std::variant<Scenario, ScenarioError> parseScenario(std::string text) {
  // The views of the commands point into this copy, which moves with the scenario without moving.
  auto owned = std::make_unique<std::string>(std::move(text));
  std::string_view rest = *owned;
  // Editors on some systems start a UTF-8 file with a byte-order mark; it carries no command.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  std::vector<ScenarioLine> lines;
  lines.reserve(commandLinesIn(rest));
  Words parts;
  int number = 0;
  while (!rest.empty()) {
    const auto newline = rest.find('\n');
    std::string_view line = rest.substr(0, newline);
    rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
    ++number;
    line = line.substr(0, line.find('#'));
    splitWords(line, parts);
    if (parts.empty()) continue;
    try {
      lines.push_back({number, command(parts)});
    } catch (const LineError& error) {
      return ScenarioError{"scenario:" + std::to_string(number) + ": " + error.what};
    }
  }
  return Scenario(std::move(owned), std::move(lines));
}

}  // namespace host
