#include "platform/engine/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/Lifecycle.h"

namespace engine {
namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime(Clock& clock, Device& device) : clock_(clock), device_(device) {
  if (currentRuntime != nullptr) throw std::logic_error("only one engine runtime may exist at a time");
  currentRuntime = this;
}

Runtime::~Runtime() {
  endScene();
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

void Runtime::report(std::string_view channel, std::string_view details) {
  ++changeCount_;
  for (const auto& sink : traceSinks_) sink(channel, details);
}

void Runtime::addScene(int buildNumber, SceneLayout layout) { layouts_[buildNumber] = std::move(layout); }

bool Runtime::inBuild(int buildNumber) {
  if (hasScene(buildNumber)) return true;
  log_.error("Scene " + std::to_string(buildNumber) + " couldn't be loaded because it is not in the build");
  return false;
}

void Runtime::loadScene(int buildNumber) {
  if (inBuild(buildNumber)) pendingScene_ = buildNumber;
}

void Runtime::loadSceneNow(int buildNumber) {
  if (!inBuild(buildNumber)) return;
  const auto layout = layouts_.find(buildNumber);
  endScene();
  auto scene = std::make_unique<Scene>(*this, buildNumber);
  layout->second(*scene);
  scene_ = std::move(scene);
  report("scene", std::to_string(buildNumber));
  scene_->goLive();
}

void Runtime::endScene() {
  if (!scene_) return;
  scene_->end();
  scene_.reset();
}

void Runtime::quit() {
  device_.requestQuit();
  report("quit", "");
}

void Runtime::post(std::function<void()> event) { queuedEvents_.push_back(std::move(event)); }

void Runtime::addEventSource(EventSource& source) { eventSources_.push_back(&source); }

void Runtime::removeEventSource(EventSource& source) { std::erase(eventSources_, &source); }

void Runtime::deliverPlatformEvents() {
  auto queued = std::move(queuedEvents_);
  queuedEvents_.clear();
  for (auto& event : queued) event();
  for (EventSource* source : eventSources_) source->deliverDue();
}

void Runtime::runFrame() {
  inFrame_ = true;
  device_.beginFrame();
  deliverPlatformEvents();
  if (scene_) {
    Lifecycle::runStartSteps(*scene_);
    Lifecycle::runFrameSteps(*scene_);
    scene_->tasks().resumeDue(frameNumber_);
  }
  if (pendingScene_) {
    const int next = *pendingScene_;
    pendingScene_.reset();
    loadSceneNow(next);
  }
  inFrame_ = false;
  ++frameNumber_;
  clock_.advanceFrame();
}

void logInfo(std::string_view text) { Runtime::current().log().info(text); }

void logError(std::string_view text) { Runtime::current().log().error(text); }

}  // namespace engine
