// The base of every script. The engine runs a placed script's lifecycle steps (created, became active,
// start, per frame, became inactive, destroyed) from one place, the Lifecycle; scripts override the
// steps they need and never call each other's. A script made by code and not placed gets no steps.
#pragma once

#include <memory>
#include <utility>

#include "platform/engine/FrameTask.h"
#include "platform/engine/ScriptType.h"
#include "platform/engine/TaskScheduler.h"

namespace engine {

class SceneObject;
class Runtime;

class Script {
 public:
  Script() = default;
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  virtual ~Script() = default;

  virtual const ScriptType& type() const = 0;

  // The object the script is placed on; null for a script made by code.
  SceneObject* object() const { return object_; }

  // Runs the task at once up to its first wait; it then belongs to this script and ends at the
  // latest with its scene. A script that is not placed has no scene to run it: that is an error line
  // and the id 0.
  TaskId startTask(FrameTask task) const;
  // Whether the script moves its object when it is dragged, so that the keyboard's arrows can too.
  virtual bool takesDrags() const { return false; }
  // Ends one of this script's tasks, or all of them, releasing what they hold.
  void cancelTask(TaskId id) const;
  void cancelTasks() const;

  // `call` wrapped so that it runs only while this script lives: for an answer from a service that
  // may come after the script's scene has ended and the script is gone, which then does nothing.
  template <class Call>
  auto whileAlive(Call call) const {
    return [life = std::weak_ptr<const Script* const>(life_), call = std::move(call)](auto&&... arguments) {
      if (!life.expired()) call(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 protected:
  virtual void onCreated() {}
  virtual void onBecameActive() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onBecameInactive() {}
  virtual void onDestroyed() {}
  virtual void onBeginDrag() {}
  // Movement since the previous drag event, in canvas pixels, upward positive.
  virtual void onDrag(float dx, float dy) {
    (void)dx;
    (void)dy;
  }
  virtual void onEndDrag() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;
  SceneObject* object_{nullptr};
  // Ends with the script, and with it every call that whileAlive wrapped.
  std::shared_ptr<const Script* const> life_{std::make_shared<const Script* const>(this)};
  bool created_{false};
  bool active_{false};
  bool started_{false};
};

}  // namespace engine
