#include "app/AdsDemo.h"

#include "catalog/NoticeTexts.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/Platform.h"
#include "skins/SaveSkin.h"
#include "skins/SelectMod.h"

AdsDemo::AdsDemo() = default;

// The subscriptions take the controller off the services.
AdsDemo::~AdsDemo() = default;

const engine::ScriptType& AdsDemo::type() const {
  static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<AdsDemo>("AdsDemo")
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
  return scriptType;
}

void AdsDemo::onCreated() { permissionResults_ = platform::advertising().requestAndroidMPermissions(*this); }

void AdsDemo::onStart() {
  consentManager = &platform::fetchConsentManager();
  requestConsentInfoUpdate();
  ads = false;
  interIsShow = false;
  isDown = false;
  saveskin = std::make_unique<SaveSkin>();
  LoadA = true;
}

void AdsDemo::onDestroyed() {
  if (auto* service = platform::installedServices().advertising) service->destroy(platform::ad_kind::banner);
}

void AdsDemo::hidePanels() {
  for (engine::SceneObject* panel : {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15}) {
    if (panel != nullptr) panel->setActive(false);
  }
}

void AdsDemo::Back(engine::SceneObject* scene) {
  hidePanels();
  if (scene != nullptr) scene->setActive(true);
}

void AdsDemo::LoadScene(engine::SceneObject* scene) {
  interIsShow = false;
  if (ads) {
    startTask(loadScene(scene));
    showInterstitial();
    ads = false;
  } else {
    Back(scene);
    ads = true;
  }
}

engine::FrameTask AdsDemo::loadScene(engine::SceneObject* sc) {
  co_await engine::waitUntil([] { return interIsShow; });
  Back(sc);
  interIsShow = false;
  co_await engine::waitSeconds(0.1);
}

void AdsDemo::BackSkin() {
  engine::SceneObject* skinPanels[] = {s7, s8, s9, s10, s11};
  if (SelectMod::SKIN < 1 || SelectMod::SKIN > 5) return;
  s14->setActive(false);
  skinPanels[SelectMod::SKIN - 1]->setActive(true);
}

void AdsDemo::isSkinFalse() {
  SaveSkin::isSkin1 = false;
  SaveSkin::isSkin2 = false;
  SaveSkin::isSkin3 = false;
  SaveSkin::isSkin4 = false;
  SaveSkin::isSkin5 = false;
}

void AdsDemo::Toast() { startTask(e()); }

engine::FrameTask AdsDemo::e() {
  co_await engine::waitSeconds(1);
  toast->setText(std::string(notice::savedToGallery.now()));
  toast->object().setActive(true);
  co_await engine::waitSeconds(2);
  toast->object().setActive(false);
}
