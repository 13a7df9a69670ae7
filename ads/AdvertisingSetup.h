// The main scene's use of the advertising service: the full and the reduced set-up, rewarded videos
// and banners on request, reloads after failures, and the service's events, which open the
// interstitial gate, ask for new loads and hand a finished rewarded video to whoever pays for it.
// It belongs to the scene's controller, whose script owns the tasks it starts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/FrameTask.h"
#include "platform/engine/Script.h"
#include "platform/services/AdvertisingService.h"
#include "platform/services/ConsentManager.h"
#include "platform/services/Subscription.h"
#include "state/Shared.h"

namespace ads {

class AdvertisingSetup : public platform::BannerListener,
                         public platform::InterstitialListener,
                         public platform::RewardedVideoListener,
                         public platform::PermissionListener {
 public:
  // Whether the service holds a rewarded video ready to show, as the service itself answers at each
  // set-up of the receivers and at each of its rewarded-video events, so that a controller made after
  // a scene load reads what the service holds and not what the last controller's events told; its
  // watches learn of each change (state::FlagWatch), so that a video page can say when there is none.
  static inline state::Flag rewardedVideoReady{"AdvertisingSetup.rewardedVideoReady", false};

  // `appKey` is read at each set-up; `payForFinishedVideo` runs when a rewarded video finishes.
  AdvertisingSetup(const engine::Script& owner, const std::string_view& appKey,
                   std::function<void()> payForFinishedVideo);
  AdvertisingSetup(const AdvertisingSetup&) = delete;
  AdvertisingSetup& operator=(const AdvertisingSetup&) = delete;
  ~AdvertisingSetup() override;

  // Asks for the runtime permissions, whose answers are only logged.
  void requestPermissions();
  // The full set-up, with the consent record when there is one and consent was asked for.
  void initWithConsent(bool isConsent, const std::optional<platform::ConsentRecord>& consent);
  // Settings 1, 2, 11 and 12 and initialisation without consent: the road after the consent
  // manager could not tell or ask.
  void initWithoutConsent();
  // Asks for the first interstitial and rewarded video.
  void cacheFirstAds();
  void destroyBanner();

  void showRewardedVideo();
  void showBanner();
  void hideBanner();
  void showBannerView();
  void hideBannerView();
  void showBannerLeft();
  void showBannerRight();
  engine::FrameTask cacheInter();
  engine::FrameTask cacheReward();

  void onBannerLoaded(int height, bool precache) override;
  void onBannerFailedToLoad() override;
  void onBannerShown() override;
  void onBannerClicked() override;
  void onBannerExpired() override;
  void onInterstitialLoaded(bool isPrecache) override;
  void onInterstitialFailedToLoad() override;
  void onInterstitialShowFailed() override;
  void onInterstitialShown() override;
  void onInterstitialClosed() override;
  void onInterstitialClicked() override;
  void onInterstitialExpired() override;
  void onRewardedVideoLoaded(bool isPrecache) override;
  void onRewardedVideoFailedToLoad() override;
  void onRewardedVideoShowFailed() override;
  void onRewardedVideoShown() override;
  void onRewardedVideoFinished(double amount, std::string name) override;
  void onRewardedVideoClosed(bool finished) override;
  void onRewardedVideoExpired() override;
  void onRewardedVideoClicked() override;
  void writeExternalStorageResponse(int result) override;
  void accessCoarseLocationResponse(int result) override;

 private:
  static void followRewardedVideo();

  void registerReceivers();

  const engine::Script& owner_;
  const std::string_view& appKey_;
  std::function<void()> payForFinishedVideo_;
  platform::Subscription permissionResults_;
  platform::Subscription bannerEvents_;
  platform::Subscription interstitialEvents_;
  platform::Subscription rewardedVideoEvents_;
};

}  // namespace ads
