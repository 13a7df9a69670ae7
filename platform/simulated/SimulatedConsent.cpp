/*
 * Plays the consent dialogue between the app and a consent manager on the event timeline,
 * following the mode in the settings. An information update stores a record and an answer on
 * whether a form is needed; the app then builds, loads and shows a form, and closing it replaces
 * the record with the decided one. Events are queued under an owner, which is the manager, its
 * listener slot or a form, so that they can be cancelled together. In Manual mode requests are
 * only traced, and the deliver methods supply the events instead.
 */
#include "platform/simulated/SimulatedConsent.h"

#include <charconv>

namespace platform {
namespace {

constexpr double kFormLoadDelay = 0.3;

std::string failureReason(int code) {
  switch (code) {
    case 0: return "The consent information could not be updated";
    case 1: return "Internal error of the consent manager";
    case 2: return "The consent server could not be reached";
    case 3: return "The consent manager was used inconsistently";
    default: return "Consent information update failed with code " + std::to_string(code);
  }
}

}  // namespace

// Besides the plain names it takes fail: followed by a whole number: fail:2 sets failureCode to 2
// and gives Fail, while fail: and fail:2x give no mode. Use failureCode only when the result is
// Fail, because the digits of fail:2x have already been written to it by then.
std::optional<ConsentMode> consentModeNamed(std::string_view name, int& failureCode) {
  if (name == "none") return ConsentMode::None;
  if (name == "unknown") return ConsentMode::Unknown;
  if (name == "form") return ConsentMode::Form;
  if (name == "form-error") return ConsentMode::FormError;
  if (name == "manual") return ConsentMode::Manual;
  if (name.starts_with("fail:")) {
    const std::string_view digits = name.substr(5);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), failureCode);
    if (!digits.empty() && result.ec == std::errc{} && result.ptr == digits.data() + digits.size()) return ConsentMode::Fail;
  }
  return std::nullopt;
}

SimulatedConsent::SimulatedConsent(engine::Runtime& runtime, EventTimeline& timeline, ConsentSimulationSettings settings)
    : runtime_(runtime), timeline_(timeline), settings_(settings) {}

// Callbacks on the timeline hold pointers to this manager and its forms, so the events of all
// three kinds of owner have to go with it.
SimulatedConsent::~SimulatedConsent() {
  timeline_.cancel(this);
  timeline_.cancel(&infoListener_);
  for (SimulatedConsentForm* form : forms_) timeline_.cancel(form);
}

// Queued under the manager and not under a form, so cancelling a form's events leaves these in
// place. That is why callbacks queued here look the form up in forms_ before they touch it.
void SimulatedConsent::soon(std::string description, std::function<void()> deliver) {
  timeline_.next(std::move(description), std::move(deliver), this);
}

void SimulatedConsent::api(const std::string& operation) const { runtime_.report("api", "consent " + operation); }

ConsentManager& SimulatedConsent::fetch() {
  api("get-manager");
  return *this;
}

// The listener is looked up at delivery, not when the event is queued: one that unsubscribed in
// between gets nothing, and deliver does not run at all. The last function tells the timeline
// whether there is still a receiver.
void SimulatedConsent::infoEvent(double seconds, std::string description, std::function<void(ConsentInfoListener&)> deliver) {
  timeline_.after(
      seconds, &infoListener_, std::move(description),
      [this, deliver = std::move(deliver)] {
        if (infoListener_) deliver(*infoListener_.get());
      },
      [this] { return static_cast<bool>(infoListener_); });
}

Subscription SimulatedConsent::requestConsentInfoUpdate(std::string_view, ConsentInfoListener& listener) {
  api("request-info");
  Subscription subscription = infoListener_.subscribe(listener);
  switch (settings_.mode) {
    // The listener is subscribed all the same, so that deliverInfoUpdated and deliverInfoFailed
    // can reach it.
    case ConsentMode::Manual: return subscription;
    case ConsentMode::Fail: {
      const ConsentFailure failure{failureReason(settings_.failureCode), settings_.failureCode};
      infoEvent(settings_.infoDelay, "onFailedToUpdateConsentInfo " + std::to_string(failure.code) + " " + failure.reason,
                [failure](ConsentInfoListener& receiver) { receiver.onFailedToUpdateConsentInfo(failure); });
      return subscription;
    }
    default: break;
  }
  // FormError counts as needing a form too: the app is told Yes and Gdpr, and the error comes only
  // when it loads the form. Unknown mode answers Unknown and None mode answers No, both with zone
  // None.
  const bool needsForm = settings_.mode == ConsentMode::Form || settings_.mode == ConsentMode::FormError;
  const ShouldShow answer = needsForm ? ShouldShow::Yes : settings_.mode == ConsentMode::Unknown ? ShouldShow::Unknown : ShouldShow::No;
  const ConsentZone zone = needsForm ? ConsentZone::Gdpr : ConsentZone::None;
  // Does not go through infoEvent, because the answer and the record are set here before the
  // listener is checked. The listener can therefore already query the new state from inside its
  // callback.
  timeline_.after(
      settings_.infoDelay, &infoListener_, "onConsentInfoUpdated",
      [this, answer, zone] {
        answer_ = answer;
        record_ = ConsentRecord{ConsentStatus::Unknown, zone, {}, {}};
        if (infoListener_) infoListener_->onConsentInfoUpdated(*record_);
      },
      [this] { return static_cast<bool>(infoListener_); });
  return subscription;
}

ShouldShow SimulatedConsent::shouldShowConsentDialog() {
  api("should-show -> " + std::string(nameOf(answer_)));
  return answer_;
}

std::unique_ptr<ConsentForm> SimulatedConsent::buildForm(ConsentFormListener& listener) {
  api("build-form");
  auto form = std::make_unique<SimulatedConsentForm>(*this, listener);
  // forms_ holds plain pointers; the caller owns the form, and its destructor takes it out again
  // through formGone. The deliver methods for forms act on the newest one.
  forms_.insert(form.get());
  newestForm_ = form.get();
  return form;
}

ConsentZone SimulatedConsent::consentZone() const { return record_ ? record_->zone : ConsentZone::Unknown; }

ConsentStatus SimulatedConsent::consentStatus() const { return record_ ? record_->status : ConsentStatus::Unknown; }

void SimulatedConsent::setCustomVendor(const Vendor& vendor) {
  api("set-vendor " + vendor.bundle);
  vendors_[vendor.bundle] = vendor;
}

std::optional<Vendor> SimulatedConsent::customVendor(std::string_view bundle) {
  api("get-vendor " + std::string(bundle));
  const auto found = vendors_.find(bundle);
  if (found == vendors_.end()) return std::nullopt;
  return found->second;
}

// Starts from the current record, so a known zone such as None is kept and only Unknown turns into
// Gdpr. Vendors are filled in afresh from those set by setCustomVendor: Personalized and
// PartlyPersonalized give each of them Yes, Unknown gives Unknown, and other statuses give No.
ConsentRecord SimulatedConsent::decided(ConsentStatus status) const {
  ConsentRecord record = record_.value_or(ConsentRecord{});
  record.status = status;
  if (record.zone == ConsentZone::Unknown) record.zone = ConsentZone::Gdpr;
  const bool personal = status == ConsentStatus::Personalized || status == ConsentStatus::PartlyPersonalized;
  record.iabConsentString = "SIM1." + std::string(nameOf(record.zone)) + "." + std::string(nameOf(status));
  record.vendors.clear();
  for (const auto& [bundle, vendor] : vendors_) {
    record.vendors[bundle] = status == ConsentStatus::Unknown ? HasConsent::Unknown : personal ? HasConsent::Yes : HasConsent::No;
  }
  return record;
}

bool SimulatedConsent::formOpen() const { return openForm_ != nullptr; }

void SimulatedConsent::answerForm(ConsentStatus status) {
  SimulatedConsentForm* form = openForm_;
  if (form == nullptr) return;
  // Drops the automatic answer that openForm may have queued, which would otherwise close the form
  // a second time. A second answer given before the first is delivered replaces it in the same
  // way.
  timeline_.cancel(form);
  timeline_.timer(0, form, [this, form, status] { closeForm(*form, status); });
}

void SimulatedConsent::closeForm(SimulatedConsentForm& form, ConsentStatus status) {
  // The open form and the record are updated before the event, so a listener that asks for the
  // status in its callback gets the decision just made.
  if (openForm_ == &form) openForm_ = nullptr;
  record_ = decided(status);
  timeline_.deliverNow("onConsentFormClosed " + std::string(nameOf(status)),
                       [&form, this] { form.listener_.onConsentFormClosed(*record_); });
}

void SimulatedConsent::openForm(SimulatedConsentForm& form, std::string_view how) {
  api("show-form " + std::string(how));
  if (settings_.mode == ConsentMode::Manual) return;
  SimulatedConsentForm* shown = &form;
  // Showing a form too early does not open it: openForm_ stays as it was and the listener gets an
  // error event instead.
  if (!form.loaded_) {
    const ConsentFailure failure{"The consent form was shown before it had loaded", 3};
    soon("onConsentFormError " + failure.reason, [this, shown, failure] {
      if (forms_.contains(shown)) shown->listener_.onConsentFormError(failure);
    });
    return;
  }
  // Set at once, ahead of the opened event, so formOpen is true and answerForm works as soon as
  // the show call returns.
  openForm_ = shown;
  soon("onConsentFormOpened", [this, shown] {
    if (forms_.contains(shown)) shown->listener_.onConsentFormOpened();
  });
  if (settings_.answerOnTimer) {
    // Owned by the form, so that answerForm and formGone can cancel it; the callback can then use
    // the pointer without a look in forms_.
    timeline_.timer(settings_.userDelay, shown, [this, shown] { closeForm(*shown, settings_.choice); });
  }
}

// Called from the form's destructor. Once the form is out of forms_, events still queued by soon
// skip it, and if it was the newest, the deliver methods for forms return false until another is
// built.
void SimulatedConsent::formGone(SimulatedConsentForm& form) {
  timeline_.cancel(&form);
  forms_.erase(&form);
  if (newestForm_ == &form) newestForm_ = nullptr;
  if (openForm_ == &form) openForm_ = nullptr;
}

// The result says whether a listener is subscribed now; the event is queued either way and looks
// for the listener again when it is delivered.
bool SimulatedConsent::deliverInfoUpdated(ConsentZone zone, ConsentStatus status) {
  infoEvent(0, "onConsentInfoUpdated", [this, zone, status](ConsentInfoListener& receiver) {
    record_ = ConsentRecord{status, zone, {}, {}};
    receiver.onConsentInfoUpdated(*record_);
  });
  return static_cast<bool>(infoListener_);
}

bool SimulatedConsent::deliverInfoFailed(int code, const std::string& reason) {
  infoEvent(0, "onFailedToUpdateConsentInfo " + std::to_string(code) + " " + reason,
            [code, reason](ConsentInfoListener& receiver) { receiver.onFailedToUpdateConsentInfo({reason, code}); });
  return static_cast<bool>(infoListener_);
}

bool SimulatedConsent::deliverFormLoaded() {
  SimulatedConsentForm* form = newestForm_;
  if (form == nullptr) return false;
  soon("onConsentFormLoaded", [this, form] {
    if (!forms_.contains(form)) return;
    form->loaded_ = true;
    form->listener_.onConsentFormLoaded();
  });
  return true;
}

bool SimulatedConsent::deliverFormError(const std::string& reason) {
  SimulatedConsentForm* form = newestForm_;
  if (form == nullptr) return false;
  soon("onConsentFormError " + reason, [this, form, reason] {
    if (forms_.contains(form)) form->listener_.onConsentFormError({reason, 0});
  });
  return true;
}

bool SimulatedConsent::deliverFormOpened() {
  SimulatedConsentForm* form = newestForm_;
  if (form == nullptr) return false;
  soon("onConsentFormOpened", [this, form] {
    if (!forms_.contains(form)) return;
    // In Manual mode openForm leaves openForm_ alone, so this is what makes the form count as open
    // and lets answerForm act on it.
    openForm_ = form;
    form->listener_.onConsentFormOpened();
  });
  return true;
}

bool SimulatedConsent::deliverFormClosed(ConsentStatus status) {
  SimulatedConsentForm* form = newestForm_;
  if (form == nullptr) return false;
  soon("onConsentFormClosed " + std::string(nameOf(status)), [this, form, status] {
    // A form destroyed before delivery leaves the record unchanged, as the decision is stored only
    // after this check.
    if (!forms_.contains(form)) return;
    if (openForm_ == form) openForm_ = nullptr;
    record_ = decided(status);
    form->listener_.onConsentFormClosed(*record_);
  });
  return true;
}

SimulatedConsentForm::SimulatedConsentForm(SimulatedConsent& manager, ConsentFormListener& listener)
    : manager_(manager), listener_(listener) {}

SimulatedConsentForm::~SimulatedConsentForm() { manager_.formGone(*this); }

void SimulatedConsentForm::load() {
  manager_.api("load-form");
  SimulatedConsentForm* form = this;
  switch (manager_.settings_.mode) {
    case ConsentMode::Manual: return;
    case ConsentMode::FormError:
      manager_.timeline_.after(kFormLoadDelay, form, "onConsentFormError The consent form could not be loaded", [form] {
        form->listener_.onConsentFormError({"The consent form could not be loaded", 2});
      });
      return;
    default:
      manager_.timeline_.after(kFormLoadDelay, form, "onConsentFormLoaded", [form] {
        // Set before the callback, since a listener may show the form straight from
        // onConsentFormLoaded and openForm turns away one that is not loaded.
        form->loaded_ = true;
        form->listener_.onConsentFormLoaded();
      });
      return;
  }
}

void SimulatedConsentForm::showAsDialog() { manager_.openForm(*this, "dialog"); }

void SimulatedConsentForm::showAsActivity() { manager_.openForm(*this, "activity"); }

}  // namespace platform
