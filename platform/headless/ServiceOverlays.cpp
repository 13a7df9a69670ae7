#include "platform/headless/ServiceOverlays.h"

namespace host {

render::OverlayState overlaysOf(const platform::SimulatedAdvertising& ads, const platform::SimulatedConsent& consent,
                                const engine::Device& device) {
  render::OverlayState state;
  state.banner = ads.bannerShown();
  state.advertisement = ads.showing();
  state.rewardSecondsLeft = ads.rewardSecondsLeft();
  state.consentForm = consent.formOpen();
  state.language = device.language();
  return state;
}

}  // namespace host
