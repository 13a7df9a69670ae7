#include "app/AdsDemo.h"

#include <array>

#include "platform/engine/Runtime.h"
#include "skins/SaveSkin.h"

AdsDemo::AdsDemo()
    : navigation_(*this, {&s1, &s2, &s3, &s4, &s5, &s6, &s7, &s8, &s9, &s10, &s11, &s12, &s13, &s14, &s15}),
      notice_(*this, toast),
      installBar_(*this, loadingImage, btnText,
                  {.showVideoPage = [this] { Back(navigation_.panel(app::Panel::installVideo)); }, .showReadyPage = [this] { navigation_.showReadyPage(); }}),
      rewards_(rewardClaims()),
      advertising_(*this, appKey, [this] { payForFinishedVideo(); }),
      consent_(*this, appKey, advertising_, [this] { start2scene(); }) {}

// The parts' subscriptions take the controller off the services.
AdsDemo::~AdsDemo() = default;

const engine::ScriptType& AdsDemo::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<AdsDemo>("AdsDemo")
                                              .handler("Back", &AdsDemo::Back)
                                              .handler("LoadScene", &AdsDemo::LoadScene)
                                              .handler("BackSkin", &AdsDemo::BackSkin)
                                              .handler("isSkinFalse", &AdsDemo::isSkinFalse)
                                              .handler("showInterstitial", &AdsDemo::showInterstitial)
                                              .handler("Toast", &AdsDemo::Toast)
                                              .handler("LoadingFile", &AdsDemo::LoadingFile)
                                              .handler("loadFile", &AdsDemo::loadFile)
                                              .handler("requestConsentInfoUpdate", &AdsDemo::requestConsentInfoUpdate)
                                              .handler("start2scene", &AdsDemo::start2scene)
                                              .handler("loadConsentForm", &AdsDemo::loadConsentForm)
                                              .handler("showFormAsDialog", &AdsDemo::showFormAsDialog)
                                              .handler("showFormAsActivity", &AdsDemo::showFormAsActivity)
                                              .handler("shouldShowForm", &AdsDemo::shouldShowForm)
                                              .handler("getConsentZone", &AdsDemo::getConsentZone)
                                              .handler("getConsentStatus", &AdsDemo::getConsentStatus)
                                              .handler("isLoadedConsentForm", &AdsDemo::isLoadedConsentForm)
                                              .handler("printIABString", &AdsDemo::printIABString)
                                              .handler("printCurrentConsent", &AdsDemo::printCurrentConsent)
                                              .handler("setCustomVendor", &AdsDemo::setCustomVendor)
                                              .handler("initialize", &AdsDemo::initialize)
                                              .handler("showRewardedVideo", &AdsDemo::showRewardedVideo)
                                              .handler("showBanner", &AdsDemo::showBanner)
                                              .handler("hideBanner", &AdsDemo::hideBanner)
                                              .handler("showBannerView", &AdsDemo::showBannerView)
                                              .handler("hideBannerView", &AdsDemo::hideBannerView)
                                              .handler("showBannerLeft", &AdsDemo::showBannerLeft)
                                              .handler("showBannerRight", &AdsDemo::showBannerRight)
                                              .reference("loadingImage", &AdsDemo::loadingImage)
                                              .reference("btnText", &AdsDemo::btnText)
                                              .reference("btnInstall", &AdsDemo::btnInstall)
                                              .reference("s1", &AdsDemo::s1)
                                              .reference("s2", &AdsDemo::s2)
                                              .reference("s3", &AdsDemo::s3)
                                              .reference("s4", &AdsDemo::s4)
                                              .reference("s5", &AdsDemo::s5)
                                              .reference("s6", &AdsDemo::s6)
                                              .reference("s7", &AdsDemo::s7)
                                              .reference("s8", &AdsDemo::s8)
                                              .reference("s9", &AdsDemo::s9)
                                              .reference("s10", &AdsDemo::s10)
                                              .reference("s11", &AdsDemo::s11)
                                              .reference("s12", &AdsDemo::s12)
                                              .reference("s13", &AdsDemo::s13)
                                              .reference("s14", &AdsDemo::s14)
                                              .reference("s15", &AdsDemo::s15)
                                              .reference("toast", &AdsDemo::toast)
                                              .build();
  return table;
}

void AdsDemo::onCreated() { advertising_.requestPermissions(); }

void AdsDemo::onStart() {
  consent_.start();
  state::AdsDemo::ads = false;
  state::AdsDemo::interIsShow = false;
  installBar_.reset();
  saveskin = std::make_unique<SaveSkin>();
}

void AdsDemo::onFrame() { consent_.checkAnswers(); }

void AdsDemo::onDestroyed() { advertising_.destroyBanner(); }

void AdsDemo::start2scene() {
  showBanner();
  navigation_.showHomePanel();
}

void AdsDemo::isSkinFalse() { state::SaveSkin::stopWaiting(); }

// A finished video pays for the install first, then for the lowest-numbered waiting skin. The notice
// follows the gallery's report that the skin was stored, so a failed save shows none.
std::vector<ads::RewardDispatch::Claim> AdsDemo::rewardClaims() {
  const auto notice = whileAlive([this] { Toast(); });
  std::vector<ads::RewardDispatch::Claim> claims{{&state::AdsDemo::isDown, [this, notice] {
                                               startTask(load());
                                               startTask(saveskin->save1(notice));
                                               Back(navigation_.panel(app::Panel::installBar));
                                             }}};
  const std::array<engine::FrameTask (SaveSkin::*)(SaveSkin::WhenStored), 5> saves{
      &SaveSkin::save1, &SaveSkin::save2, &SaveSkin::save3, &SaveSkin::save4, &SaveSkin::save5};
  for (std::size_t skin = 0; skin < saves.size(); ++skin) {
    const app::Panel panel = app::panelOfSkin(static_cast<int>(skin) + 1);
    claims.push_back({state::SaveSkin::waitingFlag(static_cast<int>(skin) + 1), [this, notice, save = saves[skin], panel] {
                        startTask((saveskin.get()->*save)(notice));
                        Back(navigation_.panel(panel));
                      }});
  }
  return claims;
}

void AdsDemo::payForFinishedVideo() {
  if (!saveskin) {
    engine::logError("AdsDemo.onRewardedVideoFinished paid for nothing: the main scene has not started yet");
    return;
  }
  rewards_.payFirstWaiting();
}
