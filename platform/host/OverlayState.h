// What the simulated services show over the app at one moment, as plain values: the hosts fill it
// in from the services without knowing how it is drawn, and the drawing module is handed it.
#pragma once

#include <optional>
#include <string>

namespace host {

// The platform's own note over the app: where a shared text went, or that it went nowhere.
enum class ShareNote { None, Copied, NotCopied };

struct OverlayState {
  bool banner{false};
  // The advertisement on screen: 3 an interstitial, 128 a rewarded video.
  std::optional<int> advertisement;
  double rewardSecondsLeft{0};
  bool consentForm{false};
  ShareNote shareNote{ShareNote::None};
  std::string language{"en"};
};

}  // namespace host
