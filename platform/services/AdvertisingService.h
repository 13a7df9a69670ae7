// The advertising mediation service as the app uses it: settings, initialisation with the app key,
// interstitials, rewarded videos and banners by kind, their event receivers, and the Android runtime
// permissions the service wants. Events arrive on later frames, never inside the call that caused them.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/Subscription.h"

namespace platform {

struct ConsentRecord;

namespace ad_kind {
inline constexpr int interstitial = 3;
inline constexpr int banner = 4;
inline constexpr int bannerBottom = 8;
inline constexpr int rewardedVideo = 128;
inline constexpr int bannerLeft = 1024;
inline constexpr int bannerRight = 2048;
// Interstitial, banner and rewarded video together, as set up at initialisation.
inline constexpr int initialised = interstitial | banner | rewardedVideo;
}  // namespace ad_kind

class BannerListener {
 public:
  virtual ~BannerListener() = default;
  virtual void onBannerLoaded(int height, bool precache) = 0;
  virtual void onBannerFailedToLoad() = 0;
  virtual void onBannerShown() = 0;
  virtual void onBannerClicked() = 0;
  virtual void onBannerExpired() = 0;
};

class InterstitialListener {
 public:
  virtual ~InterstitialListener() = default;
  virtual void onInterstitialLoaded(bool isPrecache) = 0;
  virtual void onInterstitialFailedToLoad() = 0;
  virtual void onInterstitialShowFailed() = 0;
  virtual void onInterstitialShown() = 0;
  virtual void onInterstitialClosed() = 0;
  virtual void onInterstitialClicked() = 0;
  virtual void onInterstitialExpired() = 0;
};

class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onRewardedVideoLoaded(bool isPrecache) = 0;
  virtual void onRewardedVideoFailedToLoad() = 0;
  virtual void onRewardedVideoShowFailed() = 0;
  virtual void onRewardedVideoShown() = 0;
  virtual void onRewardedVideoFinished(double amount, std::string name) = 0;
  virtual void onRewardedVideoClosed(bool finished) = 0;
  virtual void onRewardedVideoExpired() = 0;
  virtual void onRewardedVideoClicked() = 0;
};

class PermissionListener {
 public:
  virtual ~PermissionListener() = default;
  virtual void writeExternalStorageResponse(int result) = 0;
  virtual void accessCoarseLocationResponse(int result) = 0;
};

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;

  virtual void setTesting(bool testing) = 0;
  virtual void disableLocationPermissionCheck() = 0;
  virtual void setTriggerOnLoadedOnPrecache(int kind, bool enabled) = 0;
  virtual void setSmartBanners(bool enabled) = 0;
  virtual void setBannerAnimation(bool enabled) = 0;
  virtual void setTabletBanners(bool enabled) = 0;
  virtual void setBannerBackground(bool enabled) = 0;
  virtual void setChildDirectedTreatment(bool enabled) = 0;
  virtual void muteVideosIfCallsMuted(bool enabled) = 0;
  virtual void setSharedAdsInstanceAcrossActivities(bool enabled) = 0;
  virtual void setAutoCache(int kind, bool enabled) = 0;

  virtual void initialize(std::string_view appKey, int kinds, bool hasConsent) = 0;
  virtual void initialize(std::string_view appKey, int kinds, const ConsentRecord& consent) = 0;

  // A receiver stays registered until another replaces it or its subscription goes.
  [[nodiscard]] virtual Subscription setBannerCallbacks(BannerListener& listener) = 0;
  [[nodiscard]] virtual Subscription setInterstitialCallbacks(InterstitialListener& listener) = 0;
  [[nodiscard]] virtual Subscription setRewardedVideoCallbacks(RewardedVideoListener& listener) = 0;

  virtual bool canShow(int kind) = 0;
  // As canShow, but a question about the service's state for a page to read, not an operation of
  // the app's: it leaves no trace of a call.
  virtual bool isReady(int kind) const = 0;
  virtual bool canShow(int kind, std::string_view placement) = 0;
  virtual void show(int kind) = 0;
  virtual void show(int kind, std::string_view placement) = 0;
  virtual void hide(int kind) = 0;
  virtual void showBannerView(int y, int x, std::string_view placement) = 0;
  virtual void hideBannerView() = 0;
  virtual void destroy(int kind) = 0;
  virtual void cache(int kind) = 0;

  // The two results come to the listener while its subscription lasts.
  [[nodiscard]] virtual Subscription requestAndroidMPermissions(PermissionListener& listener) = 0;
};

}  // namespace platform
