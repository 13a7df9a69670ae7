// The one place that runs scripts' lifecycle steps and input steps, so that their order is the same
// in every host: created before the first became-active, start once before the first per-frame step,
// steps in tree order.
#pragma once

namespace engine {

class Scene;
class SceneObject;

class Lifecycle {
 public:
  // The scene's objects exist: create and activate the scripts that are active in the hierarchy.
  static void sceneLoaded(Scene& scene);
  // An object's own flag changed: bring the scripts below it in line with their new activity.
  static void activityChanged(SceneObject& object);
  static void runStartSteps(Scene& scene);
  static void runFrameSteps(Scene& scene);
  // The scene ends: the destroyed step of every script that was created.
  static void sceneEnding(Scene& scene);
  static void beginDrag(SceneObject& object);
  static void drag(SceneObject& object, float dx, float dy);

 private:
  static void syncActivity(SceneObject& object);
};

}  // namespace engine
