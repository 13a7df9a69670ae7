#include "platform/engine/PointerInput.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace engine {
namespace {

bool stopsTouches(const SceneObject& object) {
  if (object.button() != nullptr) return true;
  if (const Image* image = object.image(); image != nullptr && image->touch() == Touch::Blocks) return true;
  const Picture* picture = object.picture();
  return picture != nullptr && picture->touch() == Touch::Blocks;
}

bool reachesAt(const SceneObject& object, float x, float y) {
  return stopsTouches(object) && object.visibleRect().contains(x, y);
}

// Every visible object in tree order; the last one under a point is the one drawn on top.
template <class Visit>
void visitVisible(SceneObject& object, Visit& visit) {
  if (!object.activeSelf()) return;
  visit(object);
  for (const auto& child : object.children()) visitVisible(*child, visit);
}

// A descendant of `object` that no button lies on between them hands its touches to `object`.
bool passesTouchTo(const SceneObject& descendant, const SceneObject& object) {
  for (const SceneObject* node = &descendant; node != nullptr; node = node->parent()) {
    if (node == &object) return true;
    if (node->button() != nullptr) return false;
  }
  return false;
}

const SceneObject* nearestClipping(const SceneObject& object) {
  for (const SceneObject* node = object.parent(); node != nullptr; node = node->parent()) {
    if (node->clipping() == Clipping::Children) return node;
  }
  return nullptr;
}

}  // namespace

SceneObject* touchedAt(Scene& scene, float x, float y) {
  SceneObject* found = nullptr;
  auto visit = [&](SceneObject& object) {
    if (reachesAt(object, x, y)) found = &object;
  };
  visitVisible(scene.root(), visit);
  return found;
}

SceneObject* buttonOwner(SceneObject* touched) {
  for (SceneObject* node = touched; node != nullptr; node = node->parent()) {
    if (node->button() != nullptr) return node;
  }
  return nullptr;
}

std::optional<TouchRefusal> touchRefusal(const SceneObject& object) {
  const Rect visible = object.visibleRect();
  if (visible.empty()) {
    const SceneObject* clipping = nearestClipping(object);
    return TouchRefusal{Obstacle::ClippedAway, clipping != nullptr ? *clipping : object};
  }
  const float x = visible.x + visible.width / 2;
  const float y = visible.y + visible.height / 2;
  const SceneObject* cover = nullptr;
  bool above = false;
  auto visit = [&](SceneObject& candidate) {
    if (&candidate == &object) {
      above = true;
      return;
    }
    if (above && reachesAt(candidate, x, y) && !passesTouchTo(candidate, object)) cover = &candidate;
  };
  visitVisible(object.scene().root(), visit);
  if (cover == nullptr) return std::nullopt;
  return TouchRefusal{Obstacle::Covered, *cover};
}

void PointerInput::press(float x, float y) {
  runtime_.focus().pointerPressed();
  endDrag();
  pressed_ = {};
  Scene* scene = runtime_.currentScene();
  if (scene == nullptr) return;
  SceneObject* touched = touchedAt(*scene, x, y);
  if (SceneObject* button = buttonOwner(touched)) pressed_ = button->handle();
  if (touched != nullptr && touched->picture() != nullptr) captured_ = touched->handle();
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
  if (buttonOwner(touchedAt(*scene, x, y)) != button || !button->activeInHierarchy()) return;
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
