// A scenario file, parsed whole before the first frame: one command a line, `#` comments, blank
// lines ignored. A line that is not a command stops everything with `scenario:LINE: what is wrong`,
// where every piece of the line that the message quotes is an excerpt (Excerpt.h).
// A parsed scenario keeps the file's text once and its commands as small values whose texts are
// views into it, so that a long scenario costs little more than its file (bench/ScenarioParseBench).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/host/KeyNames.h"
#include "platform/services/ConsentManager.h"

namespace host {

struct WaitCommand {
  double seconds;
};
struct FrameCommand {
  int count;
};
struct CallCommand {
  // "Script.handler", its dot neither first nor last.
  std::string_view target;
  // Empty, without characters to view, when the line gives none.
  std::string_view givenArgument;
  std::string_view script() const { return target.substr(0, target.find('.')); }
  std::string_view handler() const { return target.substr(target.find('.') + 1); }
  std::optional<std::string_view> argument() const {
    return givenArgument.data() == nullptr ? std::nullopt : std::optional<std::string_view>(givenArgument);
  }
};
struct TapCommand {
  std::string_view object;
};
struct KeyCommand {
  Key key;
};
struct DragCommand {
  std::string_view object;
  float dx;
  float dy;
};
struct LangCommand {
  std::string_view code;
};
struct ConsentCommand {
  enum class Event : std::uint8_t { InfoUpdated, InfoFailed, FormLoaded, FormError, FormOpened, FormClosed, Answer } event;
  platform::ConsentZone zone{platform::ConsentZone::None};
  platform::ConsentStatus status{platform::ConsentStatus::Unknown};
  platform::ShouldShow answer{platform::ShouldShow::Unknown};
  int code{0};
  // The words of the reason with one space between each.
  std::string_view reason;
};
struct AdEventCommand {
  std::string_view name;
  // The arguments as written, from the first to the end of the last.
  std::string_view writtenArguments;
  std::vector<std::string> arguments() const;
};
struct AdReadyCommand {
  int kind;
  bool ready;
};
struct PermissionCommand {
  std::string_view permission;
  int result;
};
struct DumpCommand {};
struct ShotCommand {
  std::string_view file;
};
struct DumpFieldCommand {
  std::string_view script;
  std::string_view field;
};

using Command = std::variant<WaitCommand, FrameCommand, CallCommand, TapCommand, KeyCommand, DragCommand,
                             LangCommand, ConsentCommand, AdEventCommand, AdReadyCommand, PermissionCommand,
                             DumpCommand, DumpFieldCommand, ShotCommand>;

struct ScenarioLine {
  int number;
  Command command;
};

// The parsed lines with the text their views point into; moved, the text stays where it is.
class Scenario {
 public:
  Scenario(std::unique_ptr<const std::string> text, std::vector<ScenarioLine> lines)
      : text_(std::move(text)), lines_(std::move(lines)) {}

  const std::vector<ScenarioLine>& lines() const { return lines_; }
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const ScenarioLine& operator[](std::size_t index) const { return lines_[index]; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

 private:
  std::unique_ptr<const std::string> text_;
  std::vector<ScenarioLine> lines_;
};

struct ScenarioError {
  std::string message;  // "scenario:LINE: ..."
};

// The whole text of a scenario; a byte-order mark at its start is not part of the first command.
std::variant<Scenario, ScenarioError> parseScenario(std::string text);

}  // namespace host
