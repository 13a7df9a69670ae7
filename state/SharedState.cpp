/*
 * Turns skin numbers into waiting flags through one range-checked lookup, which setting and
 * clearing share, and either shows an interstitial or opens the gate in its place.
 */
#include "state/SharedState.h"

#include <array>

#include "platform/services/AdvertisingService.h"
#include "platform/services/Platform.h"

namespace state {

Flag* SaveSkin::waitingFlag(int skin) {
  const std::array<Flag*, 5> flags{&isSkin1, &isSkin2, &isSkin3, &isSkin4, &isSkin5};
  return skin >= 1 && skin <= 5 ? flags[static_cast<std::size_t>(skin - 1)] : nullptr;
}

void SaveSkin::stopWaiting() {
  // Assigning through Shared tells the watches only of flags that were set.
  for (int skin = 1; skin <= 5; ++skin) *waitingFlag(skin) = false;
}

void SaveSkin::startWaiting(int skin) {
  if (Flag* flag = waitingFlag(skin)) *flag = true;
}

void AdsDemo::showInterstitial() {
  auto& service = platform::advertising();
  if (service.canShow(platform::ad_kind::interstitial)) {
    service.show(platform::ad_kind::interstitial);
  } else {
    interIsShow = true;
  }
}

}  // namespace state
