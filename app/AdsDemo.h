// The controller of the main scene: it shows exactly one of the fifteen panels, gates every second
// panel change behind an interstitial, runs the consent flow and the advertising service, pays out
// finished rewarded videos, shows the notice and drives the install bar. Its static fields are the
// advertising and install state that the other scripts share. The operations are spread over the
// subsystem folders: navigation and notice here, consent and advertising and rewards in ads/, the
// install bar in install/.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/InterstitialGate.h"
#include "catalog/ModConfig.h"
#include "platform/engine/Elements.h"
#include "platform/engine/Script.h"
#include "platform/services/AdvertisingService.h"
#include "platform/services/ConsentManager.h"

class SaveSkin;

class AdsDemo : public engine::Script,
                public InterstitialGate,
                public platform::ConsentFormListener,
                public platform::ConsentInfoListener,
                public platform::BannerListener,
                public platform::InterstitialListener,
                public platform::RewardedVideoListener,
                public platform::PermissionListener {
 public:
  // `ads` and `interIsShow` come with the interstitial gate.
  // Class set-up: the key is copied from the configuration record and A starts clear, both at
  // constant initialisation, so that no read from any file can find them unset.
  static constinit inline std::string_view appKey{ModConfig::ironsourse};
  static constinit inline bool isDown{false};
  static constinit inline bool LoadA{false};
  static constinit inline bool A{false};

  AdsDemo();
  ~AdsDemo() override;
  AdsDemo(const AdsDemo&) = delete;
  AdsDemo& operator=(const AdsDemo&) = delete;

  const engine::ScriptType& type() const override;

  std::unique_ptr<platform::ConsentForm> consentForm;
  platform::ConsentManager* consentManager{nullptr};
  bool isShouldSaveConsentForm{false};
  bool RequesT{false};
  bool ConFormLoaded{false};
  std::optional<platform::ConsentRecord> currentConsent;
  std::unique_ptr<SaveSkin> saveskin;
  engine::Image* loadingImage{nullptr};
  engine::TextLabel* btnText{nullptr};
  engine::Button* btnInstall{nullptr};
  engine::SceneObject* s1{nullptr};
  engine::SceneObject* s2{nullptr};
  engine::SceneObject* s3{nullptr};
  engine::SceneObject* s4{nullptr};
  engine::SceneObject* s5{nullptr};
  engine::SceneObject* s6{nullptr};
  engine::SceneObject* s7{nullptr};
  engine::SceneObject* s8{nullptr};
  engine::SceneObject* s9{nullptr};
  engine::SceneObject* s10{nullptr};
  engine::SceneObject* s11{nullptr};
  engine::SceneObject* s12{nullptr};
  engine::SceneObject* s13{nullptr};
  engine::SceneObject* s14{nullptr};
  engine::SceneObject* s15{nullptr};
  engine::TextLabel* toast{nullptr};

  // Navigation.
  void Back(engine::SceneObject* scene);
  void LoadScene(engine::SceneObject* scene);
  engine::FrameTask loadScene(engine::SceneObject* sc);
  void BackSkin();
  void isSkinFalse();

  // Notice.
  void Toast();
  // Install bar.
  void LoadingFile();
  void loadFile();
  engine::FrameTask load();

  // Consent flow.
  void requestConsentInfoUpdate();
  void start2scene();
  void loadConsentForm();
  void showFormAsDialog();
  void showFormAsActivity();
  engine::FrameTask Splash1();
  engine::FrameTask Splash2();
  void shouldShowForm();
  void getConsentZone();
  void getConsentStatus();
  void isLoadedConsentForm();
  void printIABString();
  void printCurrentConsent();
  void setCustomVendor();

  // Advertising service.
  void initWithConsent(bool isConsent);
  void initialize();
  void showRewardedVideo();
  void showBanner();
  void hideBanner();
  void showBannerView();
  void hideBannerView();
  void showBannerLeft();
  void showBannerRight();
  engine::FrameTask cacheInter();
  engine::FrameTask cacheReward();

  // Consent manager events.
  void onConsentFormLoaded() override;
  void onConsentFormError(const platform::ConsentFailure& exception) override;
  void onConsentFormOpened() override;
  void onConsentFormClosed(const platform::ConsentRecord& consent) override;
  void onConsentInfoUpdated(const platform::ConsentRecord& consent) override;
  void onFailedToUpdateConsentInfo(const platform::ConsentFailure& error) override;
  // Advertising events.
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

  // The test vendor that setCustomVendor registers and printCurrentConsent asks about.
  static const platform::Vendor& testVendor();

 protected:
  void onCreated() override;
  void onStart() override;
  void onFrame() override;
  void onDestroyed() override;

 private:
  engine::FrameTask e();
  void hidePanels();
  // Settings 1, 2, 11 and 12, initialisation without consent, then the receivers: the road after
  // the consent manager could not tell or ask.
  void initWithoutConsent();
  void registerReceivers();
  // The reward dispatch of a finished video: the install first, then the lowest waiting skin.
  void payForFinishedVideo();
  // Takes the road without consent when the form cannot be had; once per scene start.
  void continueWithoutForm();

  // Writes an error line naming the handler when the consent manager has not been fetched yet.
  bool hasConsentManager(std::string_view handler) const;

  // The start-up road is taken once per start of the main scene: the first answer decides it, and
  // whatever consent event arrives later takes no second road.
  bool consentDecided_{false};
  bool startupRoadTaken_{false};
  platform::Subscription permissionResults_;
  platform::Subscription consentInformation_;
  platform::Subscription bannerEvents_;
  platform::Subscription interstitialEvents_;
  platform::Subscription rewardedVideoEvents_;
};
