// The main scene's fifteen panels, exactly one shown at a time, and the changes between them: a
// direct change (`Back`), or a change that every second time waits for an interstitial to close
// (`LoadScene`), and the way back from a skin's video page. It belongs to the scene's controller,
// whose script owns the waiting change and whose fields the scene points at the panels.
#pragma once

#include <array>

#include "app/Panel.h"
#include "platform/engine/FrameTask.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"

namespace app {

class PanelNavigation {
 public:
  // The controller's fields s1 to s15, read at each change.
  using Panels = std::array<engine::SceneObject* const*, kPanelCount>;

  PanelNavigation(const engine::Script& owner, Panels panels) : owner_(owner), panels_(panels) {}

  engine::SceneObject* panel(Panel role) const { return *panels_.at(static_cast<std::size_t>(role) - 1); }

  // Hides every panel, then shows that one (none for null).
  void Back(engine::SceneObject* scene);
  void LoadScene(engine::SceneObject* scene);
  // A new change that waits for the gate to open, not yet started.
  engine::FrameTask loadScene(engine::SceneObject* sc);
  // From the video page back to the chosen skin's panel.
  void BackSkin();
  // Shows the ready page, hiding the panels before it and the two video pages after it.
  void showReadyPage();
  // The start panel gives way to the home panel.
  void showHomePanel();

 private:
  const engine::Script& owner_;
  Panels panels_;
};

}  // namespace app
