// Runs a parsed scenario against the running app on the virtual clock: frames for waits, commands
// between frames at the time of the next frame. A command that cannot be carried out (no such
// object, handler or receiver) stops the run with `scenario:LINE: ...` and exit code 2.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/PointerInput.h"
#include "platform/engine/Runtime.h"
#include "platform/host/Scenario.h"
#include "platform/host/ServiceStack.h"
#include "platform/hosting/AppDefinition.h"

namespace host {

class ScenarioRunner {
 public:
  using Trace = std::function<void(std::string_view channel, std::string_view details)>;
  // Runs one frame the host's way (the window host also handles input and draws).
  using FrameDriver = std::function<void()>;
  // Renders the current frame to a PNG file; an error message when that fails.
  using Shot = std::function<std::optional<std::string>(const std::string& file)>;

  ScenarioRunner(const AppDefinition& app, engine::Runtime& runtime, platform::ServiceStack& services, Trace trace,
                 FrameDriver frame, Shot shot);

  // 0 when every command ran, or the app quit; 2 with a message on stderr otherwise.
  int run(const std::vector<ScenarioLine>& lines);

 private:
  void execute(const Command& command);
  void runFramesUntil(engine::Ticks target);
  void runFrames(int count);
  engine::Scene& scene() const;
  engine::SceneObject& object(std::string_view name) const;
  void call(const CallCommand& command);
  void consent(const ConsentCommand& command);

  const AppDefinition& app_;
  engine::Runtime& runtime_;
  platform::ServiceStack& services_;
  platform::SimulatedConsent& consent_;
  platform::SimulatedAdvertising& ads_;
  Trace trace_;
  FrameDriver frame_;
  Shot shot_;
  engine::PointerInput input_;
  engine::Ticks cursor_{0};
  int currentLine_{0};
};

}  // namespace host
