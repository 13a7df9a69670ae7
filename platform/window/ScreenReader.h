// The window's side of a screen reader: after each frame that changed what is seen, the tree in
// front as the scene and the services' faces show it, handed to the accessibility bridge; before
// each frame, the actions a screen reader asked for, done through the road a finger takes, so that
// what a finger could not press (hidden, covered, under a face) a screen reader cannot either.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>

#include "platform/engine/PointerInput.h"
#include "platform/engine/Runtime.h"
#include "platform/host/ServiceStack.h"
#include "platform/hosting/AppDefinition.h"
#include "platform/window/AtkBridge.h"

namespace host {

class ScreenReader {
 public:
  ScreenReader(const AppDefinition& app, engine::Runtime& runtime, platform::ServiceStack& services,
               engine::PointerInput& pointer);

  // Before the app's frame: what was asked for since the last one.
  void takeActions();
  // After the app's frame: the tree, when what is seen or where the window stands has changed.
  void update(const OverlayState& overlays, SDL_Window* window);

 private:
  void act(const ActionRequest& request);

  const AppDefinition& app_;
  engine::Runtime& runtime_;
  platform::ServiceStack& services_;
  engine::PointerInput& pointer_;
  AtkBridge* bridge_{nullptr};
  std::uint64_t seenChanges_{~std::uint64_t{0}};
  std::uint64_t seenScene_{0};
  std::optional<decltype(visiblePart(OverlayState{}))> seenOverlays_;
  CanvasPlacement seenPlacement_;
  std::optional<engine::ObjectHandle> seenFocus_;
  std::optional<AccessibleNode> published_;
};

}  // namespace host
