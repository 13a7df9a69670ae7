// The consent flow of the controller: the request when the main scene starts, the per-frame check
// that acts on the answer, the form, the two timed start-up roads to the first panel, and the
// diagnostics that only write to the log.
#include <string>

#include "app/AdsDemo.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/Platform.h"

using engine::logInfo;

bool AdsDemo::hasConsentManager(std::string_view handler) const {
  if (consentManager != nullptr) return true;
  engine::logError("AdsDemo." + std::string(handler) + " did nothing: the consent manager is fetched when the main scene starts");
  return false;
}

void AdsDemo::requestConsentInfoUpdate() {
  if (!hasConsentManager("requestConsentInfoUpdate")) return;
  consentInformation_ = consentManager->requestConsentInfoUpdate(appKey, *this);
}

void AdsDemo::start2scene() {
  showBanner();
  s1->setActive(false);
  s2->setActive(true);
}

void AdsDemo::onFrame() {
  if (RequesT) {
    // Only the first answer decides; a later update is logged by its handler and nothing more.
    if (!consentDecided_ && hasConsentManager("onFrame")) {
      consentDecided_ = true;
      if (consentManager->shouldShowConsentDialog() == platform::ShouldShow::Yes) {
        loadConsentForm();
      } else {
        initWithConsent(false);
        startupRoadTaken_ = true;
        startTask(Splash2());
      }
    }
    RequesT = false;
  }
  if (ConFormLoaded) {
    showFormAsDialog();
    ConFormLoaded = false;
  }
}

void AdsDemo::loadConsentForm() {
  if (!hasConsentManager("loadConsentForm")) return;
  consentForm = consentManager->buildForm(*this);
  if (consentForm) {
    consentForm->load();
  } else {
    continueWithoutForm();
  }
}

void AdsDemo::showFormAsDialog() {
  if (consentForm) {
    consentForm->showAsDialog();
  } else {
    logInfo("showForm - false");
  }
}

void AdsDemo::showFormAsActivity() {
  if (consentForm) {
    consentForm->showAsActivity();
  } else {
    logInfo("showForm - false");
  }
}

void AdsDemo::continueWithoutForm() {
  // Without a form nobody can give consent: the app goes on as if the request had failed, with
  // consent not granted, instead of staying on the start panel.
  if (startupRoadTaken_) return;
  consentDecided_ = true;
  startupRoadTaken_ = true;
  initWithoutConsent();
  startTask(Splash2());
}

engine::FrameTask AdsDemo::Splash1() {
  co_await engine::waitSeconds(3);
  initialize();
  co_await engine::waitSeconds(5);
  platform::advertising().cache(platform::ad_kind::interstitial);
  platform::advertising().cache(platform::ad_kind::rewardedVideo);
  co_await engine::waitSeconds(7);
  start2scene();
}

engine::FrameTask AdsDemo::Splash2() {
  co_await engine::waitSeconds(5);
  platform::advertising().cache(platform::ad_kind::interstitial);
  platform::advertising().cache(platform::ad_kind::rewardedVideo);
  co_await engine::waitSeconds(9);
  start2scene();
}

void AdsDemo::onConsentFormLoaded() {
  logInfo("ConsentFormListener - onConsentFormLoaded");
  ConFormLoaded = true;
}

void AdsDemo::onConsentFormError(const platform::ConsentFailure& exception) {
  logInfo("ConsentFormListener - onConsentFormError, reason - " + exception.reason);
  continueWithoutForm();
}

void AdsDemo::onConsentFormOpened() { logInfo("ConsentFormListener - onConsentFormOpened"); }

void AdsDemo::onConsentFormClosed(const platform::ConsentRecord& consent) {
  currentConsent = consent;
  logInfo("ConsentFormListener - onConsentFormClosed, consentStatus - " + std::string(platform::nameOf(consent.status)));
  if (startupRoadTaken_) return;
  startupRoadTaken_ = true;
  startTask(Splash1());
}

void AdsDemo::onConsentInfoUpdated(const platform::ConsentRecord& consent) {
  currentConsent = consent;
  logInfo("onConsentInfoUpdated" + consent.toString());
  RequesT = true;
}

void AdsDemo::onFailedToUpdateConsentInfo(const platform::ConsentFailure& error) {
  logInfo("onFailedToUpdateConsentInfo");
  logInfo("onFailedToUpdateConsentInfo Reason: " + error.reason);
  switch (error.code) {
    case 0: logInfo("onFailedToUpdateConsentInfo - UNKNOWN"); break;
    case 1:
      logInfo("onFailedToUpdateConsentInfo - INTERNAL - Error on SDK side. Includes JS-bridge or encoding/decoding errors");
      break;
    case 2: logInfo("onFailedToUpdateConsentInfo - NETWORKING - HTTP errors, parse request/response "); break;
    case 3: logInfo("onFailedToUpdateConsentInfo - INCONSISTENT - Incorrect SDK API usage"); break;
    default: break;
  }
  if (startupRoadTaken_) return;
  consentDecided_ = true;
  startupRoadTaken_ = true;
  initWithoutConsent();
  startTask(Splash2());
}

void AdsDemo::shouldShowForm() {
  logInfo("shouldShowConsentDialog: " + std::string(platform::nameOf(platform::consentManager().shouldShowConsentDialog())));
}

void AdsDemo::getConsentZone() {
  logInfo("getConsentZone: " + std::string(platform::nameOf(platform::consentManager().consentZone())));
}

void AdsDemo::getConsentStatus() {
  logInfo("getConsentStatus: " + std::string(platform::nameOf(platform::consentManager().consentStatus())));
}

void AdsDemo::isLoadedConsentForm() {
  if (consentForm) logInfo(std::string("isLoadedConsentForm:  ") + (consentForm->isLoaded() ? "True" : "False"));
}

void AdsDemo::printIABString() {
  const auto consent = platform::consentManager().consent();
  logInfo("Consent IAB String is: " + (consent ? consent->iabConsentString : std::string()));
}

void AdsDemo::printCurrentConsent() {
  const auto consent = platform::consentManager().consent();
  if (!consent) return;
  logInfo("consent.getIabConsentString() - " + consent->iabConsentString);
  logInfo("consent.hasConsentForVendor() - " + std::string(platform::nameOf(consent->hasConsentForVendor(testVendor().bundle))));
  logInfo("consent.getStatus() - " + std::string(platform::nameOf(consent->status)));
  logInfo("consent.getZone() - " + std::string(platform::nameOf(consent->zone)));
}

const platform::Vendor& AdsDemo::testVendor() {
  static const platform::Vendor vendor{"Block Mods Test Vendor",
                                       "org.example.modcatalog.testvendor",
                                       "https://modcatalog.example.org/test-vendor-policy.html",
                                       {100, 200, 300},
                                       {400, 500, 600},
                                       {700, 800, 900}};
  return vendor;
}

void AdsDemo::setCustomVendor() {
  auto& manager = platform::consentManager();
  manager.setCustomVendor(testVendor());
  const auto vendor = manager.customVendor(testVendor().bundle);
  if (!vendor) return;
  logInfo("Vendor getName: " + vendor->name);
  logInfo("Vendor getBundle: " + vendor->bundle);
  logInfo("Vendor getPolicyUrl: " + vendor->policyUrl);
  for (int id : vendor->purposeIds) logInfo("Vendor getPurposeIds: " + std::to_string(id));
  for (int id : vendor->featureIds) logInfo("Vendor getFeatureIds: " + std::to_string(id));
  for (int id : vendor->legitimateInterestPurposeIds) logInfo("Vendor getLegitimateInterestPurposeIds: " + std::to_string(id));
}
