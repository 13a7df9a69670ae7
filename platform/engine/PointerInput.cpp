#include "platform/engine/PointerInput.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace engine {
namespace {

// Every visible object in tree order; the last one under a point is the one drawn on top.
template <class Wanted>
SceneObject* topmostAt(SceneObject& object, float x, float y, Wanted wanted, SceneObject* found) {
  if (!object.activeSelf()) return found;
  if (wanted(object) && object.canvasRect().contains(x, y)) found = &object;
  for (const auto& child : object.children()) found = topmostAt(*child, x, y, wanted, found);
  return found;
}

}  // namespace

SceneObject* buttonAt(Scene& scene, float x, float y) {
  return topmostAt(scene.root(), x, y, [](const SceneObject& object) { return object.button() != nullptr; }, nullptr);
}

SceneObject* pictureAt(Scene& scene, float x, float y) {
  return topmostAt(scene.root(), x, y, [](const SceneObject& object) { return object.picture() != nullptr; }, nullptr);
}

void PointerInput::press(float x, float y) {
  endDrag();
  pressed_ = {};
  Scene* scene = runtime_.currentScene();
  if (scene == nullptr) return;
  if (SceneObject* button = buttonAt(*scene, x, y)) pressed_ = button->handle();
  if (SceneObject* picture = pictureAt(*scene, x, y)) captured_ = picture->handle();
}

void PointerInput::move(float dx, float dy) {
  if (dx == 0 && dy == 0) return;
  SceneObject* target = runtime_.resolve(captured_);
  if (target == nullptr) {
    captured_ = {};
    dragging_ = false;
    return;
  }
  if (!dragging_) {
    dragging_ = true;
    Lifecycle::beginDrag(*target);
  }
  // A step may have ended the scene's use of the object; it is looked up again.
  if (SceneObject* still = runtime_.resolve(captured_)) Lifecycle::drag(*still, dx, -dy);
}

void PointerInput::release(float x, float y) {
  const bool dragged = dragging_;
  endDrag();
  const ObjectHandle released = std::exchange(pressed_, {});
  SceneObject* button = runtime_.resolve(released);
  Scene* scene = runtime_.currentScene();
  if (button == nullptr || scene == nullptr || dragged) return;
  if (buttonAt(*scene, x, y) != button || !button->activeInHierarchy()) return;
  button->button()->press();
}

void PointerInput::tap(SceneObject& object) {
  endDrag();
  if (object.button() != nullptr && object.activeInHierarchy()) object.button()->press();
}

void PointerInput::drag(SceneObject& object, float dx, float dyUp) {
  if (!dragging_ || captured_ != object.handle()) {
    endDrag();
    captured_ = object.handle();
    dragging_ = true;
    Lifecycle::beginDrag(object);
  }
  if (SceneObject* still = runtime_.resolve(captured_)) Lifecycle::drag(*still, dx, dyUp);
}

void PointerInput::endDrag() {
  SceneObject* target = dragging_ ? runtime_.resolve(captured_) : nullptr;
  captured_ = {};
  dragging_ = false;
  if (target != nullptr) Lifecycle::endDrag(*target);
}

const SceneObject* PointerInput::pressedButton() const { return runtime_.resolve(pressed_); }

}  // namespace engine
