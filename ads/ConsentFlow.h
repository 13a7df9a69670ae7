// The main scene's consent flow: the request when the scene starts, the per-frame check that acts on
// the answer, the form, the two timed start-up roads to the first panel, and the diagnostics that
// only write to the log. The consent events leave flags; the per-frame check acts on them. The
// start-up road is taken once per start of the scene: the first answer decides it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "ads/AdvertisingSetup.h"
#include "platform/engine/FrameTask.h"
#include "platform/engine/Script.h"
#include "platform/services/ConsentManager.h"
#include "platform/services/Subscription.h"

namespace ads {

class ConsentFlow : public platform::ConsentFormListener, public platform::ConsentInfoListener {
 public:
  // `showFirstPanel` ends either start-up road; `appKey` is read at the request.
  ConsentFlow(const engine::Script& owner, const std::string_view& appKey, AdvertisingSetup& advertising,
              std::function<void()> showFirstPanel);
  ConsentFlow(const ConsentFlow&) = delete;
  ConsentFlow& operator=(const ConsentFlow&) = delete;
  ~ConsentFlow() override;

  // Fetches the consent manager and asks it for the consent information.
  void start();
  // Acts on what the consent events left since the last frame.
  void checkAnswers();

  void requestConsentInfoUpdate();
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
  // The set-up of the advertising service with the consent record the flow holds.
  void initialize();

  void onConsentFormLoaded() override;
  void onConsentFormError(const platform::ConsentFailure& exception) override;
  void onConsentFormOpened() override;
  void onConsentFormClosed(const platform::ConsentRecord& consent) override;
  void onConsentInfoUpdated(const platform::ConsentRecord& consent) override;
  void onFailedToUpdateConsentInfo(const platform::ConsentFailure& error) override;

  // The test vendor that setCustomVendor registers and printCurrentConsent asks about.
  static const platform::Vendor& testVendor();

  std::unique_ptr<platform::ConsentForm> consentForm;
  platform::ConsentManager* consentManager{nullptr};
  bool isShouldSaveConsentForm{false};
  bool RequesT{false};
  bool ConFormLoaded{false};
  std::optional<platform::ConsentRecord> currentConsent;

 private:
  // Takes the road without consent, as when the consent information cannot be had and nobody can
  // give consent: the app goes on with consent not granted instead of staying on the start panel.
  // Once per scene start.
  void continueWithoutConsent();
  // Writes an error line naming the handler when the consent manager has not been fetched yet.
  bool hasConsentManager(std::string_view handler) const;

  const engine::Script& owner_;
  const std::string_view& appKey_;
  AdvertisingSetup& advertising_;
  std::function<void()> showFirstPanel_;
  bool consentDecided_{false};
  bool startupRoadTaken_{false};
  platform::Subscription consentInformation_;
};

}  // namespace ads
