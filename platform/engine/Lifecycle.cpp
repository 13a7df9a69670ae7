#include "platform/engine/Lifecycle.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"

namespace engine {
namespace {

template <class Call>
void run(const Script& script, std::string_view step, Call&& call) {
  script.object()->scene().runtime().runAppCode(step, &script, std::forward<Call>(call));
}

}  // namespace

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
        run(*script, "the created step", [&] { script->onCreated(); });
      }
      script->active_ = true;
      if (!script->started_) object.scene().noteStartDue();
      run(*script, "the became-active step", [&] { script->onBecameActive(); });
    } else if (!active && script->active_) {
      script->active_ = false;
      run(*script, "the became-inactive step", [&] { script->onBecameInactive(); });
    }
  }
  for (const auto& child : object.children()) syncActivity(*child);
}

int Lifecycle::runStartSteps(Scene& scene) {
  // Scripts that become active during this pass wait for the next one; one that a start step
  // deactivated before its turn waits until it is active again, and is looked for once it is.
  if (!scene.takeStartDue()) return 0;
  std::vector<Script*> due;
  for (Script* script : scene.scriptsInTreeOrder()) {
    if (script->active_ && !script->started_) due.push_back(script);
  }
  int started = 0;
  for (Script* script : due) {
    if (!script->active_ || script->started_) continue;
    script->started_ = true;
    ++started;
    run(*script, "the start step", [&] { script->onStart(); });
  }
  return started;
}

void Lifecycle::runFrameSteps(Scene& scene) {
  // A script activated during this pass has not started yet and gets no per-frame step before it.
  for (Script* script : scene.scriptsInTreeOrder()) {
    if (script->active_ && script->started_) run(*script, "the per-frame step", [&] { script->onFrame(); });
  }
}

void Lifecycle::sceneEnding(Scene& scene) {
  for (Script* script : scene.scriptsInTreeOrder()) {
    if (script->created_) run(*script, "the destroyed step", [&] { script->onDestroyed(); });
  }
}

void Lifecycle::beginDrag(SceneObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& script : object.scripts()) {
    if (script->active_) run(*script, "the begin-drag step", [&] { script->onBeginDrag(); });
  }
}

void Lifecycle::drag(SceneObject& object, float dx, float dy) {
  if (!object.activeInHierarchy()) return;
  for (const auto& script : object.scripts()) {
    if (script->active_) run(*script, "the drag step", [&] { script->onDrag(dx, dy); });
  }
}

void Lifecycle::endDrag(SceneObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& script : object.scripts()) {
    if (script->active_) run(*script, "the end-drag step", [&] { script->onEndDrag(); });
  }
}

void Lifecycle::runHandler(Script& script, const HandlerEntry& handler, const HandlerArg& argument) {
  const std::string what = "the handler " + handler.name;
  Runtime& runtime = script.object() != nullptr ? script.object()->scene().runtime() : Runtime::current();
  runtime.runAppCode(what, &script, [&] { handler.invoke(script, argument); });
}

}  // namespace engine
