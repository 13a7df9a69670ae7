// The running engine: the clock, the device, the debug log, the trace, the scenes by build number and
// the current scene, and the frame, whose order is kept here and nowhere else. Hosts make one
// Runtime and drive its frames; scripts reach it through Runtime::current().
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Device.h"
#include "platform/engine/KeyboardFocus.h"
#include "platform/engine/Scene.h"

namespace engine {

// Something outside the app that delivers platform events at the start of a frame.
class EventSource {
 public:
  virtual ~EventSource() = default;
  // Delivers what is due now; says whether anything was.
  virtual bool deliverDue() = 0;
  // The clock reading of the next thing it will deliver, or -1 when it has nothing scheduled.
  virtual Ticks nextDue() const = 0;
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
  // `seen`: whether the report changes what a window shows (an object in view, a value that is new).
  void report(std::string_view channel, std::string_view details, bool seen = true);
  // Grows with every report of the app's, so a frame that made none counts as quiet.
  std::uint64_t changeCount() const { return changeCount_; }
  // Grows only with a report of what is drawn (an object shown, hidden or moved, a text, a colour,
  // a fill, a scene) that changed it: not for an object out of view or a value set to what it was,
  // nor for, say, an advertisement's event. A window redraws when it grew.
  std::uint64_t visibleChangeCount() const { return visibleChangeCount_; }

  void addScene(int buildNumber, SceneLayout layout);
  bool hasScene(int buildNumber) const { return layouts_.contains(buildNumber); }
  // Asks for a scene; it replaces the current one at the end of the frame. A number without a
  // scene is an error line and changes nothing.
  void loadScene(int buildNumber);
  // Replaces the current scene at once, and endScene ends it: for the host, between frames. Asked
  // for inside a frame or by app code, whose tree walk or coroutine it would pull away, either is
  // refused with an error line. The new scene is laid out before the current one ends: a layout that
  // fails is an error line and the current scene goes on. Says why nothing was replaced, if so.
  std::optional<std::string> loadSceneNow(int buildNumber);
  void endScene();
  Scene* currentScene() const { return scene_.get(); }
  // Builds that scene's objects without running it, to find faults of its layout before they matter;
  // the fault's message, or nothing when the layout is sound.
  std::optional<std::string> checkLayout(int buildNumber);
  // The object a handle names, while its scene is the current one.
  SceneObject* resolve(ObjectHandle handle) const;

  // Runs app code (a script's step, a handler, an event's delivery): an exception that escapes it
  // becomes one error line, "An exception ended <what> of <script>: <reason>", and the app goes on.
  template <class Call>
  void runAppCode(std::string_view what, const Script* script, Call&& call) {
    ++appCodeDepth_;
    try {
      call();
    } catch (...) {
      reportEscaped(what, script, std::current_exception());
    }
    --appCodeDepth_;
  }

  // The keyboard's focus, which both hosts' keys move and an accessibility bridge reads; it follows
  // what is in front after every frame.
  KeyboardFocus& focus() { return focus_; }
  const KeyboardFocus& focus() const { return focus_; }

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
  // True when the last frame delivered no event, resumed no task, changed nothing visible and loaded
  // no scene: the next one would do the same until time passes or input arrives.
  bool lastFrameWasQuiet() const { return lastFrameQuiet_; }
  // The earliest clock reading at which a timed wait ends or a platform event is due; -1 for none.
  Ticks nextTimedWake() const;

 private:
  // Says whether any event was delivered.
  bool deliverPlatformEvents();
  std::optional<std::string> replaceScene(int buildNumber);
  // Runs the layout on the scene; what made it fail, or nothing.
  static std::optional<std::string> layOut(Scene& scene, const SceneLayout& layout);
  // Nothing between frames; otherwise the error line that refuses `what`.
  std::optional<std::string> refusalToReplace(std::string_view what);
  void reportEscaped(std::string_view what, const Script* script, const std::exception_ptr& failure);
  // False, with an error line, for a number that has no scene.
  bool inBuild(int buildNumber);
  std::string notInBuild(int buildNumber) const;

  Clock& clock_;
  Device& device_;
  DebugLog log_;
  std::vector<TraceSink> traceSinks_;
  std::uint64_t changeCount_{0};
  std::uint64_t visibleChangeCount_{0};
  std::map<int, SceneLayout> layouts_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pendingScene_;
  std::vector<std::function<void()>> queuedEvents_;
  std::vector<EventSource*> eventSources_;
  std::int64_t frameNumber_{0};
  bool inFrame_{false};
  int appCodeDepth_{0};
  bool lastFrameQuiet_{false};
  std::uint64_t nextSceneSerial_{1};
  KeyboardFocus focus_{*this};
};

// The debug log of the running engine, for scripts.
void logInfo(std::string_view text);
void logError(std::string_view text);

}  // namespace engine
