#include "platform/engine/Scene.h"

#include <stdexcept>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, int buildNumber, std::uint64_t serial)
    : runtime_(runtime),
      buildNumber_(buildNumber),
      serial_(serial),
      root_(std::make_unique<SceneObject>(*this, nullptr, "Canvas")),
      tasks_(runtime.log()) {}

Scene::~Scene() {
  // Tasks hold references into the tree; they go first.
  tasks_.endAll();
}

SceneObject* Scene::find(std::string_view name) const {
  const auto found = objectsByName_.find(std::string(name));
  return found == objectsByName_.end() ? nullptr : found->second;
}

Script* Scene::findScript(std::string_view typeName) const {
  for (Script* script : scriptsInTreeOrder_) {
    if (script->type().name() == typeName) return script;
  }
  return nullptr;
}

std::uint32_t Scene::registerObject(SceneObject& object) {
  if (!objectsByName_.emplace(object.name(), &object).second) {
    throw std::logic_error("scene " + std::to_string(buildNumber_) + " has two objects named " + object.name());
  }
  objectsById_.push_back(&object);
  return static_cast<std::uint32_t>(objectsById_.size() - 1);
}

SceneObject* Scene::resolve(ObjectHandle handle) const {
  if (handle.scene != serial_ || handle.object >= objectsById_.size()) return nullptr;
  return objectsById_[handle.object];
}

void Scene::goLive() {
  collectScripts(*root_);
  live_ = true;
  Lifecycle::sceneLoaded(*this);
}

void Scene::end() {
  tasks_.endAll();
  Lifecycle::sceneEnding(*this);
  // A destroyed step may still have started a task.
  tasks_.endAll();
  live_ = false;
}

void Scene::report(std::string_view channel, std::string_view details, bool seen) const {
  if (live_) runtime_.report(channel, details, seen);
}

void Scene::collectScripts(const SceneObject& object) {
  for (const auto& script : object.scripts()) scriptsInTreeOrder_.push_back(script.get());
  for (const auto& child : object.children()) collectScripts(*child);
}

}  // namespace engine
