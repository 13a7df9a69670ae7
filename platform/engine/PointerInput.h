// The pointer as the engine sees it, for every host: a press finds the topmost visible button and
// picture under the canvas point; the picture captures the pointer, so movement becomes begin-drag,
// drag and end-drag on it; a release over the pressed button, without a drag, runs its handlers.
// What it holds are handles, so a press that outlives its scene is dropped instead of followed.
// The headless host's scripted `tap` and `drag` go through the same steps at once.
#pragma once

#include "platform/engine/Handle.h"

namespace engine {

class Runtime;
class Scene;
class SceneObject;

// The topmost visible object under a canvas point that carries a button, or a picture; null for none.
SceneObject* buttonAt(Scene& scene, float x, float y);
SceneObject* pictureAt(Scene& scene, float x, float y);

class PointerInput {
 public:
  explicit PointerInput(Runtime& runtime) : runtime_(runtime) {}

  // Canvas pixels, Y down as on a screen.
  void press(float x, float y);
  void move(float dx, float dy);
  void release(float x, float y);

  // A scripted tap: the object's button handlers run now. Ends a scripted drag.
  void tap(SceneObject& object);
  // A scripted drag event on the object, Y up; the first one on an object begins the drag, as the
  // pointer's first movement does, and one on another object ends the drag before.
  void drag(SceneObject& object, float dx, float dyUp);

  // The button held down right now, for drawing it pressed; null once its scene has ended.
  const SceneObject* pressedButton() const;

 private:
  void endDrag();

  Runtime& runtime_;
  ObjectHandle pressed_{};
  ObjectHandle captured_{};
  bool dragging_{false};
};

}  // namespace engine
