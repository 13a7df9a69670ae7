#include "platform/host/ServiceOverlays.h"

#include "platform/engine/SceneObject.h"

namespace host {

OverlayState overlaysOf(const platform::ServiceStack& services, const engine::Runtime& runtime, engine::Color ring) {
  OverlayState state;
  state.banner = services.ads().bannerShown();
  state.advertisement = services.ads().showing();
  state.rewardSecondsLeft = services.ads().rewardSecondsLeft();
  state.consentForm = services.consent().formOpen();
  state.language = runtime.device().language();
  const engine::SceneObject* focused = runtime.focus().focused();
  if (runtime.focus().ringShown() && focused != nullptr) {
    const engine::Rect rect = focused->visibleRect();
    state.focusRing = FocusRing{rect.x, rect.y, rect.width, rect.height};
  }
  state.focusRingColor = ring;
  state.faceFocus = services.faceFocus().focused(services.ads(), services.consent());
  return state;
}

}  // namespace host
