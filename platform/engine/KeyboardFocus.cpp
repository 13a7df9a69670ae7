#include "platform/engine/KeyboardFocus.h"

#include <algorithm>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace engine {
namespace {

bool dragsItself(const SceneObject& object) {
  return object.picture() != nullptr &&
         std::ranges::any_of(object.scripts(), [](const auto& script) { return script->takesDrags(); });
}

bool focusable(const SceneObject& object) {
  if (object.button() == nullptr && !dragsItself(object)) return false;
  if (!object.activeInHierarchy() || object.visibleRect().empty()) return false;
  return !touchRefusal(object).has_value();
}

void collect(SceneObject& object, std::vector<SceneObject*>& found) {
  if (!object.activeSelf()) return;
  if (focusable(object)) found.push_back(&object);
  for (const auto& child : object.children()) collect(*child, found);
}

float middleY(const SceneObject& object) {
  const Rect rect = object.visibleRect();
  return rect.y + rect.height / 2;
}

float middleX(const SceneObject& object) {
  const Rect rect = object.visibleRect();
  return rect.x + rect.width / 2;
}

// A control shown over the lost focus in its place (a lit star over the star that was chosen) takes
// it over: the person's place in the panel stays where it was.
SceneObject* replacementOf(SceneObject* lost, const std::vector<SceneObject*>& controls) {
  if (lost == nullptr || !lost->activeInHierarchy()) return nullptr;
  const auto refusal = touchRefusal(*lost);
  if (!refusal || refusal->obstacle != Obstacle::Covered) return nullptr;
  const SceneObject* cover = &refusal->by;
  while (cover != nullptr && cover->button() == nullptr && !dragsItself(*cover)) cover = cover->parent();
  const auto found = std::ranges::find_if(controls, [cover](const SceneObject* control) { return control == cover; });
  return found != controls.end() ? *found : nullptr;
}

}  // namespace

std::vector<SceneObject*> focusableControls(Scene& scene) {
  std::vector<SceneObject*> found;
  collect(scene.root(), found);
  std::ranges::stable_sort(found, [](const SceneObject* a, const SceneObject* b) { return middleY(*a) < middleY(*b); });
  // A row is what lies beside its first control: its middle above that control's bottom edge.
  std::vector<SceneObject*> ordered;
  for (auto rowStart = found.begin(); rowStart != found.end();) {
    const Rect first = (*rowStart)->visibleRect();
    const auto rowEnd =
        std::find_if(rowStart, found.end(), [&](const SceneObject* object) { return middleY(*object) >= first.y + first.height; });
    const bool rightToLeft = (*rowStart)->layoutDirection() == LayoutDirection::RightToLeft;
    std::stable_sort(rowStart, rowEnd, [rightToLeft](const SceneObject* a, const SceneObject* b) {
      return rightToLeft ? middleX(*a) > middleX(*b) : middleX(*a) < middleX(*b);
    });
    ordered.insert(ordered.end(), rowStart, rowEnd);
    rowStart = rowEnd;
  }
  return ordered;
}

SceneObject* KeyboardFocus::focused() const { return trail_.empty() ? nullptr : runtime_.resolve(told_); }

void KeyboardFocus::key(FocusKey key) {
  const bool waking = !awake_;
  awake_ = true;
  const bool ringWasShown = std::exchange(ringShown_, true);
  const ObjectHandle before = told_;
  follow();
  // The first key, the first after the pointer, and one that finds the focus moved away from what
  // was shown (its control went since the last frame) only show where the focus is now.
  if (waking || !ringWasShown || told_ != before) return;
  SceneObject* current = focused();
  const bool picture = current != nullptr && dragsItself(*current);
  switch (key) {
    case FocusKey::Next: return moveBy(1);
    case FocusKey::Previous: return moveBy(-1);
    case FocusKey::Up:
    case FocusKey::Down:
      if (picture) {
        if (dragged_ != current->handle()) {
          endDrag();
          dragged_ = current->handle();
          Lifecycle::beginDrag(*current);
        }
        // A step may have ended the scene's use of the object; it is looked up again.
        if (SceneObject* still = runtime_.resolve(dragged_)) Lifecycle::drag(*still, 0, key == FocusKey::Up ? 1.0F : -1.0F);
        return;
      }
      return moveBy(key == FocusKey::Down ? 1 : -1);
    case FocusKey::Left:
    case FocusKey::Right: {
      const bool rightToLeft = current != nullptr && current->layoutDirection() == LayoutDirection::RightToLeft;
      return moveBy((key == FocusKey::Right) != rightToLeft ? 1 : -1);
    }
    case FocusKey::Press:
      endDrag();
      // The road of a tap: only a visible button that a finger could reach is pressed.
      if (current != nullptr && current->button() != nullptr && current->activeInHierarchy() &&
          !touchRefusal(*current).has_value()) {
        current->button()->press();
      }
      return;
  }
}

void KeyboardFocus::moveBy(int step) {
  Scene* scene = runtime_.currentScene();
  if (scene == nullptr) return;
  const std::vector<SceneObject*> controls = focusableControls(*scene);
  if (controls.empty()) return;
  const auto at = std::ranges::find(controls, focused());
  const auto count = static_cast<std::ptrdiff_t>(controls.size());
  std::ptrdiff_t index = at == controls.end() ? (step > 0 ? -1 : 0) : at - controls.begin();
  index = ((index + step) % count + count) % count;
  focusOn(controls[static_cast<std::size_t>(index)]);
}

void KeyboardFocus::focusOn(SceneObject* object) {
  if (object == nullptr) return;
  if (trail_.empty()) trail_.push_back(object->handle());
  trail_.back() = object->handle();
  tell();
}

void KeyboardFocus::follow() {
  if (!awake_) return;
  Scene* scene = runtime_.currentScene();
  const std::vector<SceneObject*> controls = scene != nullptr ? focusableControls(*scene) : std::vector<SceneObject*>{};
  const auto reachable = [&](ObjectHandle handle) {
    SceneObject* object = runtime_.resolve(handle);
    return object != nullptr && std::ranges::find(controls, object) != controls.end();
  };
  // What another scene left behind is gone for good.
  std::erase_if(trail_, [&](ObjectHandle handle) { return runtime_.resolve(handle) == nullptr; });
  if (!trail_.empty() && reachable(trail_.back())) return tell();
  const auto back = std::find_if(trail_.rbegin(), trail_.rend(), reachable);
  if (SceneObject* successor = !trail_.empty() ? replacementOf(runtime_.resolve(trail_.back()), controls) : nullptr) {
    trail_.back() = successor->handle();
  } else if (back != trail_.rend()) {
    trail_.erase(back.base(), trail_.end());
  } else if (!controls.empty()) {
    trail_.push_back(controls.front()->handle());
    if (trail_.size() > kTrailLength) trail_.erase(trail_.begin());
  }
  tell();
}

void KeyboardFocus::endDrag() {
  SceneObject* target = runtime_.resolve(std::exchange(dragged_, {}));
  if (target != nullptr) Lifecycle::endDrag(*target);
}

void KeyboardFocus::tell() {
  ObjectHandle now{};
  if (!trail_.empty()) {
    SceneObject* object = runtime_.resolve(trail_.back());
    Scene* scene = runtime_.currentScene();
    if (object != nullptr && scene != nullptr && focusable(*object)) now = trail_.back();
  }
  if (now == told_) return;
  if (dragged_ && dragged_ != now) endDrag();
  told_ = now;
  const SceneObject* object = runtime_.resolve(now);
  runtime_.report("focus", object != nullptr ? object->name() : "-");
  for (const auto& listener : listeners_) listener(object);
}

}  // namespace engine
