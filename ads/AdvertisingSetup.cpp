#include "ads/AdvertisingSetup.h"

#include <charconv>
#include <string>
#include <utility>

#include "catalog/ModConfig.h"
#include "platform/engine/Runtime.h"
#include "platform/services/Platform.h"
#include "state/SharedState.h"

using engine::logInfo;

namespace ads {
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

AdvertisingSetup::AdvertisingSetup(const engine::Script& owner, const std::string_view& appKey,
                                   std::function<void()> payForFinishedVideo)
    : owner_(owner), appKey_(appKey), payForFinishedVideo_(std::move(payForFinishedVideo)) {}

// The subscriptions take the receivers off the service.
AdvertisingSetup::~AdvertisingSetup() = default;

void AdvertisingSetup::requestPermissions() { permissionResults_ = platform::advertising().requestAndroidMPermissions(*this); }

void AdvertisingSetup::initWithConsent(bool isConsent, const std::optional<platform::ConsentRecord>& consent) {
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
  if (isConsent && consent) {
    service.initialize(appKey_, initialised, *consent);
  } else {
    service.initialize(appKey_, initialised, true);
  }
  registerReceivers();
}

void AdvertisingSetup::initWithoutConsent() {
  using namespace platform::ad_kind;
  auto& service = platform::advertising();
  service.setTesting(ModConfig::TESTADS);
  service.disableLocationPermissionCheck();
  service.setAutoCache(interstitial, false);
  service.setAutoCache(rewardedVideo, false);
  service.initialize(appKey_, initialised, false);
  registerReceivers();
}

void AdvertisingSetup::registerReceivers() {
  auto& service = platform::advertising();
  bannerEvents_ = service.setBannerCallbacks(*this);
  interstitialEvents_ = service.setInterstitialCallbacks(*this);
  rewardedVideoEvents_ = service.setRewardedVideoCallbacks(*this);
  followRewardedVideo();
}

void AdvertisingSetup::cacheFirstAds() {
  platform::advertising().cache(platform::ad_kind::interstitial);
  platform::advertising().cache(platform::ad_kind::rewardedVideo);
}

void AdvertisingSetup::destroyBanner() {
  if (auto* service = platform::installedServices().advertising) service->destroy(platform::ad_kind::banner);
}

void AdvertisingSetup::showRewardedVideo() {
  auto& service = platform::advertising();
  if (service.canShow(platform::ad_kind::rewardedVideo, kRewardPlacement)) {
    service.show(platform::ad_kind::rewardedVideo, kRewardPlacement);
  }
}

void AdvertisingSetup::showBanner() { platform::advertising().show(platform::ad_kind::bannerBottom, kDefaultPlacement); }

void AdvertisingSetup::hideBanner() { platform::advertising().hide(platform::ad_kind::banner); }

void AdvertisingSetup::showBannerView() {
  const int height = engine::Runtime::current().device().screenHeight();
  platform::advertising().showBannerView(height - height / 10, -2, kDefaultPlacement);
}

void AdvertisingSetup::hideBannerView() { platform::advertising().hideBannerView(); }

void AdvertisingSetup::showBannerLeft() { platform::advertising().show(platform::ad_kind::bannerLeft); }

void AdvertisingSetup::showBannerRight() { platform::advertising().show(platform::ad_kind::bannerRight); }

engine::FrameTask AdvertisingSetup::cacheInter() {
  co_await engine::waitSeconds(10);
  platform::advertising().cache(platform::ad_kind::interstitial);
}

engine::FrameTask AdvertisingSetup::cacheReward() {
  co_await engine::waitSeconds(10);
  platform::advertising().cache(platform::ad_kind::rewardedVideo);
}

void AdvertisingSetup::onBannerLoaded(int, bool) { logInfo("onBannerLoaded"); }
void AdvertisingSetup::onBannerFailedToLoad() { logInfo("onBannerFailedToLoad"); }
void AdvertisingSetup::onBannerShown() { logInfo("onBannerShown"); }
void AdvertisingSetup::onBannerClicked() { logInfo("onBannerClicked"); }
void AdvertisingSetup::onBannerExpired() { logInfo("onBannerExpired"); }

void AdvertisingSetup::onInterstitialLoaded(bool isPrecache) {
  if (isPrecache) logInfo("Zendory. Interstitial loaded. isPrecache - true");
  logInfo("onInterstitialLoaded");
}

void AdvertisingSetup::onInterstitialFailedToLoad() {
  logInfo("onInterstitialFailedToLoad");
  state::AdsDemo::interIsShow = true;
  owner_.startTask(cacheInter());
}

void AdvertisingSetup::onInterstitialShowFailed() {
  logInfo("onInterstitialShowFailed");
  state::AdsDemo::interIsShow = true;
}

void AdvertisingSetup::onInterstitialShown() {}

void AdvertisingSetup::onInterstitialClosed() {
  state::AdsDemo::interIsShow = true;
  platform::advertising().cache(platform::ad_kind::interstitial);
}

void AdvertisingSetup::onInterstitialClicked() { logInfo("onInterstitialClicked"); }
void AdvertisingSetup::onInterstitialExpired() { logInfo("onInterstitialExpired"); }
void AdvertisingSetup::followRewardedVideo() {
  rewardedVideoReady = platform::advertising().isReady(platform::ad_kind::rewardedVideo);
}

void AdvertisingSetup::onRewardedVideoLoaded(bool) {
  followRewardedVideo();
  logInfo("onRewardedVideoLoaded");
}

void AdvertisingSetup::onRewardedVideoFailedToLoad() {
  followRewardedVideo();
  logInfo("onRewardedVideoFailedToLoad");
  owner_.startTask(cacheReward());
}

void AdvertisingSetup::onRewardedVideoShowFailed() {
  followRewardedVideo();
  logInfo("onRewardedVideoShowFailed");
}

void AdvertisingSetup::onRewardedVideoShown() { logInfo("onRewardedVideoShown"); }

void AdvertisingSetup::onRewardedVideoFinished(double amount, std::string name) {
  payForFinishedVideo_();
  logInfo("onRewardedVideoFinished. Reward: " + decimal(amount) + " " + name);
}

void AdvertisingSetup::onRewardedVideoClosed(bool finished) {
  followRewardedVideo();
  platform::advertising().cache(platform::ad_kind::rewardedVideo);
  logInfo(std::string("onRewardedVideoClosed. Finished - ") + (finished ? "True" : "False"));
}

void AdvertisingSetup::onRewardedVideoExpired() {
  followRewardedVideo();
  logInfo("onRewardedVideoExpired");
}
void AdvertisingSetup::onRewardedVideoClicked() { logInfo("onRewardedVideoClicked"); }

void AdvertisingSetup::writeExternalStorageResponse(int result) {
  logInfo(result == 0 ? "WRITE_EXTERNAL_STORAGE permission granted" : "WRITE_EXTERNAL_STORAGE permission grant refused");
}

void AdvertisingSetup::accessCoarseLocationResponse(int result) {
  logInfo(result == 0 ? "ACCESS_COARSE_LOCATION permission granted" : "ACCESS_COARSE_LOCATION permission grant refused");
}

}  // namespace ads
