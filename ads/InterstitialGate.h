// The interstitial gate that panel changes and the direct gallery saves share: the alternation flag
// `ads`, the gate flag `interIsShow` that the advertising events open, and the operation that shows
// an interstitial when one is ready and otherwise opens the gate at once. It works on the shared
// advertising state only, so any instance serves as well as the scene's controller.
#pragma once

class InterstitialGate {
 public:
  static constinit inline bool ads{false};
  static constinit inline bool interIsShow{false};

  InterstitialGate() = default;
  InterstitialGate(const InterstitialGate&) = delete;
  InterstitialGate& operator=(const InterstitialGate&) = delete;
  virtual ~InterstitialGate() = default;

  void showInterstitial();
};
