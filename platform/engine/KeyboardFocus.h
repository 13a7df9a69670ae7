// The keyboard's focus, one for the running engine, so that every host takes the same keys and an
// accessibility bridge reads the same focus: it moves through the controls a finger could reach now
// (what is in front; a dialog's backdrop keeps it inside the dialog) in reading order, presses the
// focused one through the road a tap takes, and turns an arrow on a dragged picture into a drag event.
// It wakes at the first key, so that a run without one neither traces nor costs anything.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/Handle.h"

namespace engine {

class Runtime;
class Scene;
class SceneObject;

enum class FocusKey { Next, Previous, Left, Right, Up, Down, Press };

// The objects the keyboard can focus in the scene now, in reading order: each visible button that a
// finger could press, and each picture a script drags, by rows from the top, each row in its own
// layout's direction (right to left in Arabic, except a row that is never mirrored).
std::vector<SceneObject*> focusableControls(Scene& scene);

class KeyboardFocus {
 public:
  using Listener = std::function<void(const SceneObject* focused)>;

  explicit KeyboardFocus(Runtime& runtime) : runtime_(runtime) {}

  // The focused object, or null: before the first key, or while nothing in front can take it.
  SceneObject* focused() const;
  // Whether the focus ring is to be drawn: from a key until the pointer is pressed.
  bool ringShown() const { return awake_ && ringShown_; }
  // Told each time the focus moves to another object, or to none.
  void onChange(Listener listener) { listeners_.push_back(std::move(listener)); }

  void key(FocusKey key);
  // The pointer took over: the ring goes until the next key.
  void pointerPressed() { ringShown_ = false; }
  // Follows what is in front: a focus that can no longer be reached goes back to where it was
  // before, if that can be reached again (a panel or dialog left), else to the first control (one
  // that appeared). The runtime calls it after every frame; each key calls it first.
  void follow();

 private:
  void moveBy(int step);
  void focusOn(SceneObject* object);
  void endDrag();
  void tell();

  Runtime& runtime_;
  bool awake_{false};
  bool ringShown_{false};
  // The focus of each panel that was left for another, the current one last: going back finds its
  // own again.
  std::vector<ObjectHandle> trail_;
  ObjectHandle told_{};
  ObjectHandle dragged_{};
  std::vector<Listener> listeners_;
  static constexpr std::size_t kTrailLength = 32;
};

}  // namespace engine
