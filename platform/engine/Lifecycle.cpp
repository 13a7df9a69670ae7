#include "platform/engine/Lifecycle.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"

namespace engine {

void Lifecycle::sceneLoaded(Scene& scene) { syncActivity(scene.root()); }

void Lifecycle::activityChanged(SceneObject& object) { syncActivity(object); }

void Lifecycle::syncActivity(SceneObject& object) {
  // Each script's activity is read when its turn comes, so a step that shows or hides something
  // further down the tree is already accounted for when the walk gets there.
  for (const auto& script : object.scripts()) {
    const bool active = object.activeInHierarchy();
    if (active && !script->active_) {
      if (!script->created_) {
        script->created_ = true;
        script->onCreated();
      }
      script->active_ = true;
      script->onBecameActive();
    } else if (!active && script->active_) {
      script->active_ = false;
      script->onBecameInactive();
    }
  }
  for (const auto& child : object.children()) syncActivity(*child);
}

void Lifecycle::runStartSteps(Scene& scene) {
  // Scripts that become active during this pass start on the next frame.
  std::vector<Script*> due;
  for (Script* script : scene.scriptsInTreeOrder()) {
    if (script->active_ && !script->started_) due.push_back(script);
  }
  for (Script* script : due) {
    if (!script->active_ || script->started_) continue;
    script->started_ = true;
    script->onStart();
  }
}

void Lifecycle::runFrameSteps(Scene& scene) {
  for (Script* script : scene.scriptsInTreeOrder()) {
    if (script->active_ && script->started_) script->onFrame();
  }
}

void Lifecycle::sceneEnding(Scene& scene) {
  for (Script* script : scene.scriptsInTreeOrder()) {
    if (script->created_) script->onDestroyed();
  }
}

void Lifecycle::beginDrag(SceneObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& script : object.scripts()) {
    if (script->active_) script->onBeginDrag();
  }
}

void Lifecycle::drag(SceneObject& object, float dx, float dy) {
  if (!object.activeInHierarchy()) return;
  for (const auto& script : object.scripts()) {
    if (script->active_) script->onDrag(dx, dy);
  }
}

}  // namespace engine
