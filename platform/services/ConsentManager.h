// The advertising service's consent manager: it tells whether privacy law needs the user's consent,
// shows its own form to ask for it, and keeps the consent record that the service is set up with.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Subscription.h"

namespace platform {

// Named UNKNOWN, TRUE and FALSE in logs and scenarios. One byte each, so that a parsed scenario line
// that carries them stays small.
enum class ShouldShow : std::uint8_t { Unknown = 0, Yes = 1, No = 2 };
enum class ConsentStatus : std::uint8_t { Unknown = 0, NonPersonalized = 1, PartlyPersonalized = 2, Personalized = 3 };
enum class ConsentZone : std::uint8_t { Unknown = 0, None = 1, Gdpr = 2, Ccpa = 3 };
// The answer for one vendor, with the same names as ShouldShow.
using HasConsent = ShouldShow;

std::string_view nameOf(ShouldShow value);
std::string_view nameOf(ConsentStatus value);
std::string_view nameOf(ConsentZone value);
std::optional<ShouldShow> shouldShowNamed(std::string_view name);
std::optional<ConsentStatus> statusNamed(std::string_view name);
std::optional<ConsentZone> zoneNamed(std::string_view name);

struct ConsentRecord {
  ConsentStatus status{ConsentStatus::Unknown};
  ConsentZone zone{ConsentZone::Unknown};
  std::string iabConsentString;
  std::map<std::string, HasConsent> vendors;

  HasConsent hasConsentForVendor(std::string_view bundle) const;
  // One readable line of every field.
  std::string toString() const;
};

struct ConsentFailure {
  std::string reason;
  int code{0};
};

struct Vendor {
  std::string name;
  std::string bundle;
  std::string policyUrl;
  std::vector<int> purposeIds;
  std::vector<int> featureIds;
  std::vector<int> legitimateInterestPurposeIds;
};

class ConsentInfoListener {
 public:
  virtual ~ConsentInfoListener() = default;
  virtual void onConsentInfoUpdated(const ConsentRecord& consent) = 0;
  virtual void onFailedToUpdateConsentInfo(const ConsentFailure& error) = 0;
};

class ConsentFormListener {
 public:
  virtual ~ConsentFormListener() = default;
  virtual void onConsentFormLoaded() = 0;
  virtual void onConsentFormError(const ConsentFailure& error) = 0;
  virtual void onConsentFormOpened() = 0;
  virtual void onConsentFormClosed(const ConsentRecord& consent) = 0;
};

// A form built for one receiver; destroying it cancels whatever it still had to deliver.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void showAsDialog() = 0;
  virtual void showAsActivity() = 0;
};

class ConsentManager {
 public:
  virtual ~ConsentManager() = default;
  // The app's one fetch of the manager when its main scene starts.
  virtual ConsentManager& fetch() = 0;
  // Exactly one of the two information events follows, while the subscription lasts.
  [[nodiscard]] virtual Subscription requestConsentInfoUpdate(std::string_view appKey, ConsentInfoListener& listener) = 0;
  virtual ShouldShow shouldShowConsentDialog() = 0;
  // May build no form, when the manager has none to offer.
  virtual std::unique_ptr<ConsentForm> buildForm(ConsentFormListener& listener) = 0;
  virtual std::optional<ConsentRecord> consent() const = 0;
  virtual ConsentZone consentZone() const = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual void setCustomVendor(const Vendor& vendor) = 0;
  virtual std::optional<Vendor> customVendor(std::string_view bundle) = 0;
};

}  // namespace platform
