// Feeds arbitrary bytes to the scenario parser, which reads files that anyone may hand the headless
// host, and checks what must hold for every input: no exception, a short printable message naming
// a line, and commands whose values the runner can take without checking them again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "FuzzFailure.h"
#include "platform/host/Scenario.h"

namespace {

// Long enough for any message of the parser, short enough that a message cannot carry a whole token.
constexpr std::size_t kLongestMessage = 300;

[[noreturn]] void fail(const char* what, std::string_view detail = {}) { fuzzing::fail("scenario", what, detail); }

// The code points of well-formed UTF-8, written out here rather than taken from Excerpt.cpp so that
// a fault there cannot hide itself; nothing when the text is not well formed.
std::optional<std::u32string> codePoints(std::string_view text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      length = 1;
      point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      point = lead & 0x1Fu;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      point = lead & 0x0Fu;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      point = lead & 0x07u;
      least = 0x10000;
    } else {
      return std::nullopt;
    }
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3Fu);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    points.push_back(point);
    i += length;
  }
  return points;
}

// C0 controls, delete and the C1 controls: what a terminal may act on instead of showing.
bool isControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

std::size_t lineCount(std::string_view text) {
  std::size_t count = 1;
  for (const char c : text) count += c == '\n' ? 1 : 0;
  return count;
}

void checkMessage(const std::string& message, std::string_view text) {
  if (!message.starts_with("scenario:")) fail("message without the scenario: prefix", message);
  if (message.size() > kLongestMessage) fail("message too long", message);
  const auto points = codePoints(message);
  if (!points) fail("message that is not UTF-8", message);
  for (const char32_t point : *points) {
    if (isControl(point)) fail("message with a raw control character", message);
  }
  std::size_t at = std::string_view("scenario:").size();
  std::size_t line = 0;
  while (at < message.size() && message[at] >= '0' && message[at] <= '9' && line <= lineCount(text)) {
    line = line * 10 + static_cast<std::size_t>(message[at] - '0');
    ++at;
  }
  if (line == 0 || line > lineCount(text)) fail("message naming no line of the text", message);
  if (message.compare(at, 2, ": ") != 0) fail("message without ': ' after the line", message);
}

// A token is what lies between blanks, before a comment, on one line.
void checkToken(std::string_view token, const char* what) {
  if (token.empty()) fail("empty token", what);
  if (token.find_first_of(" \t\r\v\f\n#") != std::string_view::npos) fail("token with a blank or a comment", token);
}

void checkCommand(const host::Command& command) {
  if (const auto* wait = std::get_if<host::WaitCommand>(&command)) {
    if (!(wait->seconds >= 0 && wait->seconds <= 1e9)) fail("wait outside [0, 1e9]", std::to_string(wait->seconds));
  } else if (const auto* frame = std::get_if<host::FrameCommand>(&command)) {
    if (frame->count < 0) fail("negative frame count", std::to_string(frame->count));
  } else if (const auto* call = std::get_if<host::CallCommand>(&command)) {
    checkToken(call->script(), "call script");
    checkToken(call->handler(), "call handler");
    if (call->argument()) checkToken(*call->argument(), "call argument");
  } else if (const auto* tap = std::get_if<host::TapCommand>(&command)) {
    checkToken(tap->object, "tap object");
  } else if (const auto* drag = std::get_if<host::DragCommand>(&command)) {
    checkToken(drag->object, "drag object");
    if (!std::isfinite(drag->dx) || !std::isfinite(drag->dy)) fail("drag by a number that is not finite");
  } else if (const auto* lang = std::get_if<host::LangCommand>(&command)) {
    const std::string_view code = lang->code;
    if (code.size() != 2 || code[0] < 'a' || code[0] > 'z' || code[1] < 'a' || code[1] > 'z') {
      fail("language code that is not two lower-case letters", code);
    }
  } else if (const auto* consent = std::get_if<host::ConsentCommand>(&command)) {
    using Event = host::ConsentCommand::Event;
    if ((consent->event == Event::InfoFailed || consent->event == Event::FormError) && consent->reason.empty()) {
      fail("consent failure without a reason");
    }
    if (consent->reason.find_first_of("\n#") != std::string_view::npos) fail("reason past its line", consent->reason);
  } else if (const auto* event = std::get_if<host::AdEventCommand>(&command)) {
    checkToken(event->name, "ad event");
    for (const auto& argument : event->arguments()) checkToken(argument, "ad argument");
  } else if (const auto* permission = std::get_if<host::PermissionCommand>(&command)) {
    checkToken(permission->permission, "permission");
  } else if (const auto* field = std::get_if<host::DumpFieldCommand>(&command)) {
    checkToken(field->script, "dump script");
    checkToken(field->field, "dump field");
  } else if (const auto* shot = std::get_if<host::ShotCommand>(&command)) {
    checkToken(shot->file, "shot file");
    if (!shot->file.ends_with(".png")) fail("shot of a file that is not .png", shot->file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<std::variant<host::Scenario, host::ScenarioError>> parsed;
  try {
    parsed.emplace(host::parseScenario(std::string(text)));
  } catch (...) {
    fail("the parser threw");
  }
  if (const auto* error = std::get_if<host::ScenarioError>(&*parsed)) {
    checkMessage(error->message, text);
    return 0;
  }
  int previous = 0;
  for (const auto& line : std::get<host::Scenario>(*parsed)) {
    if (line.number <= previous || static_cast<std::size_t>(line.number) > lineCount(text)) {
      fail("line numbers out of order or past the text", std::to_string(line.number));
    }
    previous = line.number;
    checkCommand(line.command);
  }
  return 0;
}
