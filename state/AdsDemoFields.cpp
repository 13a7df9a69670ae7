/*
 * Shows an interstitial when the service can, and otherwise sets the gate flag itself, so that a
 * waiting panel change is not held up.
 */
#include "state/AdsDemoFields.h"

#include "platform/services/AdvertisingService.h"
#include "platform/services/Platform.h"

namespace state {

void AdsDemoFields::showInterstitial() {
  auto& service = platform::advertising();
  if (service.canShow(platform::ad_kind::interstitial)) {
    service.show(platform::ad_kind::interstitial);
  } else {
    interIsShow = true;
  }
}

}  // namespace state
