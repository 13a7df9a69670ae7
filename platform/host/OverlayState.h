// What the simulated services show over the app at one moment, as plain values: the hosts fill it
// in from the services without knowing how it is drawn, and the drawing module is handed it.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/Color.h"

namespace host {

// The platform's own note over the app: where a shared text went, or that it went nowhere.
enum class ShareNote { None, Copied, NotCopied };

// The control of a face over the app that the keyboard is on.
enum class FaceControl { None, ConsentPersonalised, ConsentNonPersonalised, AdClose };

// Where the keyboard's focus is on the scene, in canvas pixels: the focused object's visible part.
struct FocusRing {
  float x{0};
  float y{0};
  float width{0};
  float height{0};
  friend bool operator==(const FocusRing&, const FocusRing&) = default;
};

struct OverlayState {
  bool banner{false};
  // The advertisement on screen: 3 an interstitial, 128 a rewarded video.
  std::optional<int> advertisement;
  double rewardSecondsLeft{0};
  bool consentForm{false};
  ShareNote shareNote{ShareNote::None};
  std::string language{"en"};
  // Shown once a key has moved the focus, until the pointer takes over.
  std::optional<FocusRing> focusRing;
  FaceControl faceFocus{FaceControl::None};
  // The ring's colour, from the app's palette, on the scene and on the faces alike.
  engine::Color focusRingColor{255, 255, 255, 255};
};

// What of the state a person sees, in a form two frames compare: the countdown in whole seconds, as
// it is drawn, and nothing of the banner or the share note while an advertisement covers them.
inline auto visiblePart(const OverlayState& state) {
  const bool covered = state.advertisement.has_value();
  return std::tuple{state.banner && !covered, state.advertisement, static_cast<int>(std::ceil(state.rewardSecondsLeft)),
                    state.consentForm, covered ? ShareNote::None : state.shareNote, state.language,
                    covered ? std::nullopt : state.focusRing, state.faceFocus};
}

}  // namespace host
