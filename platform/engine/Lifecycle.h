// The one place that runs scripts' lifecycle steps, input steps and handlers, so that their order is
// the same in every host: created before the first became-active, start once before the first
// per-frame step, steps in tree order. Every call into a script goes through the runtime's guard,
// so an exception that escapes a script becomes one error line and the walk goes on.
#pragma once

#include "platform/engine/HandlerArg.h"

namespace engine {

class Scene;
class SceneObject;
class Script;
struct HandlerEntry;

class Lifecycle {
 public:
  // The scene's objects exist: create and activate the scripts that are active in the hierarchy.
  static void sceneLoaded(Scene& scene);
  // An object's own flag changed: bring the scripts below it in line with their new activity.
  static void activityChanged(SceneObject& object);
  // Starts the active scripts that have not started yet; returns how many started.
  static int runStartSteps(Scene& scene);
  static void runFrameSteps(Scene& scene);
  // The scene ends: the destroyed step of every script that was created.
  static void sceneEnding(Scene& scene);
  static void beginDrag(SceneObject& object);
  static void drag(SceneObject& object, float dx, float dy);
  static void endDrag(SceneObject& object);
  // A button press or a scenario's call: one handler of a script with its argument.
  static void runHandler(Script& script, const HandlerEntry& handler, const HandlerArg& argument);

 private:
  static void syncActivity(SceneObject& object);
};

}  // namespace engine
