// What an app tells a screen reader that its scene cannot: which panel or dialog is in front and
// which label names it, which objects are notices to announce when they appear, and for a control or
// picture the role or words its own labels do not carry. Every other name is read from the scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace host {

// Automatic: a button is a push button, a picture a picture, a filling bar a progress bar.
enum class AccessibleRole { Automatic, PushButton, Link, MovablePicture };

struct AccessibleFront {
  // The panel or dialog in front, null for the scene's root; its title label, null for the app's title.
  const engine::SceneObject* frame{nullptr};
  const engine::SceneObject* title{nullptr};
  // Objects whose text is announced when they appear.
  std::vector<const engine::SceneObject*> notices;
};

struct AccessibleHint {
  AccessibleRole role{AccessibleRole::Automatic};
  // The name of a control without a visible text of its own; empty: its visible text.
  std::string name;
  // A picture's description.
  std::string description;
};

struct AccessibleHints {
  std::function<AccessibleFront(const engine::Scene&)> front;
  std::function<AccessibleHint(const engine::SceneObject&)> hint;
};

}  // namespace host
