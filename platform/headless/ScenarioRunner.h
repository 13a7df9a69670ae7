// Runs a parsed scenario against the running app on the virtual clock: frames for waits, commands
// between frames at the time of the next frame. A command that cannot be carried out (no such
// object, handler or receiver) stops the run with `scenario:LINE: ...` and exit code 2.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/headless/Scenario.h"
#include "platform/services/SimulatedAdvertising.h"
#include "platform/services/SimulatedConsent.h"

namespace host {

class ScenarioRunner {
 public:
  using Trace = std::function<void(std::string_view channel, std::string_view details)>;

  ScenarioRunner(engine::Runtime& runtime, platform::SimulatedConsent& consent, platform::SimulatedAdvertising& ads,
                 Trace trace);

  // 0 when every command ran, or the app quit; 2 with a message on stderr otherwise.
  int run(const std::vector<ScenarioLine>& lines);

 private:
  void execute(const Command& command);
  void runFramesUntil(engine::Ticks target);
  void runFrames(int count);
  engine::Scene& scene() const;
  engine::SceneObject& object(const std::string& name) const;
  void call(const CallCommand& command);
  void consent(const ConsentCommand& command);

  engine::Runtime& runtime_;
  platform::SimulatedConsent& consent_;
  platform::SimulatedAdvertising& ads_;
  Trace trace_;
  engine::Ticks cursor_{0};
};

}  // namespace host
