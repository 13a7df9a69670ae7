// The main controller's shared flags and its interstitial gate, which panel changes, the direct
// gallery saves, the advertising events and the install bar use without knowing the controller. The
// controller carries them as its base, so they are `AdsDemo::ads` wherever it is known. The key the
// controller hands to the advertising service is its own and stays with it.
#pragma once

namespace state {

struct AdsDemoFields {
  // Set: the next gated panel change or direct gallery save shows an interstitial first.
  static constinit inline bool ads{false};
  // Set: a waiting panel change may go ahead.
  static constinit inline bool interIsShow{false};
  // Set: the next finished rewarded video pays for the install.
  static constinit inline bool isDown{false};
  // Set: an install press asks for a rewarded video first; clear once the install bar has completed.
  // Each change of it is announced to its watches (state::FlagWatch).
  static constinit inline bool LoadA{false};
  // Nothing reads or changes it after the class's set-up.
  static constinit inline bool A{false};

  // Shows an interstitial when the advertising service has one ready, and otherwise opens the gate
  // at once; the shown interstitial's events open it later. It works on the shared state alone.
  static void showInterstitial();

 protected:
  // Only the controller is made with these fields.
  AdsDemoFields() = default;
};

}  // namespace state
