#include "ads/InterstitialGate.h"

#include "platform/services/AdvertisingService.h"
#include "platform/services/Platform.h"

void InterstitialGate::showInterstitial() {
  auto& service = platform::advertising();
  if (service.canShow(platform::ad_kind::interstitial)) {
    service.show(platform::ad_kind::interstitial);
  } else {
    interIsShow = true;
  }
}
