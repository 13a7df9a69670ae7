// One loaded scene: its tree of objects, laid out by the scene's layout function, the scripts in tree
// order and the frame tasks that its scripts started. It goes live after the layout, when the
// scripts' first steps run; it ends when another scene replaces it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskScheduler.h"

namespace engine {

class Runtime;

class Scene {
 public:
  // `serial` tells this scene apart from every other scene of the process.
  Scene(Runtime& runtime, int buildNumber, std::uint64_t serial);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  int buildNumber() const { return buildNumber_; }
  std::uint64_t serial() const { return serial_; }
  Runtime& runtime() const { return runtime_; }
  // The object a handle of this scene names; null for another scene's handle.
  SceneObject* resolve(ObjectHandle handle) const;
  SceneObject& root() { return *root_; }
  const SceneObject& root() const { return *root_; }
  SceneObject* find(std::string_view name) const;
  // The first script of that type name in tree order (depth first), or null.
  Script* findScript(std::string_view typeName) const;
  template <class T>
  T* findScript() const {
    for (Script* script : scriptsInTreeOrder_) {
      if (auto* typed = dynamic_cast<T*>(script)) return typed;
    }
    return nullptr;
  }
  const std::vector<Script*>& scriptsInTreeOrder() const { return scriptsInTreeOrder_; }
  // Whether a script became active without having started since the last look: a frame's passes
  // of start steps look through the scripts only then.
  void noteStartDue() { startDue_ = true; }
  bool takeStartDue() { return std::exchange(startDue_, false); }

  TaskScheduler& tasks() { return tasks_; }
  bool isLive() const { return live_; }

  // Called by the runtime: after the layout, and when the scene is replaced.
  void goLive();
  void end();

  // Changes of objects and elements, passed to the trace while the scene is live; `seen` as the
  // runtime's report takes it.
  void report(std::string_view channel, std::string_view details, bool seen = true) const;
  // Gives the object its index; its name must be new to the scene.
  std::uint32_t registerObject(SceneObject& object);

 private:
  void collectScripts(const SceneObject& object);

  Runtime& runtime_;
  int buildNumber_;
  std::uint64_t serial_;
  std::vector<SceneObject*> objectsById_;
  std::unordered_map<std::string, SceneObject*> objectsByName_;
  std::unique_ptr<SceneObject> root_;
  std::vector<Script*> scriptsInTreeOrder_;
  bool startDue_{false};
  TaskScheduler tasks_;
  bool live_{false};
};

using SceneLayout = std::function<void(Scene&)>;

}  // namespace engine
