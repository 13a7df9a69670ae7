// A running app for tests: the engine on a virtual clock at 60 frames a second, the simulated
// services, and the trace recorded as lines "T channel details", as the headless host prints them.
// Every test starts from the process-start values of the shared static state.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/host/ServiceStack.h"
#include "platform/host/TraceWriter.h"
#include "support/ScratchDirectory.h"

namespace testing_support {

// Puts every static field of the app back to its value at process start.
void resetSharedState();

using platform::ServiceSettings;

class RunningApp {
 public:
  // Storage that the settings do not name is the built assets and a scratch data directory:
  // private storage in its files/, the gallery in its Pictures/.
  explicit RunningApp(ServiceSettings settings = {});
  ~RunningApp();

  engine::Runtime& runtime() { return runtime_; }
  engine::Device& device() { return device_; }
  engine::VirtualClock& clock() { return clock_; }
  platform::SimulatedAdvertising& ads() { return services_.ads(); }
  platform::SimulatedConsent& consent() { return services_.consent(); }
  platform::ServiceStack& services() { return services_; }
  const std::string& dataDirectory() const { return data_.path(); }
  engine::Scene& scene() { return *runtime_.currentScene(); }
  engine::SceneObject& object(const std::string& name);

  void frames(int count);
  void runFor(double seconds);
  // Runs frames until the clock reads that time.
  void runUntil(double seconds);

  std::vector<std::string> trace() const;
  std::vector<std::string> traceOf(const std::string& channel) const;
  // The trace lines that contain the text, in order.
  std::vector<std::string> linesWith(const std::string& text) const;
  bool has(const std::string& line) const;
  void clearTrace() { output_.str({}); }

 private:
  ScratchDirectory data_;
  engine::VirtualClock clock_{60};
  engine::Device device_;
  engine::Runtime runtime_;
  std::ostringstream output_;
  host::TraceWriter writer_;
  platform::ServiceStack services_;
};

class AppTest : public ::testing::Test {
 protected:
  AppTest() { resetSharedState(); }
  ~AppTest() override { resetSharedState(); }
};

}  // namespace testing_support
