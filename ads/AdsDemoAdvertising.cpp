// The controller's use of the advertising service: the full and the reduced set-up, rewarded videos
// and banners on request, reloads after failures, and the service's events, which open the
// interstitial gate and ask for new loads.
#include <charconv>
#include <string>

#include "app/AdsDemo.h"
#include "platform/engine/Runtime.h"
#include "platform/services/Platform.h"

using engine::logInfo;

namespace {

constexpr std::string_view kRewardPlacement = "rewardPlacement";
constexpr std::string_view kDefaultPlacement = "default";

// The ordinary decimal form, never an exponent: 100000, 0.5, 0.0001; the shortest that reads back
// as the same number.
std::string decimal(double value) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return {buffer, result.ptr};
}

}  // namespace

void AdsDemo::initWithConsent(bool isConsent) {
  using namespace platform::ad_kind;
  auto& service = platform::advertising();
  service.setTesting(ModConfig::TESTADS);
  service.disableLocationPermissionCheck();
  service.setTriggerOnLoadedOnPrecache(interstitial, true);
  service.setSmartBanners(true);
  service.setBannerAnimation(false);
  service.setTabletBanners(false);
  service.setBannerBackground(false);
  service.setChildDirectedTreatment(false);
  service.muteVideosIfCallsMuted(true);
  service.setSharedAdsInstanceAcrossActivities(false);
  service.setAutoCache(interstitial, false);
  service.setAutoCache(rewardedVideo, false);
  if (isConsent && currentConsent) {
    service.initialize(appKey, initialised, *currentConsent);
  } else {
    service.initialize(appKey, initialised, true);
  }
  registerReceivers();
}

void AdsDemo::initWithoutConsent() {
  using namespace platform::ad_kind;
  auto& service = platform::advertising();
  service.setTesting(ModConfig::TESTADS);
  service.disableLocationPermissionCheck();
  service.setAutoCache(interstitial, false);
  service.setAutoCache(rewardedVideo, false);
  service.initialize(appKey, initialised, false);
  registerReceivers();
}

void AdsDemo::registerReceivers() {
  auto& service = platform::advertising();
  bannerEvents_ = service.setBannerCallbacks(*this);
  interstitialEvents_ = service.setInterstitialCallbacks(*this);
  rewardedVideoEvents_ = service.setRewardedVideoCallbacks(*this);
}

void AdsDemo::initialize() { initWithConsent(currentConsent.has_value()); }

void AdsDemo::showRewardedVideo() {
  auto& service = platform::advertising();
  if (service.canShow(platform::ad_kind::rewardedVideo, kRewardPlacement)) {
    service.show(platform::ad_kind::rewardedVideo, kRewardPlacement);
  }
}

void AdsDemo::showBanner() { platform::advertising().show(platform::ad_kind::bannerBottom, kDefaultPlacement); }

void AdsDemo::hideBanner() { platform::advertising().hide(platform::ad_kind::banner); }

void AdsDemo::showBannerView() {
  const int height = engine::Runtime::current().device().screenHeight();
  platform::advertising().showBannerView(height - height / 10, -2, kDefaultPlacement);
}

void AdsDemo::hideBannerView() { platform::advertising().hideBannerView(); }

void AdsDemo::showBannerLeft() { platform::advertising().show(platform::ad_kind::bannerLeft); }

void AdsDemo::showBannerRight() { platform::advertising().show(platform::ad_kind::bannerRight); }

engine::FrameTask AdsDemo::cacheInter() {
  co_await engine::waitSeconds(10);
  platform::advertising().cache(platform::ad_kind::interstitial);
}

engine::FrameTask AdsDemo::cacheReward() {
  co_await engine::waitSeconds(10);
  platform::advertising().cache(platform::ad_kind::rewardedVideo);
}

void AdsDemo::onBannerLoaded(int, bool) { logInfo("onBannerLoaded"); }
void AdsDemo::onBannerFailedToLoad() { logInfo("onBannerFailedToLoad"); }
void AdsDemo::onBannerShown() { logInfo("onBannerShown"); }
void AdsDemo::onBannerClicked() { logInfo("onBannerClicked"); }
void AdsDemo::onBannerExpired() { logInfo("onBannerExpired"); }

void AdsDemo::onInterstitialLoaded(bool isPrecache) {
  if (isPrecache) logInfo("Zendory. Interstitial loaded. isPrecache - true");
  logInfo("onInterstitialLoaded");
}

void AdsDemo::onInterstitialFailedToLoad() {
  logInfo("onInterstitialFailedToLoad");
  interIsShow = true;
  startTask(cacheInter());
}

void AdsDemo::onInterstitialShowFailed() {
  logInfo("onInterstitialShowFailed");
  interIsShow = true;
}

void AdsDemo::onInterstitialShown() {}

void AdsDemo::onInterstitialClosed() {
  interIsShow = true;
  platform::advertising().cache(platform::ad_kind::interstitial);
}

void AdsDemo::onInterstitialClicked() { logInfo("onInterstitialClicked"); }
void AdsDemo::onInterstitialExpired() { logInfo("onInterstitialExpired"); }
void AdsDemo::onRewardedVideoLoaded(bool) { logInfo("onRewardedVideoLoaded"); }

void AdsDemo::onRewardedVideoFailedToLoad() {
  logInfo("onRewardedVideoFailedToLoad");
  startTask(cacheReward());
}

void AdsDemo::onRewardedVideoShowFailed() { logInfo("onRewardedVideoShowFailed"); }
void AdsDemo::onRewardedVideoShown() { logInfo("onRewardedVideoShown"); }

void AdsDemo::onRewardedVideoFinished(double amount, std::string name) {
  payForFinishedVideo();
  logInfo("onRewardedVideoFinished. Reward: " + decimal(amount) + " " + name);
}

void AdsDemo::onRewardedVideoClosed(bool finished) {
  platform::advertising().cache(platform::ad_kind::rewardedVideo);
  logInfo(std::string("onRewardedVideoClosed. Finished - ") + (finished ? "True" : "False"));
}

void AdsDemo::onRewardedVideoExpired() { logInfo("onRewardedVideoExpired"); }
void AdsDemo::onRewardedVideoClicked() { logInfo("onRewardedVideoClicked"); }

void AdsDemo::writeExternalStorageResponse(int result) {
  logInfo(result == 0 ? "WRITE_EXTERNAL_STORAGE permission granted" : "WRITE_EXTERNAL_STORAGE permission grant refused");
}

void AdsDemo::accessCoarseLocationResponse(int result) {
  logInfo(result == 0 ? "ACCESS_COARSE_LOCATION permission granted" : "ACCESS_COARSE_LOCATION permission grant refused");
}
