// The running engine: the clock, the device, the debug log, the trace, the scenes by build number and
// the current scene, and the frame, whose order is kept here and nowhere else. Hosts make one
// Runtime and drive its frames; scripts reach it through Runtime::current().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Device.h"
#include "platform/engine/Scene.h"

namespace engine {

// Something outside the app that delivers platform events at the start of a frame.
class EventSource {
 public:
  virtual ~EventSource() = default;
  virtual void deliverDue() = 0;
};

class Runtime {
 public:
  using TraceSink = std::function<void(std::string_view channel, std::string_view details)>;

  Runtime(Clock& clock, Device& device);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // The one runtime of the process; throws when none exists.
  static Runtime& current();

  Clock& clock() const { return clock_; }
  Device& device() const { return device_; }
  DebugLog& log() { return log_; }
  const DebugLog& log() const { return log_; }

  void addTraceSink(TraceSink sink);
  // Drops every trace and log sink.
  void stopTracing();
  bool tracing() const { return !traceSinks_.empty(); }
  void report(std::string_view channel, std::string_view details);
  // Grows with every visible change, so a window can redraw only when it moved.
  std::uint64_t changeCount() const { return changeCount_; }

  void addScene(int buildNumber, SceneLayout layout);
  bool hasScene(int buildNumber) const { return layouts_.contains(buildNumber); }
  // Asks for a scene; it replaces the current one at the end of the frame. A number without a
  // scene is an error line and changes nothing.
  void loadScene(int buildNumber);
  // Replaces the current scene at once; for the host's first scene and for tests.
  void loadSceneNow(int buildNumber);
  Scene* currentScene() const { return scene_.get(); }

  // Asks the host to end the app after this frame.
  void quit();

  // Platform events: queued ones and event sources are delivered at the start of the next frame.
  void post(std::function<void()> event);
  void addEventSource(EventSource& source);
  void removeEventSource(EventSource& source);

  // Frames run so far; the frame being run while inside runFrame().
  std::int64_t frameNumber() const { return frameNumber_; }
  // The frame whose work is being done: the one running, or between frames the one that ran last
  // (-1 before the first). A wait begun then ends on a later frame.
  std::int64_t frameOfWork() const { return inFrame_ ? frameNumber_ : frameNumber_ - 1; }
  void runFrame();
  void endScene();

 private:
  void deliverPlatformEvents();
  // False, with an error line, for a number that has no scene.
  bool inBuild(int buildNumber);

  Clock& clock_;
  Device& device_;
  DebugLog log_;
  std::vector<TraceSink> traceSinks_;
  std::uint64_t changeCount_{0};
  std::map<int, SceneLayout> layouts_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pendingScene_;
  std::vector<std::function<void()>> queuedEvents_;
  std::vector<EventSource*> eventSources_;
  std::int64_t frameNumber_{0};
  bool inFrame_{false};
};

// The debug log of the running engine, for scripts.
void logInfo(std::string_view text);
void logError(std::string_view text);

}  // namespace engine
