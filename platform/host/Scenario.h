// A scenario file, parsed whole before the first frame: one command a line, `#` comments, blank
// lines ignored. A line that is not a command stops everything with `scenario:LINE: what is wrong`,
// where every piece of the line that the message quotes is an excerpt (Excerpt.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/ConsentManager.h"

namespace host {

struct WaitCommand {
  double seconds;
};
struct FrameCommand {
  int count;
};
struct CallCommand {
  std::string script;
  std::string handler;
  std::optional<std::string> argument;
};
struct TapCommand {
  std::string object;
};
struct BackKeyCommand {};
struct DragCommand {
  std::string object;
  float dx;
  float dy;
};
struct LangCommand {
  std::string code;
};
struct ConsentCommand {
  enum class Event { InfoUpdated, InfoFailed, FormLoaded, FormError, FormOpened, FormClosed, Answer } event;
  platform::ConsentZone zone{platform::ConsentZone::None};
  platform::ConsentStatus status{platform::ConsentStatus::Unknown};
  platform::ShouldShow answer{platform::ShouldShow::Unknown};
  int code{0};
  std::string reason;
};
struct AdEventCommand {
  std::string name;
  std::vector<std::string> arguments;
};
struct AdReadyCommand {
  int kind;
  bool ready;
};
struct PermissionCommand {
  std::string permission;
  int result;
};
struct DumpCommand {};
struct ShotCommand {
  std::string file;
};
struct DumpFieldCommand {
  std::string script;
  std::string field;
};

using Command = std::variant<WaitCommand, FrameCommand, CallCommand, TapCommand, BackKeyCommand, DragCommand,
                             LangCommand, ConsentCommand, AdEventCommand, AdReadyCommand, PermissionCommand,
                             DumpCommand, DumpFieldCommand, ShotCommand>;

struct ScenarioLine {
  int number;
  Command command;
};

struct ScenarioError {
  std::string message;  // "scenario:LINE: ..."
};

// The whole text of a scenario; a byte-order mark at its start is not part of the first command.
std::variant<std::vector<ScenarioLine>, ScenarioError> parseScenario(std::string_view text);

}  // namespace host
