#include "ads/ConsentFlow.h"

#include <string>
#include <utility>

#include "platform/engine/Runtime.h"
#include "platform/services/Platform.h"

using engine::logInfo;

namespace ads {

ConsentFlow::ConsentFlow(const engine::Script& owner, const std::string_view& appKey, AdvertisingSetup& advertising,
                         std::function<void()> showFirstPanel)
    : owner_(owner), appKey_(appKey), advertising_(advertising), showFirstPanel_(std::move(showFirstPanel)) {}

// The subscription and the form take the flow off the consent manager.
ConsentFlow::~ConsentFlow() = default;

void ConsentFlow::start() {
  consentManager = &platform::fetchConsentManager();
  requestConsentInfoUpdate();
}

bool ConsentFlow::hasConsentManager(std::string_view handler) const {
  if (consentManager != nullptr) return true;
  engine::logError("AdsDemo." + std::string(handler) + " did nothing: the consent manager is fetched when the main scene starts");
  return false;
}

void ConsentFlow::requestConsentInfoUpdate() {
  if (!hasConsentManager("requestConsentInfoUpdate")) return;
  consentInformation_ = consentManager->requestConsentInfoUpdate(appKey_, *this);
}

void ConsentFlow::checkAnswers() {
  if (RequesT) {
    // Only the first answer decides; a later update is logged by its handler and nothing more.
    if (!consentDecided_ && hasConsentManager("onFrame")) {
      consentDecided_ = true;
      if (consentManager->shouldShowConsentDialog() == platform::ShouldShow::Yes) {
        loadConsentForm();
      } else {
        advertising_.initWithConsent(false, currentConsent);
        startupRoadTaken_ = true;
        owner_.startTask(Splash2());
      }
    }
    RequesT = false;
  }
  if (ConFormLoaded) {
    showFormAsDialog();
    ConFormLoaded = false;
  }
}

void ConsentFlow::loadConsentForm() {
  if (!hasConsentManager("loadConsentForm")) return;
  consentForm = consentManager->buildForm(*this);
  if (consentForm) {
    consentForm->load();
  } else {
    continueWithoutConsent();
  }
}

void ConsentFlow::showFormAsDialog() {
  if (consentForm) {
    consentForm->showAsDialog();
  } else {
    logInfo("showForm - false");
  }
}

void ConsentFlow::showFormAsActivity() {
  if (consentForm) {
    consentForm->showAsActivity();
  } else {
    logInfo("showForm - false");
  }
}

void ConsentFlow::continueWithoutConsent() {
  if (startupRoadTaken_) return;
  consentDecided_ = true;
  startupRoadTaken_ = true;
  advertising_.initWithoutConsent();
  owner_.startTask(Splash2());
}

engine::FrameTask ConsentFlow::Splash1() {
  co_await engine::waitSeconds(3);
  initialize();
  co_await engine::waitSeconds(5);
  advertising_.cacheFirstAds();
  co_await engine::waitSeconds(7);
  showFirstPanel_();
}

engine::FrameTask ConsentFlow::Splash2() {
  co_await engine::waitSeconds(5);
  advertising_.cacheFirstAds();
  co_await engine::waitSeconds(9);
  showFirstPanel_();
}

void ConsentFlow::onConsentFormLoaded() {
  logInfo("ConsentFormListener - onConsentFormLoaded");
  ConFormLoaded = true;
}

void ConsentFlow::onConsentFormError(const platform::ConsentFailure& exception) {
  logInfo("ConsentFormListener - onConsentFormError, reason - " + exception.reason);
  continueWithoutConsent();
}

void ConsentFlow::onConsentFormOpened() { logInfo("ConsentFormListener - onConsentFormOpened"); }

void ConsentFlow::onConsentFormClosed(const platform::ConsentRecord& consent) {
  currentConsent = consent;
  logInfo("ConsentFormListener - onConsentFormClosed, consentStatus - " + std::string(platform::nameOf(consent.status)));
  if (startupRoadTaken_) return;
  startupRoadTaken_ = true;
  owner_.startTask(Splash1());
}

void ConsentFlow::onConsentInfoUpdated(const platform::ConsentRecord& consent) {
  currentConsent = consent;
  logInfo("onConsentInfoUpdated" + consent.toString());
  RequesT = true;
}

void ConsentFlow::onFailedToUpdateConsentInfo(const platform::ConsentFailure& error) {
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
  continueWithoutConsent();
}

void ConsentFlow::initialize() { advertising_.initWithConsent(currentConsent.has_value(), currentConsent); }

void ConsentFlow::shouldShowForm() {
  logInfo("shouldShowConsentDialog: " + std::string(platform::nameOf(platform::consentManager().shouldShowConsentDialog())));
}

void ConsentFlow::getConsentZone() {
  logInfo("getConsentZone: " + std::string(platform::nameOf(platform::consentManager().consentZone())));
}

void ConsentFlow::getConsentStatus() {
  logInfo("getConsentStatus: " + std::string(platform::nameOf(platform::consentManager().consentStatus())));
}

void ConsentFlow::isLoadedConsentForm() {
  if (consentForm) logInfo(std::string("isLoadedConsentForm:  ") + (consentForm->isLoaded() ? "True" : "False"));
}

void ConsentFlow::printIABString() {
  const auto consent = platform::consentManager().consent();
  logInfo("Consent IAB String is: " + (consent ? consent->iabConsentString : std::string()));
}

void ConsentFlow::printCurrentConsent() {
  const auto consent = platform::consentManager().consent();
  if (!consent) return;
  logInfo("consent.getIabConsentString() - " + consent->iabConsentString);
  logInfo("consent.hasConsentForVendor() - " + std::string(platform::nameOf(consent->hasConsentForVendor(testVendor().bundle))));
  logInfo("consent.getStatus() - " + std::string(platform::nameOf(consent->status)));
  logInfo("consent.getZone() - " + std::string(platform::nameOf(consent->zone)));
}

const platform::Vendor& ConsentFlow::testVendor() {
  static const platform::Vendor vendor{"Block Mods Test Vendor",
                                       "org.example.modcatalog.testvendor",
                                       "https://modcatalog.example.org/test-vendor-policy.html",
                                       {100, 200, 300},
                                       {400, 500, 600},
                                       {700, 800, 900}};
  return vendor;
}

void ConsentFlow::setCustomVendor() {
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

}  // namespace ads
