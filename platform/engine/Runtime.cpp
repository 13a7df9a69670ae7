#include "platform/engine/Runtime.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Script.h"

namespace engine {
namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime(Clock& clock, Device& device) : clock_(clock), device_(device) {
  if (currentRuntime != nullptr) throw std::logic_error("only one engine runtime may exist at a time");
  currentRuntime = this;
}

Runtime::~Runtime() {
  if (scene_) {
    scene_->end();
    scene_.reset();
  }
  currentRuntime = nullptr;
}

Runtime& Runtime::current() {
  if (currentRuntime == nullptr) throw std::logic_error("no engine runtime is running");
  return *currentRuntime;
}

void Runtime::addTraceSink(TraceSink sink) { traceSinks_.push_back(std::move(sink)); }

void Runtime::stopTracing() {
  traceSinks_.clear();
  log_.clearSinks();
}

void Runtime::report(std::string_view channel, std::string_view details, bool seen) {
  ++changeCount_;
  static constexpr std::array<std::string_view, 7> kDrawn{"show", "hide", "move", "text", "color", "fill", "scene"};
  if (seen && std::ranges::find(kDrawn, channel) != kDrawn.end()) ++visibleChangeCount_;
  for (const auto& sink : traceSinks_) sink(channel, details);
}

void Runtime::addScene(int buildNumber, SceneLayout layout) { layouts_[buildNumber] = std::move(layout); }

std::string Runtime::notInBuild(int buildNumber) const {
  return "Scene " + std::to_string(buildNumber) + " couldn't be loaded because it is not in the build";
}

bool Runtime::inBuild(int buildNumber) {
  if (hasScene(buildNumber)) return true;
  log_.error(notInBuild(buildNumber));
  return false;
}

void Runtime::loadScene(int buildNumber) {
  if (inBuild(buildNumber)) pendingScene_ = buildNumber;
}

std::optional<std::string> Runtime::refusalToReplace(std::string_view what) {
  if (!inFrame_ && appCodeDepth_ == 0) return std::nullopt;
  std::string line = std::string(what) + " was refused: a scene is replaced only between frames, by the host; loadScene "
                     "asks for a scene at the end of the frame";
  log_.error(line);
  return line;
}

std::optional<std::string> Runtime::loadSceneNow(int buildNumber) {
  if (auto refusal = refusalToReplace("Loading scene " + std::to_string(buildNumber) + " at once")) return refusal;
  return replaceScene(buildNumber);
}

void Runtime::endScene() {
  if (!scene_ || refusalToReplace("Ending the scene")) return;
  scene_->end();
  scene_.reset();
}

std::optional<std::string> Runtime::replaceScene(int buildNumber) {
  if (!inBuild(buildNumber)) return notInBuild(buildNumber);
  // Laid out whole before the current scene ends, so that a layout that fails (a scene file edited
  // while the app runs) leaves the app where it was.
  auto scene = std::make_unique<Scene>(*this, buildNumber, nextSceneSerial_++);
  if (auto fault = layOut(*scene, layouts_.at(buildNumber))) {
    const std::string line = "Scene " + std::to_string(buildNumber) + " couldn't be loaded: " + *fault;
    log_.error(line);
    return line;
  }
  if (scene_) {
    scene_->end();
    scene_.reset();
  }
  scene_ = std::move(scene);
  report("scene", std::to_string(buildNumber));
  scene_->goLive();
  return std::nullopt;
}

std::optional<std::string> Runtime::layOut(Scene& scene, const SceneLayout& layout) {
  try {
    layout(scene);
  } catch (const std::exception& failure) {
    return std::string(failure.what());
  } catch (...) {
    return std::string("unknown exception");
  }
  return std::nullopt;
}

std::optional<std::string> Runtime::checkLayout(int buildNumber) {
  const auto layout = layouts_.find(buildNumber);
  if (layout == layouts_.end()) return "scene " + std::to_string(buildNumber) + " is not in the build";
  Scene trial(*this, buildNumber, 0);
  return layOut(trial, layout->second);
}

SceneObject* Runtime::resolve(ObjectHandle handle) const { return scene_ ? scene_->resolve(handle) : nullptr; }

void Runtime::reportEscaped(std::string_view what, const Script* script, const std::exception_ptr& failure) {
  std::string reason = "unknown exception";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    reason = exception.what();
  } catch (...) {
  }
  std::string where(what);
  if (script != nullptr) where += " of " + script->type().name();
  log_.error("An exception ended " + where + ": " + reason);
}

void Runtime::quit() {
  device_.requestQuit();
  report("quit", "");
}

void Runtime::post(std::function<void()> event) { queuedEvents_.push_back(std::move(event)); }

void Runtime::addEventSource(EventSource& source) { eventSources_.push_back(&source); }

void Runtime::removeEventSource(EventSource& source) { std::erase(eventSources_, &source); }

bool Runtime::deliverPlatformEvents() {
  auto queued = std::move(queuedEvents_);
  queuedEvents_.clear();
  for (auto& event : queued) runAppCode("a platform event", nullptr, event);
  bool delivered = !queued.empty();
  for (EventSource* source : eventSources_) delivered = source->deliverDue() || delivered;
  return delivered;
}

Ticks Runtime::nextTimedWake() const {
  Ticks earliest = scene_ ? scene_->tasks().earliestDeadline() : -1;
  for (const EventSource* source : eventSources_) {
    const Ticks due = source->nextDue();
    if (due >= 0 && (earliest < 0 || due < earliest)) earliest = due;
  }
  return earliest;
}

void Runtime::runFrame() {
  inFrame_ = true;
  const std::uint64_t changesBefore = changeCount_;
  device_.beginFrame();
  bool busy = deliverPlatformEvents() || device_.backKeyDown();
  if (scene_) {
    Lifecycle::runStartSteps(*scene_);
    Lifecycle::runFrameSteps(*scene_);
    busy = scene_->tasks().resumeDue(frameNumber_) > 0 || busy;
    // What a per-frame step or a task showed in this frame starts in it too, so that the frame
    // drawn after it shows the object as its start step leaves it, never half set up. Each script
    // starts once, so the passes end.
    while (Lifecycle::runStartSteps(*scene_) > 0) {
    }
  }
  busy = busy || pendingScene_.has_value();
  if (pendingScene_) {
    const int next = *pendingScene_;
    pendingScene_.reset();
    replaceScene(next);
  }
  focus_.follow();
  lastFrameQuiet_ = !busy && changeCount_ == changesBefore;
  inFrame_ = false;
  ++frameNumber_;
  clock_.advanceFrame();
}

void logInfo(std::string_view text) { Runtime::current().log().info(text); }

void logError(std::string_view text) { Runtime::current().log().error(text); }

}  // namespace engine
