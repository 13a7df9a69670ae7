// The controller of the main scene. Its work is done by parts it owns, each in the folder of the
// subsystem it serves: the panels and their changes and the notice (app/), the consent flow, the
// advertising service and the order of reward claims (ads/), and the install bar (install/). What
// the scene files, buttons, tests and other scripts know it by stays here as thin forwarding
// members: the handlers by their fixed names, the reference fields the scene sets, and the shared
// static state (its flags are state::AdsDemo's).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/AdvertisingSetup.h"
#include "ads/ConsentFlow.h"
#include "ads/RewardDispatch.h"
#include "app/Notice.h"
#include "app/PanelNavigation.h"
#include "catalog/ModConfig.h"
#include "install/InstallBar.h"
#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"
#include "state/SharedState.h"

class SaveSkin;

class AdsDemo : public engine::ScriptOf<AdsDemo> {
 public:
  // The controller's flags are shared state (state::AdsDemo). The key is copied from the
  // configuration record at constant initialisation, so that no read from any file can find it
  // unset; nothing writes it, and it is the controller's alone, handed to its advertising parts.
  static constinit inline std::string_view appKey{ModConfig::ironsourse};

  AdsDemo();
  ~AdsDemo() override;

  static const engine::ScriptType& scriptType();

  // Set by the scene.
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
  // Made when the scene starts.
  std::unique_ptr<SaveSkin> saveskin;

 private:
  app::PanelNavigation navigation_;
  app::Notice notice_;
  install::InstallBar installBar_;
  ads::RewardDispatch rewards_;
  ads::AdvertisingSetup advertising_;
  ads::ConsentFlow consent_;

 public:
  // The consent flow's state, as the flow holds it.
  std::unique_ptr<platform::ConsentForm>& consentForm{consent_.consentForm};
  platform::ConsentManager*& consentManager{consent_.consentManager};
  bool& isShouldSaveConsentForm{consent_.isShouldSaveConsentForm};
  bool& RequesT{consent_.RequesT};
  bool& ConFormLoaded{consent_.ConFormLoaded};
  std::optional<platform::ConsentRecord>& currentConsent{consent_.currentConsent};

  // Navigation.
  void Back(engine::SceneObject* scene) { navigation_.Back(scene); }
  void LoadScene(engine::SceneObject* scene) { navigation_.LoadScene(scene); }
  engine::FrameTask loadScene(engine::SceneObject* sc) { return navigation_.loadScene(sc); }
  void BackSkin() { navigation_.BackSkin(); }
  void isSkinFalse();
  // A handler as well as the gate that panel changes and direct saves use.
  void showInterstitial() { state::AdsDemo::showInterstitial(); }

  // Notice.
  void Toast() { notice_.Toast(); }
  // Install bar.
  void LoadingFile() { installBar_.LoadingFile(); }
  void loadFile() { installBar_.loadFile(); }
  engine::FrameTask load() { return installBar_.load(); }

  // Consent flow.
  void requestConsentInfoUpdate() { consent_.requestConsentInfoUpdate(); }
  void start2scene();
  void loadConsentForm() { consent_.loadConsentForm(); }
  void showFormAsDialog() { consent_.showFormAsDialog(); }
  void showFormAsActivity() { consent_.showFormAsActivity(); }
  engine::FrameTask Splash1() { return consent_.Splash1(); }
  engine::FrameTask Splash2() { return consent_.Splash2(); }
  void shouldShowForm() { consent_.shouldShowForm(); }
  void getConsentZone() { consent_.getConsentZone(); }
  void getConsentStatus() { consent_.getConsentStatus(); }
  void isLoadedConsentForm() { consent_.isLoadedConsentForm(); }
  void printIABString() { consent_.printIABString(); }
  void printCurrentConsent() { consent_.printCurrentConsent(); }
  void setCustomVendor() { consent_.setCustomVendor(); }
  static const platform::Vendor& testVendor() { return ads::ConsentFlow::testVendor(); }

  // Advertising service.
  void initWithConsent(bool isConsent) { advertising_.initWithConsent(isConsent, currentConsent); }
  void initialize() { consent_.initialize(); }
  void showRewardedVideo() { advertising_.showRewardedVideo(); }
  void showBanner() { advertising_.showBanner(); }
  void hideBanner() { advertising_.hideBanner(); }
  void showBannerView() { advertising_.showBannerView(); }
  void hideBannerView() { advertising_.hideBannerView(); }
  void showBannerLeft() { advertising_.showBannerLeft(); }
  void showBannerRight() { advertising_.showBannerRight(); }
  engine::FrameTask cacheInter() { return advertising_.cacheInter(); }
  engine::FrameTask cacheReward() { return advertising_.cacheReward(); }

  // Consent manager events.
  void onConsentFormLoaded() { consent_.onConsentFormLoaded(); }
  void onConsentFormError(const platform::ConsentFailure& exception) { consent_.onConsentFormError(exception); }
  void onConsentFormOpened() { consent_.onConsentFormOpened(); }
  void onConsentFormClosed(const platform::ConsentRecord& consent) { consent_.onConsentFormClosed(consent); }
  void onConsentInfoUpdated(const platform::ConsentRecord& consent) { consent_.onConsentInfoUpdated(consent); }
  void onFailedToUpdateConsentInfo(const platform::ConsentFailure& error) { consent_.onFailedToUpdateConsentInfo(error); }
  // Advertising events.
  void onBannerLoaded(int height, bool precache) { advertising_.onBannerLoaded(height, precache); }
  void onBannerFailedToLoad() { advertising_.onBannerFailedToLoad(); }
  void onBannerShown() { advertising_.onBannerShown(); }
  void onBannerClicked() { advertising_.onBannerClicked(); }
  void onBannerExpired() { advertising_.onBannerExpired(); }
  void onInterstitialLoaded(bool isPrecache) { advertising_.onInterstitialLoaded(isPrecache); }
  void onInterstitialFailedToLoad() { advertising_.onInterstitialFailedToLoad(); }
  void onInterstitialShowFailed() { advertising_.onInterstitialShowFailed(); }
  void onInterstitialShown() { advertising_.onInterstitialShown(); }
  void onInterstitialClosed() { advertising_.onInterstitialClosed(); }
  void onInterstitialClicked() { advertising_.onInterstitialClicked(); }
  void onInterstitialExpired() { advertising_.onInterstitialExpired(); }
  void onRewardedVideoLoaded(bool isPrecache) { advertising_.onRewardedVideoLoaded(isPrecache); }
  void onRewardedVideoFailedToLoad() { advertising_.onRewardedVideoFailedToLoad(); }
  void onRewardedVideoShowFailed() { advertising_.onRewardedVideoShowFailed(); }
  void onRewardedVideoShown() { advertising_.onRewardedVideoShown(); }
  void onRewardedVideoFinished(double amount, std::string name) { advertising_.onRewardedVideoFinished(amount, std::move(name)); }
  void onRewardedVideoClosed(bool finished) { advertising_.onRewardedVideoClosed(finished); }
  void onRewardedVideoExpired() { advertising_.onRewardedVideoExpired(); }
  void onRewardedVideoClicked() { advertising_.onRewardedVideoClicked(); }
  void writeExternalStorageResponse(int result) { advertising_.writeExternalStorageResponse(result); }
  void accessCoarseLocationResponse(int result) { advertising_.accessCoarseLocationResponse(result); }

 protected:
  void onCreated() override;
  void onStart() override;
  void onFrame() override;
  void onDestroyed() override;

 private:
  // The claims of a finished video, the install first, then skins 1 to 5.
  std::vector<ads::RewardDispatch::Claim> rewardClaims();
  void payForFinishedVideo();
};
