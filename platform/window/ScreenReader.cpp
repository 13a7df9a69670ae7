#include "platform/window/ScreenReader.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace host {
namespace {

// A window sleeps until its next event: an action asked for is one.
void wakeTheWindow() {
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

CanvasPlacement placementOf(SDL_Window* window) {
  CanvasPlacement place;
  if (window == nullptr) return place;
  SDL_GetWindowPosition(window, &place.windowX, &place.windowY);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // The canvas is scaled to fit and centred, as the renderer's logical size lays it.
  place.scale = std::min(static_cast<float>(width) / engine::kCanvasWidth, static_cast<float>(height) / engine::kCanvasHeight);
  place.offsetX = (static_cast<float>(width) - engine::kCanvasWidth * place.scale) / 2;
  place.offsetY = (static_cast<float>(height) - engine::kCanvasHeight * place.scale) / 2;
  return place;
}

}  // namespace

ScreenReader::ScreenReader(const AppDefinition& app, engine::Runtime& runtime, platform::ServiceStack& services,
                           engine::PointerInput& pointer)
    : app_(app), runtime_(runtime), services_(services), pointer_(pointer) {
  bridge_ = &AtkBridge::started(app.title, wakeTheWindow);
}

void ScreenReader::takeActions() {
  for (const ActionRequest& request : bridge_->takeRequests()) act(request);
}

void ScreenReader::act(const ActionRequest& request) {
  // The consent form is the host's own face, answered as a click on its choice is.
  if (request.object == kConsentPersonalisedKey || request.object == kConsentNonPersonalisedKey) {
    if (services_.consent().formOpen()) {
      services_.consent().answerForm(request.object == kConsentPersonalisedKey ? platform::ConsentStatus::Personalized
                                                                               : platform::ConsentStatus::NonPersonalized);
    }
    return;
  }
  if (request.object == kAdvertisementCloseKey) {
    if (services_.ads().showing()) services_.ads().closeShown(services_.ads().rewardSecondsLeft() <= 0);
    return;
  }
  // While a face of the services is up, only its own controls answer, as for the mouse.
  if (services_.consent().formOpen() || services_.ads().showing()) return;
  runtime_.post([this, request] {
    engine::SceneObject* target = runtime_.resolve(request.object);
    if (target == nullptr || !target->activeInHierarchy() || engine::touchRefusal(*target)) return;
    switch (request.action) {
      case AccessibleAction::Press:
        if (target->button() != nullptr) pointer_.tap(*target);
        break;
      case AccessibleAction::MoveUp: pointer_.drag(*target, 0, 1); break;
      case AccessibleAction::MoveDown: pointer_.drag(*target, 0, -1); break;
    }
  });
}

void ScreenReader::update(const OverlayState& overlays, SDL_Window* window) {
  if (const auto note = bridge_->takeNote()) runtime_.log().info(*note);
  if (!bridge_->listening()) return;
  const engine::Scene* scene = runtime_.currentScene();
  if (scene == nullptr) return;
  const auto overlayKey = visiblePart(overlays);
  const CanvasPlacement placement = placementOf(window);
  const engine::SceneObject* focused = runtime_.focus().focused();
  const std::optional<engine::ObjectHandle> focusKey =
      focused != nullptr ? std::optional(focused->handle()) : std::nullopt;
  if (runtime_.visibleChangeCount() == seenChanges_ && scene->serial() == seenScene_ && overlayKey == seenOverlays_ &&
      placement == seenPlacement_ && focusKey == seenFocus_) {
    return;
  }
  seenFocus_ = focusKey;
  seenChanges_ = runtime_.visibleChangeCount();
  seenScene_ = scene->serial();
  seenOverlays_ = overlayKey;
  const bool moved = placement != seenPlacement_;
  seenPlacement_ = placement;
  AccessibleNode tree = accessibleTree(*scene, app_.accessible, app_.title, overlays, focused);
  if (!moved && published_ && *published_ == tree) return;
  published_ = tree;
  bridge_->publish(std::move(tree), placement);
}

}  // namespace host
