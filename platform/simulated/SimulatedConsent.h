// A consent manager that answers like a real one, without a network: after a delay the consent
// information arrives (or fails) according to its mode, a form loads and opens when one is needed,
// and the headless host answers the form on a timer while the window host lets the person answer.
// It keeps its own consent record, vendors and should-show answer, and reports them truthfully.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/ConsentManager.h"
#include "platform/simulated/EventTimeline.h"

namespace platform {

enum class ConsentMode { None, Unknown, Form, FormError, Fail, Manual };

struct ConsentSimulationSettings {
  ConsentMode mode{ConsentMode::None};
  int failureCode{0};
  double infoDelay{0.5};
  ConsentStatus choice{ConsentStatus::Personalized};
  double userDelay{2};
  // False in the window host, where the person answers the form.
  bool answerOnTimer{true};

  bool operator==(const ConsentSimulationSettings&) const = default;
};

class SimulatedConsentForm;

class SimulatedConsent final : public ConsentManager {
 public:
  SimulatedConsent(engine::Runtime& runtime, EventTimeline& timeline, ConsentSimulationSettings settings);
  SimulatedConsent(const SimulatedConsent&) = delete;
  SimulatedConsent& operator=(const SimulatedConsent&) = delete;
  ~SimulatedConsent() override;

  ConsentManager& fetch() override;
  Subscription requestConsentInfoUpdate(std::string_view appKey, ConsentInfoListener& listener) override;
  ShouldShow shouldShowConsentDialog() override;
  std::unique_ptr<ConsentForm> buildForm(ConsentFormListener& listener) override;
  std::optional<ConsentRecord> consent() const override { return record_; }
  ConsentZone consentZone() const override;
  ConsentStatus consentStatus() const override;
  void setCustomVendor(const Vendor& vendor) override;
  std::optional<Vendor> customVendor(std::string_view bundle) override;

  // The form on screen, if one is open: the window host draws it and passes on the person's answer.
  bool formOpen() const;
  void answerForm(ConsentStatus status);

  // A scenario's `consent ...` commands, delivered at the next frame; false when there is nobody to
  // deliver to now (an information event still goes to whoever listens by then).
  bool deliverInfoUpdated(ConsentZone zone, ConsentStatus status);
  bool deliverInfoFailed(int code, const std::string& reason);
  bool deliverFormLoaded();
  bool deliverFormError(const std::string& reason);
  bool deliverFormOpened();
  bool deliverFormClosed(ConsentStatus status);
  void setAnswer(ShouldShow answer) { answer_ = answer; }

 private:
  friend class SimulatedConsentForm;
  void api(const std::string& operation) const;
  void soon(std::string description, std::function<void()> deliver);
  // An information event after a delay: an `event` line only while somebody listens.
  void infoEvent(double seconds, std::string description, std::function<void(ConsentInfoListener&)> deliver);
  ConsentRecord decided(ConsentStatus status) const;
  void formGone(SimulatedConsentForm& form);
  void openForm(SimulatedConsentForm& form, std::string_view how);
  void closeForm(SimulatedConsentForm& form, ConsentStatus status);

  engine::Runtime& runtime_;
  EventTimeline& timeline_;
  ConsentSimulationSettings settings_;
  ShouldShow answer_{ShouldShow::Unknown};
  std::optional<ConsentRecord> record_;
  std::map<std::string, Vendor, std::less<>> vendors_;
  std::shared_ptr<int> alive_{std::make_shared<int>(0)};
  ListenerSlot<ConsentInfoListener> infoListener_{alive_};
  std::set<SimulatedConsentForm*> forms_;
  SimulatedConsentForm* newestForm_{nullptr};
  SimulatedConsentForm* openForm_{nullptr};
};

class SimulatedConsentForm final : public ConsentForm {
 public:
  SimulatedConsentForm(SimulatedConsent& manager, ConsentFormListener& listener);
  ~SimulatedConsentForm() override;
  void load() override;
  bool isLoaded() const override { return loaded_; }
  void showAsDialog() override;
  void showAsActivity() override;

 private:
  friend class SimulatedConsent;
  SimulatedConsent& manager_;
  ConsentFormListener& listener_;
  bool loaded_{false};
};

std::optional<ConsentMode> consentModeNamed(std::string_view name, int& failureCode);

}  // namespace platform
