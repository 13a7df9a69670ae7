// The two set-ups the frame, task and rendering benchmarks share: an engine running an empty scene
// (the reference a frame of the app is measured against) and the main scene after its start-up road,
// with a panel shown as the controller's Back shows it.
#pragma once

#include <memory>
#include <string>

#include "app/AdsDemo.h"
#include "platform/engine/Runtime.h"
#include "support/AppFixture.h"

namespace bench_support {

// Places tasks in a scene that has nothing else: the least a task can cost in this engine.
class TaskOwner : public engine::Script {
 public:
  const engine::ScriptType& type() const override;
};

// A runtime on the virtual clock whose current scene holds one object with a TaskOwner.
struct EmptyEngine {
  EmptyEngine();
  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  TaskOwner* owner{nullptr};
};

// A running app on the main scene's first panel, after the 15 virtual seconds of its start-up road.
std::unique_ptr<testing_support::RunningApp> mainSceneAfterRoad(testing_support::ServiceSettings settings = {});
AdsDemo& controller(testing_support::RunningApp& app);
// Shows one panel (s1 to s15) as the controller's Back does, then runs frames until it has settled.
void showPanel(testing_support::RunningApp& app, const std::string& panel, int settleFrames = 600);

}  // namespace bench_support
